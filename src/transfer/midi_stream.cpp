/*
 * Builds the fixed-size blocks that carry System Exclusive messages and finds the part of a block
 * that goes out.
 */
#include "transfer/midi_stream.h"

#include <algorithm>

namespace zubrak {

MessageBlock MakeMessageBlock(std::span<const std::uint8_t> message) {
  MessageBlock block{};
  // A message over 200 bytes keeps only its first 200; a shorter one is followed by zeros.
  std::copy_n(message.begin(), std::min<std::size_t>(message.size(), block.size()),
              block.begin());
  return block;
}

std::span<const std::uint8_t> SentPart(const MessageBlock& block) {
  const auto end = std::find(block.begin(), block.end(), kSysExEnd);
  if (end == block.end()) return {};
  return {block.data(), static_cast<std::size_t>(end - block.begin()) + 1};
}

}  // namespace zubrak
