// The windows that send a list of messages one per Timer2 tick from their own
// copy: DATA DUMP and UPDATE FIRMWARE.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "transfer/message_sender.h"
#include "transfer/windows/transfer_window.h"

namespace zubrak {

class SendingWindow : public TransferWindow {
  Q_OBJECT
 public:
  using TransferWindow::TransferWindow;

  // The command's output stream and its own copy of the messages; a second
  // command that opened its stream replaces both, the count sent stays.
  void handOver(std::unique_ptr<MidiStream> output, std::vector<Message> messages);
  int SendCnt() const { return sender_.SendCnt; }

 protected:
  // The send step: with messages left and no stop asked, `beforeSend` shows the
  // progress, the next message goes out and Timer2 starts again; otherwise the
  // ending step. A refused write ends the transfer and says so.
  void sendStep(Integer stop, const std::function<void()>& beforeSend);

  MessageSender sender_;
};

}  // namespace zubrak
