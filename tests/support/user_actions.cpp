#include "support/user_actions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "mainwindow/list_box.h"

namespace zubrak {

void userSelectRow(ListBox* list, int row) {
  list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void userClearSelection(ListBox* list) { list->clearSelection(); }

void userDoubleClickRow(ListBox* list, int row) {
  userSelectRow(list, row);
  emit list->itemDoubleClicked(list->item(row));
}

void userDoubleClickSelected(ListBox* list) {
  emit list->itemDoubleClicked(list->currentItem() ? list->currentItem() : list->item(0));
}

void mouseDoubleClickRow(ListBox* list, int row) {
  QWidget* viewport = list->viewport();
  const QPointF at = list->visualItemRect(list->item(row)).center();
  const QPointF global = viewport->mapToGlobal(at);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void userType(QLineEdit* box, const QString& text) {
  for (const QChar c : text) {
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
