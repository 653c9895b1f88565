// DATA LOAD: the command's checks, question and streams, and the window asking
// the simulated device for its image and receiving it step by step.
#include <QComboBox>
#include <map>
#include <QProgressBar>
#include <QPushButton>

#include "state/default_image.h"
#include "state/dump_packets.h"
#include "transfer/load_receiver.h"
#include "transfer/windows/data_load_window.h"
#include "transfer_fixture.h"

namespace zubrak {
namespace {

// The message a load shows when the device's answer fails its checks.
const QString kInvalid = QStringLiteral("Invalid Data !!!");

// The edit line is there only while SysExBuffer differs from SysExBufferOld, as the test after the
// fixture shows.
QString loadQuestion(bool edited) {
  QStringList lines{QStringLiteral("The ZUBRAK must be in"),
                    QStringLiteral("        SETUP->UTILITY->MIDI SYSEX DATA.")};
  if (edited) lines << QStringLiteral("The current edit will be changed.");
  lines << QStringLiteral("Do you want to continue?");
  return lines.join(QLatin1Char('\n'));
}

class DataLoad : public TransferTest {
 protected:
  // The device's image differs from the program's in several bytes, so a commit can be told from
  // no commit; the titles of record 4 become "A" to "L".
  void SetUp() override {
    TransferTest::SetUp();
    // The device holds an image of its own, its titles valid so that they arrive unchanged.
    WriteDefaultImage(device.image);
    device.image[505][3] = 200;  // bytes that no page shows
    device.image[0][20] = 0x55;
    device.image[511][100] = 9;
    for (int c = 112; c <= 123; ++c) device.image[4][c] = 'A' + (c - 112);
    // 15000 bytes a second × 0.02 s = 300 bytes between two 20 ms steps.
    device.bytesPerSecond = 15000;  // 300 bytes a step
    // Counts redraws of the preset lists while keeping whatever the window did before.
    auto previous = window->display.DisplayPresetLists;
    window->display.DisplayPresetLists = [this, previous] {
      ++displays;
      if (previous) previous();
    };
    // One unsaved edit; its before and baseline copies let rejected loads be checked to leave both
    // untouched.
    state.SysExBuffer[1][20] = 1;  // an unsaved edit
    before = state.SysExBuffer;
    baselineBefore = state.SysExBufferOld;
  }

  // Both ports are chosen, output first, and the question is answered Yes.
  Window3* startLoad() {
    chooseOut();
    chooseIn();
    dialogs.answers.push_back(Answer::Yes);
    window->commands.DataLoad_Action();
    return commands().window3();
  }
  // Timer1's tick, then receive steps 20 ms apart until the window ends (or `steps` ran).
  int receive(Window3* load, int steps = 5000) {
    // Timer1 is ticked only while it is active, so a later call goes on with receive steps alone.
    if (load->Timer1()->isActive()) load->Timer1_Action();
    int ran = 0;
    while (load->isRunning() && ran < steps) {
      device.advanceMs(20);
      load->Timer2_Action();
      ++ran;
    }
    return ran;
  }
  // For loads that end without a commit: image, baseline and SysExType as before the load.
  void expectUnchanged() {
    EXPECT_TRUE(state.SysExBuffer == before);
    EXPECT_TRUE(state.SysExBufferOld == baselineBefore);
    EXPECT_EQ(state.SysExType, 0);
  }
  // What every ending leaves, whether or not it committed.
  void expectEnded(Window3* load) {
    EXPECT_FALSE(load->isRunning());
    EXPECT_FALSE(load->isVisible());
    EXPECT_FALSE(load->Timer2()->isActive());
    EXPECT_EQ(device.openStreams(), 0);
    EXPECT_TRUE(tabsEnabled());
  }

