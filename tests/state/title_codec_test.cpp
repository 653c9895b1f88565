/*
 * Tests the title codec. TitleText shows a byte field as Latin-1 text, with bytes outside 32..125
 * as blanks. TitleTextTrimmed also drops trailing blanks only. StoreTitle fills the whole field,
 * padding with blanks or cutting to its width, and writes a blank for each character outside
 * 32..125.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/title_codec.h"

namespace zubrak {
namespace {

std::vector<Byte> bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

struct ShowCase {
  std::vector<Byte> field;
  const char* full;
  const char* trimmed;
};

TEST(TitleCodec, FieldToShownText) {
  // 126, 127, bytes below 32 and bytes above 127 all show as blanks, so such a field trims to
  // nothing.
  const ShowCase cases[] = {
      {bytes({'A', 'B', 'C', 32, 32}), "ABC  ", "ABC"},
      {bytes({32, 'A', 32, 'B', 32}), " A B ", " A B"},
      {bytes({0, 31, 126, 127, 200, 255}), "      ", ""},
      {bytes({'X', 126, 'Y', 31}), "X Y ", "X Y"},
      {bytes({32, 125, 33}), " }!", " }!"},
      {bytes({32, 32}), "  ", ""},
      {{}, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleText(c.field), QString::fromLatin1(c.full));
    EXPECT_EQ(TitleTextTrimmed(c.field), QString::fromLatin1(c.trimmed));
  }
}

struct StoreCase {
  QString text;
  std::size_t width;
  std::string stored;
};

TEST(TitleCodec, TextToFieldBytes) {
  const StoreCase cases[] = {
      {"ABC", 12, "ABC         "},
      {"", 8, "        "},
      {"EXACTLY8", 8, "EXACTLY8"},
      {"TOO LONG FOR IT", 8, "TOO LONG"},
      {"  lead", 8, "  lead  "},
      {"tail  ", 8, "tail    "},
      {"a~b", 8, "a b     "},
      {QString::fromUtf8("caf\u00e9!"), 8, "caf !   "},
      {QString::fromUtf8("x\U0001F3B8y"), 8, "x y     "},  // one character, one blank
      {QString(QChar(9)) + "}", 4, " }  "},
  };
  for (const auto& c : cases) {
    // The 0xEE fill shows that every byte of the field is written.
    std::vector<Byte> field(c.width, 0xEE);
    StoreTitle(field, c.text);
    EXPECT_EQ(std::string(field.begin(), field.end()), c.stored) << c.text.toStdString();
  }
}

TEST(TitleCodec, StoredTextShowsBackWithoutTrailingBlanks) {
  std::vector<Byte> field(12);
  StoreTitle(field, "  My Song");
  EXPECT_EQ(TitleTextTrimmed(field), "  My Song");
  EXPECT_EQ(TitleText(field), "  My Song   ");
}

}  // namespace
}  // namespace zubrak
