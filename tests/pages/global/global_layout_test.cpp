// The GLOBAL SETTING page as built from its table: every control by name, at its
// place and size, with its texts, fonts and focus order.
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <set>
#include <vector>

#include "pages/global/global_page_fixture.h"
#include "pages/global/global_layout.h"

namespace zubrak {
namespace {

// Returns the widget's rectangle in content-area coordinates, the frame the layout table uses,
// whatever containers lie in between.
QRect windowRect(Window1& window, QWidget* w) {
  return QRect(w->mapTo(window.content(), QPoint(0, 0)), w->size());
}

// Climbs the ancestors and returns the first one with a name that does not start with "qt_", so
// Qt's internal, unnamed or "qt_"-named containers such as a tab widget's page stack are passed
// over; returns an empty string when no ancestor qualifies.
QString parentName(QWidget* w) {
  // Pages of a tab panel sit in its stack; the table names the tab panel.
  for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
      return p->objectName();
  return {};
}

TEST_F(GlobalPageTest, TableHoldsTheHundredAndTenControlsOfThePage) {
  const auto rows = globalPageRows();
  // Checking the row count, then the count of distinct names, proves that the 110 names are
  // unique.
  ASSERT_EQ(rows.size(), 110u);
  std::set<std::string> names;
  int combos = 0, labels = 0, groups = 0, tabs = 0;
  for (const ControlRow& row : rows) {
    names.insert(row.name);
    combos += row.kind == ControlKind::ComboBox;
    labels += row.kind == ControlKind::Label;
    groups += row.kind == ControlKind::GroupBox;
    tabs += row.kind == ControlKind::TabPanel;
  }
  EXPECT_EQ(names.size(), 110u);
  EXPECT_EQ(combos, 59);
  EXPECT_EQ(labels, 48);
  EXPECT_EQ(groups, 2);
  // 59 combos, 48 labels, 2 groups and 1 tab panel add up to exactly 110, so every row has one of
  // these four kinds.
  EXPECT_EQ(tabs, 1);
  // Containers come before what lies inside them.
  std::set<std::string> created{"TabPanel1"};
  // A row passes only if its parent was named by an earlier row or is TabPanel1; this is the order
  // the page must build in so that each parent exists before its children.
  for (const ControlRow& row : rows) {
    EXPECT_TRUE(created.count(row.parent)) << row.name;
    created.insert(row.name);
  }
  EXPECT_STREQ(rows.front().name, "GroupBox8");
  EXPECT_STREQ(rows.back().name, "MidiOutThru_CmbBox");
}

TEST_F(GlobalPageTest, EveryControlStandsAtItsPlaceWithItsText) {
  for (const ControlRow& row : globalPageRows()) {
    SCOPED_TRACE(row.name);
    QWidget* w = window().control(QString::fromLatin1(row.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(windowRect(window(), w), QRect(row.left, row.top, row.width, row.height));
    EXPECT_EQ(parentName(w), QString::fromLatin1(row.parent));
    const QString text = row.text ? QString::fromLatin1(row.text) : QString();
    switch (row.kind) {
      case ControlKind::Label: {
        auto* label = qobject_cast<QLabel*>(w);
        ASSERT_NE(label, nullptr);
        // The IA switch titles replace the title labels' texts when the window opens.
        if (!QString::fromLatin1(row.name).startsWith(QLatin1String("Ia"))) {
          EXPECT_EQ(label->text(), text);
        }
        break;
      }
      case ControlKind::GroupBox: {
        auto* group = qobject_cast<QGroupBox*>(w);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), text);
        // As with the tab bar, a pixel size of 15 is only reported if the group box font was set
        // in pixels.
        EXPECT_EQ(group->font().pixelSize(), 15);
        EXPECT_TRUE(group->font().bold());
        break;
      }
      case ControlKind::ComboBox: {
        auto* combo = qobject_cast<EditCombo*>(w);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable());
        break;
      }
      case ControlKind::TabPanel:
        EXPECT_NE(qobject_cast<QTabWidget*>(w), nullptr);
        break;
      default:
        // The table holds only the four kinds counted above, so any other kind is reported as a
        // failure.
        ADD_FAILURE() << "unexpected kind";
    }
  }
}

TEST_F(GlobalPageTest, PageOddsAndEndsAreKept) {
  struct Case {
    const char* name;
    QRect rect;
  };
  // Fixed rectangles for a handful of controls, compared directly in content-area coordinates
  // rather than taken from the table.
  const Case cases[] = {
      {"CcF1VOff_CmbBox", {407, 192, 62, 21}},  {"CcF1VOn_CmbBox", {333, 190, 62, 23}},
      {"Ia04Label", {80, 332, 80, 20}},         {"Ia07Label", {80, 238, 80, 20}},
      {"Ia09Label", {80, 334, 80, 20}},         {"MidiOutThru_CmbBox", {395, 505, 74, 23}},
      {"MidiInCh_CmbBox", {185, 505, 62, 23}},  {"Label122", {190, 441, 30, 20}},
      {"Label134", {119, 463, 45, 20}},         {"Label110", {755, 302, 100, 20}},
      {"Label81", {578, 467, 100, 20}},         {"Label138", {167, 197, 20, 20}},
      {"TabPanel3", {60, 134, 429, 286}},       {"GroupBox8", {533, 98, 367, 456}},
  };
  for (const Case& c : cases) {
    QWidget* w = window().control(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(windowRect(window(), w), c.rect) << c.name;
  }
  // The title labels' own texts, seen until the first display.
  const char* const titles[] = {"CC.L1", "CC.L2", "CC.L3", "CC.L4", "CC.L5",
                                "CC.F1", "CC.F2", "CC.C1", "CC.C2", "CC.C3"};
  for (std::size_t k = 0; k < std::size(titles); ++k) {
    // Builds the label name from the index as a two-digit, zero-padded number: k = 0 gives
    // "Ia01Label" and k = 9 gives "Ia10Label".
    const QString name = QStringLiteral("Ia%1Label").arg(k + 1, 2, 10, QLatin1Char('0'));
    bool found = false;
    for (const ControlRow& row : globalPageRows()) {
      if (name != QLatin1String(row.name)) continue;
      found = true;
      EXPECT_STREQ(row.text, titles[k]);
      // The k-th entry of the window's SelectIa_Label list must be this very label widget, so list
      // order matches the title order.
      EXPECT_EQ(window().lists.SelectIa_Label[k], window().control<QLabel>(name));
    }
    // Fails if no table row carries the built name, which the inner loop alone would not notice.
    EXPECT_TRUE(found) << name.toStdString();
  }
  EXPECT_EQ(window().control<QLabel>("Label100")->text(), "TEPO SYNC.TIME");
  EXPECT_EQ(window().control<QLabel>("Label99")->text(), "TEMPO SYNC.WITH");

  auto* tabs = window().control<QTabWidget>("TabPanel3");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "IA1");
  EXPECT_EQ(tabs->tabText(1), "IA2");
  EXPECT_EQ(tabs->currentIndex(), 0);
  // Rows L1..L5 on "IA1", F1..C3 on "IA2".
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(window().control("CcL5VOff_CmbBox")));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(window().control("CcF1Ch_CmbBox")));
  EXPECT_TRUE(tabs->widget(0)->isAncestorOf(window().control("Ia05Label")));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(window().control("Ia06Label")));
  EXPECT_TRUE(tabs->widget(1)->isAncestorOf(window().control("Label118")));
  // The MT combos sit outside the IA tab panel altogether.
  EXPECT_FALSE(tabs->isAncestorOf(window().control("CcMTCh_CmbBox")));

  // The switch tags are small and grey; the captions of seven utility settings wrap.
  for (const char* name : globalPageSwitchTags()) {
    auto* tag = window().control<QLabel>(QString::fromLatin1(name));
    ASSERT_NE(tag, nullptr) << name;
    EXPECT_EQ(tag->font().pixelSize(), 11) << name;
    EXPECT_EQ(tag->palette().color(QPalette::WindowText), QColor(128, 128, 128)) << name;
  }
  // Of the thirteen captions checked below, only these seven must wrap; all thirteen must be
  // left-aligned.
  const std::set<QString> wrapped{"Label94",  "Label98",  "Label100", "Label110",
                                  "Label108", "Label104", "Label102"};
  for (const char* name : {"Label93", "Label94", "Label97", "Label109", "Label98", "Label99",
                           "Label100", "Label110", "Label108", "Label104", "Label102",
                           "Label103", "Label81"}) {
    auto* caption = window().control<QLabel>(QString::fromLatin1(name));
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_EQ(caption->wordWrap(), wrapped.count(name) == 1) << name;
    EXPECT_TRUE(caption->alignment() & Qt::AlignLeft) << name;
  }
  EXPECT_TRUE(window().control<QLabel>("Ia01Label")->alignment() & Qt::AlignHCenter);
}

