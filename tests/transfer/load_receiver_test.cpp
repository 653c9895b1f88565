// Reassembling the device's answer from four-byte events, and draining input.
#include <gtest/gtest.h>

#include "build_config.h"
#include "support/simulated_device.h"
#include "transfer/load_receiver.h"
#include "sysex_bytes.h"

namespace zubrak {
namespace {

std::vector<Byte> stored(const LoadReceiver& receiver) {
  return {receiver.buffer().begin(), receiver.buffer().begin() + receiver.SysExCnt};
}

TEST(DumpRequest, IsTheRequestWithTheBuildsManufacturerId) {
  const std::array<Byte, 8> expected{F0, kManufacturerId[0], kManufacturerId[1],
                                     kManufacturerId[2], 0x00, 0x07, 0x10, F7};
  EXPECT_EQ(DumpRequest(), expected);
}

// Every row of the reassembly rule: state before, the event, bytes stored, state after.
TEST(LoadReceiver, ReassemblyRule) {
  struct Case {
    int readingBefore;
    std::array<Byte, 4> event;
    std::vector<Byte> stored;
    int readingAfter;
  } cases[] = {
      {0, {F0, F7, 1, 2}, {F0, F7}, 0},
      {0, {F0, 5, F7, 2}, {F0, 5, F7}, 0},
      {0, {F0, 5, 6, F7}, {F0, 5, 6, F7}, 0},
      {0, {F0, 5, 6, 7}, {F0, 5, 6, 7}, 1},
      {0, {0x40, F0, F7, 1}, {}, 0},
      {1, {F7, 1, 2, 3}, {F7}, 0},
      {1, {5, F7, F7, 3}, {5, F7}, 0},
      {1, {5, 6, F7, 3}, {5, 6, F7}, 0},
      {1, {5, 6, 7, F7}, {5, 6, 7, F7}, 0},
      {1, {5, F0, 7, 8}, {5, F0, 7, 8}, 1},
  };
  for (const Case& c : cases) {
    LoadReceiver receiver;
    receiver.ReadingSysEx = c.readingBefore;
    const auto& e = c.event;
    receiver.take({EventMessage(e[0], e[1], e[2], e[3]), 0});
    EXPECT_EQ(stored(receiver), c.stored) << "event " << int(e[0]) << " " << int(e[1]);
    EXPECT_EQ(receiver.ReadingSysEx, c.readingAfter) << "event " << int(e[0]);
  }
}

TEST(LoadReceiver, NeverStoresPastTheEndOfItsBuffer) {
  LoadReceiver receiver;
  receiver.take({EventMessage(F0, 1, 2, 3), 0});
  for (int i = 0; i < kLoadBufferSize; ++i) receiver.take({EventMessage(4, 5, 6, 7), 0});
  EXPECT_EQ(receiver.SysExCnt, kLoadBufferSize);
  EXPECT_EQ(receiver.buffer().size(), std::size_t{kLoadBufferSize});
  EXPECT_TRUE(receiver.complete());
}

TEST(LoadReceiver, ProgressValues) {
  struct Case {
    Integer count;
    int bar, percent;
  } cases[] = {{0, 0, 0},          {151, 0, 0},         {152, 1, 0},
               {787, 5, 1},        {505 * 152, 505, 97}, {100 * 787, 517, 100},
               {86016, 565, 100}};
  for (const Case& c : cases) {
    LoadReceiver receiver;
    receiver.SysExCnt = c.count;
    EXPECT_EQ(receiver.barValue(), c.bar) << c.count;
    EXPECT_EQ(receiver.percent(), c.percent) << c.count;
    EXPECT_EQ(receiver.complete(), c.count >= kDumpSize);
  }
}

// An input stream on the simulated device, with the answer on its way.
struct Drain : ::testing::Test {
  void SetUp() override {
    device.image[0][0] = 17;
    input = device.NewStream();
    output = device.NewStream();
    ASSERT_EQ(input->OpenInput(0, kInputBufferSize), 0);
    ASSERT_EQ(output->OpenOutput(1, kOutputBufferSize, kOutputLatency), 0);
  }
  void request() {
    const auto bytes = DumpRequest();
    ASSERT_EQ(output->WriteSysEx(0, MakeMessageBlock(bytes)), 0);
  }
  SimulatedDevice device;
  std::unique_ptr<MidiStream> input, output;
  LoadReceiver receiver;
};

TEST_F(Drain, TakesEverythingThatArrivedSinceTheLastStep) {
  request();
  device.advanceMs(20);  // 62 bytes at cable speed: packet 0 and five events of packet 1
  EXPECT_EQ(receiver.drain(*input), 0);
  EXPECT_EQ(receiver.SysExCnt, 42 + 20);
  EXPECT_EQ(receiver.buffer()[9], 17);
  EXPECT_EQ(receiver.ReadingSysEx, 1);
  EXPECT_EQ(receiver.drain(*input), 0);  // nothing new
  EXPECT_EQ(receiver.SysExCnt, 42 + 20);
}

TEST_F(Drain, ReportsInputLostToAFullQueue) {
  request();
  device.advanceMs(6000);  // 18750 bytes: more events than the queue of 4096 holds
  EXPECT_EQ(receiver.drain(*input), kPmBufferOverflow);
  EXPECT_GT(device.lostEvents, 0u);
  // The 4096 events that the queue held: 372 packets of 11 events and four more.
  EXPECT_EQ(receiver.SysExCnt, 372 * 42 + 4 * 4);
}

TEST_F(Drain, ReadsAtMostABoundedNumberOfEventsPerStep) {
  device.queueSizeOverride = 100000;
  device.answerTail.assign(40000, 0x11);  // a flood of stray events after the answer
  device.bytesPerSecond = 0;
  input.reset();
  input = device.NewStream();
  ASSERT_EQ(input->OpenInput(0, kInputBufferSize), 0);
  request();
  EXPECT_EQ(receiver.drain(*input), 0);
  EXPECT_EQ(device.count("Read"), kMaxEventsPerStep);
  EXPECT_EQ(receiver.SysExCnt, kDumpSize);  // the whole answer came first
}

}  // namespace
}  // namespace zubrak
