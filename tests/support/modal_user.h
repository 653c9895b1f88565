// A user at the modal dialogs that a call opens: each step acts on the next
// dialog that comes up, in order, with real key and mouse events. A dialog that
// comes when no step is left, or one of another kind than the step expects,
// fails the test and is closed, so that the call returns.
//
//   ModalUser user({onFileDialog([](QFileDialog* d) { ... }), onMessageBox(...)});
//   MenuSaveAs(window);   // the dialogs come and go inside this call
//   EXPECT_TRUE(user.done());
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

class QFileDialog;

namespace zubrak {

struct ModalStep {
  const char* expectedClass;  // the dialog's class, as the meta-object names it
  std::function<void(QWidget*)> act;
};

ModalStep onFileDialog(std::function<void(QFileDialog*)> act);
ModalStep onMessageBox(std::function<void(QMessageBox*)> act);

class ModalUser : public QObject {
 public:
  explicit ModalUser(std::deque<ModalStep> steps);
  ~ModalUser() override;

  bool done() const { return steps_.empty(); }

 private:
  void look();

  std::deque<ModalStep> steps_;
  QPointer<QWidget> lastDialog_;  // the one acted on, until it is gone or hidden
  QElapsedTimer sinceStep_;
  QTimer timer_;
};

// Steps of the save dialog: types `name` into its file name box, as the user
// does in the folder `folder` (the dialog is brought there first), and presses
// Return.
void typeNameAndSave(QFileDialog* dialog, const QString& folder, const QString& name);
// Presses Return, or Escape, in the dialog.
void pressReturn(QWidget* dialog);
void pressEscape(QWidget* dialog);
// Clicks the message box's button.
void clickButton(QMessageBox* box, QMessageBox::StandardButton which);
// The text the box shows the user, as its label presents it to a screen
// reader: markup a label took for rich text is gone there, and line breaks
// it ran together are blanks.
QString shownText(QMessageBox* box);

}  // namespace zubrak
