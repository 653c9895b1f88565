// Events and message blocks.
#include <gtest/gtest.h>

#include "transfer/midi_stream.h"

namespace zubrak {
namespace {

// EventMessage packs its four bytes low byte first, so the bytes 0xF0, 0x00, 0x07, 0x7F become the
// word 0x7F0700F0. RawData0 is therefore the lowest byte, which is the byte sent first.
TEST(MidiEvent, RawDataZeroIsTheFirstByteInStreamOrder) {
  const MidiEvent event{EventMessage(0xF0, 0x00, 0x07, 0x7F), 0};
  EXPECT_EQ(event.Message, 0x7F0700F0u);
  EXPECT_EQ(event.RawData0(), 0xF0);
  EXPECT_EQ(event.RawData1(), 0x00);
  EXPECT_EQ(event.RawData2(), 0x07);
  EXPECT_EQ(event.RawData3(), 0x7F);
  // For each index 0 to 3, RawData(i) is the byte at bits 8i to 8i+7.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(event.RawData(i), (event.Message >> (8 * i)) & 0xFF);
}

// A block is always 200 bytes: the message at the front and zeros after it. SentPart keeps bytes
// up to and including the first F7.
TEST(MessageBlock, IsZeroFilledAndSendsUpToTheFirstF7) {
  const std::vector<std::uint8_t> message{0xF0, 0x01, 0x02, 0xF7};
  const MessageBlock block = MakeMessageBlock(message);
  ASSERT_EQ(block.size(), 200u);
  EXPECT_TRUE(std::equal(message.begin(), message.end(), block.begin()));
  EXPECT_TRUE(std::all_of(block.begin() + 4, block.end(), [](auto b) { return b == 0; }));
  const auto sent = SentPart(block);
  EXPECT_EQ(std::vector<std::uint8_t>(sent.begin(), sent.end()), message);
  // With no F7 in the block, SentPart is empty, so the zero padding is never sent.
  EXPECT_TRUE(SentPart(MakeMessageBlock(std::vector<std::uint8_t>{0xF0, 0x01})).empty());
}

}  // namespace
}  // namespace zubrak
