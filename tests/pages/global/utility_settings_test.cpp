// The UTILITY group against bytes 0..12 of record 511.
#include <array>

#include "pages/global/global_page_fixture.h"
#include "pages/global/utility_settings.h"

namespace zubrak {
namespace {

// In utility index order.
constexpr const char* kCombos[kUtilitySettings] = {
    "UtilOpMode_CmbBox",        "UtilClickless_CmbBox",    "UtilMaxBankNum_CmbBox",
    "UtilLpOnMute_CmbBox",      "UtilDupPcSend_CmbBox",    "UtilTempoSyncWith_CmbBox",
    "UtilTempoSyncTime_CmbBox", "UtilBpmDisplay_CmbBox",   "UtilGlobalPreset_CmbBox",
    "UtilSpillOver_CmbBox",     "UtilFs1_CmbBox",          "UtilFs2_CmbBox",
    "UtilGroupselect_CmbBox"};

// Addresses the UTILITY combos by utility index, the same index as the byte in the utility record.
class UtilityTest : public GlobalPageTest {
 protected:
  EditCombo* util(int k) { return combo(QString::fromLatin1(kCombos[k])); }
  // Collects the current text of all thirteen combos in index order so that a whole group can be
  // compared at once.
  std::array<QString, kUtilitySettings> shown() {
    std::array<QString, kUtilitySettings> texts;
    for (int k = 0; k < kUtilitySettings; ++k) texts[k] = util(k)->currentText();
    return texts;
  }
  // Turns a list of thirteen C strings into QStrings, in the same shape as shown(), so
  // expectations can be written as literals.
  static std::array<QString, kUtilitySettings> texts(std::array<const char*, 13> t) {
    std::array<QString, kUtilitySettings> out;
    for (int k = 0; k < kUtilitySettings; ++k) out[k] = QString::fromLatin1(t[k]);
    return out;
  }
};

TEST_F(UtilityTest, DefaultsAreShownAndTheRecordStaysAsItWas) {
  const SettingsImage before = state().SysExBufferOld;
  displayPage();
  EXPECT_EQ(shown(), texts({"PRESET", "ON", "90", "NO ASSIGN", "SEND", "MTC", "1 BAR", "OFF",
                            "ENABLE", "NO ASSIGN", "LATCHED", "LATCHED", "NO ASSIGN"}));
  // Each stored byte is the index of the shown item; for example, 89 in byte 2 is the 90th item,
  // "90".
  const std::array<Byte, 13> defaults{0, 1, 89, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0};
  for (int k = 0; k < kUtilitySettings; ++k) EXPECT_EQ(record(kUtilityRecord)[k], defaults[k]);
  EXPECT_EQ(state().SysExBuffer, before);
}

TEST_F(UtilityTest, EachChoiceWritesOnlyItsOwnByte) {
  struct Case {
    int k;
    const char* text;  // typed and committed
    Byte byte;
  };
  // The expected byte is always the item index: "SET 40" is 41 and "90" is 89. A text that is no
  // exact item, such as "SET 5", "91", "", or "loop1" in lowercase, snaps to item 0 and stores 0.
  const Case cases[] = {
      {0, "SET 40", 41},       {0, "SONG", 1},           {0, "SET 05", 6},
      {0, "SET 5", 0},         {1, "OFF", 0},            {2, "90", 89},
      {2, "1", 0},             {2, "91", 0},             {3, "LOOP5", 5},
      {4, "NO SEND", 0},       {5, "MTC+F1", 3},         {6, "CONTINUE", 2},
      {7, "ON", 1},            {8, "DISABLE", 0},        {9, "LOOP3", 3},
      {10, "REV LATCH", 2},    {11, "MOMENTARY", 1},     {12, "C1 TO C3", 2},
      {12, "", 0},             {5, "MTC", 1},            {3, "loop1", 0},
  };
  displayPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << kCombos[c.k] << " \"" << c.text << "\"");
    // The whole image is copied and only the edited byte is changed, so any write to a
    // neighbouring byte or another record fails the comparison.
    SettingsImage expected = state().SysExBuffer;
    expected[kUtilityRecord][c.k] = c.byte;
    util(c.k)->commitText(QString::fromLatin1(c.text));
    EXPECT_EQ(state().SysExBuffer, expected);
    EXPECT_EQ(util(c.k)->currentIndex(), c.byte);
    // The Utility cache must hold the same value as the stored byte and the combo index.
    EXPECT_EQ(state().Utility[c.k], c.byte);
  }
  // Picking the last item of every list.
  for (int k = 0; k < kUtilitySettings; ++k) {
    SettingsImage expected = state().SysExBuffer;
    // The last item's index is count() - 1, and that index is what must be stored, whatever the
    // length of the list.
    const int last = util(k)->count() - 1;
    expected[kUtilityRecord][k] = static_cast<Byte>(last);
    util(k)->pickItem(last);
    EXPECT_EQ(state().SysExBuffer, expected) << kCombos[k];
  }
}

TEST_F(UtilityTest, OutOfRangeBytesKeepTheirCombosAndStayUntilChosen) {
  displayPage();
  auto& r = record(kUtilityRecord);
  // Byte 0 = 41 is in range and shows "SET 40". 200 and 90 have no item, so their combos keep "ON"
  // and "90" while the Utility cache keeps the raw bytes.
  r[0] = 41;   // last set item
  r[1] = 200;  // no item
  r[2] = 90;   // one past "90"
  r[12] = 3;   // one past "C1 TO C3"
  // Fills the bytes past the settings with values that nothing writes, so the image comparison
  // after display catches any byte the display touches.
  for (int b = 13; b < kRecordSize; ++b) r[b] = static_cast<Byte>(255 - b);
  const SettingsImage loaded = state().SysExBuffer;
  displayPage();
  EXPECT_EQ(state().SysExBuffer, loaded);
  EXPECT_EQ(shown(), texts({"SET 40", "ON", "90", "NO ASSIGN", "SEND", "MTC", "1 BAR", "OFF",
                            "ENABLE", "NO ASSIGN", "LATCHED", "LATCHED", "NO ASSIGN"}));
  EXPECT_EQ(state().Utility[1], 200);
  EXPECT_EQ(state().Utility[2], 90);

  // A choice in another combo writes the odd bytes back unchanged.
  util(7)->commitText("ON");
  SettingsImage expected = loaded;
  expected[kUtilityRecord][7] = 1;
  EXPECT_EQ(state().SysExBuffer, expected);

  // Choosing in the combo itself replaces its byte.
  util(1)->pickItem(0);
  expected[kUtilityRecord][1] = 0;
  EXPECT_EQ(state().SysExBuffer, expected);
  util(2)->commitText("45");
  expected[kUtilityRecord][2] = 44;
  EXPECT_EQ(state().SysExBuffer, expected);
}

TEST_F(UtilityTest, TheDisplaySequenceShowsTheWholePage) {
  record(kUtilityRecord)[9] = 4;
  record(kGlobalMidiRecord)[127] = 1;
  // InitialDisplay is expected to run both page display routines, so values in the utility record
  // and in the MIDI record both reach their combos; byte 9 = 4 shows "LOOP4".
  window().InitialDisplay();
  EXPECT_EQ(util(9)->currentText(), "LOOP4");
  EXPECT_EQ(combo("MidiOutThru_CmbBox")->currentText(), "THRU");
}

}  // namespace
}  // namespace zubrak
