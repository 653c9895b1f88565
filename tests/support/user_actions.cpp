/*
 * Simulates user input in two ways. The user* list helpers set the selection or emit
 * itemDoubleClicked directly. mouseDoubleClickRow, userType, userPressKey, userTypeOver and
 * userChooseMenuItem send real mouse and key events, so the widgets' own event handling runs. The
 * helpers that rely on focus work only in a window made active with showActive.
 */
#include "support/user_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"

namespace zubrak {

void userSelectRow(ListBox* list, int row) {
  list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void userClearSelection(ListBox* list) { list->clearSelection(); }

void userDoubleClickRow(ListBox* list, int row) {
  userSelectRow(list, row);
  // Emitting the signal skips the view's mouse handling; only the connected slots run.
  emit list->itemDoubleClicked(list->item(row));
}

void userDoubleClickSelected(ListBox* list) {
  // With no current item, row 0 is used; on an empty list the signal carries a null item.
  emit list->itemDoubleClicked(list->currentItem() ? list->currentItem() : list->item(0));
}

void mouseDoubleClickRow(ListBox* list, int row) {
  QWidget* viewport = list->viewport();
  // The row's rectangle is in viewport coordinates, so the events go to the viewport, and the row
  // must be scrolled into view.
  const QPointF at = list->visualItemRect(list->item(row)).center();
  const QPointF global = viewport->mapToGlobal(at);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  };
  // This is the order Qt delivers for a real double click: the second press arrives as
  // MouseButtonDblClick.
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void userType(QLineEdit* box, const QString& text) {
  for (const char32_t code : text.toUcs4()) {
    const QString character = QString::fromUcs4(&code, 1);  // an emoji is one key, two UTF-16 units
    // With Key_unknown and a text, the line edit inserts the text as typed, whatever the key code.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(box, &release);
  }
}

void userPressKey(QLineEdit* box, int key) {
  // No text is attached, so only the key's own action takes effect, such as Backspace deleting or
  // Return confirming.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(box, &release);
}

void showActive(QWidget* window) {
  window->show();
  // Showing alone does not activate an offscreen window; the test fails if activation does not
  // come within the wait.
  QApplication::setActiveWindow(window);
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void userTypeOver(EditCombo* combo, const QString& text) {
  combo->setFocus(Qt::MouseFocusReason);
  // Ctrl+A selects the current text, so the typed characters replace it.
  QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(combo, text);
}

void userChooseMenuItem(QMainWindow& window, const char* item) {
  QMenuBar* bar = window.menuBar();
  auto* action = bar->findChild<QAction*>(QLatin1String(item));
  // The item's parent must be its QMenu; an action parented elsewhere is reported as a missing
  // item.
  auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
  if (!menu) {
    ADD_FAILURE() << "no menu item " << item;
    return;
  }
  // Clicking the menu's title in the bar opens it; the check below fails the test if it did not
  // open.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  if (!menu->isVisible()) {
    ADD_FAILURE() << "the menu of " << item << " did not open";
    return;
  }
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

}  // namespace zubrak
