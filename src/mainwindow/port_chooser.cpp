#include "mainwindow/port_chooser.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
  QComboBox::showPopup();
}

void PortChooser::pickRow(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentIndex(row);
  emit activated(row);
}

void PortChooser::keepCurrentRowHighlighted() {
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
