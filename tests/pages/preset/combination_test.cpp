// The COMBINATION check boxes: bits 0..4 of bytes 0 (IA1) and 1 (IA2).
#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

constexpr const char* kBoxes[10] = {"L1ChkBox", "L2ChkBox", "L3ChkBox", "L4ChkBox", "L5ChkBox",
                                    "F1ChkBox", "F2ChkBox", "C1ChkBox", "C2ChkBox", "C3ChkBox"};

class CombinationTest : public EditorTest {
 protected:
  ListBox* presets = list("List_Preset");
  // Returns a reference into the live image, so a test can plant raw bytes before a row is shown
  // and read back what the page stored.
  Byte& byte(int preset, int b) {
    return state().SysExBuffer[static_cast<std::size_t>(preset)][static_cast<std::size_t>(b)];
  }
  // Reads every box in kBoxes order, so the result compares directly with a Case's shown vector.
  std::vector<bool> ticks() {
    std::vector<bool> states;
    for (const char* name : kBoxes) states.push_back(checkBox(name)->isChecked());
    return states;
  }
};

TEST_F(CombinationTest, DefaultPresetsHaveEverySwitchOff) {
  EXPECT_EQ(ticks(), std::vector<bool>(10, false));
  userSelectRow(presets, 360);
  EXPECT_EQ(ticks(), std::vector<bool>(10, false));
}

TEST_F(CombinationTest, StoredBitsShownAndTheOtherBitsDroppedOnStoreBack) {
  struct Case {
    Byte byte0, byte1;
    std::vector<bool> shown;
    Byte stored0, stored1;
  };
  // Only bits 0..4 survive the store-back. 127 & 0x1F gives 31. 0x25 keeps bits 0 and 2, giving 5.
  // 0xF3 keeps bits 0, 1 and 4, giving 19.
  const Case cases[] = {
      {0, 10, {0, 0, 0, 0, 0, 0, 1, 0, 1, 0}, 0, 10},
      {127, 0, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 31, 0},
      {0x25, 0xF3, {1, 0, 1, 0, 0, 1, 1, 0, 0, 1}, 5, 19},
  };
  // Each case uses its own row (40, 41, 42), so every selection really shows a new preset and
  // triggers the store-back.
  int preset = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(preset);
    byte(preset, 0) = c.byte0;
    byte(preset, 1) = c.byte1;
    userSelectRow(presets, preset);
    EXPECT_EQ(ticks(), c.shown);
    EXPECT_EQ(byte(preset, 0), c.stored0);
    EXPECT_EQ(byte(preset, 1), c.stored1);
    ++preset;
  }
}

TEST_F(CombinationTest, TickingRebuildsItsRowsByteOnly) {
  userSelectRow(presets, 9);
  // L3 is bit 2 of byte 0, so ticking it gives 4. C3 is bit 4 of byte 1 (16), and F1 then adds bit
  // 0, giving 17.
  checkBox("L3ChkBox")->click();
  EXPECT_EQ(byte(9, 0), 4);
  checkBox("C3ChkBox")->click();
  EXPECT_EQ(byte(9, 1), 16);
  EXPECT_EQ(byte(9, 0), 4);
  checkBox("F1ChkBox")->click();
  EXPECT_EQ(byte(9, 1), 17);
  checkBox("L3ChkBox")->click();
  EXPECT_EQ(byte(9, 0), 0);
  EXPECT_EQ(byte(9, 1), 17);

  // Unticking after a value with bits 5..7 keeps only the shown bits.
  byte(10, 0) = 127;
  // Showing the row first stores back 31, so unticking L1 (bit 0) leaves 30.
  userSelectRow(presets, 10);
  checkBox("L1ChkBox")->click();
  EXPECT_EQ(byte(10, 0), 30);

  // Clearing row IA2 stores 0; another preset and back shows the same states.
  checkBox("F1ChkBox")->click();
  // F1 (1) plus C2 (8) gives 9.
  checkBox("C2ChkBox")->click();
  EXPECT_EQ(byte(10, 1), 9);
  checkBox("F1ChkBox")->click();
  checkBox("C2ChkBox")->click();
  EXPECT_EQ(byte(10, 1), 0);
  const auto shown = ticks();
  userSelectRow(presets, 11);
  userSelectRow(presets, 10);
  EXPECT_EQ(ticks(), shown);
  // Clicks only write to the preset selected in the list.
  EXPECT_EQ(byte(9, 0), 0);  // nothing written to the preset shown before
  EXPECT_EQ(byte(9, 1), 17);
}

}  // namespace
}  // namespace zubrak
