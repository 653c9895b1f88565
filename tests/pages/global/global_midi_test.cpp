// The GLOBAL MIDI group: global CC entries, MIDI IN CH and MIDI OUT/THRU against
// the bytes of record 510.
#include <array>
#include <vector>

#include "pages/global/global_page_fixture.h"
#include "pages/global/global_midi.h"
#include "state/default_image.h"

namespace zubrak {
namespace {

using Entry = std::array<Byte, 4>;

constexpr const char* kSwitches[] = {"L1", "L2", "L3", "L4", "L5", "F1",
                                     "F2", "C1", "C2", "C3", "MT"};
constexpr const char* kFields[] = {"Ch", "Num", "VOn", "VOff"};

class GlobalMidiTest : public GlobalPageTest {
 protected:
  EditCombo* cc(int entry, int field) {
    return combo(QStringLiteral("Cc%1%2_CmbBox").arg(kSwitches[entry], kFields[field]));
  }
  std::array<QString, 4> shown(int entry) {
    return {cc(entry, 0)->currentText(), cc(entry, 1)->currentText(),
            cc(entry, 2)->currentText(), cc(entry, 3)->currentText()};
  }
  Entry stored(int entry) {
    auto& r = record(kGlobalMidiRecord);
    return {r[4 * entry], r[4 * entry + 1], r[4 * entry + 2], r[4 * entry + 3]};
  }
  void load(int entry, Entry bytes) {
    for (int f = 0; f < 4; ++f) record(kGlobalMidiRecord)[4 * entry + f] = bytes[f];
  }
  // The image with record 510's given bytes taken out: what must not change.
  SettingsImage imageWithout(int from, int to) {
    SettingsImage image = state().SysExBuffer;
    for (int b = from; b <= to; ++b) image[kGlobalMidiRecord][b] = 0;
    return image;
  }
};

TEST_F(GlobalMidiTest, DefaultImageShowsItsValuesAndStaysAsItWas) {
  const SettingsImage before = state().SysExBufferOld;  // the default image as built
  displayPage();
  for (int e = 0; e < kGlobalCcEntries; ++e) {
    const std::array<QString, 4> expected{"1", "OFF", "127", "0"};
    EXPECT_EQ(shown(e), expected) << "entry " << e;
  }
  EXPECT_EQ(combo("MidiInCh_CmbBox")->currentText(), "1");
  EXPECT_EQ(combo("MidiOutThru_CmbBox")->currentText(), "OUT");
  EXPECT_EQ(state().SysExBuffer, before);
}

TEST_F(GlobalMidiTest, EachEditRewritesItsWholeEntryAndNothingElse) {
  struct Step {
    int field;
    const char* text;
    Entry bytes;  // the entry afterwards
    std::array<const char*, 4> shown;
  };
  struct Case {
    int entry;
    std::vector<Step> steps;
  };
  // Entries start from the default 16, 0, 127, 0 (channel 1, number OFF, 127, 0).
  const Case cases[] = {
      {0,
       {{0, "3", {18, 0, 127, 0}, {"3", "OFF", "127", "0"}},
        {2, "100", {18, 0, 100, 0}, {"3", "OFF", "100", "0"}},
        {1, "5", {2, 5, 100, 0}, {"3", "5", "100", "0"}},
        {1, "OFF", {18, 0, 100, 0}, {"3", "OFF", "100", "0"}}}},
      {6,
       {{0, "16", {31, 0, 127, 0}, {"16", "OFF", "127", "0"}},
        {2, "OFF", {63, 0, 0, 0}, {"16", "OFF", "OFF", "0"}},
        {3, "OFF", {127, 0, 0, 0}, {"16", "OFF", "OFF", "OFF"}},
        {3, "127", {63, 0, 0, 127}, {"16", "OFF", "OFF", "127"}},
        {2, "0", {31, 0, 0, 127}, {"16", "OFF", "0", "127"}}}},
      // MT is bytes 40..43.
      {10,
       {{1, "127", {0, 127, 127, 0}, {"1", "127", "127", "0"}},
        {3, "OFF", {64, 127, 127, 0}, {"1", "127", "127", "OFF"}}}},
      // Typed texts that are no item snap to the first item, which is stored.
      {4,
       {{1, "200", {0, 0, 127, 0}, {"1", "0", "127", "0"}},
        {0, "17", {0, 0, 127, 0}, {"1", "0", "127", "0"}},
        {2, "off", {0, 0, 0, 0}, {"1", "0", "0", "0"}}}},
  };
  for (const Case& c : cases) {
    displayPage();
    for (const Step& step : c.steps) {
      SCOPED_TRACE(testing::Message() << "entry " << c.entry << " field " << step.field
                                      << " text " << step.text);
      const SettingsImage others = imageWithout(4 * c.entry, 4 * c.entry + 3);
      cc(c.entry, step.field)->commitText(QString::fromLatin1(step.text));
      EXPECT_EQ(stored(c.entry), step.bytes);
      EXPECT_EQ(imageWithout(4 * c.entry, 4 * c.entry + 3), others);
      const std::array<QString, 4> expected{step.shown[0], step.shown[1], step.shown[2],
                                            step.shown[3]};
      EXPECT_EQ(shown(c.entry), expected);
    }
    // Shown again from the image, the entry looks the same and stays the same.
    const Entry kept = stored(c.entry);
    const std::array<QString, 4> before = shown(c.entry);
    displayPage();
    EXPECT_EQ(stored(c.entry), kept);
    EXPECT_EQ(shown(c.entry), before);
  }
}

TEST_F(GlobalMidiTest, EveryComboStoresIntoItsOwnEntryAndField) {
  // From the default entry (16, 0, 127, 0) each combo of an entry in turn picks
  // item 8 (channel 9 or the value 8), then the OFF item where it has one.
  struct Step {
    int field, item;
    Entry bytes;
  };
  const Step steps[] = {
      {0, 8, {24, 0, 127, 0}},  {1, 8, {8, 8, 127, 0}},   {1, 128, {24, 0, 127, 0}},
      {2, 8, {24, 0, 8, 0}},    {2, 128, {56, 0, 0, 0}},  {3, 8, {56, 0, 0, 8}},
      {3, 128, {120, 0, 0, 0}},
  };
  for (int e = 0; e < kGlobalCcEntries; ++e) {
    for (const Step& step : steps) {
      SCOPED_TRACE(testing::Message() << "entry " << e << " field " << step.field << " item "
                                      << step.item);
      const SettingsImage others = imageWithout(4 * e, 4 * e + 3);
      cc(e, step.field)->pickItem(step.item);
      EXPECT_EQ(stored(e), step.bytes);
      EXPECT_EQ(imageWithout(4 * e, 4 * e + 3), others);
    }
  }
}

TEST_F(GlobalMidiTest, MidiInChannelAndOutThruStoreBytes126And127) {
  struct Case {
    const char* combo;
    const char* text;
    int byte;
    Byte value;
  };
  const Case cases[] = {
      {"MidiInCh_CmbBox", "--", 126, 16},    {"MidiInCh_CmbBox", "16", 126, 15},
      {"MidiInCh_CmbBox", "5", 126, 4},      {"MidiInCh_CmbBox", "0", 126, 0},
      {"MidiOutThru_CmbBox", "THRU", 127, 1}, {"MidiOutThru_CmbBox", "OUT", 127, 0},
      {"MidiOutThru_CmbBox", "IN", 127, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsImage others = imageWithout(c.byte, c.byte);
    combo(c.combo)->commitText(c.text);
    EXPECT_EQ(record(kGlobalMidiRecord)[c.byte], c.value);
    EXPECT_EQ(imageWithout(c.byte, c.byte), others);
  }
  record(kGlobalMidiRecord)[126] = 16;
  record(kGlobalMidiRecord)[127] = 1;
  displayPage();
  EXPECT_EQ(combo("MidiInCh_CmbBox")->currentText(), "--");
  EXPECT_EQ(combo("MidiOutThru_CmbBox")->currentText(), "THRU");
  EXPECT_EQ(state().MidiInCh, 16);
  EXPECT_EQ(state().MidiOutThru, 1);
}

TEST_F(GlobalMidiTest, OutOfRangeMidiBytesKeepTheirCombosAndStayInTheImage) {
  displayPage();  // shows "1" and "OUT"
  const struct {
    Byte in, out;
  } cases[] = {{17, 2}, {255, 128}, {17, 0}, {3, 200}};
  for (const auto& c : cases) {
    combo("MidiInCh_CmbBox")->commitText("7");
    combo("MidiOutThru_CmbBox")->commitText("THRU");
    record(kGlobalMidiRecord)[126] = c.in;
    record(kGlobalMidiRecord)[127] = c.out;
    const SettingsImage loaded = state().SysExBuffer;
    displayPage();
    EXPECT_EQ(state().SysExBuffer, loaded);
    EXPECT_EQ(state().MidiInCh, c.in);
    EXPECT_EQ(state().MidiOutThru, c.out);
    EXPECT_EQ(combo("MidiInCh_CmbBox")->currentText(), c.in < 17 ? QString::number(c.in + 1) : "7");
    EXPECT_EQ(combo("MidiOutThru_CmbBox")->currentText(), c.out == 0 ? "OUT" : "THRU");
    // Edits elsewhere on the page leave the odd bytes where they are.
    cc(3, 1)->commitText("64");
    EXPECT_EQ(record(kGlobalMidiRecord)[126], c.in);
    EXPECT_EQ(record(kGlobalMidiRecord)[127], c.out);
  }
  // Until the user chooses an item in that combo.
  combo("MidiInCh_CmbBox")->pickItem(2);
  EXPECT_EQ(record(kGlobalMidiRecord)[126], 2);
}

// Entries outside the form the page writes: combos whose value has no item stay
// as they were; the stores run for the other combos rewrite the entry from the
// cache, setting or clearing the OFF flags and storing an OFF field as 0.
TEST_F(GlobalMidiTest, MalformedEntriesAreShownAndRewrittenFromTheCache) {
  const char* kKeep = nullptr;  // the combo keeps the default it showed
  struct Case {
    Entry loaded;
    std::array<const char*, 4> shown;
    Entry after;
  };
  const Case cases[] = {
      // Number byte 128 with its flag clear: OFF; rewritten with the flag set.
      {{2, 128, 100, 0}, {"3", "OFF", "100", "0"}, {18, 0, 100, 0}},
      // Flag 4 set and number byte 128 or more: the flag stays in the channel value.
      {{18, 200, 5, 6}, {kKeep, kKeep, "5", "6"}, {18, 0, 5, 6}},
      // Set flags with data bytes 1..127: index 129 and up, kept; stored as OFF.
      {{48, 5, 7, 9}, {"1", kKeep, kKeep, "9"}, {48, 0, 0, 9}},
      // Bit 7 in the channel byte.
      {{129, 3, 4, 5}, {kKeep, "3", "4", "5"}, {129, 3, 4, 5}},
      {{144, 0, 127, 0}, {kKeep, "OFF", "127", "0"}, {144, 0, 127, 0}},
      // Clear flags with data bytes above 128.
      {{7, 129, 255, 130}, {"8", kKeep, kKeep, kKeep}, {119, 0, 0, 0}},
      // Nothing shown: nothing stored, the entry stays as loaded.
      {{240, 200, 200, 200}, {kKeep, kKeep, kKeep, kKeep}, {240, 200, 200, 200}},
  };
  const std::array<const char*, 4> defaults{"1", "OFF", "127", "0"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.loaded[0]) << " " << int(c.loaded[1]) << " "
                                    << int(c.loaded[2]) << " " << int(c.loaded[3]));
    InitialLoad(state());
    displayPage();
    load(5, c.loaded);
    const SettingsImage others = imageWithout(20, 23);
    displayPage();
    EXPECT_EQ(stored(5), c.after);
    EXPECT_EQ(imageWithout(20, 23), others);
    for (int f = 0; f < 4; ++f)
      EXPECT_EQ(cc(5, f)->currentText(), QString::fromLatin1(c.shown[f] ? c.shown[f] : defaults[f]))
          << "field " << f;
  }
}

TEST_F(GlobalMidiTest, UnusedBytesOfTheRecordNeverChange) {
  for (int b = 44; b <= 125; ++b) record(kGlobalMidiRecord)[b] = static_cast<Byte>(b * 3);
  const SettingsImage before = state().SysExBuffer;
  displayPage();
  for (int e = 0; e < kGlobalCcEntries; ++e) cc(e, e % 4)->pickItem(e);
  combo("MidiInCh_CmbBox")->pickItem(16);
  for (int b = 44; b <= 125; ++b)
    EXPECT_EQ(record(kGlobalMidiRecord)[b], before[kGlobalMidiRecord][b]) << "byte " << b;
  for (int r = 0; r < kRecordCount; ++r) {
    if (r == kGlobalMidiRecord) continue;
    EXPECT_EQ(state().SysExBuffer[r], before[r]) << "record " << r;
  }
}

}  // namespace
}  // namespace zubrak
