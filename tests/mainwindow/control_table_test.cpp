/*
 * Tests createControls and setFocusOrder on a bare window. kRows puts one control of each kind on
 * a TabPanel1 page, a group box, a page of a nested tab panel, or the window itself when the
 * container is null. The cases check positions in window coordinates before and after showing and
 * switching pages, each kind's texts, fonts, alignment and limits, that a row with a missing
 * container is skipped, that Return presses the page's default button, and the focus chain.
 */
#include "mainwindow/control_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/character_limit.h"
#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "support/bare_window.h"

namespace zubrak {
namespace {

using K = ControlKind;

// One control of every kind on every kind of container, including a page of a
// tab panel that itself stands on a page of TabPanel1.
constexpr ControlRow kRows[] = {
    {"Group", K::GroupBox, "TabPanel1", 1, 100, 100, 300, 200, "GROUP", 15, kBold, 0},
    {"GreyLabel", K::Label, "Group", -1, 120, 130, 80, 20, "L2", 11, kGreyText | kAlignRight, 0},
    {"Check", K::CheckBox, "Group", -1, 130, 160, 20, 20, nullptr, 0, 0, 0},
    {"InnerTabs", K::TabPanel, "TabPanel1", 0, 310, 345, 591, 210, "PROGRAM CHANGE|CONTROL CHANGE", 14, kBold, 0},
    {"Title", K::TextBox, "InnerTabs", 0, 340, 398, 100, 22, nullptr, 0, kAlignCenter, 8},
    {"Combo", K::ComboBox, "InnerTabs", 1, 530, 398, 70, 23, nullptr, 0, 0, 0},
    {"Copy", K::PushButton, "TabPanel1", 0, 802, 123, 80, 22, "COPY", 0, kDefaultButton, 0},
    {"List", K::ListBox, "TabPanel1", 3, 60, 141, 250, 390, nullptr, 0, 0, 0},
    {"Chooser", K::PopupMenu, nullptr, -1, 755, 10, 166, 22, nullptr, 0, 0, 0},
    {"Picture", K::Canvas, nullptr, -1, 20, 22, 220, 45, nullptr, 0, 0, 0},
};

// Maps the widget's origin into content() coordinates, the frame the rows' left and top use
// whatever the parent.
QPoint placeOf(const Window1& window, const QWidget* widget) { return widget->mapTo(window.content(), QPoint(0, 0)); }

void expectRowsInPlace(const Window1& window, const char* when) {
  for (const ControlRow& row : kRows) {
    SCOPED_TRACE(std::string(row.name) + " " + when);
    const QWidget* widget = window.control(row.name);
    ASSERT_NE(widget, nullptr);
    // E.g. "Title", on inner page 0, must sit at (340, 398) in the content.
    EXPECT_EQ(placeOf(window, widget), QPoint(row.left, row.top));
    EXPECT_EQ(widget->size(), QSize(row.width, row.height));
  }
}

TEST(ControlTable, PlacesEveryControlAtItsWindowCoordinatesBeforeAndAfterShowing) {
  BareWindow bare;
  createControls(bare.window, kRows);
  expectRowsInPlace(bare.window, "before show");

  bare.window.show();
  QApplication::processEvents();
  auto* inner = bare.window.control<QTabWidget>("InnerTabs");
  // Every outer page and both inner pages, inner page 1 first, so a page switch must not move any
  // control.
  for (int page : {0, 1, 2, 3}) {
    bare.window.TabPanel1()->setCurrentIndex(page);
    for (int innerPage : {1, 0}) {
      inner->setCurrentIndex(innerPage);
      QApplication::processEvents();
      expectRowsInPlace(bare.window, "after show");
    }
  }
}

TEST(ControlTable, MakesEachKindWithItsNameTextsFontsAndLimits) {
  BareWindow bare;
  createControls(bare.window, kRows);
  const Window1& w = bare.window;

  EXPECT_EQ(w.control<QGroupBox>("Group")->title(), "GROUP");
  EXPECT_EQ(w.control<QGroupBox>("Group")->font().pixelSize(), 15);
  EXPECT_TRUE(w.control<QGroupBox>("Group")->font().bold());

  auto* label = w.control<QLabel>("GreyLabel");
  EXPECT_EQ(label->text(), "L2");
  EXPECT_EQ(label->font().pixelSize(), 11);
  // Qt passes fonts to children, so the group's bold must be kept from its children.
  EXPECT_FALSE(label->font().bold()) << "a group box's bold caption must not reach its children";
  // kGreyText is expected to give grey 153, 153, 153.
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(153, 153, 153));
  EXPECT_TRUE(label->alignment() & Qt::AlignRight);

