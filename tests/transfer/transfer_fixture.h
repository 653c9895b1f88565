// The whole editor on a simulated ZUBRAK, with scripted dialogs, for driving the
// transfer commands and windows tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "mainwindow/editor.h"
#include "mainwindow/port_chooser.h"
#include "mainwindow/window1.h"
#include "state/module1.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_device.h"
#include "transfer/windows/data_dump_window.h"
#include "transfer/windows/data_load_window.h"
#include "transfer/windows/transfer_commands.h"
#include "transfer/windows/update_firmware_window.h"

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

  // DATA DUMP, DATA LOAD and UPDATE FIRMWARE open side by side, the firmware file
  // (one record) written in `dir`.
  std::vector<TransferWindow*> openEveryWindow(const QTemporaryDir& dir) {
    chooseOut();
    chooseIn();
    device.allowSecondOpen = true;
    dialogs.answers = {Answer::Yes, Answer::Yes};
    window->commands.DataDump_Action();
    window->commands.DataLoad_Action();
    const QString path = dir.filePath("fw.syx");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xF0\x01\xF7", 3));
    file.close();
    dialogs.fileNames.push_back(path);
    window->commands.FileUpdate_Action();
    return {commands().window2(), commands().window3(), commands().window4()};
  }
};

}  // namespace zubrak
