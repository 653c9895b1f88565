// Update Firmware: reading the chosen file, the window's animation, and sending
// the records to a device in update mode once UPDATE is pressed.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

#include "sysex_bytes.h"
#include "transfer/windows/update_firmware_window.h"
#include "transfer_fixture.h"

namespace zubrak {
namespace {


// Each test starts on a simulated device in update mode and writes its firmware files into `dir`.
class UpdateFirmware : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    // rebuild() replaces the device, so tests that rebuild must set update mode again.
    device.updateMode = true;
    ASSERT_TRUE(dir.isValid());
  }
  // The QFile closes when it goes out of scope at return, so the bytes are on disk before the
  // command reads the path.
  QString write(const Message& bytes, const char* name = "firmware.syx") {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }
  // Records are joined with nothing between them, because F0 and F7 alone mark where each one
  // starts and ends.
  static Message join(const std::vector<Message>& records) {
    Message all;
    for (const Message& r : records) all.insert(all.end(), r.begin(), r.end());
    return all;
  }
  // start picks the first output row, queues `path` as the file dialog's answer and runs the
  // command. It returns nullptr when the command ends before opening the window.
  Window4* start(const QString& path) {
    chooseOut();
    dialogs.fileNames.push_back(path);
    window->commands.FileUpdate_Action();
    return commands().window4();
  }
  void update(Window4* w) { w->control<QPushButton>("PushButton1")->click(); }
  QString label4(Window4* w) { return w->control<QLabel>("Label4")->text(); }
  // Every way a transfer ends must leave both timers stopped, no stream open and the tabs enabled
  // again.
  void expectEnded(Window4* w) {
    EXPECT_FALSE(w->isRunning());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Timer1()->isActive());
    EXPECT_FALSE(w->Timer2()->isActive());
    EXPECT_EQ(device.openStreams(), 0);
    EXPECT_TRUE(tabsEnabled());
  }

  QTemporaryDir dir;
};

// With no output chosen, the command stops before it shows the file dialog.
TEST_F(UpdateFirmware, WithoutAnOutputPortAsksForNoFile) {
  window->commands.FileUpdate_Action();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Select a MIDI OUT device !!!")});
  EXPECT_TRUE(dialogs.texts(ScriptedDialogs::Kind::OpenFile).isEmpty());
}

TEST_F(UpdateFirmware, NoFileChosenOrAMissingOneEndsSilently) {
  // An empty name is what a cancelled file dialog gives. Neither a cancelled dialog nor a missing
  // file shows a message.
  for (const QString& path : {QString(), dir.filePath("none.syx")}) {
    EXPECT_EQ(start(path), nullptr);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(device.count("OpenOutput"), 0);
  }
  EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::OpenFile),
            QStringList(2, QStringLiteral("Syx File (*.syx)")));
}

TEST_F(UpdateFirmware, FilesTheDeviceCouldNotTakeAreRefusedBeforeAnyWindow) {
  // Once joined, the second record begins with a data byte instead of F0.
  Message noF0 = firmwareRecord(20, 0x01);
  noF0.front() = 0x01;
  struct Case {
    const char* what;
    Message bytes;
  } cases[] = {{"a run of 142 bytes before its F7", firmwareRecord(142, 0x01)},
               {"a record without F0", join({firmwareRecord(20, 0x01), noF0})},
               {"a data byte above 127", firmwareRecord(20, 0x90)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh editor and fresh dialogs make messages() hold only this case's text.
    rebuild();
    device.updateMode = true;
    EXPECT_EQ(start(write(c.bytes)), nullptr);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Invalid Data !!!")});
    EXPECT_EQ(device.count("OpenOutput"), 0);
    EXPECT_TRUE(tabsEnabled());
  }
}

// Reading runs on the user-interface thread: what is no regular file is refused
// before it is opened (a FIFO without writer blocks in open(), /dev/zero never ends).
TEST_F(UpdateFirmware, WhatIsNoRegularFileIsRefusedBeforeAnyWindow) {
  struct Case {
    const char* name;
    std::function<bool(const QString&)> make;
  } cases[] = {
      {"folder.syx", [](const QString& path) { return QDir().mkdir(path); }},
      {"fifo.syx",
       [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
      {"zero.syx", [](const QString& path) { return QFile::link("/dev/zero", path); }},
  };
  // Each case gets its own editor, so one case's refusal does not carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rebuild();
    device.updateMode = true;
    const QString path = dir.filePath(QLatin1String(c.name));
    ASSERT_TRUE(c.make(path));
    EXPECT_EQ(start(path), nullptr);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The firmware file can't be read.")});
    EXPECT_EQ(device.count("OpenOutput"), 0);
    EXPECT_TRUE(tabsEnabled());
  }
}

TEST_F(UpdateFirmware, AnOpenFailureShowsTheCode) {
  // The failure code is set on ports[1], the port the first output row opens, as the message
  // expected below shows.
  device.ports[1].openCode = kPmHostError;
  EXPECT_EQ(start(write(firmwareRecord(20, 0x01))), nullptr);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("OpenOutput returns -10000")});
  EXPECT_TRUE(tabsEnabled());
  EXPECT_EQ(state.FirmwareLine, 0);  // the records stay in the buffers
}

