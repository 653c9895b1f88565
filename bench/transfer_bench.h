// Shared by the transfer benchmarks: the whole editor on a simulated device that
// runs on the real clock, driven by the real timers.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "mainwindow/editor.h"
#include "mainwindow/port_chooser.h"
#include "mainwindow/window1.h"
#include "state/module1.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_device.h"
#include "transfer/windows/transfer_commands.h"

namespace zubrak::bench {

inline std::int64_t nowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Editor {
  Editor() {
    device.clock = nowMicros;
    window = createEditor(*state, dialogs, device);
    window->control<PortChooser>(QStringLiteral("ChooseMidiIn_PopMenu"))->pickRow(0);
    window->control<PortChooser>(QStringLiteral("ChooseMidiOut_PopMenu"))->pickRow(0);
  }
  TransferCommands& commands() { return *window->findChild<TransferCommands*>(); }

  // Runs the event loop until `window` is gone (it deletes itself as it closes).
  static void runUntilClosed(QObject* transferWindow) {
    if (!transferWindow) return;
    QEventLoop loop;
    QObject::connect(transferWindow, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
  }

  std::unique_ptr<Module1> state = std::make_unique<Module1>();
  ScriptedDialogs dialogs;
  SimulatedDevice device;
  std::unique_ptr<Window1> window;
};

}  // namespace zubrak::bench
