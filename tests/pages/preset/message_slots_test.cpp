// The PC and CC rows: display of message slots 0..3 with OFF flags, stored-back
// bytes, values without items, and the bytes each edit writes.
#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

constexpr int kPreset = 20;

class MessageSlotsTest : public EditorTest {
 protected:
  ListBox* presets = list("List_Preset");

  auto& record(int preset = kPreset) {
    return state().SysExBuffer[static_cast<std::size_t>(preset)];
  }
  void show(int preset) {
    userSelectRow(presets, preset == 1 ? 2 : 1);
    userSelectRow(presets, preset);
  }
  QString shown(const char* name) { return combo(name)->currentText(); }
};

TEST_F(MessageSlotsTest, DefaultPresetsShowTheirSlotsAndKeepTheirBytes) {
  show(5);
  EXPECT_EQ(shown("Pc1Ch_CmbBox"), "1");
  EXPECT_EQ(shown("Pc1Num_CmbBox"), "6");
  EXPECT_EQ(shown("Pc1Msb_CmbBox"), "OFF");
  EXPECT_EQ(shown("Pc1Lsb_CmbBox"), "OFF");
  EXPECT_EQ(shown("Cc1Ch_CmbBox"), "1");
  EXPECT_EQ(shown("Cc1Num_CmbBox"), "OFF");
  EXPECT_EQ(shown("Cc1Val_CmbBox"), "0");
  show(200);
  EXPECT_EQ(shown("Pc1Num_CmbBox"), "OFF");
  // Showing default presets stores back exactly what they hold.
  EXPECT_EQ(state().SysExBuffer, state().SysExBufferOld);
}

TEST_F(MessageSlotsTest, DisplayDecodesFlagsHighBytesAndValuesWithoutItems) {
  auto& r = record();
  // Slot 0: program OFF by flag with data 5, MSB 200 (shows 72), LSB 3; flags bits 4..7 set.
  r[32] = 2, r[33] = 5, r[34] = 200, r[35] = 3, r[39] = 0xF1;
  // Slot 0 CC: channel 20 and value 200 have no item; controller 130 shows 2.
  r[36] = 20, r[37] = 130, r[38] = 200;
  // Slot 1: channel 15, program 200 with a clear flag shows "73"; controller OFF by bit 3.
  r[40] = 15, r[41] = 200, r[42] = 0, r[43] = 127, r[44] = 0, r[45] = 9, r[46] = 127, r[47] = 0x08;
  // Slot 5 is never shown or written.
  for (int b = 72; b < 80; ++b) r[static_cast<std::size_t>(b)] = 250;
  show(kPreset);

  EXPECT_EQ(shown("Pc1Ch_CmbBox"), "3");
  EXPECT_EQ(shown("Pc1Num_CmbBox"), "OFF");
  EXPECT_EQ(shown("Pc1Msb_CmbBox"), "72");
  EXPECT_EQ(shown("Pc1Lsb_CmbBox"), "3");
  EXPECT_EQ(combo("Cc1Ch_CmbBox")->currentIndex(), -1);
  EXPECT_EQ(shown("Cc1Ch_CmbBox"), "");
  EXPECT_EQ(shown("Cc1Num_CmbBox"), "2");
  EXPECT_EQ(combo("Cc1Val_CmbBox")->currentIndex(), -1);
  EXPECT_EQ(shown("Pc2Ch_CmbBox"), "16");
  EXPECT_EQ(shown("Pc2Num_CmbBox"), "73");
  EXPECT_EQ(shown("Pc2Lsb_CmbBox"), "127");
  EXPECT_EQ(shown("Cc2Num_CmbBox"), "OFF");
  EXPECT_EQ(shown("Cc2Val_CmbBox"), "127");

  // Stored back in stored form; bytes without an item stay; flag bits 4..7 stay.
  EXPECT_EQ(r[33], 0);
  EXPECT_EQ(r[34], 72);
  EXPECT_EQ(r[39], 0xF1);
  EXPECT_EQ(r[36], 20);
  EXPECT_EQ(r[37], 2);
  EXPECT_EQ(r[38], 200);
  EXPECT_EQ(r[41], 72);
  EXPECT_EQ(r[45], 0);
  EXPECT_EQ(r[47], 0x08);
  for (int b = 72; b < 80; ++b) EXPECT_EQ(r[static_cast<std::size_t>(b)], 250) << b;
  EXPECT_EQ(state().PresetPc[5][1], 250 - 128);  // read into the cache all the same
}

