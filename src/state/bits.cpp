// The bit routines of Module1: results go to BitTestReturn and BitResult.
#include "state/module1.h"

namespace zubrak {
namespace {
// The weight of a bit is 2 to the power of its index. BitTest checks that value & weight equals
// the weight.
constexpr std::array<Integer, 8> kBitWeight{1, 2, 4, 8, 16, 32, 64, 128};

// For an out-of-range bit, BitTest reports 0 and BitResult stays equal to value.
bool validBit(Integer bit) { return bit >= 0 && bit <= 7; }
}  // namespace

void Module1::BitTest(Integer value, Integer bit) {
  if (!validBit(bit)) {
    BitTestReturn = 0;
    return;
  }
  const Integer weight = kBitWeight[static_cast<std::size_t>(bit)];
  BitTestReturn = (value & weight) == weight ? 1 : 0;
}

// Adds the weight only when the bit is clear, so the sum never carries into other bits. BitSet(5,
// 1) gives 7; BitSet(7, 1) stays 7.
void Module1::BitSet(Integer value, Integer bit) {
  BitTest(value, bit);
  BitResult = (!validBit(bit) || BitTestReturn == 1) ? value
                                                     : value + kBitWeight[static_cast<std::size_t>(bit)];
}

// BitClear(7, 1) gives 5. Both BitSet and BitClear overwrite BitTestReturn as a side effect.
void Module1::BitClear(Integer value, Integer bit) {
  BitTest(value, bit);
  BitResult = (validBit(bit) && BitTestReturn == 1) ? value - kBitWeight[static_cast<std::size_t>(bit)]
                                                    : value;
}

}  // namespace zubrak
