// The whole editor on a simulated ZUBRAK, with scripted dialogs, for driving the
// transfer commands and windows tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "mainwindow/editor.h"
#include "mainwindow/port_chooser.h"
#include "mainwindow/window1.h"
#include "state/module1.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_device.h"
#include "transfer/windows/transfer_commands.h"

namespace zubrak {

class TransferTest : public ::testing::Test {
 protected:
  // Declared in this order so the window and its streams go before the device.
  std::unique_ptr<Module1> owned = std::make_unique<Module1>();
  Module1& state = *owned;
  ScriptedDialogs dialogs;
  SimulatedDevice device;
  std::unique_ptr<Window1> window;

  void SetUp() override { window = createEditor(state, dialogs, device); }
  // A new editor on a new device and dialogs, for the next case of a table.
  void rebuild() {
    window.reset();
    dialogs = ScriptedDialogs();
    device = SimulatedDevice();
    SetUp();
  }

  TransferCommands& commands() { return *window->findChild<TransferCommands*>(); }
  PortChooser* chooser(const char* name) { return window->control<PortChooser>(QLatin1String(name)); }
  void chooseOut(int row = 0) { chooser("ChooseMidiOut_PopMenu")->pickRow(row); }
  void chooseIn(int row = 0) { chooser("ChooseMidiIn_PopMenu")->pickRow(row); }
  bool tabsEnabled() { return window->TabPanel1()->isEnabled(); }
  QStringList messages() const { return dialogs.messages(); }
  QStringList questions() const { return dialogs.texts(ScriptedDialogs::Kind::YesNo); }
};

}  // namespace zubrak
