// A simulated ZUBRAK behind a MIDI interface, for tests and benchmarks. It lists
// configurable ports, opens streams with configurable results, logs every call,
// stores the dump packets it receives in its own settings image, answers a dump
// request with its image (2048 packets cut into four-byte events the way PortMidi
// delivers them, at a set byte rate on its clock), stores firmware records in
// update mode, and can be told to fail a write, to stall, or to send stray data.
//
// Input is modelled on PortMidi's queue: it holds as many events as the stream
// was opened for; events beyond are lost, poll then says nothing waits, and only
// a read on the empty queue reports the overflow, after which input flows again.
//
// The device must outlive the streams it opened.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/module1.h"
#include "transfer/midi_ports.h"

namespace zubrak {

class SimulatedStream;

class SimulatedDevice : public MidiPorts {
 public:
  struct Port {
    std::optional<MidiDeviceInfo> info;  // none: PortMidi has no information
    int openCode = 0;                    // what opening it returns when not open yet
  };

  struct Call {
    std::string name;                  // "OpenOutput", "WriteSysEx", "Poll", ...
    std::vector<std::int64_t> args;    // device id and buffer sizes, mask, timestamp
    std::int64_t result = 0;
  };

  // Input port 0 "ZUBRAK IN" and output port 1 "ZUBRAK OUT".
  SimulatedDevice();
  ~SimulatedDevice() override;

  // MidiPorts
  int CountDevices() override;
  std::optional<MidiDeviceInfo> DeviceInfo(int deviceId) override;
  std::unique_ptr<MidiStream> NewStream() override;
  // Logged with the number of streams still open as its result.
  void Terminate() override;

  std::vector<Port> ports;

  // Clock in microseconds: the manual `now` unless `clock` is set.
  std::int64_t now = 0;
  std::function<std::int64_t()> clock;
  void advanceMs(double ms) { now += static_cast<std::int64_t>(ms * 1000); }
  std::int64_t timeNow() const { return clock ? clock() : now; }
  // Bytes per second on the wire toward the editor (MIDI cable: 3125); 0 or less:
  // the whole answer arrives at once.
  double bytesPerSecond = 3125;

  // The device's own state.
  SettingsImage image{};
  bool updateMode = false;
  std::vector<std::vector<Byte>> firmwareRecords;  // received in update mode

  // Everything written: the whole blocks, and the part that went out on the wire.
  std::vector<MessageBlock> blocks;
  std::vector<std::vector<Byte>> received;
  std::vector<std::int64_t> receivedAt;  // the clock's time of each message received
  std::vector<Call> calls;
  std::vector<std::string> callNames() const;
  int count(const std::string& name) const;

  // Faults.
  int failWriteNumber = -1;  // the write with this number (0 first) returns failWriteCode
  int failWriteCode = kPmHostError;
  bool stall = false;                   // a dump request gets no answer
  std::optional<std::size_t> answerEventLimit;  // the answer stops after this many events
  std::map<std::size_t, Byte> answerByteEdits;  // offset in the answer stream -> byte
  std::vector<Byte> answerTail;                 // bytes sent after the answer
  // Events sent before the answer's packet n (n = 2048: after the last packet).
  std::map<int, std::vector<std::uint32_t>> strayEventsBefore;
  std::optional<int> queueSizeOverride;  // an input queue of another size than asked
  bool allowSecondOpen = false;  // unlike PortMidi, an open device opens again

  // Observation.
  int openStreams() const;
  std::size_t lostEvents = 0;
  std::size_t pendingEvents() const { return pending_.size(); }
  // The answer to a dump request as it would go out, event by event.
  std::vector<std::uint32_t> answerEvents() const;
  // The events of `bytes` as PortMidi delivers System Exclusive input: each
  // message starts a new event, four bytes to an event, zeros after its F7;
  // a byte outside a message is an event of its own.
  static std::vector<std::uint32_t> EventsOf(const std::vector<Byte>& bytes);

 private:
  friend class SimulatedStream;
  struct Timed {
    std::int64_t arrival;
    std::uint32_t message;
  };

  void log(std::string name, std::vector<std::int64_t> args, std::int64_t result);
  int open(SimulatedStream* stream, int deviceId, bool input);
  void closed(SimulatedStream* stream);
  int write(const MessageBlock& block);
  void receive(const std::vector<Byte>& message);
  void scheduleAnswer();
  void pump();

  std::vector<SimulatedStream*> open_;
  std::deque<Timed> pending_;
  int writes_ = 0;
};

}  // namespace zubrak
