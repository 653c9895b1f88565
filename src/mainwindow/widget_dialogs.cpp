#include "mainwindow/widget_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace zubrak {
namespace {

// The boxes belong to whichever of the program's windows is in front.
QWidget* owner() { return QApplication::activeWindow(); }

// Every box of the program shows its text as written: a file name such as
// "<b>keep.syx" is not taken for markup, and line breaks and blanks stay. The
// escape and default buttons are Qt's own choice when not given.
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton escape = QMessageBox::NoButton,
                                    QMessageBox::StandardButton byDefault = QMessageBox::NoButton) {
  QMessageBox box(icon, QString(), text, buttons, owner());
  box.setTextFormat(Qt::PlainText);
  if (escape != QMessageBox::NoButton) box.setEscapeButton(escape);
  if (byDefault != QMessageBox::NoButton) box.setDefaultButton(byDefault);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

Answer answerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

// "Syx File (*.syx)" -> "syx": the extension a typed file name gets when it has none.
QString suffixOf(const QString& filter) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

void WidgetDialogs::message(const QString& text) { showBox(QMessageBox::NoIcon, text, QMessageBox::Ok); }

Answer WidgetDialogs::askYesNo(const QString& text, Answer byDefault) {
  const auto button = showBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                              byDefault == Answer::No ? QMessageBox::No : QMessageBox::Yes);
  return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer WidgetDialogs::askYesNoCancel(const QString& text) {
  return answerOf(showBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                          QMessageBox::Cancel, QMessageBox::Yes));
}

QString WidgetDialogs::openFileName(const QString& filter) {
  return QFileDialog::getOpenFileName(owner(), QString(), QString(), filter);
}

QString WidgetDialogs::saveFileName(const QString& filter, const QString& startAt) {
  const QFileInfo start(startAt);
  QFileDialog dialog(owner(), QString(), startAt.isEmpty() ? QString() : start.absolutePath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffixOf(filter));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!startAt.isEmpty()) dialog.selectFile(start.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

}  // namespace zubrak
