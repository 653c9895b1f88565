// Row texts of the song, setlist, position and slot lists. Numbers are written
// without leading blanks; songs, setlists and positions get two digits.
#pragma once

#include <QString>

#include "state/module1.h"

namespace zubrak {

// " SONG 07 : " + title for song index 6.
QString SongLabel(Integer song, const QString& title);
// " SET 12 : " + title for setlist index 11.
QString SetlistLabel(Integer setlist, const QString& title);
// Position i of a setlist shows the position number, not the song's number.
QString PositionLabel(Integer position, const QString& title);
// " PRST2 : " + title for slot index 1.
QString SlotLabel(Integer slot, const QString& title);
// The title length counter: "3 / 12 ". Characters are counted, not code units.
QString TitleCounter(const QString& text);

}  // namespace zubrak
