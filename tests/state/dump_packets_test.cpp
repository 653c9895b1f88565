/*
 * Tests packing the settings image into 2048 SysEx packets and reading them back. Each packet is
 * F0, three manufacturer bytes, 00 07 7F, a packet number as high and low 7-bit bytes, 32 data
 * bytes and F7. Packet n carries record n / 4, bytes (n % 4) * 32 onward. MakeOutputFile fills
 * OutBuffer and FileBuffer from SysExBuffer. CheckInput unpacks InBuffer into FileBufferTest and
 * the SysExBufferTest staging image and sets ErrorCheck. ArrangeData then copies the staging image
 * into both SysExBuffer and SysExBufferOld. A rejected stream leaves both of those as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "build_config.h"
#include "image_text.h"
#include "state/dump_packets.h"

namespace zubrak {
namespace {

using test::defaultState;

// Returns packet n of the flat output stream as its own vector for whole-packet comparison.
std::vector<Byte> packetOf(const Module1& state, int n) {
  return {state.OutBuffer.begin() + kPacketSize * n, state.OutBuffer.begin() + kPacketSize * (n + 1)};
}

// The default image packed, copied into InBuffer as if read from a file.
std::unique_ptr<Module1> stateWithDefaultStream() {
  // Only the first kDumpSize bytes are copied, which is the whole stream of 2048 packets.
  auto state = defaultState();
  MakeOutputFile(*state);
  std::copy_n(state->OutBuffer.begin(), kDumpSize, state->InBuffer.begin());
  return state;
}

TEST(DumpPackets, FirstAndLastPacketOfTheDefaultImage) {
  auto state = defaultState();
  MakeOutputFile(*state);

  // Packet 0 has number 00 00, and its data are record 0 bytes 0..12 (0x78 is the tempo 120)
  // followed by zeros.
  std::vector<Byte> first{0xF0, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2],
                          0x00, 0x07, 0x7F, 0x00, 0x00,
                          0, 0, 0, 0, 0, 1, 0, 0x78, 0, 1, 2, 3, 4};
  // 13 data bytes plus 19 zeros make the 32 data bytes; with the 9 header bytes and F7 the packet
  // has 42 bytes.
  first.resize(first.size() + 19, 0x00);
  first.push_back(0xF7);
  ASSERT_EQ(first.size(), std::size_t{kPacketSize});
  EXPECT_EQ(packetOf(*state, 0), first);

  std::vector<Byte> last{0xF0, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2],
                         0x00, 0x07, 0x7F, 0x0F, 0x7F};
  for (int c = 96; c < 128; ++c) last.push_back(state->SysExBuffer[kUtilityRecord][c]);
  last.push_back(0xF7);
  EXPECT_EQ(packetOf(*state, 2047), last);
}

TEST(DumpPackets, FileBufferRowsMatchTheFlatStream) {
  auto state = defaultState();
  MakeOutputFile(*state);
  // FileBuffer keeps one row per packet, and rows sampled at both ends and in between must hold
  // the same bytes as the flat stream.
  for (int n : {0, 1, 513, 2047})
    EXPECT_TRUE(std::equal(state->FileBuffer[n].begin(), state->FileBuffer[n].begin() + kPacketSize,
                           packetOf(*state, n).begin()))
        << n;
}

TEST(DumpPackets, PackThenUnpackGivesTheSameImageAccepted) {
  auto state = stateWithDefaultStream();
  // ErrorCheck starts at 1 so that the test sees CheckInput clear it.
  state->ErrorCheck = 1;
  CheckInput(*state);
  EXPECT_EQ(state->ErrorCheck, 0);
  EXPECT_FALSE(ImagesDiffer(state->SysExBufferTest, state->SysExBuffer));
}

struct RepairCase {
  int record, byte, stored, expected;
};

// Title bytes outside 32..125 become blanks in the staging image; every other
// data byte arrives as it was.
TEST(DumpPackets, TitleBytesAreRepairedAndNothingElse) {
  // Title ranges: preset records 0..360 bytes 112..123, songs and setlists bytes 48..59, and
  // records 500 and 501 in full. The last eight cases sit outside any title, for example byte 124
  // of a preset or byte 47 of a song, and keep values above 127 as stored.
  const RepairCase cases[] = {
      {0, 112, 31, 32},    {17, 115, 126, 32},  {359, 123, 200, 32}, {360, 112, 0, 32},
      {4, 113, 32, 32},    {4, 114, 125, 125},  {361, 48, 127, 32},  {459, 59, 255, 32},
      {460, 50, 1, 32},    {499, 59, 125, 125}, {500, 0, 200, 32},   {500, 127, 126, 32},
      {501, 0, 0, 32},     {501, 127, 31, 32},
      {502, 0, 138, 138},  {509, 127, 200, 200}, {0, 5, 200, 200},   {0, 111, 200, 200},
      {0, 124, 200, 200},  {361, 47, 200, 200}, {361, 60, 0, 0},     {510, 0, 255, 255},
  };
  auto state = defaultState();
  for (const auto& c : cases) state->SysExBuffer[c.record][c.byte] = static_cast<Byte>(c.stored);
  MakeOutputFile(*state);
  std::copy_n(state->OutBuffer.begin(), kDumpSize, state->InBuffer.begin());
  CheckInput(*state);
  EXPECT_EQ(state->ErrorCheck, 0);
  for (const auto& c : cases)
    EXPECT_EQ(state->SysExBufferTest[c.record][c.byte], c.expected)
        << "record " << c.record << " byte " << c.byte << " stored " << c.stored;
}

struct CorruptCase {
  const char* what;
  int offset;  // byte of packet 100
  Byte value;
};

TEST(DumpPackets, OneWrongFramingByteRejectsAndLeavesTheImage) {
  // Each case changes one header or trailer byte of packet 100, whose number is 00 0x64, so 01 or
  // 101 name another packet.
  const CorruptCase cases[] = {
      {"start byte", 0, 0xF1},
      {"manufacturer byte 1", 1, static_cast<Byte>(kManufacturerId[0] ^ 1)},
      {"manufacturer byte 2", 2, static_cast<Byte>(kManufacturerId[1] ^ 1)},
      {"manufacturer byte 3", 3, static_cast<Byte>(kManufacturerId[2] ^ 1)},
      {"fixed 00", 4, 0x01},
      {"fixed 07", 5, 0x06},
      {"command 7F", 6, 0x7E},
      {"F7 at the end", 41, 0xF6},
      {"packet number high", 7, 0x01},
      {"packet number low", 8, 101},
  };
  for (const auto& c : cases) {
    auto state = stateWithDefaultStream();
    // Different data in the stream, so that a commit would show.
    state->InBuffer[kPacketSize * 1000 + 20] = 99;
    state->InBuffer[kPacketSize * 100 + c.offset] = c.value;
    state->SysExBuffer[7][20] = 55;  // an unsaved edit
    const auto image = state->SysExBuffer;
    const auto baseline = state->SysExBufferOld;

    CheckInput(*state);

    // FirstBadPacket finds the damaged packet in the unpacked packet grid.
    EXPECT_EQ(state->ErrorCheck, 1) << c.what;
    EXPECT_EQ(FirstBadPacket(state->FileBufferTest), 100) << c.what;
    EXPECT_FALSE(ImagesDiffer(state->SysExBuffer, image)) << c.what;
    EXPECT_FALSE(ImagesDiffer(state->SysExBufferOld, baseline)) << c.what;
    // The whole stream was unpacked all the same, beyond the bad packet too.
    EXPECT_EQ(state->SysExBufferTest[250][11], 99) << c.what;
  }
}

TEST(DumpPackets, SwappedPacketsAreRejectedAtTheFirstOfThem) {
  // After a swap, packet a holds b's number, so a is the first packet whose number does not match
  // its place.
  const std::pair<int, int> swaps[] = {{0, 1}, {100, 900}, {2046, 2047}};
  for (const auto& [a, b] : swaps) {
    auto state = stateWithDefaultStream();
    std::swap_ranges(state->InBuffer.begin() + kPacketSize * a, state->InBuffer.begin() + kPacketSize * (a + 1),
                     state->InBuffer.begin() + kPacketSize * b);
    CheckInput(*state);
    EXPECT_EQ(state->ErrorCheck, 1) << a << " <-> " << b;
    EXPECT_EQ(FirstBadPacket(state->FileBufferTest), a) << a << " <-> " << b;
  }
}

TEST(DumpPackets, AValidStreamIsAcceptedRightAfterARejectedOne) {
  auto state = stateWithDefaultStream();
  // Offset 41 is the closing F7; once it is restored, the next check passes, so a failed check
  // leaves no state that blocks the next one.
  state->InBuffer[kPacketSize * 5 + 41] = 0x00;
  CheckInput(*state);
  ASSERT_EQ(state->ErrorCheck, 1);
  state->InBuffer[kPacketSize * 5 + 41] = 0xF7;
  CheckInput(*state);
  EXPECT_EQ(state->ErrorCheck, 0);
}

TEST(DumpPackets, ArrangeDataCommitsTheStagingImageWhole) {
  auto state = stateWithDefaultStream();
  state->InBuffer[kPacketSize * 2047 + 40] = 77;  // utility record byte 127
  state->InBuffer[kPacketSize * 2020 + 9] = 66;   // record 505 byte 0
  CheckInput(*state);
  ASSERT_EQ(state->ErrorCheck, 0);
  // An edit made after the check must be overwritten by the commit.
  state->SysExBuffer[0][0] = 5;
  ArrangeData(*state);
  EXPECT_FALSE(ImagesDiffer(state->SysExBuffer, state->SysExBufferTest));
  EXPECT_FALSE(ImagesDiffer(state->SysExBufferOld, state->SysExBufferTest));
  EXPECT_EQ(state->SysExBuffer[511][127], 77);
  EXPECT_EQ(state->SysExBuffer[505][0], 66);
  EXPECT_EQ(state->SysExBuffer[0][0], 0);
  // The baseline now equals the image, so no change is reported.
  SysExChange(*state);
  EXPECT_EQ(state->ChangeCheck, 0);
}

TEST(DumpPackets, SysExChangeSeesEveryByteOfTheImage) {
  struct Spot {
    int record, byte;
  };
  // Bytes no page shows, as well as shown ones, at the ends of the image.
  const Spot spots[] = {{0, 0}, {0, 2}, {0, 127}, {361, 100}, {499, 45}, {505, 64}, {510, 122}, {511, 127}};
  for (const auto& s : spots) {
    auto state = defaultState();
    SysExChange(*state);
    ASSERT_EQ(state->ChangeCheck, 0);
    state->SysExBuffer[s.record][s.byte] ^= 1;
    SysExChange(*state);
    EXPECT_EQ(state->ChangeCheck, 1) << s.record << ", " << s.byte;
  }
}

TEST(DumpPackets, SysExChangeIgnoresTheUnusedRowAndColumn) {
  auto state = defaultState();
  // Row 512 and column 128 lie outside records 0..511 and bytes 0..127, so differences there do
  // not count as changes.
  state->SysExBuffer[512][0] = 1;
  state->SysExBuffer[0][128] = 1;
  state->ChangeCheck = 1;
  SysExChange(*state);
  EXPECT_EQ(state->ChangeCheck, 0);
}

TEST(DumpPackets, ShortBuffersAreRefusedWithoutWriting) {
  const auto state = defaultState();
  // One byte short of a dump; the 0xEE fill shows whether anything was written.
  std::vector<Byte> shortStream(kDumpSize - 1, 0xEE);
  auto packets = std::make_unique<PacketGrid>();
  auto staging = std::make_unique<SettingsImage>();
  EXPECT_FALSE(FlattenPackets(state->FileBuffer, shortStream));
  EXPECT_TRUE(std::all_of(shortStream.begin(), shortStream.end(), [](Byte b) { return b == 0xEE; }));
  EXPECT_FALSE(UnpackAndValidate(shortStream, *packets, *staging));
  // Neither the packet grid nor the staging image is written when the source is too short.
  EXPECT_EQ((*packets)[0][0], 0);
  EXPECT_EQ((*staging)[0][0], 0);
  std::array<Byte, kPacketSize - 1> small{};
  // A destination one byte short of a packet is refused.
  EXPECT_FALSE(PackPacket(state->SysExBuffer, 0, small));
  std::array<Byte, kPacketSize> packet{};
  // Packet numbers run 0..2047, so 2048 is refused.
  EXPECT_FALSE(PackPacket(state->SysExBuffer, 2048, packet));
  // A buffer shorter than a packet fails the framing check without being read past its end.
  EXPECT_FALSE(PacketFramingOk(small, 0));
}

}  // namespace
}  // namespace zubrak
