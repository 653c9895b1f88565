#include "mainwindow/port_chooser.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>

namespace zubrak {
namespace {

// Keys that open the list of a closed chooser; every other key is left alone.
bool opensList(const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_F4:
    case Qt::Key_Space:
      return modifiers == Qt::NoModifier;
    case Qt::Key_Down:
    case Qt::Key_Up:
      return modifiers == Qt::AltModifier;
    default:
      return false;
  }
}

// Keys of the opened list that move from its current row. A list view without
// a current row moves them all to its first row; Down rightly so, the others
// are moved from there. Letters search from the first row as they are.
bool movesFromCurrentRow(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_PageUp:
    case Qt::Key_End:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

PortChooser::PortChooser(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The list reports a row only when the user takes it (click, Return, Enter);
  // the closed chooser's own moves are held back below.
  connect(this, &QComboBox::activated, this, &PortChooser::picked);
}

void PortChooser::showPopup() {
  // The opened list takes its current row on Return, and a list view makes its
  // first row current, unhighlighted, when it gets the focus. Keep the current
  // row to the highlighted one, so that Return takes only what the user sees and
  // the first Down lands on the first row. Watched from the first opening on:
  // the list does not exist before it.
  const QItemSelectionModel* selection = view()->selectionModel();
  connect(selection, &QItemSelectionModel::currentChanged, this, &PortChooser::keepCurrentRowHighlighted,
          Qt::UniqueConnection);
  connect(selection, &QItemSelectionModel::selectionChanged, this, &PortChooser::keepCurrentRowHighlighted,
          Qt::UniqueConnection);
  view()->installEventFilter(this);  // installed once: a second install only moves it first
  QComboBox::showPopup();
}

void PortChooser::pickRow(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentIndex(row);
  emit activated(row);
}

void PortChooser::keepCurrentRowHighlighted() {
  if (movingFromFirstRow_) return;
  QItemSelectionModel* selection = view()->selectionModel();
  const QModelIndexList highlighted = selection->selectedIndexes();
  const QModelIndex current = selection->currentIndex();
  // A click makes its row current before it highlights it: the current row
  // follows the highlight, and without one there is none.
  if (highlighted.isEmpty()) {
    if (current.isValid()) selection->clearCurrentIndex();
  } else if (current != highlighted.first()) {
    selection->setCurrentIndex(highlighted.first(), QItemSelectionModel::NoUpdate);
  }
}

bool PortChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress && !movingFromFirstRow_ && count() > 0 &&
      !view()->selectionModel()->hasSelection()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (movesFromCurrentRow(key)) {
      moveFromFirstRow(key);
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

// The list moves the key from its first row, made current for the move only;
// a move that stays there highlights the first row.
void PortChooser::moveFromFirstRow(QKeyEvent* key) {
  QItemSelectionModel* selection = view()->selectionModel();
  {
    const QScopedValueRollback moving(movingFromFirstRow_, true);
    selection->setCurrentIndex(model()->index(0, modelColumn(), rootModelIndex()), QItemSelectionModel::NoUpdate);
    QCoreApplication::sendEvent(view(), key);
    if (!selection->hasSelection())
      selection->setCurrentIndex(selection->currentIndex(), QItemSelectionModel::ClearAndSelect);
  }
  keepCurrentRowHighlighted();
}

void PortChooser::wheelEvent(QWheelEvent* event) { event->ignore(); }

void PortChooser::keyPressEvent(QKeyEvent* event) {
  // Opened here for every key of the list: the combo box itself opens on
  // Alt+Down but not on Alt+Up.
  if (opensList(event)) {
    showPopup();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zubrak
