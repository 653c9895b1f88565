// DATA LOAD's receiving side: the dump request, and the reassembly of the
// device's answer from four-byte input events into a buffer of the load's own.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "state/module1.h"
#include "transfer/midi_stream.h"

namespace zubrak {

inline constexpr int kLoadBarMaximum = 505;
inline constexpr int kLoadStartMs = 1000;  // Timer1: the request after a second
inline constexpr int kLoadTickMs = 20;     // Timer2: one receive step per tick
// InBuffer's size (indices 0..88000): the answer and room for 1985 more bytes.
inline constexpr int kLoadBufferSize = 88001;
// Events one receive step reads at most: a whole answer (2048 packets of 11
// events) and more, but a flood can't hold the window in one step.
inline constexpr int kMaxEventsPerStep = 32768;

// F0, the manufacturer identifier, 00, 07, 10, F7: asks the device for its image.
std::array<Byte, 8> DumpRequest();

class LoadReceiver {
 public:
  LoadReceiver() : buffer_(kLoadBufferSize, 0) {}

  // Before the request goes out: nothing received, outside a message.
  void reset() {
    SysExCnt = 0;
    ReadingSysEx = 0;
  }

  // Bytes stored so far, which is also where the next one goes.
  Integer SysExCnt = 0;
  // 1 while inside a System Exclusive message (its F0 stored, its F7 not yet).
  Integer ReadingSysEx = 0;

  // Applies the reassembly rule to one event: the bytes of a System Exclusive
  // message from its F0 to its F7 are stored, anything outside is skipped. A
  // byte that would go past the end of the buffer is dropped.
  void take(const MidiEvent& event);

  // Drains the input, at most kMaxEventsPerStep events. PortMidi reports lost
  // input only from a read on an empty queue, so when poll finds nothing one
  // read is still made. Returns 0, or the negative result of a failed read
  // (input was lost; the answer can't complete).
  int drain(MidiStream& input);

  bool complete() const { return SysExCnt >= kDumpSize; }
  int barValue() const { return static_cast<int>(SysExCnt / 152); }
  int percent() const { return static_cast<int>(std::min<Integer>(SysExCnt / 787, 100)); }

  const std::vector<Byte>& buffer() const { return buffer_; }

 private:
  void store(Byte b);

  std::vector<Byte> buffer_;
};

}  // namespace zubrak
