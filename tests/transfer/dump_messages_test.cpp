// The packets DATA DUMP sends and the progress it shows.
#include <gtest/gtest.h>

#include "state/default_image.h"
#include "state/dump_packets.h"
#include "transfer/dump_messages.h"

namespace zubrak {
namespace {

// The dump messages are 42-byte slices of OutBuffer, in order, with no gap.
TEST(DumpMessages, AreThePackedPacketsInOrder) {
  Module1 state;
  InitialLoad(state);
  state.SysExBuffer[7][40] = 99;
  MakeOutputFile(state);
  const auto messages = DumpMessages(state.OutBuffer);
  ASSERT_EQ(messages.size(), std::size_t{kPacketCount});
  for (int n = 0; n < kPacketCount; ++n) {
    ASSERT_EQ(messages[n].size(), std::size_t{kPacketSize});
    ASSERT_TRUE(std::equal(messages[n].begin(), messages[n].end(),
                           state.OutBuffer.begin() + kPacketSize * n))
        << "packet " << n;
  }
  EXPECT_EQ(messages[29][9 + 8], 99);  // record 7, byte 40 = packet 29, data byte 8
}

// Record 511, byte 127 is packet 2047, index 9 + 31 = 40, and 0xF7 goes out as 0x77; record 300,
// byte 64 is packet 1202, index 9, and 0x80 goes out as 0.
TEST(DumpMessages, SendDataBytesAbove127WithBit7Cleared) {
  Module1 state;
  InitialLoad(state);
  state.SysExBuffer[0][5] = 200;
  state.SysExBuffer[511][127] = 0xF7;
  state.SysExBuffer[300][64] = 0x80;
  MakeOutputFile(state);
  const auto messages = DumpMessages(state.OutBuffer);
  EXPECT_EQ(messages[0][9 + 5], 200 - 128);
  EXPECT_EQ(messages[2047][40], 0x77);
  EXPECT_EQ(messages[1202][9], 0x00);
  EXPECT_EQ(state.OutBuffer[9 + 5], 200);  // the packed stream keeps the bytes as they are
  for (const auto& message : messages) {
    EXPECT_EQ(message.front(), kSysExStart);
    EXPECT_EQ(message.back(), kSysExEnd);
    EXPECT_TRUE(std::all_of(message.begin() + 1, message.end() - 1, [](auto b) { return b < 0x80; }));
  }
}

// A stream one byte short gives no messages at all.
TEST(DumpMessages, NeedAWholeStream) {
  const std::vector<Byte> shortStream(kDumpSize - 1, 0);
  EXPECT_TRUE(DumpMessages(shortStream).empty());
}

// The bar is sendCnt / 4 (19 gives 4, 2047 gives 511) and the percent is sendCnt / 20, capped at
// 100 from 2000 on.
TEST(DumpProgress, BarAndLabelBeforeThePacketGoesOut) {
  struct Case {
    int sendCnt, bar, percent;
  } cases[] = {{0, 0, 0}, {19, 4, 0}, {20, 5, 1}, {1999, 499, 99}, {2000, 500, 100},
               {2023, 505, 100}, {2024, 506, 100}, {2047, 511, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(DumpBarValue(c.sendCnt), c.bar) << c.sendCnt;
    EXPECT_EQ(DumpPercent(c.sendCnt), c.percent) << c.sendCnt;
  }
  EXPECT_EQ(PercentText(99), "99 %");
}

}  // namespace
}  // namespace zubrak
