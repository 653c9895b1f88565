// Packing the settings image into dump packets, and unpacking, repairing and
// validating incoming packets.
#include "state/dump_packets.h"

#include <algorithm>

#include "build_config.h"

namespace zubrak {
namespace {

// MIDI System Exclusive start and end status bytes, which open and close every dump packet.
constexpr Byte kSysExStart = 0xF0;
constexpr Byte kSysExEnd = 0xF7;
// Data follows the 7 header bytes and the 2 packet-number bytes. With 32 data bytes (9..40), the
// F7 falls at byte 41.
constexpr int kDataOffset = 9;
constexpr int kEndOffset = 41;
// 128 / 32 = 4, so record r is carried by packets 4r..4r+3.
constexpr int kQuartersPerRecord = kRecordSize / kPacketDataSize;  // 4

// Both ranges are inclusive. Any byte outside 32..125 becomes 32, the blank. For example, 0x00 or
// 0x7F turns into a space, while 'A' (65) stays.
void blankBadBytes(SettingsImage& image, int firstRecord, int lastRecord, int firstByte,
                   int lastByte) {
  for (int r = firstRecord; r <= lastRecord; ++r)
    for (int c = firstByte; c <= lastByte; ++c)
      if (image[r][c] < 32 || image[r][c] > 125) image[r][c] = 32;
}

}  // namespace

std::array<Byte, 7> DumpPacketHeader() {
  return {kSysExStart, kManufacturerId[0], kManufacturerId[1], kManufacturerId[2], 0x00, 0x07, 0x7F};
}

// The packet number goes out as two 7-bit data bytes, because SysEx data bytes must stay below
// 128. For example, n = 2047 gives 15 and 127.
bool PackPacket(const SettingsImage& image, int n, std::span<Byte> packet) {
  if (n < 0 || n >= kPacketCount || packet.size() < std::size_t{kPacketSize}) return false;
  const auto header = DumpPacketHeader();
  std::copy(header.begin(), header.end(), packet.begin());
  packet[7] = static_cast<Byte>(n / 128);
  packet[8] = static_cast<Byte>(n % 128);
  // For n = 5, this is record 1 and first = 32, so record bytes 32..63 fill packet bytes 9..40.
  const auto& record = image[n / kQuartersPerRecord];
  const int first = kPacketDataSize * (n % kQuartersPerRecord);
  std::copy_n(record.begin() + first, kPacketDataSize, packet.begin() + kDataOffset);
  packet[kEndOffset] = kSysExEnd;
  return true;
}

void PackImage(const SettingsImage& image, PacketGrid& packets) {
  // Every n here is in 0..2047, and each row of the grid holds 43 bytes, so every call passes
  // PackPacket's checks and writes.
  for (int n = 0; n < kPacketCount; ++n) PackPacket(image, n, packets[n]);
}

// Only bytes 0..41 of each 43-byte row are copied, so packet n lands at stream offset 42n.
bool FlattenPackets(const PacketGrid& packets, std::span<Byte> stream) {
  if (stream.size() < std::size_t{kDumpSize}) return false;
  for (int n = 0; n < kPacketCount; ++n)
    std::copy_n(packets[n].begin(), kPacketSize, stream.begin() + kPacketSize * n);
  return true;
}

// Bytes past 86015 of a longer stream, such as the spare room in InBuffer, are ignored.
bool SplitStream(std::span<const Byte> stream, PacketGrid& packets) {
  if (stream.size() < std::size_t{kDumpSize}) return false;
  for (int n = 0; n < kPacketCount; ++n)
    std::copy_n(stream.begin() + kPacketSize * n, kPacketSize, packets[n].begin());
  return true;
}

// Byte c of record r comes from packet 4r + c/32, at data offset c%32. For example, r = 0 and c =
// 70 read packet 2, byte 15.
void UnpackPackets(const PacketGrid& packets, SettingsImage& staging) {
  for (int r = 0; r < kRecordCount; ++r)
    for (int c = 0; c < kRecordSize; ++c)
      staging[r][c] = packets[kQuartersPerRecord * r + c / kPacketDataSize]
                             [kDataOffset + c % kPacketDataSize];
}

// Preset and global records 0..360 have titles at bytes 112..123. Song and setlist records
// 361..499 have them at bytes 48..59. The name records 500 and 501 are scanned whole.
void BlankBadTitleBytes(SettingsImage& staging) {
  blankBadBytes(staging, 0, kGlobalPresetRecord, 112, 123);
  blankBadBytes(staging, kFirstSongRecord, kPcCcTitleRecord - 1, 48, 59);
  blankBadBytes(staging, kPcCcTitleRecord, kIaTitleRecord, 0, kRecordSize - 1);
}

// startOk covers F0 and the three identifier bytes. fixedOk covers 00 07 7F and the F7. numberOk
// rebuilds n from bytes 7 and 8.
bool PacketFramingOk(std::span<const Byte> packet, int n) {
  if (packet.size() < std::size_t{kPacketSize}) return false;
  const auto header = DumpPacketHeader();
  // All three tests are made, as the device's own check does; any one rejects.
  const bool startOk = std::equal(header.begin(), header.begin() + 4, packet.begin());
  const bool fixedOk =
      std::equal(header.begin() + 4, header.end(), packet.begin() + 4) && packet[kEndOffset] == kSysExEnd;
  const bool numberOk = packet[7] * 128 + packet[8] == n;
  return startOk && fixedOk && numberOk;
}

int FirstBadPacket(const PacketGrid& packets) {
  for (int n = 0; n < kPacketCount; ++n)
    if (!PacketFramingOk(packets[n], n)) return n;
  return -1;
}

// A rejected stream still leaves packets and staging fully rewritten. Callers must read the
// result, not the buffers, to know whether to use them.
bool UnpackAndValidate(std::span<const Byte> stream, PacketGrid& packets, SettingsImage& staging) {
  if (!SplitStream(stream, packets)) return false;
  UnpackPackets(packets, staging);  // whole, before any check
  BlankBadTitleBytes(staging);
  return FirstBadPacket(packets) < 0;
}

// Only the used part is copied: 512 records of 128 bytes. The grid's extra last row and column are
// left alone.
void CopyImage(const SettingsImage& from, SettingsImage& to) {
  for (int r = 0; r < kRecordCount; ++r)
    std::copy_n(from[r].begin(), kRecordSize, to[r].begin());
}

bool ImagesDiffer(const SettingsImage& a, const SettingsImage& b) {
  for (int r = 0; r < kRecordCount; ++r)
    if (!std::equal(a[r].begin(), a[r].begin() + kRecordSize, b[r].begin())) return true;
  return false;
}

// OutBuffer holds 86017 bytes, so FlattenPackets's size check always passes here.
void MakeOutputFile(Module1& state) {
  PackImage(state.SysExBuffer, state.FileBuffer);
  FlattenPackets(state.FileBuffer, state.OutBuffer);
}

void CheckInput(Module1& state) {
  // Only the test buffers and ErrorCheck change. The image and the baseline stay as they were
  // whether or not the stream is accepted.
  const bool accepted = UnpackAndValidate(state.InBuffer, state.FileBufferTest, state.SysExBufferTest);
  state.ErrorCheck = accepted ? 0 : 1;
}

// The image and the baseline come from the same bytes, so a following SysExChange reports no
// change until the image is edited.
void ArrangeData(Module1& state) {
  CopyImage(state.SysExBufferTest, state.SysExBuffer);
  CopyImage(state.SysExBufferTest, state.SysExBufferOld);
}

void SysExChange(Module1& state) {
  state.ChangeCheck = ImagesDiffer(state.SysExBuffer, state.SysExBufferOld) ? 1 : 0;
}

}  // namespace zubrak
