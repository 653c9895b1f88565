// The display sequence: its order, what it clears first, and that running it
// again leaves every page and the image as they were.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "mainwindow/control_table.h"
#include "support/bare_window.h"
#include "support/editor_fixture.h"

namespace zubrak {
namespace {

// The boxes and labels the sequence empties, each on its own row of a page.
std::vector<std::string> clearedControls() {
  // The three title boxes come first, then one title box for each of the ten switch names, in the
  // same order the control lists use.
  std::vector<std::string> names{"TxtPresetTitle", "TxtSongTitle", "TxtSetTitle"};
  for (const char* k : {"L1", "L2", "L3", "L4", "L5", "F1", "F2", "C1", "C2", "C3"}) {
    names.push_back(std::string(k) + "TextBox");
  }
  // The two-digit, zero-padded format turns k=1 into Ia01Label and k=10 into Ia10Label.
  for (int k = 1; k <= 10; ++k) names.push_back(QStringLiteral("Ia%1Label").arg(k, 2, 10, QLatin1Char('0')).toStdString());
  // Adds four PC and four CC title boxes, so the list ends with 3 + 10 + 10 + 8 = 31 names.
  for (int s = 1; s <= 4; ++s) {
    names.push_back("PC" + std::to_string(s) + "TextBox");
    names.push_back("CC" + std::to_string(s) + "TextBox");
  }
  return names;
}

// Gives the three selection numbers non-zero values and every cleared control the text "old". It
// then replaces each display hook with a recorder and runs InitialDisplay. It checks that the
// hooks run once each in table order and that, by the time the first one runs, the numbers are
// zero and every control is empty.
TEST(DisplaySequence, ResetsSelectionsClearsTitlesAndRunsThePageDisplaysInOrder) {
  BareWindow bare;
  const std::vector<std::string> names = clearedControls();
  std::vector<ControlRow> layout;
  for (const std::string& name : names) {
    // A name containing "Label" becomes a label and every other name becomes a text box. All of
    // them share the same page and the same remaining row values.
    const bool label = name.find("Label") != std::string::npos;
    layout.push_back({name.c_str(), label ? ControlKind::Label : ControlKind::TextBox, "TabPanel1", 0, 300, 100, 80,
                      22, nullptr, 0, 0, 0});
  }
  // The controls must exist before Event_Open, so that the open event finds them.
  createControls(bare.window, layout);
  bare.window.Event_Open();

  Module1& s = *bare.state;
  s.PresetNumber = 5;
  s.SongNumber = 6;
  s.SetNumber = 7;
  for (const std::string& name : names) {
    // Each name was created as either a text box or a label, so only one of the two typed lookups
    // finds a control and gets the text.
    if (auto* edit = bare.window.control<QLineEdit>(QString::fromStdString(name))) edit->setText("old");
    if (auto* text = bare.window.control<QLabel>(QString::fromStdString(name))) text->setText("old");
  }

  std::vector<std::string> ran;
  DisplayHooks& d = bare.window.display;
  const std::pair<std::function<void()>*, const char*> hooks[] = {
      {&d.DisplayPresetLists, "DisplayPresetLists"},     {&d.DisplayCombination, "DisplayCombination"},
      {&d.DisplayPresetComboBox, "DisplayPresetComboBox"}, {&d.Display_Ia_Title, "Display_Ia_Title"},
      {&d.Display_Pc_Title, "Display_Pc_Title"},         {&d.Display_Cc_Title, "Display_Cc_Title"},
      {&d.DisplayGlobalComboBox, "DisplayGlobalComboBox"}, {&d.DisplayUtiliity, "DisplayUtiliity"},
      {&d.DisplaySongSetLists, "DisplaySongSetLists"},   {&d.DisplayPresetInSong, "DisplayPresetInSong"},
      {&d.DisplaySongInSet, "DisplaySongInSet"},
  };
  // This stays true unless the first hook finds a non-zero number or a non-empty control. If no
  // hook runs at all, the order check below fails instead.
  bool clearedFirst = true;
  for (const auto& [hook, name] : hooks) {
    *hook = [&, name = std::string(name)] {
      // Only the first hook checks the clearing, because later pages may rightly write into these
      // controls.
      if (ran.empty()) {
        clearedFirst = s.PresetNumber == 0 && s.SongNumber == 0 && s.SetNumber == 0;
        for (const std::string& control : names) {
          auto* edit = bare.window.control<QLineEdit>(QString::fromStdString(control));
          auto* text = bare.window.control<QLabel>(QString::fromStdString(control));
          if ((edit && !edit->text().isEmpty()) || (text && !text->text().isEmpty())) clearedFirst = false;
        }
      }
      ran.push_back(name);
    };
  }
  bare.window.InitialDisplay();
  std::vector<std::string> expected;
  for (const auto& hook : hooks) expected.push_back(hook.second);
  EXPECT_EQ(ran, expected);
  EXPECT_TRUE(clearedFirst);
}

// Only DisplaySongInSet is recorded, so `ran` shows that ShowNewImage ran that page's display
// exactly once. The copy numbers then go back from 7, 8 and 9 to 0.
TEST(DisplaySequence, ANewImageIsShownThenTheCopyTargetsGoBackToTheirFirstItem) {
  EditorFixture editor;
  Module1& s = *editor.state;
  std::vector<std::string> ran;
  editor.window->display.DisplaySongInSet = [&ran] { ran.push_back("display"); };
  s.PresetCopy = 7;
  s.SongCopy = 8;
  s.SetCopy = 9;
  editor.window->ShowNewImage();
  EXPECT_EQ(ran, std::vector<std::string>{"display"});
  EXPECT_EQ(s.PresetCopy, 0);
  EXPECT_EQ(s.SongCopy, 0);
  EXPECT_EQ(s.SetCopy, 0);
  for (const char* name : {"PresetCopy_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"}) {
    // A copy combo that the fixture's window does not have is skipped rather than failed.
    if (auto* box = editor.window->control<EditCombo>(name)) {
      EXPECT_EQ(box->currentIndex(), 0) << name;
    }
  }
}

// Everything a page shows, by control name.
std::map<QString, QString> shownOn(const Window1& window) {
  // Keys each named widget's value by its object name and skips unnamed widgets. A combo at index
  // 2 showing "X" is stored as "2:X". A list box stores its selected row and then every row text,
  // so no selection over rows "a" and "b" gives "-1|a|b".
  std::map<QString, QString> shown;
  for (QWidget* widget : window.content()->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty()) continue;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      shown[name] = QString::number(combo->currentIndex()) + ":" + combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      shown[name] = edit->text();
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      shown[name] = QString::number(box->checkState());
    } else if (auto* text = qobject_cast<QLabel*>(widget)) {
      shown[name] = text->text();
    } else if (auto* list = qobject_cast<ListBox*>(widget)) {
      QStringList rows{QString::number(list->selectedRow())};
      for (int r = 0; r < list->count(); ++r) rows << list->rowText(r);
      shown[name] = rows.join('|');
    }
  }
  return shown;
}

