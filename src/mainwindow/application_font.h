// The program's font. The layout tables were drawn for a Helvetica-metric font;
// Liberation Sans has the same widths, so every text fits its box at the size
// its table gives. Where it is not installed the platform's default sans stays.
#pragma once

#include <QFont>
#include <QString>

namespace zubrak {

inline constexpr char kApplicationFontFamily[] = "Liberation Sans";

// The pixel size of a control whose table row gives none.
inline constexpr int kDefaultFontPixels = 12;

// `fallback` in `family` when that family is installed, else `fallback` as it is.
QFont applicationFont(const QFont& fallback, const QString& family = QString::fromLatin1(kApplicationFontFamily));

// Makes applicationFont() of the current font the application's font. Called
// once, right after the application object is made and before any window.
void useApplicationFont();

// A layout table's font: the application font's family at `pixels` (0: the
// default size), bold and underlined as asked.
QFont tableFont(int pixels, bool bold, bool underline = false);

}  // namespace zubrak
