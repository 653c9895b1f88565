// MIDI streams and events as the transfers use them: one operation is one
// PortMidi call. The real stream calls PortMidi; tests open simulated streams
// through the same interface (MidiPorts::NewStream).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace zubrak {

// PortMidi's result codes that the transfers and the simulation rely on.
inline constexpr int kPmNoError = 0;
inline constexpr int kPmGotData = 1;
inline constexpr int kPmHostError = -10000;
inline constexpr int kPmInvalidDeviceId = -9999;
inline constexpr int kPmBufferOverflow = -9996;
inline constexpr int kPmBadPtr = -9995;
inline constexpr int kPmBadData = -9994;

// The arguments every transfer opens its streams with.
inline constexpr int kOutputBufferSize = 10000;
inline constexpr int kOutputLatency = 0;
// DATA LOAD's input queue, in events of up to four bytes: some five seconds of
// input at MIDI cable speed, so a stall of the user-interface thread loses nothing.
inline constexpr int kInputBufferSize = 4096;
// Every filter bit but PortMidi's sysex bit: only System Exclusive data passes.
inline constexpr std::int32_t kSysExOnlyFilter = 0x7FFFFFFE;

inline constexpr std::uint8_t kSysExStart = 0xF0;
inline constexpr std::uint8_t kSysExEnd = 0xF7;

// Every System Exclusive message goes out in a new zero-filled block of 200
// bytes; the stream sends it from its F0 up to and including the first F7.
inline constexpr int kMessageBlockSize = 200;
using MessageBlock = std::array<std::uint8_t, kMessageBlockSize>;

// A zero-filled block holding `message` from index 0 (at most 200 bytes of it).
MessageBlock MakeMessageBlock(std::span<const std::uint8_t> message);
// The bytes PortMidi sends of `block`: up to and including its first F7; empty
// when the block holds no F7.
std::span<const std::uint8_t> SentPart(const MessageBlock& block);

// One PortMidi event. System Exclusive input comes four bytes to an event, the
// first byte in stream order in the lowest eight bits of the message.
struct MidiEvent {
  std::uint32_t Message = 0;
  std::int32_t Timestamp = 0;

  std::uint8_t RawData0() const { return static_cast<std::uint8_t>(Message); }
  std::uint8_t RawData1() const { return static_cast<std::uint8_t>(Message >> 8); }
  std::uint8_t RawData2() const { return static_cast<std::uint8_t>(Message >> 16); }
  std::uint8_t RawData3() const { return static_cast<std::uint8_t>(Message >> 24); }
  std::uint8_t RawData(int i) const { return static_cast<std::uint8_t>(Message >> (8 * i)); }
};

// Packs four bytes into an event message, b0 first in stream order.
constexpr std::uint32_t EventMessage(std::uint8_t b0, std::uint8_t b1 = 0, std::uint8_t b2 = 0,
                                     std::uint8_t b3 = 0) {
  return std::uint32_t{b0} | std::uint32_t{b1} << 8 | std::uint32_t{b2} << 16 |
         std::uint32_t{b3} << 24;
}

// A stream is created unopened; one open call makes it an input or an output
// stream. Its owner holds it by unique_ptr: a stream still open when it is
// dropped is closed then.
class MidiStream {
 public:
  virtual ~MidiStream() = default;
  MidiStream() = default;
  MidiStream(const MidiStream&) = delete;
  MidiStream& operator=(const MidiStream&) = delete;

  // 0 when the stream is open, else PortMidi's (negative) error code.
  virtual int OpenOutput(int deviceId, int bufferSize, int latency) = 0;
  virtual int OpenInput(int deviceId, int bufferSize) = 0;
  virtual int SetFilter(std::int32_t mask) = 0;
  virtual int WriteSysEx(std::int32_t timestamp, const MessageBlock& message) = 0;
  // 1: input waits, 0: none, negative: error.
  virtual int Poll() = 0;
  // 1: one event read into `event`, 0: none, negative: error (pmBufferOverflow
  // when input was lost since the last read).
  virtual int Read(MidiEvent& event) = 0;
  // Closes an open stream; does nothing on an unopened or closed one.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

// A new unopened stream on PortMidi.
std::unique_ptr<MidiStream> NewPortMidiStream();

}  // namespace zubrak