  int displays = 0;
  SettingsImage before{}, baselineBefore{};
};

// Each case starts from a fresh program, and only input, only output or neither is refused alike.
TEST_F(DataLoad, NeedsBothPortsOutputFirst) {
  struct Case {
    bool out, in;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    rebuild();
    if (c.out) chooseOut();
    if (c.in) chooseIn();
    window->commands.DataLoad_Action();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Select a MIDI IN / OUT device !!!")});
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(device.count("OpenInput") + device.count("OpenOutput"), 0);
  }
}

// The first question comes while the edit is unsaved; then the baseline is made equal to the
// image, so the second question has no edit line.
TEST_F(DataLoad, AsksWithTheEditLineOnlyAfterEdits) {
  chooseOut();
  chooseIn();
  dialogs.answers = {Answer::No, Answer::No};
  window->commands.DataLoad_Action();
  state.SysExBufferOld = state.SysExBuffer;
  window->commands.DataLoad_Action();
  EXPECT_EQ(questions(), (QStringList{loadQuestion(true), loadQuestion(false)}));
  EXPECT_EQ(state.ChangeCheck, 0);
  EXPECT_EQ(device.count("OpenInput"), 0);
  EXPECT_EQ(commands().window3(), nullptr);
}

// The input is opened and filtered before the output.
TEST_F(DataLoad, OpensTheInputFilteredThenTheOutput) {
  Window3* load = startLoad();
  ASSERT_NE(load, nullptr);
  const std::vector<std::string> opened{"OpenInput", "SetFilter", "OpenOutput"};
  std::vector<std::string> names;
  for (const auto& call : device.calls)
    if (call.name.rfind("Open", 0) == 0 || call.name == "SetFilter") names.push_back(call.name);
  EXPECT_EQ(names, opened);
  const std::map<std::string, std::vector<std::int64_t>> arguments{
      {"OpenInput", {0, 4096}}, {"SetFilter", {0x7FFFFFFE}}, {"OpenOutput", {1, 10000, 0}}};
  for (const auto& call : device.calls) {
    const auto expected = arguments.find(call.name);
    if (expected != arguments.end()) {
      EXPECT_EQ(call.args, expected->second) << call.name;
    }
  }
  EXPECT_EQ(load->windowTitle(), "DATA LOAD");
  EXPECT_FALSE(tabsEnabled());
  EXPECT_TRUE(load->Timer1()->isActive());
  EXPECT_FALSE(load->Timer2()->isActive());
  EXPECT_EQ(load->ProgressBar1()->maximum(), 505);
  EXPECT_TRUE(device.received.empty());  // the request waits for Timer1's tick
}

TEST_F(DataLoad, OpenFailures) {
  struct Case {
    int port;
    const char* message;
    int outputOpens;
  } cases[] = {{0, "OpenInput returns -10000", 0}, {1, "OpenOutput returns -10000", 1}};
  for (const Case& c : cases) {
    // The cases share one device, so both open codes, the call log and the dialogs are reset each
    // time.
    device.ports[0].openCode = device.ports[1].openCode = 0;
    device.ports[c.port].openCode = kPmHostError;
    device.calls.clear();
    dialogs.shown.clear();
    startLoad();
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(device.count("OpenOutput"), c.outputOpens);
    EXPECT_EQ(device.openStreams(), 0);  // the input opened first is closed again
    EXPECT_EQ(commands().window3(), nullptr);
    EXPECT_TRUE(tabsEnabled());
  }
}

TEST_F(DataLoad, ReceivesTheDevicesImageAndCommitsIt) {
  Window3* load = startLoad();
  load->Timer1_Action();
  // The request is 8 bytes; the rest of its block must be zero.
  const auto request = DumpRequest();
  ASSERT_EQ(device.received.size(), 1u);
  EXPECT_EQ(device.received[0], std::vector<Byte>(request.begin(), request.end()));
  EXPECT_TRUE(std::all_of(device.blocks[0].begin() + 8, device.blocks[0].end(),
                          [](Byte b) { return b == 0; }));
  EXPECT_TRUE(load->Timer2()->isActive());
  const int shownBefore = displays;
  receive(load);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(state.SysExBuffer == device.image);
  EXPECT_TRUE(state.SysExBufferOld == device.image);
  EXPECT_EQ(state.SysExType, 1);
  EXPECT_EQ(displays, shownBefore + 1);
  // After a commit the preset copy list is back at its first entry.
  EXPECT_EQ(window->control<QComboBox>(QStringLiteral("PresetCopy_CmbBox"))->currentIndex(), 0);
  // The whole answer gives 86016 / 152 = 565, past the bar's maximum of 505, while the label is
  // capped at 100 %.
  EXPECT_EQ(load->progressValue(), 86016 / 152);
  EXPECT_EQ(load->percentText(), "100 %");
  expectEnded(load);
}

TEST_F(DataLoad, ProgressFollowsTheBytesReceived) {
  Window3* load = startLoad();
  receive(load, 10);  // 10 steps of 300 bytes
  // Ten steps bring about 3000 bytes; 2500 leaves room for events still on their way.
  const Integer count = load->receiver().SysExCnt;
  EXPECT_GT(count, 2500);
  EXPECT_EQ(load->progressValue(), count / 152);
  // The label is the count divided by 787: 3000 bytes give 3 %.
  EXPECT_EQ(load->percentText(), QString::number(count / 787) + " %");
}

// What the device sends, and whether the load commits it.
TEST_F(DataLoad, OutcomeByAnswer) {
  // A complete System Exclusive message of its own.
  const std::vector<Byte> strayMessage{0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7};
  struct Case {
    const char* what;
    std::function<void(SimulatedDevice&)> answer;
    bool commits;
  } cases[] = {
      {"a wrong F7 in packet 100",
       [](SimulatedDevice& d) { d.answerByteEdits[42 * 100 + 41] = 0xF6; }, false},
      {"a wrong number in packet 5", [](SimulatedDevice& d) { d.answerByteEdits[42 * 5 + 8] = 9; },
       false},
      {"stray events outside the messages",
       [](SimulatedDevice& d) {
         // Events that do not start with F0 outside a message are dropped, so these leave the
         // image whole.
         d.strayEventsBefore[0] = {EventMessage(0x90, 0x40, 0x7F)};
         d.strayEventsBefore[700] = {EventMessage(0xF8), EventMessage(0x12, 0xF7)};
         d.strayEventsBefore[2048] = {EventMessage(0x80)};
       },
       true},
      {"a stray System Exclusive message among the packets",
       [&](SimulatedDevice& d) { d.strayEventsBefore[1000] = SimulatedDevice::EventsOf(strayMessage); },
       false},
      {"more than fits the buffer in one step",
       [](SimulatedDevice& d) {
         // The enlarged queue holds everything at once, and with bytesPerSecond at 0 the answer
         // and the 3000-byte message after it are all there at the first step.
         d.queueSizeOverride = 100000;
         d.bytesPerSecond = 0;
         std::vector<Byte> tail(3000, 0x01);
         tail.front() = 0xF0;
         tail.back() = 0xF7;
         d.answerTail = tail;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh program and device for each case, so the edits of one case do not carry over.
    rebuild();
    c.answer(device);
    Window3* load = startLoad();
    receive(load);
    if (c.commits) {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_TRUE(state.SysExBuffer == device.image);
      EXPECT_EQ(state.SysExType, 1);
    } else {
      EXPECT_EQ(messages(), QStringList{kInvalid});
      expectUnchanged();
    }
    expectEnded(load);
  }
}

// The input queue holds 4096 events (11 to a packet of 42 bytes): what arrives
// between two receive steps within that is taken whole; beyond it input is lost
// and the load ends with nothing committed.
TEST_F(DataLoad, WhatTheInputQueueHoldsBetweenTwoStepsCommitsByteForByte) {
  // At 3125 bytes a second, 4 s bring 12500 bytes, about 298 packets or 3274 events; 6 s bring
  // 18750 bytes, about 446 packets or 4910 events, more than the queue holds, as do 20000 bytes a
  // step.
  struct Case {
    const char* what;
    double bytesPerSecond;
    double stallMs;  // one receive step this much late, early in the answer
    bool commits;
  } cases[] = {
      {"40000 bytes/s: 800 bytes a step", 40000, 0, true},
      {"cable speed, a step 125 ms late", 3125, 125, true},
      {"cable speed, a step 4 s late: 12500 bytes", 3125, 4000, true},
      {"cable speed, a step 6 s late: 18750 bytes", 3125, 6000, false},
      {"1000000 bytes/s: 20000 bytes a step", 1000000, 0, false},
  };
  // Kept here to restore it after each rebuild.
  const SettingsImage image = device.image;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rebuild();
    device.image = image;
    device.bytesPerSecond = c.bytesPerSecond;
    // The rebuilt program is captured again for the no-commit checks.
    before = state.SysExBuffer;
    baselineBefore = state.SysExBufferOld;
    Window3* load = startLoad();
    // Ten steps at the case's speed, then the late step, then the rest.
    receive(load, 10);
    device.advanceMs(c.stallMs);
    receive(load);
    if (c.commits) {
      EXPECT_EQ(device.lostEvents, 0u);
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_TRUE(state.SysExBuffer == image);
      EXPECT_EQ(state.SysExType, 1);
    } else {
      EXPECT_GT(device.lostEvents, 0u);
      EXPECT_EQ(messages(), QStringList{kInvalid});
      expectUnchanged();
    }
    expectEnded(load);
  }
}

// The window stops before Timer1's tick, which still sends the request; the next tick ends it.
TEST_F(DataLoad, CancelBeforeTheAnswerStillSendsTheRequestThenEnds) {
  Window3* load = startLoad();
  load->control<QPushButton>("PushButton2")->click();
  EXPECT_EQ(load->Window3Stop, 1);
  load->Timer1_Action();
  EXPECT_EQ(device.received.size(), 1u);  // the request went out
  load->Timer2_Action();
  expectUnchanged();
  expectEnded(load);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DataLoad, AShortAnswerWaitsUntilCancel) {
  // The device sends only 5000 events, fewer than the answer's 2048 × 11, so the load never
  // completes on its own.
  device.answerEventLimit = 5000;
  Window3* load = startLoad();
  receive(load, 2000);
  EXPECT_TRUE(load->isRunning());
  EXPECT_LT(load->receiver().SysExCnt, kDumpSize);
  load->PushButton2_Action();
  load->Timer2_Action();
  expectUnchanged();
  expectEnded(load);
  EXPECT_TRUE(messages().isEmpty());
}

// A load whose answer is complete still commits when the stop comes before the step that reads its
// last events.
TEST_F(DataLoad, CancelJustBeforeTheCompletingStepStillCommits) {
  Window3* load = startLoad();
  load->Timer1_Action();
  // Steps close enough together that the answer's last events arrive in the last one.
  while (device.pendingEvents() > 200) {
    device.advanceMs(20);
    load->Timer2_Action();
  }
  while (device.pendingEvents() > 3) {
    device.advanceMs(0.2);
    load->Timer2_Action();
  }
  ASSERT_TRUE(load->isRunning());
  load->PushButton2_Action();
  device.advanceMs(20);
  load->Timer2_Action();
  EXPECT_TRUE(state.SysExBuffer == device.image);
  EXPECT_EQ(state.SysExType, 1);
  expectEnded(load);
}

TEST_F(DataLoad, AFileOpenedDuringTheLoadDoesNotMixIntoIt) {
  Window3* load = startLoad();
  receive(load, 50);
  // InBuffer is not where the load collects the answer.
  state.InBuffer.fill(0x33);  // what File > Open reads into
  receive(load);
  EXPECT_TRUE(state.SysExBuffer == device.image);
}

TEST_F(DataLoad, ALoadAfterARejectedOneIsJudgedOnItsOwn) {
  // Byte 4 of packet 0 is changed, so this answer is rejected.
  device.answerByteEdits[4] = 0x01;  // a wrong header byte in packet 0
  receive(startLoad());
  EXPECT_EQ(messages(), QStringList{kInvalid});
  device.answerByteEdits.clear();
  // The same device with its answer restored: the rejected load leaves nothing that changes how
  // this one is judged.
  receive(startLoad());
  EXPECT_TRUE(state.SysExBuffer == device.image);
}

TEST_F(DataLoad, ARefusedRequestEndsTheLoadAndSaysSo) {
  // The first write, the request itself, is refused.
  device.failWriteNumber = 0;
  Window3* load = startLoad();
  load->Timer1_Action();
  EXPECT_EQ(messages(), QStringList{QStringLiteral("WriteSysEx returns -10000")});
  expectUnchanged();
  expectEnded(load);
}

TEST_F(DataLoad, QuittingStopsTheTimersAndClosesBothStreams) {
  Window3* load = startLoad();
  receive(load, 5);
  window->Quit();
  EXPECT_FALSE(load->Timer2()->isActive());
  ASSERT_EQ(device.calls.back().name, "Terminate");
  EXPECT_EQ(device.calls.back().result, 0);  // no stream open when PortMidi goes down
  // One close for the input and one for the output.
  EXPECT_EQ(device.count("Close"), 2);
}

}  // namespace
}  // namespace zubrak
