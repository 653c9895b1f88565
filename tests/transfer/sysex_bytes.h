// System Exclusive bytes and firmware records for the transfer tests.
#pragma once

#include "transfer/firmware_file.h"

namespace zubrak {

inline constexpr Byte F0 = 0xF0, F7 = 0xF7;

// F0, `length` - 2 bytes of `fill`, F7; an end record carries "0" "1" at bytes 13 and 14.
inline Message firmwareRecord(int length, Byte fill = 0x01, bool end = false) {
  Message r(length, fill);
  r.front() = F0;
  r.back() = F7;
  if (end) {
    r[13] = 0x30;
    r[14] = 0x31;
  }
  return r;
}

inline Message endRecord(int length, Byte fill = 0x01) { return firmwareRecord(length, fill, true); }

}  // namespace zubrak
