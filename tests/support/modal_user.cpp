/*
 * Plays the user at modal dialogs from a polling timer. Every 5 ms, look() takes the active modal
 * widget and matches it by class name against the front queued step. It then runs that step's
 * action from a zero-delay timer tied to the dialog. A dialog already handled is given 5 seconds
 * before it is closed as stuck. Unexpected or mismatched dialogs are reported and closed, so the
 * blocking call returns. The free helpers are the actions a step usually runs.
 */
#include "modal_user.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace zubrak {
namespace {

template <class Dialog>
ModalStep stepOn(const char* className, std::function<void(Dialog*)> act) {
  // The cast is unchecked: look() tests inherits(expectedClass) before calling act, so the class
  // name given here must name Dialog or a base of it.
  return {className, [act = std::move(act)](QWidget* widget) { act(static_cast<Dialog*>(widget)); }};
}

// A dialog nobody expected: reported and closed, so the call that opened it returns.
void closeUnexpected(QWidget* widget, const char* why) {
  const auto* box = qobject_cast<QMessageBox*>(widget);
  ADD_FAILURE() << why << ": " << widget->metaObject()->className()
                << (box ? " \"" + box->text().toStdString() + "\"" : std::string());
  // Rejecting a QDialog ends its exec loop, which makes the blocking call return; a widget that is
  // not a QDialog is only closed.
  if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
  else widget->close();
}

}  // namespace

ModalStep onFileDialog(std::function<void(QFileDialog*)> act) {
  return stepOn<QFileDialog>("QFileDialog", std::move(act));
}

ModalStep onMessageBox(std::function<void(QMessageBox*)> act) {
  return stepOn<QMessageBox>("QMessageBox", std::move(act));
}

ModalUser::ModalUser(std::deque<ModalStep> steps) : steps_(std::move(steps)) {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalUser::look);
  timer_.start();
}

ModalUser::~ModalUser() {
  timer_.stop();
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog(s) expected did not come";
}

void ModalUser::look() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog || !dialog->isVisible()) return;
  // lastDialog_ is a QPointer, so it turns null once the handled dialog is deleted, and a new
  // dialog can never match it.
  if (dialog == lastDialog_) {
    // Still closing after its step; one that stays has lost its step's keys.
    if (sinceStep_.elapsed() > 5000) closeUnexpected(dialog, "a dialog stayed open after its step");
    return;
  }
  lastDialog_ = dialog;
  // The 5000 ms limit for a dialog that stays open counts from this moment, when the dialog is
  // taken up.
  sinceStep_.start();
  if (steps_.empty()) return closeUnexpected(dialog, "a dialog came when none was expected");
  ModalStep step = std::move(steps_.front());
  steps_.pop_front();
  if (!dialog->inherits(step.expectedClass))
    return closeUnexpected(dialog, (std::string("expected a ") + step.expectedClass).c_str());
  // Acted on from a timer of its own: a step whose key opens the next dialog
  // waits inside it, and this timer must go on looking meanwhile.
  QTimer::singleShot(0, dialog, [act = std::move(step.act), dialog] { act(dialog); });
}

void typeNameAndSave(QFileDialog* dialog, const QString& folder, const QString& name) {
  dialog->setDirectory(folder);
  auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  // On failure, ASSERT_NE returns from this void function, so nothing is typed.
  ASSERT_NE(nameBox, nullptr);
  nameBox->setFocus();
  // Ctrl+A selects whatever name the dialog proposed, so the typed name replaces it instead of
  // being appended.
  QTest::keyClick(nameBox, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(nameBox, name);
  QTest::keyClick(nameBox, Qt::Key_Return);
}

void pressReturn(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }

void pressEscape(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

void clickButton(QMessageBox* box, QMessageBox::StandardButton which) {
  QAbstractButton* button = box->button(which);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

QString shownText(QMessageBox* box) {
  // qt_msgbox_label is the object name Qt gives the box's text label; without that label, or
  // without an accessible interface for it, the result is empty.
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  QAccessibleInterface* reader = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
  return reader ? reader->text(QAccessible::Name) : QString();
}

}  // namespace zubrak
