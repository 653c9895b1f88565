/*
 * Simulates user actions on list boxes and line edits for page tests, by calling the widgets
 * directly rather than sending mouse events. Double clicks select the row, then emit the list's
 * itemDoubleClicked signal themselves, so connected slots run at once. Typing and key presses go
 * through QApplication::sendEvent as synchronous press/release pairs, so each character is handled
 * before the next one is sent.
 */
#include "user_actions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "mainwindow/list_box.h"

namespace zubrak {

void userSelectRow(ListBox* list, int row) {
  list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void userClearSelection(ListBox* list) { list->clearSelection(); }

void userDoubleClickRow(ListBox* list, int row) {
  userSelectRow(list, row);
  // The signal is emitted by hand, so slots see the row just made current by userSelectRow.
  emit list->itemDoubleClicked(list->item(row));
}

void userDoubleClickSelected(ListBox* list) {
  // With no current item, row 0 is reported, as if the first row had been clicked.
  emit list->itemDoubleClicked(list->currentItem() ? list->currentItem() : list->item(0));
}

void userType(QLineEdit* box, const QString& text) {
  for (const QChar c : text) {
    // Key_unknown with the character as event text makes the line edit insert that text, whatever
    // key would produce it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}

void userPressKey(QLineEdit* box, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(box, &release);
}

}  // namespace zubrak
