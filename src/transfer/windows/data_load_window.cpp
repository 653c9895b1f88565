/*
 * Drives DATA LOAD with two timers: Timer1's single timeout runs Run1, which writes the dump
 * request and starts Timer2, and each Timer2 tick runs Run2, which drains input into the receiver,
 * shows progress and commits the answer once it is whole. CANCEL only sets Window3Stop for the
 * next tick to act on.
 */
#include "transfer/windows/data_load_window.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "mainwindow/dialogs.h"
#include "mainwindow/window1.h"
#include "state/dump_packets.h"

namespace zubrak {
namespace {

using K = TransferControlKind;

// name, kind, left, top, width, height, text, font pixels, flags, period
constexpr TransferControl kWindow3Controls[] = {
    {"PushButton2", K::PushButton, 288, 136, 80, 22, "CANCEL", 0, kTransferCancelButton, 0},
    {"ProgressBar1", K::ProgressBar, 32, 136, 230, 20, nullptr, 0, 0, 0},
    {"Label3", K::Label, 162, 160, 100, 20, "0 %", 0, kTransferCentred, 0},
    {"Timer1", K::Timer, 0, 0, 0, 0, nullptr, 0, 0, kLoadStartMs},
    {"Timer2", K::Timer, 0, 0, 0, 0, nullptr, 0, 0, kLoadTickMs},
    {"Label1", K::Label, 127, 40, 160, 30, "Please, Wait !!!", 20, kTransferBold, 0},
    {"Label2", K::Label, 111, 79, 173, 20, "Data is being Received.", 15, kTransferBold, 0},
};

constexpr TransferForm kWindow3Form{"Window3", "DATA LOAD", 400, 200, kWindow3Controls, "Label3"};

const QString kInvalidData = QStringLiteral("Invalid Data !!!");

}  // namespace

Window3::Window3(Window1& main) : TransferWindow(main, kWindow3Form) {
  connect(control<QPushButton>("PushButton2"), &QPushButton::clicked, this,
          &Window3::PushButton2_Action);
  connect(Timer1(), &QTimer::timeout, this, &Window3::Timer1_Action);
  connect(Timer2(), &QTimer::timeout, this, &Window3::Timer2_Action);
}

void Window3::Event_Open() {
  Window3Stop = 0;
  resetProgress(kLoadBarMaximum);
  Timer1()->start();
  Timer2()->stop();
}

void Window3::Timer1_Action() {
  Timer1()->stop();
  Run1();
}

void Window3::Run1() {
  const auto request = DumpRequest();
  // With no output stream the request counts as a write failed with kPmBadPtr and ends the window
  // the same way.
  const int result = output_ ? output_->WriteSysEx(0, MakeMessageBlock(request)) : kPmBadPtr;
  if (result < 0) {
    endTransfer(writeFailure(result));
    return;
  }
  Timer2()->start();
  // Clearing after the start is harmless: both happen in one handler, so no tick runs in between.
  receiver_.reset();
}

void Window3::Timer2_Action() { Run2(); }

void Window3::Run2() {
  // With no input stream the step still updates the display and honours CANCEL, but nothing
  // arrives.
  if (input_) {
    if (receiver_.drain(*input_) < 0) {
      // Input was lost: the answer can't be whole.
      endTransfer(kInvalidData);
      return;
    }
  }
  setProgress(receiver_.barValue());
  setPercent(receiver_.percent());
  if (receiver_.complete()) {
    Timer2()->stop();
    complete();
    Window3Stop = 1;
  }
  // Reached after CANCEL and after a whole answer, whether it passed the check or not.
  if (Window3Stop == 1) endTransfer();
}

void Window3::complete() {
  Module1& state = main_.state();
  // The bytes received, which fit InBuffer (the receiver's buffer is as large).
  const auto& received = receiver_.buffer();
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(receiver_.SysExCnt),
                                           std::min(received.size(), state.InBuffer.size()));
  std::copy_n(received.begin(), count, state.InBuffer.begin());
  // ErrorCheck is zeroed before the check and read after it; any nonzero value skips ArrangeData
  // and ShowNewImage.
  state.ErrorCheck = 0;
  CheckInput(state);
  if (state.ErrorCheck != 0) {
    main_.dialogs().message(kInvalidData);
    return;
  }
  ArrangeData(state);
  main_.ShowNewImage();
  // Set only after a committed load.
  state.SysExType = 1;
}

void Window3::PushButton2_Action() { Window3Stop = 1; }

void Window3::handOver(std::unique_ptr<MidiStream> input, std::unique_ptr<MidiStream> output) {
  input_ = std::move(input);
  output_ = std::move(output);
}

void Window3::closeStreams() {
  // The input is dropped here before TransferWindow::closeStreams runs.
  if (input_) input_->Close();
  input_.reset();
  TransferWindow::closeStreams();
}

}  // namespace zubrak
