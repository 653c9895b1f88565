// The preset label: the text of a preset's row in List_Preset and in the SONG
// page's List_AvPreset, which builds its rows with the same function.
#pragma once

#include <QString>

namespace zubrak {

// " BK01 PRST1 : title" for presets 0..359 (two-digit bank), " GLOB PRST  : title"
// for the global preset 360.
QString presetLabel(int preset, const QString& title);

}  // namespace zubrak
