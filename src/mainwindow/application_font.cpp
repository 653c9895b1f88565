/*
 * Chooses the program's font family and sizes: applicationFont swaps in the family only when it is
 * installed, useApplicationFont applies that once to the whole application, and tableFont builds
 * each control's font from the result.
 */
#include "mainwindow/application_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace zubrak {

QFont applicationFont(const QFont& fallback, const QString& family) {
  if (!QFontDatabase::hasFamily(family)) return fallback;
  QFont font = fallback;
  font.setFamilies({family});
  return font;
}

void useApplicationFont() { QApplication::setFont(applicationFont(QApplication::font())); }

QFont tableFont(int pixels, bool bold, bool underline) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels > 0 ? pixels : kDefaultFontPixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace zubrak
