/*
 * Checks the settings image that InitialLoad builds. It is indexed as SysExBuffer[record][byte]
 * over records 0..511 of 128 bytes each. The tests pin single bytes, padded titles, the setlist
 * song lists and the 7-bit range of every byte. They also check that InitialLoad rewrites the
 * image and the SysExBufferOld baseline, and leaves everything else alone, so that SysExChange
 * finds no change right afterwards.
 */
#include <gtest/gtest.h>

#include "image_text.h"
#include "state/dump_packets.h"

namespace zubrak {
namespace {

using test::defaultState;
using test::textAt;

// One expected byte: record number, byte offset within the record, and value.
struct ByteCase {
  int record, byte, value;
};

TEST(DefaultImage, BytesAtTheNamedOffsets) {
  // Preset records run 0 to kGlobalPresetRecord, songs 361..459, setlists 460..499, reserved
  // records 502..509, then records 510 and 511.
  const ByteCase cases[] = {
      // Preset 0: header bytes, slot 0 and slot 1.
      {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {0, 5, 1}, {0, 6, 0}, {0, 7, 120},
      {0, 8, 0}, {0, 9, 1}, {0, 10, 2}, {0, 11, 3}, {0, 12, 4}, {0, 13, 0}, {0, 31, 0},
      {0, 32, 0}, {0, 33, 0}, {0, 34, 0}, {0, 35, 0}, {0, 36, 0}, {0, 37, 0}, {0, 38, 0}, {0, 39, 14},
      {0, 40, 1}, {0, 41, 0}, {0, 46, 0}, {0, 47, 15},
      {0, 88, 7}, {0, 95, 15}, {0, 96, 0}, {0, 111, 0}, {0, 124, 0}, {0, 127, 0},
      // The first 32 banks call program p + 1 in slot 0; the rest have it OFF.
      {127, 33, 127}, {127, 39, 14}, {128, 33, 0}, {128, 39, 15},
      {kGlobalPresetRecord, 33, 0}, {kGlobalPresetRecord, 39, 15}, {kGlobalPresetRecord, 5, 1},
      // Songs: six slots of preset 0, tempo 120; nothing after the title.
      {361, 0, 0}, {361, 1, 0}, {361, 2, 0}, {361, 3, 120}, {361, 4, 0}, {459, 43, 120},
      {459, 47, 0}, {459, 60, 0}, {459, 127, 0},
      // Setlists: byte m = m for 0..47.
      {460, 0, 0}, {460, 39, 39}, {460, 40, 40}, {499, 47, 47}, {499, 60, 0},
      // Reserved records, global MIDI and utility records.
      {502, 0, 0}, {505, 64, 0}, {509, 127, 0},
      {510, 0, 16}, {510, 1, 0}, {510, 2, 127}, {510, 3, 0}, {510, 116, 16}, {510, 118, 127},
      {510, 120, 0}, {510, 126, 0}, {510, 127, 0},
      {511, 0, 0}, {511, 1, 1}, {511, 2, 89}, {511, 3, 0}, {511, 4, 1}, {511, 5, 1}, {511, 6, 0},
      {511, 7, 0}, {511, 8, 1}, {511, 9, 0}, {511, 10, 0}, {511, 11, 0}, {511, 12, 0},
      {511, 13, 0}, {511, 127, 0},
  };
  // One default state serves every case; the test only reads it.
  const auto state = defaultState();
  for (const auto& c : cases)
    EXPECT_EQ(state->SysExBuffer[c.record][c.byte], c.value) << "record " << c.record << " byte " << c.byte;
}

// Expected text of a fixed-width title field, starting at a byte of a record.
struct TextCase {
  int record, byte, width;
  const char* text;
};

TEST(DefaultImage, Titles) {
  // Preset titles fill bytes 112..123, song and setlist titles bytes 48..59, and records 500 and
  // 501 hold sixteen 8-byte names each.
  const TextCase cases[] = {
      {0, 112, 12, "  BK01 PRST1"},   {1, 112, 12, "  BK01 PRST2"},
      {35, 112, 12, "  BK09 PRST4"},  {36, 112, 12, "  BK10 PRST1"},
      {127, 112, 12, "  BK32 PRST4"}, {359, 112, 12, "  BK90 PRST4"},
      {360, 112, 12, " GLOBAL PRST"}, {361, 48, 12, "      SONG01"},
      {459, 48, 12, "      SONG99"},  {460, 48, 12, "       SET01"},
      {499, 48, 12, "       SET40"},  {500, 0, 8, "PC1.NAME"},
      {500, 56, 8, "PC8.NAME"},       {500, 64, 8, "CC1.NAME"},
      {500, 120, 8, "CC8.NAME"},      {501, 0, 8, " L1.NAME"},
      {501, 32, 8, " L5.NAME"},       {501, 40, 8, " F1.NAME"},
      {501, 72, 8, " C3.NAME"},       {501, 80, 8, " MT.NAME"},
      {501, 88, 8, "   .NAME"},       {501, 120, 8, "   .NAME"},
  };
  const auto state = defaultState();
  for (const auto& c : cases)
    EXPECT_EQ(textAt(state->SysExBuffer, c.record, c.byte, c.width), c.text) << "record " << c.record;
}

TEST(DefaultImage, SetlistsListSongsOneToForty) {
  const auto state = defaultState();
  // Setlist t lives in record kFirstSetlistRecord + t, and its byte i holds song index i for i in
  // 0..39.
  for (int t = 0; t < kSetlistCount; ++t)
    for (int i = 0; i < 40; ++i) ASSERT_EQ(state->SysExBuffer[kFirstSetlistRecord + t][i], i);
}

TEST(DefaultImage, EveryByteIsSevenBit) {
  const auto state = defaultState();
  // A byte above 127 could not travel in a SysEx data byte, so every byte of the image must fit in
  // seven bits.
  for (int r = 0; r < kRecordCount; ++r)
    for (int c = 0; c < kRecordSize; ++c) ASSERT_LE(state->SysExBuffer[r][c], 127) << r << ", " << c;
}

// The image is written whole whatever it held; the baseline gets the same bytes and
// nothing outside records 0..511, bytes 0..127, nor any other state, is touched.
TEST(DefaultImage, InitialLoadWritesEveryRecordAndTheBaselineOnly) {
  // Default image to compare against, built on its own state.
  const auto fresh = defaultState();
  auto state = std::make_unique<Module1>();
  // Distinct fill patterns in each buffer show which of them InitialLoad writes and which it
  // leaves.
  for (auto& row : state->SysExBuffer) row.fill(0xAA);
  for (auto& row : state->SysExBufferOld) row.fill(0x55);
  for (auto& row : state->SysExBufferTest) row.fill(0x33);
  // Flags set to 1 or 7 must survive, since InitialLoad touches only the two images.
  state->ErrorCheck = 1;
  state->ChangeCheck = 1;
  state->SysExType = 1;
  state->PresetCopy = 7;

  InitialLoad(*state);

  EXPECT_FALSE(ImagesDiffer(state->SysExBuffer, fresh->SysExBuffer));
  EXPECT_FALSE(ImagesDiffer(state->SysExBufferOld, fresh->SysExBuffer));
  // The buffer has a spare column 128 and a spare row 512; both keep the fill, so writes stop at
  // the image bounds.
  EXPECT_EQ(state->SysExBuffer[0][128], 0xAA);
  EXPECT_EQ(state->SysExBuffer[512][0], 0xAA);
  // The staging image is not part of the load.
  EXPECT_EQ(state->SysExBufferTest[0][0], 0x33);
  EXPECT_EQ(state->ErrorCheck, 1);
  EXPECT_EQ(state->ChangeCheck, 1);
  EXPECT_EQ(state->SysExType, 1);
  EXPECT_EQ(state->PresetCopy, 7);
}

TEST(DefaultImage, InitialLoadLeavesNoChangeAndClearsReservedRecords) {
  // Edits a reserved byte in both buffers and a title byte in the live image only; InitialLoad
  // must overwrite all three.
  auto state = defaultState();
  state->SysExBuffer[505][17] = 99;
  state->SysExBufferOld[505][17] = 99;
  state->SysExBuffer[3][112] = 'x';
  InitialLoad(*state);
  // SysExChange compares the image with the baseline; 0 means the two are equal after the reload.
  SysExChange(*state);
  EXPECT_EQ(state->ChangeCheck, 0);
  EXPECT_EQ(state->SysExBuffer[505][17], 0);
  EXPECT_EQ(state->SysExBuffer[3][112], ' ');
}

}  // namespace
}  // namespace zubrak
