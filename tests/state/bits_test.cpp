/*
 * Checks Module1's bit routines. BitTest, BitSet and BitClear leave their answers in BitTestReturn
 * and BitResult. Only bit numbers 0..7 act, and higher bits of the value pass through unchanged.
 */
#include <gtest/gtest.h>

#include "state/module1.h"

using zubrak::Module1;

TEST(BitRoutines, TestSetAndClearFollowTheWeightTable) {
  Module1 m;
  // 14 is binary 1110, so bit 0 reads 0 and bit 1 reads 1.
  m.BitTest(14, 0);
  EXPECT_EQ(m.BitTestReturn, 0);
  m.BitTest(14, 1);
  EXPECT_EQ(m.BitTestReturn, 1);
  m.BitSet(15, 3);
  EXPECT_EQ(m.BitResult, 15);
  // Setting bit 3 of 7 (0111) gives 15; setting it in 15 leaves 15.
  m.BitSet(7, 3);
  EXPECT_EQ(m.BitResult, 15);
  m.BitClear(15, 0);
  EXPECT_EQ(m.BitResult, 14);
  m.BitClear(14, 0);
  EXPECT_EQ(m.BitResult, 14);
}

TEST(BitRoutines, BitsAboveSevenAreKept) {
  Module1 m;
  // 272 is 256 + 16, so bit 4 reads 1 while bit 8 stays untouched.
  m.BitTest(256 + 16, 4);
  EXPECT_EQ(m.BitTestReturn, 1);
  m.BitSet(256, 4);
  EXPECT_EQ(m.BitResult, 272);
  m.BitClear(272, 4);
  EXPECT_EQ(m.BitResult, 256);
}

TEST(BitRoutines, BitNumberOutsideTheTableChangesNothing) {
  // Bit numbers below 0 or above 7 read as 0 and leave the value as given.
  for (zubrak::Integer bit : {-1, 8, 64}) {
    Module1 m;
    m.BitTest(255, bit);
    EXPECT_EQ(m.BitTestReturn, 0) << bit;
    m.BitSet(5, bit);
    EXPECT_EQ(m.BitResult, 5) << bit;
    m.BitClear(5, bit);
    EXPECT_EQ(m.BitResult, 5) << bit;
  }
}