// Within each container, Tab moves through the combo boxes in creation order.
TEST_F(GlobalPageTest, FocusFollowsEachContainersCreationOrder) {
  // Each inner list is one container's combo boxes in the expected Tab order; the order within a
  // container follows creation, not rows or columns.
  const std::vector<std::vector<const char*>> orders = {
      {"CcMTCh_CmbBox", "CcMTNum_CmbBox", "CcMTVOn_CmbBox", "CcMTVOff_CmbBox"},
      {"MidiInCh_CmbBox", "MidiOutThru_CmbBox"},
      {"CcL4VOn_CmbBox", "CcL4Num_CmbBox", "CcL4Ch_CmbBox", "CcL3Ch_CmbBox",
       "CcL3Num_CmbBox", "CcL3VOn_CmbBox", "CcL3VOff_CmbBox", "CcL4VOff_CmbBox",
       "CcL5VOff_CmbBox", "CcL5VOn_CmbBox", "CcL5Num_CmbBox", "CcL5Ch_CmbBox",
       "CcL2Ch_CmbBox", "CcL2Num_CmbBox", "CcL2VOn_CmbBox", "CcL2VOff_CmbBox",
       "CcL1VOff_CmbBox", "CcL1VOn_CmbBox", "CcL1Num_CmbBox", "CcL1Ch_CmbBox"},
      {"CcF2Ch_CmbBox", "CcF2Num_CmbBox", "CcF2VOn_CmbBox", "CcF2VOff_CmbBox",
       "CcF1VOff_CmbBox", "CcF1VOn_CmbBox", "CcF1Num_CmbBox", "CcF1Ch_CmbBox",
       "CcC2Ch_CmbBox", "CcC2Num_CmbBox", "CcC2VOn_CmbBox", "CcC2VOff_CmbBox",
       "CcC1VOff_CmbBox", "CcC1VOn_CmbBox", "CcC1Num_CmbBox", "CcC1Ch_CmbBox",
       "CcC3Ch_CmbBox", "CcC3Num_CmbBox", "CcC3VOn_CmbBox", "CcC3VOff_CmbBox"},
      {"UtilOpMode_CmbBox", "UtilMaxBankNum_CmbBox", "UtilDupPcSend_CmbBox",
       "UtilTempoSyncWith_CmbBox", "UtilTempoSyncTime_CmbBox", "UtilFs1_CmbBox",
       "UtilFs2_CmbBox", "UtilSpillOver_CmbBox", "UtilGlobalPreset_CmbBox",
       "UtilLpOnMute_CmbBox", "UtilBpmDisplay_CmbBox", "UtilClickless_CmbBox",
       "UtilGroupselect_CmbBox"},
  };
  for (const auto& order : orders) {
    // Compares each combo with the one after it, so a list of n names gives n - 1 checks.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      QWidget* from = window().control(QString::fromLatin1(order[i]));
      ASSERT_NE(from, nullptr) << order[i];
      // The next combo box in the chain must be the next one of the list.
      QWidget* next = from->nextInFocusChain();
      while (next != from && qobject_cast<EditCombo*>(next) == nullptr) next = next->nextInFocusChain();
      EXPECT_EQ(next->objectName(), QString::fromLatin1(order[i + 1])) << "after " << order[i];
    }
  }
  // The GLOBAL MIDI group comes before the UTILITY group.
  QWidget* w = window().control("MidiOutThru_CmbBox");
  // The empty loop body is intended: the condition moves w one step along the chain on each test
  // until it reaches an EditCombo or null.
  while (w != nullptr && qobject_cast<EditCombo*>(w = w->nextInFocusChain()) == nullptr) {
  }
  EXPECT_EQ(w->objectName(), "UtilOpMode_CmbBox");
}

}  // namespace
}  // namespace zubrak
