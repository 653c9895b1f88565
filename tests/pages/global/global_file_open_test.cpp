// A settings file with values the GLOBAL SETTING page has no items for, opened
// with File > Open: the page shows what it can and loses no loaded byte it does
// not rewrite.
#include <QTemporaryDir>

#include "mainwindow/file_commands.h"
#include "pages/global/global_page_fixture.h"
#include "state/dump_packets.h"
#include "state/settings_file.h"

namespace zubrak {
namespace {

class GlobalFileOpenTest : public GlobalPageTest {
 protected:
  // Writes the image as a settings file, puts the image back as it was and opens
  // the file with File > Open.
  void openAsFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.syx");
    Module1& m = state();
    MakeOutputFile(m);
    ASSERT_TRUE(WriteSettingsFile(path, m.OutBuffer).ok());
    m.SysExBuffer = m.SysExBufferOld;
    dialogs().fileNames.push_back(path);
    FileOpen_Action(window());
    ASSERT_TRUE(dialogs().messages().isEmpty());
    ASSERT_EQ(m.ErrorCheck, 0);
  }
};

TEST_F(GlobalFileOpenTest, OddBytesStayAsLoadedAndMalformedEntriesAreRewritten) {
  auto& midi = record(kGlobalMidiRecord);
  auto& util = record(kUtilityRecord);
  const Byte l1[4] = {240, 200, 200, 200};  // nothing has an item: stays
  const Byte l2[4] = {7, 129, 255, 130};    // channel 8 shown, the rest stored as OFF
  const Byte mt[4] = {2, 128, 100, 0};      // number 128 with its flag clear: OFF
  for (int b = 0; b < 4; ++b) {
    midi[b] = l1[b];
    midi[4 + b] = l2[b];
    midi[40 + b] = mt[b];
  }
  midi[126] = 17;
  midi[127] = 2;
  util[1] = 200;
  util[2] = 90;
  util[12] = 255;
  util[13] = 77;
  openAsFile();

  SettingsImage expected = state().SysExBufferOld;  // the image as opened
  EXPECT_EQ(expected[kGlobalMidiRecord][126], 17);
  const Byte l2After[4] = {119, 0, 0, 0};
  const Byte mtAfter[4] = {18, 0, 100, 0};
  for (int b = 0; b < 4; ++b) {
    expected[kGlobalMidiRecord][4 + b] = l2After[b];
    expected[kGlobalMidiRecord][40 + b] = mtAfter[b];
  }
  EXPECT_EQ(state().SysExBuffer, expected);

  // The combos without an item keep what they showed before the file came.
  EXPECT_EQ(combo("CcL1Ch_CmbBox")->currentText(), "1");
  EXPECT_EQ(combo("CcL1Num_CmbBox")->currentText(), "OFF");
  EXPECT_EQ(combo("CcL2Ch_CmbBox")->currentText(), "8");
  EXPECT_EQ(combo("CcMTNum_CmbBox")->currentText(), "OFF");
  EXPECT_EQ(combo("MidiInCh_CmbBox")->currentText(), "1");
  EXPECT_EQ(combo("MidiOutThru_CmbBox")->currentText(), "OUT");
  EXPECT_EQ(combo("UtilClickless_CmbBox")->currentText(), "ON");
  EXPECT_EQ(combo("UtilMaxBankNum_CmbBox")->currentText(), "90");
  EXPECT_EQ(combo("UtilGroupselect_CmbBox")->currentText(), "NO ASSIGN");

  // Edits elsewhere keep them too; choosing in their own combo replaces them.
  combo("UtilFs1_CmbBox")->commitText("MOMENTARY");
  combo("CcL3VOn_CmbBox")->commitText("64");
  EXPECT_EQ(record(kUtilityRecord)[1], 200);
  EXPECT_EQ(record(kUtilityRecord)[12], 255);
  EXPECT_EQ(record(kGlobalMidiRecord)[126], 17);
  EXPECT_EQ(record(kGlobalMidiRecord)[127], 2);
  combo("UtilGroupselect_CmbBox")->commitText("C1 TO C2");
  combo("MidiOutThru_CmbBox")->commitText("THRU");
  EXPECT_EQ(record(kUtilityRecord)[12], 1);
  EXPECT_EQ(record(kGlobalMidiRecord)[127], 1);
  EXPECT_EQ(record(kUtilityRecord)[13], 77);
}

}  // namespace
}  // namespace zubrak
