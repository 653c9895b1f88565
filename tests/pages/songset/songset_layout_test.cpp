// Every control of the SONG and SET pages where its table puts it, with its
// parent, texts, fonts and limits.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "mainwindow/character_limit.h"
#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "pages/songset/songset_layout.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

// Places a control in the coordinates of the window's content widget by mapping its own origin
// there, so nesting in group boxes and tab pages does not change the result.
QRect windowRect(Window1& window, const QWidget* control) {
  return QRect(control->mapTo(window.content(), QPoint(0, 0)), control->size());
}

// Returns the text a group box, label or push button shows, and an empty string for any other
// widget, which is why text is checked only for those kinds.
QString shownText(const QWidget* control) {
  if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
  return {};
}

class SongSetLayoutTest : public EditorTest {
 protected:
  Window1& w = window();
};

TEST_F(SongSetLayoutTest, EveryControlAtItsPlaceWithItsParentFontAndText) {
  // The tables hold 17 rows for the SONG page and 13 for the SET page, so adding or removing a row
  // in either table requires changing these counts.
  ASSERT_EQ(songPageLayout().size(), 17u);
  ASSERT_EQ(setPageLayout().size(), 13u);
  for (auto layout : {songPageLayout(), setPageLayout()}) {
    for (const ControlRow& row : layout) {
      SCOPED_TRACE(row.name);
      QWidget* control = w.control(row.name);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(windowRect(w, control), QRect(row.left, row.top, row.width, row.height));
      EXPECT_EQ(control->font().bold(), (row.flags & kBold) != 0);
      if (row.fontPixels) {
        EXPECT_EQ(control->font().pixelSize(), row.fontPixels);
      }
      // The title counter shows the title's length from the first display on.
      const bool counter = QString(row.name) == "SongTitleNumber";
      if (!counter && (row.kind == ControlKind::GroupBox || row.kind == ControlKind::Label ||
                       row.kind == ControlKind::PushButton)) {
        EXPECT_EQ(shownText(control), QString(row.text));
      }
      // Ancestors without an object name are skipped to reach the named parent that the table
      // lists.
      const QWidget* parent = control->parentWidget();
      while (parent && parent->objectName().isEmpty()) parent = parent->parentWidget();
      ASSERT_NE(parent, nullptr);
      // Rows with a page index are checked against their tab page; the others are checked against
      // the object name of their parent.
      if (row.page >= 0) {
        EXPECT_TRUE(w.TabPanel1()->widget(row.page)->isAncestorOf(control));
      } else {
        EXPECT_EQ(parent->objectName(), QString(row.parent));
      }
    }
  }
}

TEST_F(SongSetLayoutTest, PagesAndTheirIrregularities) {
  EXPECT_EQ(w.TabPanel1()->tabText(kSongTabPage), "SONG");
  EXPECT_EQ(w.TabPanel1()->tabText(kSetTabPage), "SET");
  struct Place {
    const char* name;
    QRect rect;
  };
  // The two lists of each pair share a top left corner yet differ in height, and the copy buttons
  // of the two pages sit at different tops, 474 and 469.
  const Place places[] = {
      {"List_PresetInSong", {345, 141, 250, 100}}, {"List_SongInSet", {345, 141, 250, 275}},
      {"List_AvPreset", {630, 141, 250, 282}},     {"List_AvSong", {630, 141, 250, 275}},
      {"GroupBox12", {365, 345, 216, 78}},         {"GroupBox16", {365, 453, 216, 78}},
      {"TxtSongTitle", {403, 372, 140, 22}},       {"TxtSetTitle", {406, 480, 140, 22}},
      {"SongTitleNumber", {461, 396, 82, 20}},     {"SetTitleNumber", {469, 504, 48, 20}},
      {"SongCopy_Btn", {784, 474, 60, 22}},        {"SetCopy_Btn", {784, 469, 60, 22}},
      {"BpmSBpm_CmbBox", {469, 495, 70, 23}},      {"SetCopy_CmbBox", {663, 498, 181, 22}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    QWidget* control = w.control(place.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(windowRect(w, control), place.rect);
  }
  // SetTitleNumber lies inside its group box, and of the two labels only Label128 wraps words.
  EXPECT_TRUE(w.control("GroupBox16")->isAncestorOf(w.control("SetTitleNumber")));
  EXPECT_TRUE(control<QLabel>("Label128")->wordWrap());
  EXPECT_FALSE(control<QLabel>("Label125")->wordWrap());
  for (const char* name : {"TxtSongTitle", "TxtSetTitle"}) {
    // Both title boxes take twelve characters and are centered.
    EXPECT_EQ(characterLimit(control<QLineEdit>(name)), 12);
    EXPECT_EQ(control<QLineEdit>(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  }
  for (const char* name : {"SongCopy_Btn", "SetCopy_Btn"}) {
    EXPECT_TRUE(control<QPushButton>(name)->isDefault() || control<QPushButton>(name)->autoDefault());
    EXPECT_EQ(control<QPushButton>(name)->text(), "COPY");
  }
  for (const char* name : {"BpmSBpm_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"})
    EXPECT_TRUE(control<EditCombo>(name)->isEditable()) << name;
}

TEST_F(SongSetLayoutTest, ThirteenCharacterTitleIsRefused) {
  for (const char* name : {"TxtSongTitle", "TxtSetTitle"}) {
    auto* box = control<QLineEdit>(name);
    box->selectAll();
    // Thirteen letters are typed, and the twelfth is the last one kept.
    userType(box, "ABCDEFGHIJKLM");
    EXPECT_EQ(box->text(), "ABCDEFGHIJKL") << name;
  }
}

TEST_F(SongSetLayoutTest, FocusOrderWithinEachPage) {
  for (auto order : {songPageFocusOrder(), setPageFocusOrder()}) {
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      QWidget* from = w.control(order[i]);
      QWidget* to = w.control(order[i + 1]);
      ASSERT_TRUE(from && to);
      // The next control that takes focus after `from` in the chain is `to`.
      QWidget* next = from->nextInFocusChain();
      // The walk skips controls that take no focus, children of from and widgets with a focus
      // proxy, and it stops when it comes back to from, so a broken chain fails the check instead
      // of looping.
      while (next != to && next != from &&
             (next->focusPolicy() == Qt::NoFocus || from->isAncestorOf(next) || next->focusProxy()))
        next = next->nextInFocusChain();
      EXPECT_EQ(next, to) << order[i] << " -> " << order[i + 1];
    }
  }
}

}  // namespace
}  // namespace zubrak
