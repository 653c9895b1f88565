/*
 * Describes the DATA DUMP window with a control table handed to its base class and drives it with
 * two timers: Event_Open starts Timer1, whose single timeout hands over to Timer2, and each Timer2
 * tick runs the shared send step, which updates the bar and label before the packet goes out.
 * CANCEL only sets Window2Stop; the next tick sees it and ends the transfer.
 */
#include "transfer/windows/data_dump_window.h"

#include <QPushButton>
#include <QTimer>

#include "transfer/dump_messages.h"

namespace zubrak {
namespace {

using K = TransferControlKind;

// name, kind, left, top, width, height, text, font pixels, flags, period
constexpr TransferControl kWindow2Controls[] = {
    {"PushButton1", K::PushButton, 288, 136, 80, 22, "CANCEL", 0, kTransferCancelButton, 0},
    {"Label1", K::Label, 127, 40, 155, 30, "Please, Wait !!!", 20, kTransferBold, 0},
    {"ProgressBar1", K::ProgressBar, 32, 136, 230, 20, nullptr, 0, 0, 0},
    {"Timer1", K::Timer, 0, 0, 0, 0, nullptr, 0, 0, kDumpStartMs},
    {"Label2", K::Label, 105, 79, 207, 20, "Data is being transmitted.", 15, kTransferBold, 0},
    {"Label3", K::Label, 162, 160, 100, 20, "0 %", 0, kTransferCentred, 0},
    {"Timer2", K::Timer, 0, 0, 0, 0, nullptr, 0, 0, kDumpTickMs},
};

constexpr TransferForm kWindow2Form{"Window2", "DATA DUMP", 400, 200, kWindow2Controls, "Label3"};

}  // namespace

Window2::Window2(Window1& main) : SendingWindow(main, kWindow2Form) {
  connect(control<QPushButton>("PushButton1"), &QPushButton::clicked, this,
          &Window2::PushButton1_Action);
  connect(Timer1(), &QTimer::timeout, this, &Window2::Timer1_Action);
  connect(Timer2(), &QTimer::timeout, this, &Window2::Timer2_Action);
}

void Window2::Event_Open() {
  Window2Stop = 0;
  resetProgress(kDumpBarMaximum);
  sender_.SendCnt = 0;
  // Timer1 runs from the open and starts Timer2: the first packet goes out a
  // second after the window opens.
  Timer1()->start();
  // Stopped here so no packet goes out before Timer1's second has passed.
  Timer2()->stop();
}

void Window2::Timer1_Action() {
  Timer1()->stop();
  Timer2()->start();
}

void Window2::Timer2_Action() {
  sendStep(Window2Stop, [this] {
    // Example: before packet 1000 the bar reads 250 and the label 50 %; from packet 2000 on the
    // label holds at 100.
    setProgress(DumpBarValue(sender_.SendCnt));
    setPercent(DumpPercent(sender_.SendCnt));
  });
}

void Window2::PushButton1_Action() { Window2Stop = 1; }

}  // namespace zubrak
