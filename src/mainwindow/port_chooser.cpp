#include "mainwindow/port_chooser.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>

namespace zubrak {
namespace {

// Keys that open the list of a closed chooser; every other key is left alone.
bool opensList(const QKeyEvent* event) {
  const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
  switch (event->key()) {
    case Qt::Key_F4:
    case Qt::Key_Space:
      return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
      return alt;
    default:
      return false;
  }
}

}  // namespace

PortChooser::PortChooser(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The list reports a row only when the user takes it (click, Return, Enter,
  // Space); the closed chooser's own moves are held back below.
  connect(this, &QComboBox::activated, this, &PortChooser::picked);
}

void PortChooser::pickRow(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentIndex(row);
  emit activated(row);
}

void PortChooser::wheelEvent(QWheelEvent* event) { event->ignore(); }

void PortChooser::keyPressEvent(QKeyEvent* event) {
  if (opensList(event)) {
    QComboBox::keyPressEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace zubrak
