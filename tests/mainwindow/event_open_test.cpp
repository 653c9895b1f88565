// The open event: device listing, list rows, flags and copy targets.
#include <QComboBox>

#include "mainwindow/control_table.h"
#include "support/bare_window.h"
#include "support/editor_fixture.h"

namespace zubrak {
namespace {

using Devices = std::vector<std::optional<MidiDeviceInfo>>;

// Lists the devices in order, with the rows and ids each chooser should show. An id is the
// device's position in the whole list, with entries that have no information still counted.
struct ListingCase {
  const char* what;
  Devices devices;
  QStringList inRows;
  std::vector<Integer> inIds;
  QStringList outRows;
  std::vector<Integer> outIds;
};

QStringList rowsOf(const QComboBox* chooser) {
  QStringList rows;
  for (int i = 0; i < chooser->count(); ++i) rows << chooser->itemText(i);
  return rows;
}

// Copies the first `count` entries of the id table, so they can be compared with the expected
// vector.
std::vector<Integer> firstEntries(const Table<Integer, 100>& table, std::size_t count) {
  return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count)};
}

// In the second case, A (output) is at 0, B (both) at 1 and C (input) at 2. The input chooser
// therefore shows B and C with ids 1 and 2, and the output chooser shows A and B with ids 0 and 1.
TEST(EventOpen, ListsEachDeviceInTheChoosersOfItsSidesWithItsIdAndSelectsNothing) {
  const ListingCase cases[] = {
      {"no device", {}, {}, {}, {}, {}},
      {"output, both, input",
       {outputDevice("A"), bothDevice("B"), inputDevice("C")},
       {"B", "C"},
       {1, 2},
       {"A", "B"},
       {0, 1}},
      {"missing information is skipped",
       {inputDevice("X"), std::nullopt, bothDevice("Y")},
       {"X", "Y"},
       {0, 2},
       {"Y"},
       {2}},
      {"a device with neither side", {MidiDeviceInfo{"Z", false, false}, inputDevice("W")}, {"W"}, {1}, {}, {}},
      {"same names stay two rows", {inputDevice("Same"), inputDevice("Same")}, {"Same", "Same"}, {0, 1}, {}, {}},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFixture editor(c.devices);
    auto* in = editor.window->control<QComboBox>("ChooseMidiIn_PopMenu");
    auto* out = editor.window->control<QComboBox>("ChooseMidiOut_PopMenu");
    EXPECT_EQ(rowsOf(in), c.inRows);
    EXPECT_EQ(rowsOf(out), c.outRows);
    EXPECT_EQ(firstEntries(editor.state->MidiInCnt, c.inIds.size()), c.inIds);
    EXPECT_EQ(firstEntries(editor.state->MidiOutCnt, c.outIds.size()), c.outIds);
    // Every id slot past the listed devices, up to index 100, stays zero.
    for (std::size_t r = c.inIds.size(); r < 101; ++r) ASSERT_EQ(editor.state->MidiInCnt[r], 0);
    for (std::size_t r = c.outIds.size(); r < 101; ++r) ASSERT_EQ(editor.state->MidiOutCnt[r], 0);
    // Index -1 means the open event selects no device on either side.
    EXPECT_EQ(in->currentIndex(), -1);
    EXPECT_EQ(out->currentIndex(), -1);
    EXPECT_TRUE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
  }
}

// Lists 105 input devices and then one output at position 105. The input chooser stops at 101
// rows, the last being "In 100" with id 100. The output is still found with id 105, so counting
// goes on past the cap.
TEST(EventOpen, ListsAtMost101DevicesPerChooserAndStillFinishes) {
  Devices devices;
  for (int d = 0; d < 105; ++d) devices.push_back(inputDevice("In " + std::to_string(d)));
  devices.push_back(outputDevice("Out"));
  EditorFixture editor(devices);
  auto* in = editor.window->control<QComboBox>("ChooseMidiIn_PopMenu");
  ASSERT_EQ(in->count(), 101);
  EXPECT_EQ(in->itemText(100), "In 100");
  EXPECT_EQ(editor.state->MidiInCnt[100], 100);
  auto* out = editor.window->control<QComboBox>("ChooseMidiOut_PopMenu");
  ASSERT_EQ(out->count(), 1);
  EXPECT_EQ(editor.state->MidiOutCnt[0], 105);
  // SysExType is set to 0 late in the open event, so its value shows the event ran to the end.
  EXPECT_EQ(editor.state->SysExType, 0) << "the open event's later steps ran";
}

