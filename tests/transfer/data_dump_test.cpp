// DATA DUMP: the command's checks, question and opening, and the window sending
// the packets of the image, tick by tick.
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include "state/default_image.h"
#include "state/dump_packets.h"
#include "transfer/dump_messages.h"
#include "transfer/windows/data_dump_window.h"
#include "transfer_fixture.h"

namespace zubrak {
namespace {

// The exact text of the question DATA DUMP asks before sending, compared whole with what the
// dialog stub recorded, so any change of wording, line break or indentation in the command must be
// made here too.
const QString kDumpQuestion = QStringLiteral(
    "The ZUBRAK must be in\n"
    "        SETUP->UTILITY->MIDI SYSEX DATA.\n"
    "The ZUBRAK data will be changed.\n"
    "Do you want to continue?");

// The helpers drive a dump the way the interface does (choose the port, answer the question, run
// the command) and then call the timer slots by hand, so no test waits on real time.
class DataDump : public TransferTest {
 protected:
  // DUMP answered Yes, on the output port.
  Window2* startDump() {
    // The output port must be chosen first, or the command only shows a message; the Yes is queued
    // before the command because the dialog stub hands out answers in order.
    chooseOut();
    dialogs.answers.push_back(Answer::Yes);
    window->commands.DataDump_Action();
    // Null when the command opened no window, as after a refused open or a No.
    return commands().window2();
  }
  // The packets of the image as it is now, as they go out.
  std::vector<Message> packetsNow() {
    // Builds the expected packets by a separate path (pack the records, flatten to kDumpSize
    // bytes, cut into messages), so it must be called before anything changes SysExBuffer.
    PacketGrid packets{};
    PackImage(state.SysExBuffer, packets);
    std::vector<Byte> stream(kDumpSize);
    FlattenPackets(packets, stream);
    return DumpMessages(stream);
  }
  // One Timer2 tick sends one packet, so after Timer1's tick, n ticks send packets 0 to n-1.
  void ticks(Window2* dump, int n) {
    for (int i = 0; i < n; ++i) dump->Timer2_Action();
  }
};

// Only an input is chosen, which does not count for a dump.
TEST_F(DataDump, WithoutAnOutputPortSaysSoAndDoesNothingElse) {
  chooseIn();
  window->commands.DataDump_Action();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Select a MIDI OUT device !!!")});
  EXPECT_TRUE(questions().isEmpty());
  EXPECT_EQ(device.count("OpenOutput"), 0);
  EXPECT_EQ(commands().window2(), nullptr);
}

TEST_F(DataDump, NoToTheQuestionOpensNothingAndPacksNothing) {
  chooseOut();
  dialogs.answers.push_back(Answer::No);
  window->commands.DataDump_Action();
  EXPECT_EQ(questions(), QStringList{kDumpQuestion});
  EXPECT_EQ(device.count("OpenOutput"), 0);
  EXPECT_EQ(state.OutBuffer[0], 0);  // nothing packed
  EXPECT_EQ(commands().window2(), nullptr);
  EXPECT_TRUE(tabsEnabled());
}

TEST_F(DataDump, AnOpenFailureShowsTheCodeAndOpensNoWindow) {
  // Port 1 is the output the fixture chooses, the first argument OpenOutput gets below; the
  // message shows the code as the number -10000.
  device.ports[1].openCode = kPmHostError;
  chooseOut();
  dialogs.answers.push_back(Answer::Yes);
  window->commands.DataDump_Action();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("OpenOutput returns -10000")});
  EXPECT_EQ(commands().window2(), nullptr);
  EXPECT_TRUE(tabsEnabled());
  EXPECT_EQ(device.openStreams(), 0);
}

