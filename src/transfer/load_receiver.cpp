/*
 * Builds the dump request from the shared packet header and reassembles the answer: drain feeds
 * events to take, which stores each event's bytes in order, while ReadingSysEx carries the
 * inside-a-message state from one event to the next.
 */
#include "transfer/load_receiver.h"

#include "state/dump_packets.h"

namespace zubrak {

std::array<Byte, 8> DumpRequest() {
  const auto header = DumpPacketHeader();
  return {header[0], header[1], header[2], header[3], header[4], header[5], 0x10, kSysExEnd};
}

void LoadReceiver::store(Byte b) {
  if (SysExCnt >= kLoadBufferSize) return;
  buffer_[static_cast<std::size_t>(SysExCnt)] = b;
  ++SysExCnt;
}

void LoadReceiver::take(const MidiEvent& event) {
  int first = 0;
  if (ReadingSysEx == 0) {
    if (event.RawData0() != kSysExStart) return;
    store(kSysExStart);
    ReadingSysEx = 1;
    first = 1;
  }
  for (int i = first; i < 4; ++i) {
    const Byte b = event.RawData(i);
    store(b);
    // An F7 in byte 1 ends the event there, so bytes 2 and 3 of that event are skipped.
    if (b == kSysExEnd) {
      ReadingSysEx = 0;
      return;
    }
  }
}

int LoadReceiver::drain(MidiStream& input) {
  MidiEvent event;
  for (int reads = 0; reads < kMaxEventsPerStep; ++reads) {
    const bool waiting = input.Poll() == 1;
    const int result = input.Read(event);
    if (result == 1) {
      take(event);
    } else if (result < 0) {
      return result;
    } else if (!waiting) {
      break;
    }
  }
  return 0;
}

}  // namespace zubrak
