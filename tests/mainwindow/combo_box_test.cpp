/*
 * Tests the editable EditCombo boxes as the pages build them. The fixture makes one ComboBox row
 * per vocabulary entry on TabPanel1 and fills the boxes through InitialComboBox, and combo() adds
 * a commit hook that records each stored index. The cases check the empty starting state, how
 * typed text snaps to an item on Return, commitText or focus-out, that picking stores even an item
 * already shown, that the show helpers select without signals or stores, and that the wheel and an
 * empty box store nothing.
 */
#include "mainwindow/combo_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "mainwindow/control_table.h"
#include "mainwindow/vocabularies.h"
#include "support/bare_window.h"

namespace zubrak {
namespace {

// Combo boxes made by the factory and filled by the open event's vocabulary
// fill, as the pages' combo boxes are.
class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<ControlRow> rows;
    for (const ComboVocabulary& entry : comboVocabularies()) {
      // Names are collected in full before any c_str is taken, since a later push_back could move
      // the strings and leave pointers in rows dangling.
      names_.push_back(entry.combo.toStdString());
    }
    int top = 100;
    for (const std::string& name : names_) {
      // Every box gets the same place; the tests find them only by name.
      rows.push_back({name.c_str(), ControlKind::ComboBox, "TabPanel1", 0, 300, top, 70, 23, nullptr, 0, 0, 0});
    }
    createControls(bare_.window, rows);
    bare_.window.InitialComboBox();
  }

  // A combo box whose store records the index it finds.
  EditCombo* combo(const char* name) {
    auto* box = bare_.window.control<EditCombo>(name);
    // The hook reads currentIndex at commit time, so stores_ shows the index each commit stored.
    box->onCommit([this, box] { stores_.push_back(box->currentIndex()); });
    return box;
  }

  static void type(EditCombo* box, const QString& text) {
    // Clearing first makes the typed text replace the edit instead of adding to it.
    box->lineEdit()->clear();
    QTest::keyClicks(box, text);
  }

  BareWindow bare_;
  std::vector<std::string> names_;
  std::vector<int> stores_;
};

TEST_F(ComboBoxTest, IsEditableWithoutInsertionOrCompletionAndStartsWithNothingSelected) {
  for (const ComboVocabulary& entry : comboVocabularies()) {
    SCOPED_TRACE(entry.combo.toStdString());
    auto* box = bare_.window.control<EditCombo>(entry.combo);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(box->completer(), nullptr);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->currentText(), "");
    ASSERT_EQ(box->count(), entry.items->size());
    for (int i = 0; i < box->count(); ++i) ASSERT_EQ(box->itemText(i), entry.items->at(i));
  }
}

struct SnapCase {
  const char* combo;
  const char* typed;
  const char* shown;
  int index;
};

// Each case is typed text, the text shown after commit, and the index stored. "128" on Pc1Msb has
// no match and snaps to the first item "0"; "5" on Pc3Ch matches item 4; "05", " 5" and "5 " do
// not match exactly and snap to item 0; an empty text also gives item 0.
const SnapCase kSnapCases[] = {
    {"Pc1Msb_CmbBox", "128", "0", 0},
    {"Pc2Lsb_CmbBox", "128", "0", 0},
    {"Pc1Num_CmbBox", "0", "1", 0},
    {"Pc1Num_CmbBox", "128", "128", 127},
    {"Cc1Val_CmbBox", "OFF", "0", 0},
    {"Cc1Num_CmbBox", "OFF", "OFF", 128},
    {"Cc1Num_CmbBox", "off", "0", 0},  // the comparison is exact, letter case included
    {"Pc1Ch_CmbBox", "05", "1", 0},
    {"Pc1Ch_CmbBox", " 5", "1", 0},
    {"Cc4Ch_CmbBox", "5 ", "1", 0},
    {"Pc3Ch_CmbBox", "5", "5", 4},
    {"UtilOpMode_CmbBox", "SET 1", "PRESET", 0},
    {"UtilOpMode_CmbBox", "SET 05", "SET 05", 6},
    {"PresetCopy_CmbBox", "BK01 PRST1", " BK01 PRST1", 0},
    {"PresetCopy_CmbBox", " BK05 PRST2", " BK05 PRST2", 17},
    {"SongCopy_CmbBox", "", " SONG 01", 0},
    {"BpmPSel_CmbBox", "", "PST", 0},
    {"BpmPBpm_CmbBox", "210", "40", 0},
    {"BpmPBpm_CmbBox", "120", "120", 80},
    {"BpmSBpm_CmbBox", "GLB", "GLB", 171},
    {"MidiInCh_CmbBox", "--", "--", 16},
};

TEST_F(ComboBoxTest, TypedTextSnapsToItsItemWhenCommittedWithReturn) {
  for (const SnapCase& c : kSnapCases) {
    SCOPED_TRACE(std::string(c.combo) + " <- '" + c.typed + "'");
    stores_.clear();
    EditCombo* box = combo(c.combo);
    type(box, c.typed);
    // Typing alone commits nothing; only Return does.
    EXPECT_TRUE(stores_.empty()) << "typing alone stores nothing";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->currentText(), c.shown);
    EXPECT_EQ(box->currentIndex(), c.index);
    EXPECT_EQ(stores_, std::vector<int>{c.index});
  }
}

