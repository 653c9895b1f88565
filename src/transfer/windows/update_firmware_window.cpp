/*
 * Builds Window4, the firmware update window, from its control table. On open, Timer1 plays a
 * progress animation; UPDATE starts Timer2, whose every tick hands a step to SendingWindow's
 * sendStep with Window4Stop as the stop flag, and the step moves the bar by FirmwareBarValue.
 * CANCEL sets Window4Stop once sending has begun, and before that ends the window at once.
 */
#include "transfer/windows/update_firmware_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "transfer/firmware_file.h"

namespace zubrak {
namespace {

using K = TransferControlKind;

// name, kind, left, top, width, height, text, font pixels, flags, period
constexpr TransferControl kWindow4Controls[] = {
    {"Label1", K::Label, 200, 20, 200, 30, "Update Firmware !!!", 20, kTransferBold, 0},
    {"Label2", K::Label, 43, 62, 500, 25,
     "1. Connect the output of your MIDI interface to MIDI IN on the ZUBRAK.", 14, kTransferBold, 0},
    {"Label3", K::Label, 43, 89, 550, 25,
     "2. Plug in power while holding the BANK DOWN and BANK UP switches down.", 14, kTransferBold,
     0},
    {"Label4", K::Label, 63, 160, 296, 20, nullptr, 0, kTransferCentred, 0},
    {"ProgressBar1", K::ProgressBar, 43, 136, 316, 20, nullptr, 0, 0, 0},
    {"PushButton1", K::PushButton, 383, 136, 80, 22, "UPDATE", 0, kTransferDefaultButton, 0},
    {"PushButton2", K::PushButton, 479, 136, 80, 22, "CANCEL", 0, kTransferCancelButton, 0},
    {"Timer1", K::Timer, 0, 0, 0, 0, nullptr, 0, 0, kFirmwareAnimationMs},
    {"Timer2", K::Timer, 0, 0, 0, 0, nullptr, 0, 0, kFirmwareTickMs},
};

// Label4 is the percent label and also shows the animation's closing message.
constexpr TransferForm kWindow4Form{"Window4", "UPDATE FIRMWARE", 600, 200, kWindow4Controls,
                                    "Label4"};

// The animation fills the bar in ticks 0..100, holds it full to 130, and at 131
// empties it and says the file is loaded.
constexpr int kAnimationFull = 100;
// Trace: ticks with percent 0 through 100 set the bar to that value, 101 through 130 only count,
// and the tick that finds 131 stops Timer1.
constexpr int kAnimationLast = 131;

}  // namespace

Window4::Window4(Window1& main) : SendingWindow(main, kWindow4Form) {
  connect(control<QPushButton>("PushButton1"), &QPushButton::clicked, this,
          &Window4::PushButton1_Action);
  connect(control<QPushButton>("PushButton2"), &QPushButton::clicked, this,
          &Window4::PushButton2_Action);
  connect(Timer1(), &QTimer::timeout, this, &Window4::Timer1_Action);
  connect(Timer2(), &QTimer::timeout, this, &Window4::Timer2_Action);
}

void Window4::Event_Open() {
  Window4Stop = 0;
  sender_.SendCnt = 0;
  control<QLabel>("Label4")->clear();
  Processing = 0;
  resetProgress(kFirmwareBarMaximum);
  percent = 0;
  // Timer2 stays stopped until UPDATE starts it.
  Timer1()->start();
  Timer2()->stop();
}

void Window4::Timer1_Action() {
  if (percent <= kAnimationFull) {
    setProgress(static_cast<int>(percent));
    ++percent;
  } else if (percent < kAnimationLast) {
    ++percent;
  } else {
    Timer1()->stop();
    setProgress(0);
    control<QLabel>("Label4")->setText(
        QStringLiteral(" The firmware file has been successfully loaded."));
  }
}

// Pressing UPDATE again only restarts Timer2.
void Window4::PushButton1_Action() { Timer2()->start(); }

void Window4::Timer2_Action() {
  sendStep(Window4Stop, [this] {
    // Set on the first step, so from then on CANCEL raises the stop flag instead of closing.
    Processing = 1;
    const int v = FirmwareBarValue(sender_.SendCnt, FirmwareLine());
    setProgress(v);
    // The percent text stops at 100, while the bar may be given more and shows full.
    setPercent(std::min(v, 100));
  });
}

void Window4::PushButton2_Action() {
  if (Processing == 1)
    Window4Stop = 1;
  else
    endTransfer();
}

}  // namespace zubrak
