/*
 * Implements the frame shared by the transfer windows, built from a TransferForm table: the
 * constructor creates each control as a child and then finds Timer1, Timer2, ProgressBar1 and the
 * form's percent label by object name, so each form must contain controls with those names.
 * Subclasses move the bar through resetProgress, setProgress and setPercent and finish through
 * endTransfer, which closes the streams, stops the timers, marks the window ended and closes it.
 * closeEvent refuses every close until ended_ is set, and WA_DeleteOnClose then deletes the
 * window.
 */
#include "transfer/windows/transfer_window.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

#include "mainwindow/application_font.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/window1.h"
#include "transfer/message_sender.h"

namespace zubrak {
namespace {

void applyFont(QWidget* widget, const TransferControl& row) {
  // The font is bold only when kTransferBold is set; the pixel size comes from the row.
  widget->setFont(tableFont(row.fontPixels, (row.flags & kTransferBold) != 0));
}

// The key `keys` clicks `button` anywhere in the window.
void answerKey(QWidget* window, QPushButton* button, std::initializer_list<int> keys) {
  for (int key : keys) {
    // WindowShortcut fires while any widget in this window has focus, not only the button: Escape
    // clicks a cancel button, Return or Enter a default one.
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  }
}

// A timer returns early and skips the geometry and font steps; the other kinds fall through to
// them.
QObject* createControl(QWidget* window, const TransferControl& row) {
  using K = TransferControlKind;
  const QString text = row.text ? QString::fromUtf8(row.text) : QString();
  QWidget* widget = nullptr;
  switch (row.kind) {
    case K::Timer: {
      auto* timer = new QTimer(window);
      timer->setObjectName(QLatin1String(row.name));
      // PreciseTimer keeps each tick as close to periodMs as Qt allows.
      timer->setTimerType(Qt::PreciseTimer);
      timer->setInterval(row.periodMs);
      return timer;
    }
    case K::Label: {
      auto* label = new QLabel(text, window);
      label->setAlignment(Qt::AlignVCenter |
                          ((row.flags & kTransferCentred) ? Qt::AlignHCenter : Qt::AlignLeft));
      widget = label;
      break;
    }
    case K::PushButton: {
      auto* button = new QPushButton(text, window);
      // With autoDefault off, focus alone never makes a button default; only
      // kTransferDefaultButton does.
      button->setAutoDefault(false);
      if (row.flags & kTransferCancelButton) answerKey(window, button, {Qt::Key_Escape});
      if (row.flags & kTransferDefaultButton) {
        button->setDefault(true);
        answerKey(window, button, {Qt::Key_Return, Qt::Key_Enter});
      }
      widget = button;
      break;
    }
    case K::ProgressBar: {
      auto* bar = new QProgressBar(window);
      bar->setTextVisible(false);
      widget = bar;
      break;
    }
  }
  widget->setObjectName(QLatin1String(row.name));
  widget->setGeometry(row.left, row.top, row.width, row.height);
  applyFont(widget, row);
  return widget;
}

}  // namespace

TransferWindow::TransferWindow(Window1& main, const TransferForm& form)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(main),
      form_(form) {
  setObjectName(QLatin1String(form.name));
  setWindowTitle(QString::fromUtf8(form.title));
  setFixedSize(form.width, form.height);
  // Deleting on close is what clears the QPointer that TransferCommands holds.
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
  setPalette(background);
  setAutoFillBackground(true);

  // Controls are made in table order; the results are found again by name below.
  for (const TransferControl& row : form.controls) createControl(this, row);
  timer1_ = findChild<QTimer*>(QStringLiteral("Timer1"));
  timer2_ = findChild<QTimer*>(QStringLiteral("Timer2"));
  bar_ = findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
  percentLabel_ = findChild<QLabel*>(QLatin1String(form.percentLabel));
}

TransferWindow::~TransferWindow() = default;

QString TransferWindow::percentText() const { return percentLabel_->text(); }

void TransferWindow::resetProgress(int maximum) {
  bar_->setMaximum(maximum);
  setProgress(0);
}

void TransferWindow::setProgress(int value) {
  // progress_ keeps the raw value while the bar gets it clamped: 130 on a maximum of 100 shows
  // full, yet progressValue() returns 130.
  progress_ = value;
  bar_->setValue(std::clamp(value, bar_->minimum(), bar_->maximum()));
}

void TransferWindow::setPercent(int percent) { percentLabel_->setText(PercentText(percent)); }

void TransferWindow::endTransfer() {
  closeStreams();
  timer2_->stop();
  timer1_->stop();
  // ended_ must be set before close(), or closeEvent would ignore the close.
  ended_ = true;
  close();
  if (QTabWidget* tabs = main_.TabPanel1()) tabs->setEnabled(true);
}

void TransferWindow::endTransfer(const QString& message) {
  endTransfer();
  // The message appears after the window has already closed.
  main_.dialogs().message(message);
}

QString TransferWindow::writeFailure(int result) {
  return QStringLiteral("WriteSysEx returns ") + QString::number(result);
}

void TransferWindow::closeStreams() {
  if (output_) output_->Close();
  // Reset even after Close, so MIDIOutput() returns nullptr from then on.
  output_.reset();
}

// Unlike endTransfer, this neither closes the window nor enables TabPanel1; setting ended_ only
// lets the window close when quitting.
void TransferWindow::shutdown() {
  timer1_->stop();
  timer2_->stop();
  closeStreams();
  ended_ = true;
}

void TransferWindow::closeEvent(QCloseEvent* event) {
  // No close button: the window closes through its ending step (or on quitting).
  if (ended_)
    event->accept();
  else
    event->ignore();
}

}  // namespace zubrak