// The MIDI layer must be initialised once, before devices are counted, and not terminated during
// the open event.
TEST(EventOpen, BringsTheMidiLayerUpOnceBeforeCountingDevices) {
  EditorFixture editor({bothDevice("B")});
  ASSERT_GE(editor.ports.calls.size(), 2u);
  EXPECT_EQ(editor.ports.calls[0], "Initialize");
  EXPECT_EQ(editor.ports.calls[1], "CountDevices");
  EXPECT_EQ(editor.ports.initializeCalls, 1);
  EXPECT_EQ(editor.ports.terminateCalls, 0);
}

TEST(EventOpen, GivesEveryListBoxItsFixedNumberOfBlankRows) {
  struct Rows {
    const char* list;
    int rows;
  };
  // These are the fixed blank row counts each list box gets, such as 361 for List_Preset and 4 for
  // List_PresetInSong.
  constexpr Rows kRows[] = {{"List_Preset", 361}, {"List_AvPreset", 360}, {"List_PresetInSong", 4},
                            {"List_Song", 99},    {"List_AvSong", 99},    {"List_Set", 40},
                            {"List_SongInSet", 40}};
  // The lists alone, so that no page's display writes into the rows.
  BareWindow bare;
  std::vector<ControlRow> layout;
  for (const Rows& r : kRows) {
    // All lists share one page and one geometry; only the name differs.
    layout.push_back({r.list, ControlKind::ListBox, "TabPanel1", 0, 40, 117, 246, 439, nullptr, 0, 0, 0});
  }
  createControls(bare.window, layout);
  bare.window.Event_Open();
  for (const Rows& r : kRows) {
    SCOPED_TRACE(r.list);
    auto* list = bare.window.control<ListBox>(r.list);
    ASSERT_EQ(list->count(), r.rows);
    for (int row = 0; row < r.rows; ++row) ASSERT_EQ(list->rowText(row), "");
    EXPECT_EQ(list->selectedRow(), -1);
  }
}

// With no page controls at all, the open event still resets SysExType from 1 to 0. It leaves the
// control list slots null and builds the default image into both the image and its baseline.
TEST(EventOpen, ToleratesAWindowWithoutAnyPageControls) {
  BareWindow bare;
  bare.state->SysExType = 1;
  bare.window.Event_Open();
  EXPECT_EQ(bare.state->SysExType, 0);
  EXPECT_EQ(bare.window.lists.SelectPcCh_CmbBox[0], nullptr);
  EXPECT_EQ(bare.state->SysExBuffer, bare.state->SysExBufferOld) << "the default image is built";
}

// Uses the plain editor fixture under a name that describes its state after the open event.
class OpenedEditor : public EditorTest {};

TEST_F(OpenedEditor, EndsWithTheDefaultImageSysExTypeZeroAndTheCopyTargetsAtTheirFirstItem) {
  EXPECT_EQ(state().SysExType, 0);
  EXPECT_EQ(state().PresetCopy, 0);
  EXPECT_EQ(state().SongCopy, 0);
  EXPECT_EQ(state().SetCopy, 0);
  for (const char* name : {"PresetCopy_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"}) {
    if (auto* box = window().control<EditCombo>(name)) {
      SCOPED_TRACE(name);
      EXPECT_EQ(box->currentIndex(), 0);
    }
  }
  // The built image is the baseline too (until a page's display stores back).
  EXPECT_EQ(state().SysExBufferOld[kUtilityRecord][2], 89);
}