  auto* title = w.control<QLineEdit>("Title");
  EXPECT_EQ(characterLimit(title), 8);
  // A row with 0 font pixels gets kDefaultFontPixels.
  EXPECT_EQ(title->font().pixelSize(), kDefaultFontPixels);
  EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);

  auto* inner = w.control<QTabWidget>("InnerTabs");
  // The text "PROGRAM CHANGE|CONTROL CHANGE" is split at '|' into the two tab captions.
  ASSERT_EQ(inner->count(), 2);
  EXPECT_EQ(inner->tabText(0), "PROGRAM CHANGE");
  EXPECT_EQ(inner->tabText(1), "CONTROL CHANGE");
  EXPECT_EQ(inner->currentIndex(), 0);

  EXPECT_NE(w.control<EditCombo>("Combo"), nullptr);
  EXPECT_NE(w.control<QCheckBox>("Check"), nullptr);
  EXPECT_NE(w.control<ListBox>("List"), nullptr);
  EXPECT_TRUE(w.control<QPushButton>("Copy")->isDefault());
  auto* chooser = w.control<QComboBox>("Chooser");
  // A PopupMenu row becomes a plain, empty, non-editable QComboBox with nothing selected.
  EXPECT_FALSE(chooser->isEditable());
  EXPECT_EQ(chooser->count(), 0);
  EXPECT_EQ(chooser->currentIndex(), -1);
  EXPECT_EQ(w.control<QLabel>("Picture")->focusPolicy(), Qt::NoFocus);
}

TEST(ControlTable, LeavesOutARowWhoseContainerDoesNotExistAndGoesOn) {
  constexpr ControlRow rows[] = {
      {"Orphan", K::Label, "NoSuchGroup", -1, 10, 10, 50, 20, "x", 0, 0, 0},
      {"Next", K::Label, nullptr, -1, 10, 40, 50, 20, "y", 0, 0, 0},
  };
  BareWindow bare;
  createControls(bare.window, rows);
  // The orphan is left out and the row after it is still made.
  EXPECT_EQ(bare.window.control("Orphan"), nullptr);
  EXPECT_NE(bare.window.control("Next"), nullptr);
}

TEST(ControlTable, ReturnOnAPagePressesThatPagesDefaultButton) {
  BareWindow bare;
  createControls(bare.window, kRows);
  auto* copy = bare.window.control<QPushButton>("Copy");
  int presses = 0;
  QObject::connect(copy, &QPushButton::clicked, [&presses] { ++presses; });

  QTest::keyClick(bare.window.control<QLineEdit>("Title"), Qt::Key_Return);
  EXPECT_EQ(presses, 1);
  // A key other than Return presses nothing.
  QTest::keyClick(bare.window.control<QLineEdit>("Title"), Qt::Key_A);
  EXPECT_EQ(presses, 1);
}

TEST(ControlTable, SetsTheFocusOrderFirstToLast) {
  BareWindow bare;
  createControls(bare.window, kRows);
  constexpr const char* order[] = {"Title", "Combo", "Check"};
  setFocusOrder(bare.window, order);
  // Only the first link of the chain is checked.
  EXPECT_EQ(bare.window.control("Title")->nextInFocusChain(), bare.window.control("Combo"));
}

}  // namespace
}  // namespace zubrak