TEST_F(MessageSlotsTest, EachPickWritesExactlyItsBytes) {
  struct Case {
    const char* combo;
    int item;
    std::vector<std::pair<int, int>> bytes;  // byte -> value after the pick
  };
  // Preset 200 of the default image: slot g holds channel g, program, MSB, LSB
  // and controller OFF (flags 0x0F), CC channel 0, value 0.
  const std::vector<Case> cases = {
      {"Pc2Msb_CmbBox", 128, {{42, 0}, {47, 0x0F}}},
      {"Pc2Msb_CmbBox", 0, {{42, 0}, {47, 0x0D}}},
      {"Pc2Msb_CmbBox", 64, {{42, 64}, {47, 0x0D}}},
      {"Pc2Num_CmbBox", 128, {{41, 0}, {47, 0x0D}}},
      {"Pc2Num_CmbBox", 9, {{41, 9}, {47, 0x0C}}},
      {"Pc2Lsb_CmbBox", 5, {{43, 5}, {47, 0x08}}},
      {"Pc2Ch_CmbBox", 15, {{40, 15}}},
      {"Cc2Num_CmbBox", 7, {{45, 7}, {47, 0x00}}},
      {"Cc2Num_CmbBox", 128, {{45, 0}, {47, 0x08}}},
      {"Cc2Val_CmbBox", 127, {{46, 127}}},
      {"Cc2Ch_CmbBox", 3, {{44, 3}}},
      {"Pc4Lsb_CmbBox", 1, {{59, 1}, {63, 0x0B}}},
      {"Cc3Val_CmbBox", 5, {{54, 5}}},
      {"Cc3Num_CmbBox", 128, {{53, 0}, {55, 0x0F}}},
  };
  show(200);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.combo) + " item " + std::to_string(c.item));
    auto expected = record(200);
    for (const auto& [byte, value] : c.bytes)
      expected[static_cast<std::size_t>(byte)] = static_cast<Byte>(value);
    const SettingsImage before = state().SysExBuffer;
    combo(c.combo)->pickItem(c.item);
    EXPECT_EQ(record(200), expected);
    SettingsImage others = before;
    others[200] = record(200);
    EXPECT_EQ(state().SysExBuffer, others);  // no other record touched
  }
}

TEST_F(MessageSlotsTest, TypedTextSnapsToAnItemFirst) {
  show(kPreset);
  combo("Cc1Num_CmbBox")->commitText("200");
  EXPECT_EQ(shown("Cc1Num_CmbBox"), "0");
  EXPECT_EQ(record()[37], 0);
  EXPECT_EQ(record()[39] & 0x08, 0);
  combo("Pc1Ch_CmbBox")->commitText("OFF");
  EXPECT_EQ(shown("Pc1Ch_CmbBox"), "1");
  EXPECT_EQ(record()[32], 0);
  combo("Pc1Msb_CmbBox")->commitText("OFF");
  EXPECT_EQ(record()[34], 0);
  EXPECT_EQ(record()[39] & 0x02, 0x02);
}

TEST_F(MessageSlotsTest, TheGlobalPresetIsEditedLikeAnyOther) {
  show(360);
  combo("Pc3Num_CmbBox")->pickItem(99);
  EXPECT_EQ(record(360)[32 + 16 + 1], 99);
}

}  // namespace
}  // namespace zubrak
