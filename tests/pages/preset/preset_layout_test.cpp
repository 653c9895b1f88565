// The PRESET SETTING page's 99 controls: place, size, texts, fonts, limits,
// irregular places and the focus order.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "mainwindow/character_limit.h"
#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "pages/preset/preset_layout.h"
#include "support/editor_fixture.h"

namespace zubrak {
namespace {

// Maps the control's origin into the window's content coordinates. Controls nested in group boxes
// or tab pages are then compared against the same absolute numbers as the layout rows.
QRect windowRect(Window1& window, const QWidget* control) {
  return QRect(control->mapTo(window.content(), QPoint(0, 0)), control->size());
}

// Returns the first matching kind's text. Any other widget kind gives an empty string.
QString caption(const QWidget* control) {
  if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  return {};
}

// Grey means exactly RGB 153,153,153 in the WindowText role. Any other shade counts as not grey.
bool isGrey(const QWidget* control) {
  return control->palette().color(QPalette::WindowText) == QColor(153, 153, 153);
}

class PresetLayoutTest : public EditorTest {};

// Each layout row is checked against the built widget. The tab panel is checked for place only,
// and text boxes and the title counter skip the caption check because the display sequence fills
// them.
TEST_F(PresetLayoutTest, EveryControlAtItsPlaceWithItsFontTextAndLimit) {
  const auto rows = presetPageRows();
  ASSERT_EQ(rows.size(), 99u);
  std::map<ControlKind, int> kinds;
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    ++kinds[row.kind];
    QWidget* widget = control(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(windowRect(window(), widget), QRect(row.left, row.top, row.width, row.height));
    if (row.kind == ControlKind::TabPanel) continue;
    EXPECT_EQ(widget->font().bold(), (row.flags & kBold) != 0);
    EXPECT_EQ(widget->font().underline(), (row.flags & kUnderline) != 0);
    EXPECT_EQ(isGrey(widget), (row.flags & kGreyText) != 0);
    // A fontPixels of 0 means the row sets no size, so none is checked.
    if (row.fontPixels) {
      EXPECT_EQ(widget->font().pixelSize(), row.fontPixels);
    }
    if (row.kind == ControlKind::TextBox) {
      EXPECT_EQ(characterLimit(qobject_cast<QLineEdit*>(widget)), row.maxLength);
      EXPECT_EQ(qobject_cast<QLineEdit*>(widget)->alignment() & Qt::AlignHorizontal_Mask,
                Qt::AlignHCenter);
    }
    const bool filledByDisplay = row.kind == ControlKind::TextBox ||
                                 QString(row.name) == QLatin1String("PresetTitleNumber");
    if (row.text && !filledByDisplay) {
      EXPECT_EQ(caption(widget), QString(row.text));
    }
  }
  // The kinds add up to the 99 rows: 19 + 31 + 32 + 10 + 4 + 1 + 1 + 1.
  EXPECT_EQ(kinds[ControlKind::TextBox], 19);
  EXPECT_EQ(kinds[ControlKind::ComboBox], 31);
  EXPECT_EQ(kinds[ControlKind::Label], 32);
  EXPECT_EQ(kinds[ControlKind::CheckBox], 10);
  EXPECT_EQ(kinds[ControlKind::GroupBox], 4);
  EXPECT_EQ(kinds[ControlKind::TabPanel], 1);
  EXPECT_EQ(kinds[ControlKind::ListBox], 1);
  EXPECT_EQ(kinds[ControlKind::PushButton], 1);
}

TEST_F(PresetLayoutTest, IrregularPlacesAreKept) {
  struct Case {
    const char* name;
    QRect rect;
  };
  // These places break the pattern of their neighbours, for example L1ChkBox one pixel lower than
  // L2ChkBox, or Pc1Ch_CmbBox sharing a row with the text boxes.
  const Case cases[] = {
      {"L2ChkBox", {533, 248, 20, 20}},      {"L1ChkBox", {433, 249, 20, 20}},
      {"Label2", {500, 249, 20, 20}},        {"PresetCopy_CmbBox", {700, 151, 181, 22}},
      {"Pc1Ch_CmbBox", {500, 398, 70, 23}},  {"Label31", {445, 404, 30, 20}},
      {"Label50", {465, 405, 30, 20}},       {"Label34", {445, 525, 30, 20}},
      {"PC1TextBox", {340, 398, 100, 22}},   {"CC1TextBox", {360, 398, 100, 22}},
      {"Pc2Msb_CmbBox", {700, 438, 70, 23}}, {"Cc3Num_CmbBox", {650, 479, 70, 23}},
      {"List_Preset", {40, 117, 246, 439}},  {"TxtPresetTitle", {335, 134, 140, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* widget = control(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(windowRect(window(), widget), c.rect);
  }
  EXPECT_TRUE(isGrey(label("Label31")));
  EXPECT_FALSE(isGrey(label("Label50")));
  EXPECT_TRUE(label("Label47")->font().underline());
  EXPECT_EQ(label("Label47")->font().pixelSize(), 14);
  EXPECT_EQ(label("Label1")->font().pixelSize(), 11);
  EXPECT_EQ(characterLimit(textBox("TxtPresetTitle")), 12);
  EXPECT_EQ(characterLimit(textBox("C3TextBox")), 8);
  EXPECT_TRUE(control<QPushButton>("PresetCopy_Btn")->isDefault());
}

TEST_F(PresetLayoutTest, StateAfterTheWindowIsBuilt) {
  auto* tabs = control<QTabWidget>("TabPanel2");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->tabText(0), "PROGRAM CHANGE");
  EXPECT_EQ(tabs->tabText(1), "CONTROL CHANGE");
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(combo("Pc4Num_CmbBox")));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(combo("Cc4Val_CmbBox")));
  // 361 rows: presets 0..359 plus the global preset 360.
  EXPECT_EQ(list("List_Preset")->count(), 361);
  EXPECT_EQ(list("List_Preset")->selectionMode(), QAbstractItemView::SingleSelection);
  // Every combo box has its vocabulary; the window starts on the first page.
  EXPECT_EQ(combo("Pc1Num_CmbBox")->count(), 129);
  // The tempo items run 40..209 (item 150 is 190) plus OFF, giving 171.
  EXPECT_EQ(combo("BpmPBpm_CmbBox")->count(), 171);
  EXPECT_EQ(combo("PresetCopy_CmbBox")->count(), 361);
  EXPECT_EQ(window().TabPanel1()->currentIndex(), 0);
}

// Walks the focus chain from the title box, keeping only the page's own controls in the order met.
// The visit must equal presetPageFocusOrder exactly.
TEST_F(PresetLayoutTest, TheKeyboardFocusFollowsTheDeviceEditorsOrder) {
  const auto order = presetPageFocusOrder();
  ASSERT_EQ(order.size(), 62u);
  std::set<QWidget*> pageControls;
  for (const char* name : order) pageControls.insert(control(name));

  std::vector<QString> visited;
  QWidget* first = control("TxtPresetTitle");
  // The loop stops once every page control has been collected or the chain wraps back to the title
  // box, so a broken chain cannot loop forever.
  for (QWidget* w = first; visited.size() < order.size(); w = w->nextInFocusChain()) {
    if (pageControls.count(w)) visited.push_back(w->objectName());
    if (w->nextInFocusChain() == first) break;
  }
  ASSERT_EQ(visited.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(visited[i], QString(order[i])) << i;

  // The orders that differ from the screen's.
  auto after = [&](const char* a, const char* b) {
    const auto ia = std::find(visited.begin(), visited.end(), QString(a));
    return ia != visited.end() && ia + 1 != visited.end() && *(ia + 1) == QString(b);
  };
  EXPECT_TRUE(after("Pc1Ch_CmbBox", "Pc1Msb_CmbBox"));
  EXPECT_TRUE(after("Pc1Lsb_CmbBox", "Pc1Num_CmbBox"));
  EXPECT_TRUE(after("Cc4Val_CmbBox", "Cc3Num_CmbBox"));
  EXPECT_TRUE(after("CC1TextBox", "CC3TextBox"));
  EXPECT_TRUE(after("C3ChkBox", "L5TextBox"));
  EXPECT_TRUE(after("List_Preset", "PresetCopy_CmbBox"));
}

TEST_F(PresetLayoutTest, TitleBoxesRefuseCharactersBeyondTheirLimit) {
  QLineEdit* title = textBox("TxtPresetTitle");
  // Text set from code is cut to the limit too, not only typed text.
  title->setText(QString(13, u'A'));
  EXPECT_EQ(title->text().size(), 12);
  QLineEdit* name = textBox("PC3TextBox");
  name->setText(QString(9, u'B'));
  EXPECT_EQ(name->text().size(), 8);
}

}  // namespace
}  // namespace zubrak
