// DATA LOAD (Window3): a second after it opens it sends the dump request, then
// drains the input every 20 ms into a buffer of its own; once the whole answer
// is in, it validates it and commits it or says "Invalid Data !!!", and closes.
#pragma once

#include <memory>

#include "state/module1.h"
#include "transfer/load_receiver.h"
#include "transfer/midi_stream.h"
#include "transfer/windows/transfer_window.h"

namespace zubrak {

class Window3 : public TransferWindow {
  Q_OBJECT
 public:
  explicit Window3(Window1& main);

  void Event_Open();
  void Timer1_Action();
  void Timer2_Action();
  void PushButton2_Action();  // CANCEL
  // Sends the dump request and starts receiving.
  void Run1();
  // The receive step.
  void Run2();

  // The command's streams; a second command that opened its own replaces them.
  void handOver(std::unique_ptr<MidiStream> input, std::unique_ptr<MidiStream> output);

  Integer Window3Stop = 0;
  const LoadReceiver& receiver() const { return receiver_; }
  MidiStream* MIDIInput() const { return input_.get(); }

 protected:
  void closeStreams() override;

 private:
  // Validates the answer and commits it, or says why not.
  void complete();

  std::unique_ptr<MidiStream> input_;
  LoadReceiver receiver_;
};

}  // namespace zubrak
