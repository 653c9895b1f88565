// The frame the three transfer windows share: a fixed-size window laid out from
// its table, two timers, the progress bar with its percent label, the stop flag
// that CANCEL sets, and the ending step. Each window is created by its command
// when none is open, runs its open handler once, and is deleted when it closes.
//
// Timers only call the window's tick routines (Timer1_Action, Timer2_Action),
// which tests call directly to drive a transfer step by step.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <span>

#include "state/module1.h"
#include "transfer/midi_stream.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace zubrak {

class Window1;

enum class TransferControlKind { Label, PushButton, ProgressBar, Timer };

enum TransferControlFlag : unsigned {
  kTransferBold = 1u << 0,
  kTransferCentred = 1u << 1,
  kTransferCancelButton = 1u << 2,   // answers the cancel key (Escape)
  kTransferDefaultButton = 1u << 3,  // answers the default key (Return)
};

struct TransferControl {
  const char* name;  // objectName
  TransferControlKind kind;
  int left, top, width, height;
  const char* text;  // caption or label text; nullptr for none
  int fontPixels;    // 0: kDefaultFontPixels
  unsigned flags;    // TransferControlFlag bits
  int periodMs;      // timers: the period
};

struct TransferForm {
  const char* name;   // objectName of the window
  const char* title;
  int width, height;
  std::span<const TransferControl> controls;  // in creation order
  const char* percentLabel;                   // the label that shows "N %"
};

class TransferWindow : public QWidget {
  Q_OBJECT
 public:
  TransferWindow(Window1& main, const TransferForm& form);
  ~TransferWindow() override;

  template <class T = QWidget>
  T* control(const char* name) const {
    return findChild<T*>(QLatin1String(name));
  }
  // The table the window was made from.
  const TransferForm& form() const { return form_; }
  QTimer* Timer1() const { return timer1_; }
  QTimer* Timer2() const { return timer2_; }
  QProgressBar* ProgressBar1() const { return bar_; }
  MidiStream* MIDIOutput() const { return output_.get(); }

  // The value last given to the bar; it may pass the bar's maximum, where the
  // bar itself shows full.
  int progressValue() const { return progress_; }
  QString percentText() const;

  // Shown by its command and not ended yet: a command reuses it.
  bool isRunning() const { return !ended_; }

  // Quitting: stops both timers and closes the streams; the window may close.
  void shutdown();

 protected:
  void resetProgress(int maximum);
  void setProgress(int value);
  void setPercent(int percent);
  // The ending step: streams closed, Timer2 (and Timer1) stopped, the window
  // closed (and deleted later), TabPanel1 enabled.
  void endTransfer();
  // The ending step, then a message box: a transfer that can't go on says why.
  void endTransfer(const QString& message);
  // "WriteSysEx returns " and the code of a write that PortMidi refused.
  static QString writeFailure(int result);
  // Closes the streams the window holds (MIDIOutput; LOAD also its input).
  virtual void closeStreams();

  void closeEvent(QCloseEvent* event) override;

  Window1& main_;
  std::unique_ptr<MidiStream> output_;

 private:
  const TransferForm& form_;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* percentLabel_ = nullptr;
  int progress_ = 0;
  bool ended_ = false;
};

}  // namespace zubrak
