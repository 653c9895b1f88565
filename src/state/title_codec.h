// Title fields: fixed-width text in a settings record, one code per byte, padded
// with blanks. Only codes 32..125 are kept; anything else is stored and shown as
// a blank.
#pragma once

#include <QString>
#include <span>

#include "state/module1.h"

namespace zubrak {

inline constexpr int kTitleWidth = 12;      // preset, song and setlist titles
inline constexpr int kNameWidth = 8;        // slot and switch names (records 500, 501)
inline constexpr Byte kBlank = 32;

// True for the codes a title field keeps (32..125).
constexpr bool IsTitleCode(Integer code) { return code >= 32 && code <= 125; }

// Every byte of the field as a character, codes outside 32..125 as blanks; nothing
// trimmed (list rows show all of it).
QString TitleText(std::span<const Byte> field);

// TitleText without its trailing blanks (title boxes, switch labels); leading and
// inner blanks stay.
QString TitleTextTrimmed(std::span<const Byte> field);

// The field from a box's text: character i (counted as one whatever its encoding)
// goes to byte i when its code is 32..125, else a blank; characters beyond the
// field's width are dropped and the rest of the field is filled with blanks.
void StoreTitle(std::span<Byte> field, const QString& text);

}  // namespace zubrak