TEST_F(UpdateFirmware, OpensTheWindowWithItsAnimation) {
  Window4* w = start(write(firmwareRecord(20, 0x01)));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "UPDATE FIRMWARE");
  EXPECT_EQ(w->size(), QSize(600, 200));
  EXPECT_FALSE(tabsEnabled());
  EXPECT_TRUE(w->Timer1()->isActive());
  EXPECT_FALSE(w->Timer2()->isActive());
  // Timer1, at 7 ms, drives the loading animation, and Timer2, at 50 ms, sends the records.
  EXPECT_EQ(w->Timer1()->interval(), 7);
  EXPECT_EQ(w->Timer2()->interval(), 50);
  EXPECT_EQ(w->ProgressBar1()->maximum(), 100);
  EXPECT_TRUE(label4(w).isEmpty());
  // On tick t the bar shows min(t, 100), so it rests at 100 from tick 100 to tick 130. The 132nd
  // tick stops Timer1, clears the bar and shows the loaded message.
  for (int tick = 0; tick < 131; ++tick) {
    w->Timer1_Action();
    EXPECT_EQ(w->progressValue(), std::min(tick, 100)) << tick;
  }
  EXPECT_TRUE(w->Timer1()->isActive());
  w->Timer1_Action();  // the 132nd
  EXPECT_FALSE(w->Timer1()->isActive());
  EXPECT_EQ(w->progressValue(), 0);
  EXPECT_EQ(label4(w), " The firmware file has been successfully loaded.");
  // Nothing is sent until UPDATE is pressed.
  EXPECT_TRUE(device.received.empty());
  // UPDATE answers the default key, CANCEL the cancel key.
  QList<QKeySequence> keys;
  for (const QShortcut* shortcut : w->findChildren<QShortcut*>()) keys << shortcut->key();
  EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_Return)));
  EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_Escape)));
}

