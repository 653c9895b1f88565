// Title fields to shown text and back.
#include "state/title_codec.h"

#include <QList>

namespace zubrak {

QString TitleText(std::span<const Byte> field) {
  QString text;
  text.reserve(static_cast<qsizetype>(field.size()));
  for (Byte b : field) text.append(QChar(IsTitleCode(b) ? b : kBlank));
  return text;
}

QString TitleTextTrimmed(std::span<const Byte> field) {
  QString text = TitleText(field);
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == QChar(kBlank)) --end;
  text.truncate(end);
  return text;
}

void StoreTitle(std::span<Byte> field, const QString& text) {
  std::size_t i = 0;
  // Code points, so a character outside the basic plane takes one byte, not two.
  for (const uint code : text.toUcs4()) {
    if (i == field.size()) break;
    field[i++] = IsTitleCode(code) ? static_cast<Byte>(code) : kBlank;
  }
  for (; i < field.size(); ++i) field[i] = kBlank;
}

}  // namespace zubrak
