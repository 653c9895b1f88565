/*
 * Holds the send step of the sending windows: each tick stops Timer2, sends one message and
 * restarts Timer2 only after a successful write, so running out, a stop request, a missing stream
 * or a refused write ends the transfer instead.
 */
#include "transfer/windows/sending_window.h"

#include <QTimer>

namespace zubrak {

void SendingWindow::handOver(std::unique_ptr<MidiStream> output, std::vector<Message> messages) {
  output_ = std::move(output);
  sender_.setMessages(std::move(messages));
}

void SendingWindow::sendStep(Integer stop, const std::function<void()>& beforeSend) {
  Timer2()->stop();
  if (sender_.allSent() || stop != 0 || !output_) {
    endTransfer();
    return;
  }
  beforeSend();
  const int result = sender_.sendNext(*output_);
  if (result < 0) {
    endTransfer(writeFailure(result));
    return;
  }
  Timer2()->start();
}

}  // namespace zubrak
