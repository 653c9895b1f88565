/*
 * Tests the field accessors of the settings image. Title accessors return spans over a record's
 * bytes, or an empty span for an index out of range. Song slots and setlist entries are read as
 * raw stored values and as range-checked indices, which are std::nullopt when out of range.
 * Writers, pair helpers and CopyRecord ignore indices outside the image, and the record-number
 * helpers return -1 for them. TitleText and StoreTitle from the title codec turn spans into text
 * and back.
 */
#include <gtest/gtest.h>

#include "image_text.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {
namespace {

using test::defaultState;

TEST(ImageFields, TitleFieldsOfTheDefaultImage) {
  const auto state = defaultState();
  const SettingsImage& image = state->SysExBuffer;
  struct Case {
    std::span<const Byte> field;
    const char* text;
  };
  const Case cases[] = {
      {PresetTitleField(image, 0), "  BK01 PRST1"},  {PresetTitleField(image, 360), " GLOBAL PRST"},
      {SongTitleField(image, 0), "      SONG01"},    {SongTitleField(image, 98), "      SONG99"},
      {SetlistTitleField(image, 39), "       SET40"}, {PcTitleField(image, 0), "PC1.NAME"},
      {PcTitleField(image, 7), "PC8.NAME"},          {CcTitleField(image, 3), "CC4.NAME"},
      {IaTitleField(image, 9), " C3.NAME"},          {IaTitleField(image, 15), "   .NAME"},
  };
  for (const auto& c : cases) EXPECT_EQ(TitleText(c.field), QString::fromLatin1(c.text));
}

TEST(ImageFields, TitleFieldOutsideItsRangeIsEmpty) {
  auto state = defaultState();
  SettingsImage& image = state->SysExBuffer;
  const std::span<Byte> fields[] = {
      PresetTitleField(image, -1), PresetTitleField(image, 361), SongTitleField(image, -1),
      SongTitleField(image, 99),   SetlistTitleField(image, 40), PcTitleField(image, 8),
      CcTitleField(image, -1),     IaTitleField(image, 16),      IaTitleField(image, 1'000'000),
  };
  for (const auto& f : fields) {
    // An empty span makes StoreTitle write nothing, so out-of-range indices cannot reach other
    // bytes.
    EXPECT_TRUE(f.empty());
    StoreTitle(f, "ignored");
  }
}

TEST(ImageFields, StoringATitleWritesOnlyItsField) {
  auto state = defaultState();
  SettingsImage& image = state->SysExBuffer;
  StoreTitle(IaTitleField(image, 2), "Fuzz");
  StoreTitle(SongTitleField(image, 4), "Intro");
  // Name 2 is bytes 16..23 of record 501; the names on either side at bytes 8 and 24 keep their
  // text.
  EXPECT_EQ(test::textAt(image, 501, 8, 24), " L2.NAMEFuzz     L4.NAME");
  // Song 4 is record 365; its title is bytes 48..59, padded with blanks, and bytes 47 and 60 stay
  // 0.
  EXPECT_EQ(test::textAt(image, 365, 47, 14), std::string(1, '\0') + "Intro       " + std::string(1, '\0'));
}

struct PairCase {
  int high, low;
  std::optional<int> preset;
};

TEST(ImageFields, SongSlotPresetIndexIsRangeChecked) {
  // Slots are 8 bytes apart, so slot 3 has its preset at bytes 24 and 25. The value is high * 128
  // + low, and presets 0..359 are valid: 2 * 128 + 103 = 359, while 360 and up give nullopt.
  const PairCase cases[] = {
      {0, 0, 0}, {0, 127, 127}, {1, 0, 128}, {2, 103, 359}, {2, 104, std::nullopt},
      {3, 0, std::nullopt}, {127, 127, std::nullopt}, {255, 255, std::nullopt},
  };
  auto state = defaultState();
  SettingsImage& image = state->SysExBuffer;
  for (const auto& c : cases) {
    image[kFirstSongRecord + 98][24] = static_cast<Byte>(c.high);
    image[kFirstSongRecord + 98][25] = static_cast<Byte>(c.low);
    EXPECT_EQ(SongSlotPreset(image, 98, 3), c.preset) << c.high << ", " << c.low;
    // The raw value is not masked; 255, 255 gives 255 * 128 + 255 = 32895.
    EXPECT_EQ(SongSlotPresetValue(image, 98, 3), c.high * 128 + c.low);
  }
}

TEST(ImageFields, SongSlotIndicesOutsideTheRecordReadNothing) {
  const auto state = defaultState();
  const SettingsImage& image = state->SysExBuffer;
  // Songs run 0..98 and slots 0..5; every reader returns nothing or 0 outside that.
  const std::pair<Integer, Integer> spots[] = {{-1, 0}, {99, 0}, {0, -1}, {0, 6}, {1'000'000, 0}};
  for (const auto& [song, slot] : spots) {
    EXPECT_EQ(SongSlotPreset(image, song, slot), std::nullopt) << song << ", " << slot;
    EXPECT_EQ(SongSlotPresetValue(image, song, slot), 0);
    EXPECT_EQ(SongSlotTempo(image, song, slot), 0);
  }
}

TEST(ImageFields, SongSlotWritesAreSevenBitPairs) {
  auto state = defaultState();
  SettingsImage& image = state->SysExBuffer;
  SetSongSlotPreset(image, 0, 1, 359);
  SetSongSlotTempo(image, 0, 1, 211);
  // 359 = 2 * 128 + 103 fills bytes 8 and 9 of song 0, and 211 = 1 * 128 + 83 fills bytes 10 and
  // 11.
  EXPECT_EQ(image[361][8], 2);
  EXPECT_EQ(image[361][9], 103);
  EXPECT_EQ(image[361][10], 1);
  EXPECT_EQ(image[361][11], 83);
  EXPECT_EQ(SongSlotPreset(image, 0, 1), 359);
  EXPECT_EQ(SongSlotTempo(image, 0, 1), 211);
  // Writes to song 99 or slot 6 must leave the whole image unchanged.
  const auto before = image;
  SetSongSlotPreset(image, 99, 0, 5);
  SetSongSlotTempo(image, 0, 6, 120);
  EXPECT_EQ(image, before);
}

TEST(ImageFields, SetlistSongIndexIsRangeChecked) {
  struct Case {
    int stored;
    std::optional<int> song;
  };
  // Setlist entries hold one byte each; stored values 0..98 name a song and anything above gives
  // nullopt.
  const Case cases[] = {{0, 0}, {98, 98}, {99, std::nullopt}, {127, std::nullopt}, {200, std::nullopt}};
  auto state = defaultState();
  SettingsImage& image = state->SysExBuffer;
  for (const auto& c : cases) {
    // Setlist 39, entry 39: record 499, byte 39.
    image[kFirstSetlistRecord + 39][39] = static_cast<Byte>(c.stored);
    EXPECT_EQ(SetlistSong(image, 39, 39), c.song) << c.stored;
    EXPECT_EQ(SetlistSongValue(image, 39, 39), c.stored);
  }
  // Setlist and entry indices both run 0..39.
  EXPECT_EQ(SetlistSong(image, 40, 0), std::nullopt);
  EXPECT_EQ(SetlistSong(image, 0, 40), std::nullopt);
  EXPECT_EQ(SetlistSong(image, -1, 0), std::nullopt);
  SetSetlistSong(image, 3, 5, 77);
  EXPECT_EQ(SetlistSong(image, 3, 5), 77);
  const auto before = image;
  SetSetlistSong(image, 3, 40, 1);
  SetSetlistSong(image, 40, 0, 1);
  EXPECT_EQ(image, before);
}

TEST(ImageFields, PairsAndRecordCopiesStayOnTheImage) {
  auto state = defaultState();
  SettingsImage& image = state->SysExBuffer;
  const auto before = image;
  // A pair at byte 127 would need byte 128, so it reads 0; record 512 is past the image.
  EXPECT_EQ(ReadPair(image, 0, 127), 0);
  EXPECT_EQ(ReadPair(image, 512, 0), 0);
  WritePair(image, 0, 127, 300);
  WritePair(image, -1, 0, 300);
  CopyRecord(image, 0, 512);
  CopyRecord(image, -1, 0);
  EXPECT_EQ(image, before);
  // Bytes 6 and 7 of record 0 hold 0 and 120, so the pair reads 0 * 128 + 120.
  EXPECT_EQ(ReadPair(image, 0, 6), 120);

  CopyRecord(image, 3, 200);
  EXPECT_TRUE(std::equal(image[3].begin(), image[3].begin() + kRecordSize, image[200].begin()));
}

TEST(ImageFields, RecordsByKind) {
  // Preset p is record p for 0..360; songs start at 361 and setlists at 460, and -1 marks an index
  // out of range.
  EXPECT_EQ(PresetRecord(360), 360);
  EXPECT_EQ(PresetRecord(361), -1);
  EXPECT_EQ(SongRecord(0), 361);
  EXPECT_EQ(SongRecord(98), 459);
  EXPECT_EQ(SongRecord(99), -1);
  EXPECT_EQ(SetlistRecord(39), 499);
  EXPECT_EQ(SetlistRecord(-1), -1);
}

}  // namespace
}  // namespace zubrak
