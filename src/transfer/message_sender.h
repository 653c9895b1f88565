// Sending a list of System Exclusive messages one per tick, as DATA DUMP and the
// firmware update do. The sender holds its own copy of the messages, taken when
// the command started, so later changes to the image or the firmware buffers
// don't reach what is still to be sent.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "transfer/midi_stream.h"

namespace zubrak {

using Message = std::vector<std::uint8_t>;

class MessageSender {
 public:
  // Replaces the messages; the count of those sent stays.
  void setMessages(std::vector<Message> messages) { messages_ = std::move(messages); }
  const std::vector<Message>& messages() const { return messages_; }
  int count() const { return static_cast<int>(messages_.size()); }

  // Index of the next message to send.
  int SendCnt = 0;
  bool allSent() const { return SendCnt >= count(); }

  // Writes message SendCnt in a new message block with timestamp 0 and moves on
  // to the next. Returns the write's result (negative: PortMidi refused it).
  int sendNext(MidiStream& output);

 private:
  std::vector<Message> messages_;
};

// "N %": the percent label of every transfer window.
QString PercentText(int percent);

}  // namespace zubrak