TEST_F(UpdateFirmware, SendsTheRecordsUpToTheEndRecordOnePerTick) {
  const std::vector<Message> records{firmwareRecord(20, 0x01), firmwareRecord(141, 0x02), firmwareRecord(16, 0x03, true)};
  // The 30-byte record and the lone 0x05 come after the end record and are never sent.
  // FirmwareLine 2 is the end record's index.
  Window4* w = start(write(join({records[0], records[1], records[2], firmwareRecord(30, 0x04), {0x05}})));
  EXPECT_EQ(state.FirmwareLine, 2);
  update(w);
  EXPECT_TRUE(w->Timer2()->isActive());
  for (std::size_t n = 0; n < records.size(); ++n) {
    w->Timer2_Action();
    EXPECT_EQ(device.firmwareRecords.size(), n + 1);
    EXPECT_EQ(w->Processing, 1);
  }
  EXPECT_EQ(device.firmwareRecords, records);
  // After the last record the bar reads 102 while the text stays at "100 %". The next tick sends
  // nothing and ends the transfer.
  EXPECT_EQ(w->progressValue(), 102);
  EXPECT_EQ(w->percentText(), "100 %");
  w->Timer2_Action();
  EXPECT_EQ(device.firmwareRecords.size(), 3u);
  expectEnded(w);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(UpdateFirmware, ProgressOfAHundredAndOneRecords) {
  // With 101 records, FirmwareLine is 100. The bar reaches 100 after record 99 and 102 after
  // record 100.
  std::vector<Message> records(101, firmwareRecord(10, 0x01));
  Window4* w = start(write(join(records)));
  update(w);
  struct Point {
    int record, bar;
    const char* label;
  } points[] = {{0, 0, "0 %"}, {1, 1, "1 %"}, {99, 100, "100 %"}, {100, 102, "100 %"}};
  for (int n = 0; n <= 100; ++n) {
    w->Timer2_Action();
    for (const Point& p : points)
      if (p.record == n) {
        EXPECT_EQ(w->progressValue(), p.bar) << n;
        EXPECT_EQ(w->percentText(), p.label) << n;
      }
  }
  EXPECT_EQ(device.firmwareRecords.size(), 101u);
}

// A file with no F7 still opens the window, with FirmwareLine -1, but the first tick after UPDATE
// ends the transfer with nothing sent.
TEST_F(UpdateFirmware, AFileWithoutF7OpensTheWindowAndSendsNothing) {
  Window4* w = start(write(Message(300, 0x01)));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(state.FirmwareLine, -1);
  update(w);
  w->Timer2_Action();
  EXPECT_TRUE(device.received.empty());
  expectEnded(w);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(UpdateFirmware, CancelBeforeSendingClosesAtOnce) {
  // Cancel pressed before the first Timer2 tick closes the window at once, whether or not UPDATE
  // was pressed.
  for (bool updatePressed : {false, true}) {
    SCOPED_TRACE(updatePressed ? "after UPDATE" : "before UPDATE");
    Window4* w = start(write(firmwareRecord(20, 0x01)));
    if (updatePressed) update(w);
    w->control<QPushButton>("PushButton2")->click();
    expectEnded(w);
    EXPECT_TRUE(device.received.empty());
  }
}

TEST_F(UpdateFirmware, CancelWhileSendingStopsAtTheNextTick) {
  Window4* w = start(write(join({firmwareRecord(20, 0x01), firmwareRecord(20, 0x02), firmwareRecord(20, 0x03)})));
  update(w);
  w->Timer2_Action();
  // While sending, CANCEL only sets Window4Stop. The window keeps running until the next tick ends
  // the transfer without sending again.
  w->PushButton2_Action();
  EXPECT_TRUE(w->isRunning());
  EXPECT_EQ(w->Window4Stop, 1);
  w->Timer2_Action();
  EXPECT_EQ(device.firmwareRecords.size(), 1u);
  expectEnded(w);
}

TEST_F(UpdateFirmware, SendsItsOwnCopyWhileAnotherFileIsRead) {
  const std::vector<Message> first{firmwareRecord(20, 0x01), firmwareRecord(20, 0x02)};
  Window4* w = start(write(join(first)));
  update(w);
  w->Timer2_Action();
  // A second command reads another file into the firmware buffers; its open is refused.
  dialogs.fileNames.push_back(write(join({firmwareRecord(30, 0x07), firmwareRecord(30, 0x08)}), "other.syx"));
  window->commands.FileUpdate_Action();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("OpenOutput returns -9999")});
  // The second file's first record now fills row 0 of the shared buffers, with byte 1 being 0x07.
  EXPECT_EQ(state.FirmwareBuffer[0][1], 0x07);
  w->Timer2_Action();
  w->Timer2_Action();
  // The running window still sends the first file's two records.
  EXPECT_EQ(device.firmwareRecords, first);
  expectEnded(w);
}

TEST_F(UpdateFirmware, ARefusedWriteEndsTheTransferAndSaysSo) {
  // Write number 1 is refused, so only the first record arrives.
  device.failWriteNumber = 1;
  Window4* w = start(write(join({firmwareRecord(20, 0x01), firmwareRecord(20, 0x02), firmwareRecord(20, 0x03)})));
  update(w);
  w->Timer2_Action();
  w->Timer2_Action();
  // The failure code is shown, and the tick that failed ends the transfer.
  EXPECT_EQ(messages(), QStringList{QStringLiteral("WriteSysEx returns -10000")});
  EXPECT_EQ(device.firmwareRecords.size(), 1u);
  expectEnded(w);
}

}  // namespace
}  // namespace zubrak
