/*
 * Formats list row texts as a prefix, a one-based number and " : " before the title.
 */
#include "pages/songset/songset_labels.h"

#include <QList>

namespace zubrak {
namespace {

// The index is zero-based: index 6 gives number 7, written "07", and index 11 gives "12". From
// index 99 on the number has three digits with no padding.
QString twoDigitLabel(const char* prefix, Integer index, const QString& title) {
  const Integer number = index + 1;
  return QString(prefix) + (number < 10 ? "0" : "") + QString::number(number) + " : " + title;
}

}  // namespace

QString SongLabel(Integer song, const QString& title) { return twoDigitLabel(" SONG ", song, title); }
QString SetlistLabel(Integer setlist, const QString& title) { return twoDigitLabel(" SET ", setlist, title); }
QString PositionLabel(Integer position, const QString& title) {
  return twoDigitLabel(" SONG ", position, title);
}
QString SlotLabel(Integer slot, const QString& title) {
  return " PRST" + QString::number(slot + 1) + " : " + title;
}
QString TitleCounter(const QString& text) { return QString::number(text.toUcs4().size()) + " / 12 "; }

}  // namespace zubrak
