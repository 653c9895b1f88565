/*
 * Copies each fixed-size packet of the packed image into a message of its own and clears bit 7 of
 * bytes 9 through 40 in the copy.
 */
#include "transfer/dump_messages.h"

namespace zubrak {

namespace {
constexpr int kFirstDataByte = 9;
constexpr int kLastDataByte = 40;
}  // namespace

std::vector<Message> DumpMessages(std::span<const Byte> stream) {
  std::vector<Message> messages;
  // A short stream gives an empty list, never a partial one.
  if (stream.size() < std::size_t{kDumpSize}) return messages;
  messages.reserve(kPacketCount);
  for (int n = 0; n < kPacketCount; ++n) {
    const auto packet = stream.subspan(std::size_t{kPacketSize} * n, kPacketSize);
    Message message(packet.begin(), packet.end());
    for (int i = kFirstDataByte; i <= kLastDataByte; ++i) message[i] &= 0x7F;
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace zubrak