TEST_F(ComboBoxTest, CommitTextHookEndsLikeTypingAndReturn) {
  for (const SnapCase& c : kSnapCases) {
    SCOPED_TRACE(std::string(c.combo) + " <- '" + c.typed + "'");
    stores_.clear();
    EditCombo* box = combo(c.combo);
    // commitText must end exactly as typing plus Return does, checked against the same table.
    box->commitText(c.typed);
    EXPECT_EQ(box->currentText(), c.shown);
    EXPECT_EQ(stores_, std::vector<int>{c.index});
  }
}

void sendFocusOut(QWidget* widget, Qt::FocusReason reason) {
  QFocusEvent event(QEvent::FocusOut, reason);
  QApplication::sendEvent(widget, &event);
}

TEST_F(ComboBoxTest, LeavingTheBoxCommitsAnEditButMerelyPassingThroughStoresNothing) {
  EditCombo* box = combo("BpmPBpm_CmbBox");
  showItemOrBlank(box, 10);
  // The box shows item 10 with no edit pending, so leaving it stores nothing.
  sendFocusOut(box, Qt::TabFocusReason);
  EXPECT_TRUE(stores_.empty());

  type(box, "12");
  // A focus-out for the popup is not a leave, so "12" stays pending and the next key extends it to
  // "120".
  sendFocusOut(box, Qt::PopupFocusReason);  // the drop-down list opened
  EXPECT_TRUE(stores_.empty());
  QTest::keyClicks(box, "0");
  sendFocusOut(box, Qt::MouseFocusReason);
  EXPECT_EQ(box->currentText(), "120");
  // "120" is item 80 of this vocabulary, as in the snap table.
  EXPECT_EQ(stores_, std::vector<int>{80});

  sendFocusOut(box, Qt::TabFocusReason);
  EXPECT_EQ(stores_.size(), 1u) << "a second focus-out without an edit stores nothing";
}

TEST_F(ComboBoxTest, PickingAnItemStoresAlsoWhenItIsAlreadyShown) {
  EditCombo* box = combo("UtilFs1_CmbBox");
  box->pickItem(2);
  box->pickItem(2);
  EXPECT_EQ(box->currentText(), "REV LATCH");
  // Picking the shown item again stores a second time.
  EXPECT_EQ(stores_, (std::vector<int>{2, 2}));
  box->pickItem(3);  // no such item
  EXPECT_EQ(stores_.size(), 2u);
}

TEST_F(ComboBoxTest, ShowHelpersSelectQuietlyAndNeverOutsideTheVocabulary) {
  EditCombo* box = combo("Cc2Val_CmbBox");
  int indexChanges = 0;
  QObject::connect(box, &QComboBox::currentIndexChanged, [&indexChanges] { ++indexChanges; });

  EXPECT_TRUE(showItemOrKeep(box, 127));
  EXPECT_EQ(box->currentText(), "127");
  // Values below 0, past the last item or past the range of int all leave item 127 selected.
  for (Integer outside : {Integer{-1}, Integer{128}, Integer{255}, Integer{1} << 40}) {
    EXPECT_FALSE(showItemOrKeep(box, outside));
    EXPECT_EQ(box->currentIndex(), 127);
    EXPECT_EQ(box->currentText(), "127");
  }
  EXPECT_TRUE(showItemOrBlank(box, 3));
  EXPECT_EQ(box->currentText(), "3");
  for (Integer outside : {Integer{-1}, Integer{128}, Integer{200}}) {
    EXPECT_FALSE(showItemOrBlank(box, outside));
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->currentText(), "");
    // Reselecting item 3 makes each next out-of-range value start from a selection again.
    EXPECT_TRUE(showItemOrBlank(box, 3));
  }
  EXPECT_EQ(indexChanges, 0);
  EXPECT_TRUE(stores_.empty());
}

TEST_F(ComboBoxTest, ShowingAnItemDiscardsAnUncommittedEdit) {
  EditCombo* box = combo("Pc1Ch_CmbBox");
  type(box, "1");
  EXPECT_TRUE(box->hasUncommittedEdit());
  // Item 0 shows "1" and drops the pending edit, so the focus-out after it commits nothing.
  showItemOrKeep(box, 0);
  EXPECT_EQ(box->currentText(), "1");
  sendFocusOut(box, Qt::TabFocusReason);
  EXPECT_TRUE(stores_.empty());
}

TEST_F(ComboBoxTest, WheelChangesNothingUnlessTheBoxHasTheFocus) {
  EditCombo* box = combo("Pc1Ch_CmbBox");
  showItemOrKeep(box, 5);
  // A delta of -120 is one notch down; the box never had focus.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &wheel);
  EXPECT_EQ(box->currentIndex(), 5);
  EXPECT_TRUE(stores_.empty());
}

TEST_F(ComboBoxTest, SnapOnABoxWithoutItemsStoresNothing) {
  // A default-built box has no items, so "5" has nothing to snap to.
  EditCombo empty;
  int stores = 0;
  empty.onCommit([&stores] { ++stores; });
  empty.commitText("5");
  EXPECT_EQ(stores, 0);
}

}  // namespace
}  // namespace zubrak
