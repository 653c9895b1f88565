/*
 * Checks the SONG and SET page label builders against fixed strings. Each builder takes a
 * zero-based index and a title, prints the index plus one (two digits for songs, setlists and
 * positions, one for slots) and appends the title unchanged, blanks included. The title counter
 * counts characters, so a character outside the BMP counts once.
 */
#include "pages/songset/songset_labels.h"

#include <gtest/gtest.h>

namespace zubrak {
namespace {

// One call of a label builder: the function under test, its index and title, and the text it must
// return.
struct LabelCase {
  QString (*label)(Integer, const QString&);
  Integer index;
  const char* title;
  const char* expected;
};

TEST(SongSetLabels, NumbersAndTitles) {
  const LabelCase cases[] = {
      {SongLabel, 0, "      SONG01", " SONG 01 :       SONG01"},
      {SongLabel, 8, "A", " SONG 09 : A"},
      {SongLabel, 9, "", " SONG 10 : "},
      {SongLabel, 41, "X", " SONG 42 : X"},
      {SongLabel, 98, "Z", " SONG 99 : Z"},
      {SetlistLabel, 8, "B", " SET 09 : B"},
      {SetlistLabel, 9, "B", " SET 10 : B"},
      {SetlistLabel, 39, "            ", " SET 40 :             "},
      {PositionLabel, 0, "T", " SONG 01 : T"},
      {PositionLabel, 39, "T", " SONG 40 : T"},
      {SlotLabel, 0, "INIT", " PRST1 : INIT"},
      {SlotLabel, 3, "", " PRST4 : "},
  };
  for (const LabelCase& c : cases)
    EXPECT_EQ(c.label(c.index, QString::fromUtf8(c.title)), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(SongSetLabels, CounterCountsCharacters) {
  EXPECT_EQ(TitleCounter(""), "0 / 12 ");
  EXPECT_EQ(TitleCounter("ABC"), "3 / 12 ");
  EXPECT_EQ(TitleCounter(QString::fromUtf8("\xF0\x9F\x8E\xB8" "A")), "2 / 12 ");  // one character outside the BMP
}

}  // namespace
}  // namespace zubrak