TEST_F(DataDump, OpensTheChosenOutputAndShowsTheWindowWaitingASecond) {
  Window2* dump = startDump();
  ASSERT_NE(dump, nullptr);
  ASSERT_EQ(device.calls.back().name, "OpenOutput");
  // Port 1, then 10000 and 0, the same values the drain tests pass as kOutputBufferSize and
  // kOutputLatency.
  EXPECT_EQ(device.calls.back().args, (std::vector<std::int64_t>{1, 10000, 0}));
  EXPECT_TRUE(dump->isVisible());
  EXPECT_EQ(dump->windowTitle(), "DATA DUMP");
  EXPECT_EQ(dump->size(), QSize(400, 200));
  EXPECT_FALSE(tabsEnabled());
  EXPECT_NE(dump->MIDIOutput(), nullptr);
  // The maximum is 505 although the bar value reaches 511 at the last packet.
  EXPECT_EQ(dump->ProgressBar1()->maximum(), 505);
  EXPECT_EQ(dump->percentText(), "0 %");
  EXPECT_TRUE(dump->Timer1()->isActive());
  EXPECT_FALSE(dump->Timer2()->isActive());
  // A one-second wait, then a packet every 20 ms: the 2048 packets take about 41 seconds.
  EXPECT_EQ(dump->Timer1()->interval(), 1000);
  EXPECT_EQ(dump->Timer2()->interval(), 20);
  EXPECT_EQ(dump->Timer2()->timerType(), Qt::PreciseTimer);
  // Timer1's tick only hands over to Timer2.
  dump->Timer1_Action();
  EXPECT_FALSE(dump->Timer1()->isActive());
  EXPECT_TRUE(dump->Timer2()->isActive());
  EXPECT_TRUE(device.received.empty());  // the first packet goes with Timer2's first tick
}

TEST_F(DataDump, SendsEveryPacketOfTheImageOnePerTickThenEnds) {
  // A byte that differs from the starting image, so a dump that packed some other image would not
  // match.
  state.SysExBuffer[3][70] = 55;
  const auto expected = packetsNow();
  Window2* dump = startDump();
  dump->Timer1_Action();
  struct Point {
    int packet, bar;
    const char* label;
  } points[] = {{0, 0, "0 %"}, {1999, 499, "99 %"}, {2000, 500, "100 %"}, {2047, 511, "100 %"}};
  for (int n = 0; n < kPacketCount; ++n) {
    dump->Timer2_Action();
    // ASSERT stops the loop at the first mismatch instead of failing two thousand times.
    ASSERT_EQ(device.received.size(), std::size_t(n) + 1) << "one packet per tick";
    for (const Point& p : points)
      if (p.packet == n) {
        EXPECT_EQ(dump->progressValue(), p.bar) << n;
        EXPECT_EQ(dump->percentText(), p.label) << n;
      }
    // Timer2 is still running after the last packet; ending takes one more tick.
    ASSERT_TRUE(dump->Timer2()->isActive());
  }
  EXPECT_EQ(dump->ProgressBar1()->value(), 505);  // a value past the maximum shows full
  EXPECT_EQ(device.received, expected);
  for (const MessageBlock& block : device.blocks)
    EXPECT_TRUE(std::all_of(block.begin() + kPacketSize, block.end(), [](Byte b) { return b == 0; }));
  // The simulated device rebuilds its image from what it received, so a match means every record
  // arrived where it belongs.
  EXPECT_TRUE(device.image == state.SysExBuffer);
  EXPECT_TRUE(dump->isRunning());

  // This tick sends nothing and undoes the start: timer, window, stream and tabs.
  dump->Timer2_Action();  // the 2049th tick ends it
  EXPECT_EQ(device.received.size(), std::size_t{kPacketCount});
  EXPECT_FALSE(dump->isRunning());
  EXPECT_FALSE(dump->isVisible());
  EXPECT_FALSE(dump->Timer2()->isActive());
  EXPECT_EQ(device.openStreams(), 0);
  EXPECT_TRUE(tabsEnabled());
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(commands().window2(), nullptr);
}

TEST_F(DataDump, CancelStopsAtTheNextTick) {
  struct Case {
    int sentBeforeCancel;
  } cases[] = {{0}, {10}};
  for (const Case& c : cases) {
    // The device is shared by both cases, so what the first case sent is cleared.
    device.received.clear();
    Window2* dump = startDump();
    dump->Timer1_Action();
    ticks(dump, c.sentBeforeCancel);
    // The click sets Window2Stop; nothing stops until the next Timer2 tick, which sends no packet.
    dump->control<QPushButton>("PushButton1")->click();
    dump->PushButton1_Action();  // twice: one ending all the same
    EXPECT_EQ(dump->Window2Stop, 1);
    dump->Timer2_Action();
    EXPECT_EQ(device.received.size(), std::size_t(c.sentBeforeCancel));
    EXPECT_FALSE(dump->isRunning());
    EXPECT_EQ(device.openStreams(), 0);
    EXPECT_TRUE(tabsEnabled());
  }
}

