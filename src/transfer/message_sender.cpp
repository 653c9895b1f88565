/*
 * Sends the next stored message as a zero-padded block and formats the percent label.
 */
#include "transfer/message_sender.h"

namespace zubrak {

int MessageSender::sendNext(MidiStream& output) {
  if (allSent()) return kPmNoError;
  const MessageBlock block = MakeMessageBlock(messages_[SendCnt]);
  const int result = output.WriteSysEx(0, block);
  // Counted even when the write fails.
  ++SendCnt;
  return result;
}

QString PercentText(int percent) { return QString::number(percent) + " %"; }

}  // namespace zubrak
