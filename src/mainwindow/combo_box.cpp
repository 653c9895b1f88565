#include "mainwindow/combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace zubrak {

EditCombo::EditCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setFocusPolicy(Qt::StrongFocus);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
  // A pick from the drop-down list, also of the item already shown.
  connect(this, &QComboBox::activated, this, [this] {
    if (!inReturnKey_) commit();
  });
}

void EditCombo::onCommit(std::function<void()> store) { store_ = std::move(store); }

void EditCombo::commit() {
  edited_ = false;
  if (count() == 0) return;
  snapToItem(this);
  if (store_) store_();
  emit committed();
}

void EditCombo::commitText(const QString& text) {
  setEditText(text);
  commit();
}

void EditCombo::pickItem(int index) {
  if (index < 0 || index >= count()) return;
  setCurrentIndex(index);
  emit activated(index);
}

void EditCombo::wheelEvent(QWheelEvent* event) {
  // Scrolling the page over a combo box must not change a setting.
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
  } else {
    event->ignore();
  }
}

void EditCombo::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QComboBox::keyPressEvent(event);
    return;
  }
  inReturnKey_ = true;
  QComboBox::keyPressEvent(event);
  inReturnKey_ = false;
  commit();
  // Return is this box's commit; it does not press the page's default button.
  event->accept();
}

void EditCombo::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Opening the drop-down list moves the focus only for a moment.
  if (event->reason() != Qt::PopupFocusReason && edited_) commit();
}

void snapToItem(QComboBox* combo) {
  const QSignalBlocker blocker(combo);
  for (int i = 0; i < combo->count(); ++i) {
    if (combo->currentText() == combo->itemText(i)) {
      combo->setCurrentIndex(i);
      return;
    }
  }
  if (combo->count() == 0) return;
  if (combo->isEditable()) combo->setEditText(combo->itemText(0));
  combo->setCurrentIndex(0);
}

namespace {
void showIndex(QComboBox* combo, int index) {
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(index);
  if (combo->isEditable()) combo->setEditText(index >= 0 ? combo->itemText(index) : QString());
  if (auto* edit = qobject_cast<EditCombo*>(combo)) edit->discardEdit();
}

bool hasItem(const QComboBox* combo, Integer index) { return index >= 0 && index < combo->count(); }

// A display leaves no typed text behind that a later commit would store.
void dropEdit(QComboBox* combo) {
  auto* edit = qobject_cast<EditCombo*>(combo);
  if (edit && edit->hasUncommittedEdit()) showIndex(combo, combo->currentIndex());
}
}  // namespace

bool showItemOrKeep(QComboBox* combo, Integer index) {
  if (!hasItem(combo, index)) {
    dropEdit(combo);
    return false;
  }
  showIndex(combo, static_cast<int>(index));
  return true;
}

bool showItemOrBlank(QComboBox* combo, Integer index) {
  if (hasItem(combo, index)) {
    showIndex(combo, static_cast<int>(index));
    return true;
  }
  showIndex(combo, -1);
  return false;
}

}  // namespace zubrak