TEST(DisplaySequence, RunningItAgainLeavesEveryPageAndTheImageAsTheyWere) {
  EditorFixture editor;
  Window1& w = *editor.window;
  Module1& s = *editor.state;
  const auto shown = shownOn(w);
  const SettingsImage image = s.SysExBuffer;
  const auto caches = std::make_tuple(s.PresetPc, s.PresetCc, s.PresetBpm, s.GlobalCc, s.Utility, s.MidiInCh,
                                      s.MidiOutThru, s.PresetInSong, s.SongInSet, s.SongBpm);

  // Another preset, song and setlist selected, as a user would leave them.
  for (const char* name : {"List_Preset", "List_Song", "List_Set"}) {
    // Moving the three lists to row 3 means the page snapshot can only match again if
    // InitialDisplay puts the selections back.
    if (auto* list = w.control<ListBox>(name)) list->setCurrentRow(3);
  }
  w.InitialDisplay();
  EXPECT_EQ(shownOn(w), shown);
  EXPECT_EQ(s.SysExBuffer, image);
  EXPECT_EQ(std::make_tuple(s.PresetPc, s.PresetCc, s.PresetBpm, s.GlobalCc, s.Utility, s.MidiInCh,
                            s.MidiOutThru, s.PresetInSong, s.SongInSet, s.SongBpm),
            caches);
  // The selection numbers end at zero even though the lists were moved.
  EXPECT_EQ(s.PresetNumber, 0);
  EXPECT_EQ(s.SongNumber, 0);
  EXPECT_EQ(s.SetNumber, 0);
}

}  // namespace
}  // namespace zubrak