TEST_F(DataDump, CancelAnswersTheEscapeKey) {
  Window2* dump = startDump();
  // Exactly one shortcut, so Escape cannot also reach some other action; emitting activated stands
  // for the key press.
  const auto shortcuts = dump->findChildren<QShortcut*>();
  ASSERT_EQ(shortcuts.size(), 1);
  EXPECT_EQ(shortcuts[0]->key(), QKeySequence(Qt::Key_Escape));
  emit shortcuts[0]->activated();
  EXPECT_EQ(dump->Window2Stop, 1);
}

TEST_F(DataDump, SendsTheImageAsItWasWhenTheCommandRan) {
  // Captured before the command runs; the edits below come after it and must not reach the device.
  const auto expected = packetsNow();
  Window2* dump = startDump();
  dump->Timer1_Action();
  ticks(dump, 100);
  // What Save As and Open do to the shared buffers and the image meanwhile.
  state.SysExBuffer[511][127] = 99;
  state.SysExBuffer[100][0] = 1;
  MakeOutputFile(state);
  state.InBuffer.fill(0x11);
  // Enough ticks for the remaining 1948 packets and the ending tick.
  ticks(dump, kPacketCount + 1);
  EXPECT_EQ(device.received, expected);
  EXPECT_FALSE(dump->isRunning());
}

TEST_F(DataDump, ASecondDumpWhileOneRuns) {
  Window2* dump = startDump();
  dump->Timer1_Action();
  ticks(dump, 10);
  // PortMidi refuses a second open of the device: the running dump goes on.
  dialogs.answers.push_back(Answer::Yes);
  window->commands.DataDump_Action();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("OpenOutput returns -9999")});
  // The window that is running stays the same, and so does the disabled state of the tabs.
  EXPECT_EQ(commands().window2(), dump);
  EXPECT_FALSE(tabsEnabled());
  // Where the open succeeds, the new stream and packets replace the old ones and
  // the count goes on.
  device.allowSecondOpen = true;
  // Record 10, byte 0 is packet 10 × 4 = 40, data byte 0 at index 9.
  state.SysExBuffer[10][0] = 77;  // packet 40
  dialogs.answers.push_back(Answer::Yes);
  window->commands.DataDump_Action();
  EXPECT_EQ(commands().window2(), dump);
  EXPECT_EQ(device.openStreams(), 1);  // the replaced stream was closed
  // The new image is sent from packet 10 on, so the 2048 packets received are 10 old ones and 2038
  // new ones, packet 40 among the new.
  EXPECT_EQ(dump->SendCnt(), 10);
  ticks(dump, kPacketCount);
  EXPECT_EQ(device.received.size(), std::size_t{kPacketCount});
  EXPECT_EQ(device.received[40][9], 77);
}

TEST_F(DataDump, ARefusedWriteEndsTheTransferAndSaysSo) {
  // The write with index 5, the sixth packet, is refused; five packets arrive before it.
  device.failWriteNumber = 5;
  Window2* dump = startDump();
  dump->Timer1_Action();
  ticks(dump, 6);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("WriteSysEx returns -10000")});
  EXPECT_FALSE(dump->isRunning());
  EXPECT_FALSE(dump->Timer2()->isActive());
  EXPECT_EQ(device.openStreams(), 0);
  EXPECT_TRUE(tabsEnabled());
  EXPECT_EQ(device.received.size(), 5u);
}

TEST_F(DataDump, DataBytesAbove127GoOutWithBit7Cleared) {
  // 200 goes out as 72 while the image keeps 200.
  state.SysExBuffer[0][0] = 200;
  Window2* dump = startDump();
  dump->Timer1_Action();
  ticks(dump, 1);
  EXPECT_EQ(device.received[0][9], 200 - 128);
  EXPECT_EQ(state.SysExBuffer[0][0], 200);
}

TEST_F(DataDump, QuittingStopsTheTimersAndClosesTheStream) {
  Window2* dump = startDump();
  dump->Timer1_Action();
  ticks(dump, 3);
  // Quitting in the middle of a transfer, after three packets.
  window->Quit();
  EXPECT_FALSE(dump->Timer1()->isActive());
  EXPECT_FALSE(dump->Timer2()->isActive());
  ASSERT_EQ(device.calls.back().name, "Terminate");
  EXPECT_EQ(device.calls.back().result, 0);  // no stream open when PortMidi goes down
  // The stream is closed just before PortMidi is terminated.
  EXPECT_EQ(device.calls[device.calls.size() - 2].name, "Close");
}

}  // namespace
}  // namespace zubrak