// Checks that each slot of the control lists holds the widget found under its name. Slot k of the
// IA lists maps to switches[k] and to label k+1 with two digits; slot s of the PC and CC lists
// maps to number s+1.
TEST_F(OpenedEditor, ControlListsHoldTheNamedControlsInSlotOrder) {
  const ControlLists& l = window().lists;
  auto expectSlot = [this](const QWidget* member, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(member, window().control(name));
  };
  const char* switches[] = {"L1", "L2", "L3", "L4", "L5", "F1", "F2", "C1", "C2", "C3"};
  for (int k = 0; k < 10; ++k) {
    expectSlot(l.SelectIa_ChkBox[k], QStringLiteral("%1ChkBox").arg(switches[k]));
    expectSlot(l.SelectIaTitle_TxtBox[k], QStringLiteral("%1TextBox").arg(switches[k]));
    expectSlot(l.SelectIa_Label[k], QStringLiteral("Ia%1Label").arg(k + 1, 2, 10, QLatin1Char('0')));
  }
  for (int s = 0; s < 4; ++s) {
    for (const char* field : {"Ch", "Msb", "Lsb", "Num"}) {
      // Picks the PC list that matches the field name, so one loop covers the channel, MSB, LSB
      // and number combos.
      const auto& list = QString(field) == "Ch"    ? l.SelectPcCh_CmbBox
                         : QString(field) == "Msb" ? l.SelectPcMsb_CmbBox
                         : QString(field) == "Lsb" ? l.SelectPcLsb_CmbBox
                                                   : l.SelectPcNum_CmbBox;
      expectSlot(list[s], QStringLiteral("Pc%1%2_CmbBox").arg(s + 1).arg(field));
    }
    expectSlot(l.SelectCcCh_CmbBox[s], QStringLiteral("Cc%1Ch_CmbBox").arg(s + 1));
    expectSlot(l.SelectCcNum_CmbBox[s], QStringLiteral("Cc%1Num_CmbBox").arg(s + 1));
    expectSlot(l.SelectCcVal_CmbBox[s], QStringLiteral("Cc%1Val_CmbBox").arg(s + 1));
    expectSlot(l.SelectPcTitle_TxtBox[s], QStringLiteral("PC%1TextBox").arg(s + 1));
    expectSlot(l.SelectCcTitle_TxtBox[s], QStringLiteral("CC%1TextBox").arg(s + 1));
  }
  expectSlot(l.SelectBpmP_CmbBox[0], "BpmPSel_CmbBox");
  expectSlot(l.SelectBpmP_CmbBox[1], "BpmPBpm_CmbBox");
  const char* entries[] = {"L1", "L2", "L3", "L4", "L5", "F1", "F2", "C1", "C2", "C3", "MT"};
  // There are eleven global CC entries: the ten switches plus MT.
  for (int e = 0; e < 11; ++e) {
    expectSlot(l.SelectGCcCh_CmbBox[e], QStringLiteral("Cc%1Ch_CmbBox").arg(entries[e]));
    expectSlot(l.SelectGCcNum_CmbBox[e], QStringLiteral("Cc%1Num_CmbBox").arg(entries[e]));
    expectSlot(l.SelectGCcVOn_CmbBox[e], QStringLiteral("Cc%1VOn_CmbBox").arg(entries[e]));
    expectSlot(l.SelectGCcVOff_CmbBox[e], QStringLiteral("Cc%1VOff_CmbBox").arg(entries[e]));
  }
  const char* utilities[] = {"OpMode",       "Clickless", "MaxBankNum", "LpOnMute", "DupPcSend",
                             "TempoSyncWith", "TempoSyncTime", "BpmDisplay", "GlobalPreset",
                             "SpillOver",    "Fs1",       "Fs2",        "Groupselect"};
  for (int k = 0; k < 13; ++k) expectSlot(l.SelectUtilMenu_CmbBox[k], QStringLiteral("Util%1_CmbBox").arg(utilities[k]));
}

}  // namespace
}  // namespace zubrak
