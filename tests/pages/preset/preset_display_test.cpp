// The preset page in the display sequence: preset 0 shown whole, and a second
// run leaves the same image and the same controls.
#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

class PresetDisplayTest : public EditorTest {
 protected:
  QStringList shownTexts() {
    QStringList texts;
    for (const char* name : {"Pc1Ch_CmbBox", "Pc1Num_CmbBox", "Cc1Ch_CmbBox", "Cc1Val_CmbBox",
                             "BpmPSel_CmbBox", "BpmPBpm_CmbBox"})
      texts << combo(name)->currentText();
    for (const char* name : {"L1ChkBox", "L5ChkBox", "F1ChkBox"})
      texts << (checkBox(name)->isChecked() ? "on" : "off");
    texts << textBox("TxtPresetTitle")->text() << label("PresetTitleNumber")->text();
    return texts;
  }
};

TEST_F(PresetDisplayTest, PresetZeroShownAndRepairedAndASecondRunChangesNothing) {
  auto& r = state().SysExBuffer[0];
  r[0] = 0xE1, r[1] = 0x01;        // L1 and F1 on, bits 5..7 set
  r[5] = 0, r[6] = 1, r[7] = 100;  // tempo 228: no item
  r[32] = 20, r[33] = 9;           // PC1 channel without an item, program 10
  r[38] = 130;                     // CC1 value without an item
  userSelectRow(list("List_Preset"), 50);
  window().ShowNewImage();

  const QStringList expected = {"",   "10",           "1",       "", "PST", "120", "on", "off",
                                "on", "  BK01 PRST1", "12 / 12 "};
  EXPECT_EQ(shownTexts(), expected);
  EXPECT_EQ(list("List_Preset")->selectedRow(), 0);
  EXPECT_EQ(r[0], 0x01);
  EXPECT_EQ(r[1], 0x01);
  EXPECT_EQ(r[6], 0);
  EXPECT_EQ(r[7], 120);
  EXPECT_EQ(r[32], 20);
  EXPECT_EQ(r[38], 130);

  const SettingsImage image = state().SysExBuffer;
  window().ShowNewImage();
  EXPECT_EQ(state().SysExBuffer, image);
  EXPECT_EQ(shownTexts(), expected);
}

}  // namespace
}  // namespace zubrak
