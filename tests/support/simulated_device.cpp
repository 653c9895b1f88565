/*
 * SimulatedStream stands for one opened PortMidi stream and passes its opens, closes and writes to
 * its SimulatedDevice. The device keeps the list of open streams, checks the port rules and logs
 * each call. A written dump request makes the device schedule its answer events, with arrival
 * times drawn from its byte rate. Each Poll or Read on an input stream first pumps the due events
 * into the bounded queues of the input streams. Other full-size packets are stored in the device's
 * image, and update mode sends every write to firmwareRecords instead.
 */
#include "support/simulated_device.h"

#include <algorithm>
#include <deque>

#include "state/dump_packets.h"
#include "transfer/load_receiver.h"

namespace zubrak {

class SimulatedStream final : public MidiStream {
 public:
  explicit SimulatedStream(SimulatedDevice& device) : device_(device) {}
  // Closing here removes the stream from the device's open list, so the device keeps no pointer to
  // a destroyed stream.
  ~SimulatedStream() override { Close(); }

  int OpenOutput(int deviceId, int bufferSize, int latency) override {
    const int result = open(deviceId, false);
    device_.log("OpenOutput", {deviceId, bufferSize, latency}, result);
    return result;
  }

  int OpenInput(int deviceId, int bufferSize) override {
    const int result = open(deviceId, true);
    // The capacity is set only on a successful open; an override replaces the asked size, so an
    // override of 2 holds two events even when 1024 were asked for.
    if (result == kPmNoError) capacity_ = device_.queueSizeOverride.value_or(bufferSize);
    device_.log("OpenInput", {deviceId, bufferSize}, result);
    return result;
  }

  int SetFilter(std::int32_t mask) override {
    // Filters are not simulated: the mask is only logged, and only an open input stream accepts
    // it.
    const int result = open_ && input_ ? kPmNoError : kPmBadPtr;
    device_.log("SetFilter", {mask}, result);
    return result;
  }

  int WriteSysEx(std::int32_t timestamp, const MessageBlock& message) override {
    // Only an open output stream writes; the device's write result becomes this call's result.
    const int result = open_ && !input_ ? device_.write(message) : kPmBadPtr;
    device_.log("WriteSysEx", {timestamp}, result);
    return result;
  }

  int Poll() override {
    int result = kPmBadPtr;
    if (open_ && input_) {
      // Pumping first moves events whose arrival time has passed into the queue before it is
      // inspected.
      device_.pump();
      // After an overflow the queue can be empty, so Poll says 0 even though a Read would report
      // the loss.
      result = queue_.empty() ? 0 : 1;
    }
    device_.log("Poll", {}, result);
    return result;
  }

  int Read(MidiEvent& event) override {
    int result = kPmBadPtr;
    if (open_ && input_) {
      device_.pump();
      if (!queue_.empty()) {
        event.Message = queue_.front();
        event.Timestamp = 0;
        queue_.pop_front();
        result = 1;
      } else if (overflow_) {
        overflow_ = false;
        result = kPmBufferOverflow;
      } else {
        result = 0;
      }
    }
    device_.log("Read", {}, result);
    return result;
  }

  void Close() override {
    if (!open_) return;
    open_ = false;
    // The stream leaves the device's list before the call is logged, so a later Terminate no
    // longer counts it.
    device_.closed(this);
    device_.log("Close", {deviceId_}, 0);
  }

  bool IsOpen() const override { return open_; }

  // Input arriving from the device: lost when the queue is full, and from then
  // on until a read has reported the loss.
  void arrive(std::uint32_t message) {
    // Once overflowed, each arrival is lost even when the queue has room again. With capacity 2
    // and five arrivals before a read, two are queued, three are lost, and later ones are lost too
    // until a Read reports the overflow.
    if (overflow_ || static_cast<int>(queue_.size()) >= capacity_) {
      overflow_ = true;
      ++device_.lostEvents;
      return;
    }
    queue_.push_back(message);
  }

  bool isInput() const { return input_; }
  int deviceId() const { return deviceId_; }

 private:
  int open(int deviceId, bool input) {
    // A stream opens at most once; a second open returns kPmBadPtr without reaching the device.
    if (open_) return kPmBadPtr;
    const int result = device_.open(this, deviceId, input);
    if (result == kPmNoError) {
      open_ = true;
      input_ = input;
      deviceId_ = deviceId;
    }
    return result;
  }

  SimulatedDevice& device_;
  bool open_ = false;
  bool input_ = false;
  int deviceId_ = -1;
  int capacity_ = 0;
  bool overflow_ = false;
  std::deque<std::uint32_t> queue_;
};

SimulatedDevice::SimulatedDevice() {
  // Port 0 opens only for input and port 1 only for output, since each has a single direction.
  ports.push_back({MidiDeviceInfo{"ZUBRAK IN", true, false}, 0});
  ports.push_back({MidiDeviceInfo{"ZUBRAK OUT", false, true}, 0});
}

SimulatedDevice::~SimulatedDevice() = default;

int SimulatedDevice::CountDevices() {
  log("CountDevices", {}, static_cast<std::int64_t>(ports.size()));
  return static_cast<int>(ports.size());
}

std::optional<MidiDeviceInfo> SimulatedDevice::DeviceInfo(int deviceId) {
  const bool known = deviceId >= 0 && deviceId < static_cast<int>(ports.size());
  // The logged result is 1 only for a known id that has device information.
  log("DeviceInfo", {deviceId}, known && ports[deviceId].info ? 1 : 0);
  if (!known) return std::nullopt;
  return ports[deviceId].info;
}

std::unique_ptr<MidiStream> SimulatedDevice::NewStream() {
  return std::make_unique<SimulatedStream>(*this);
}

void SimulatedDevice::Terminate() { log("Terminate", {}, openStreams()); }

std::vector<std::string> SimulatedDevice::callNames() const {
  std::vector<std::string> names;
  for (const Call& call : calls) names.push_back(call.name);
  return names;
}

int SimulatedDevice::count(const std::string& name) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const Call& call) { return call.name == name; }));
}

int SimulatedDevice::openStreams() const { return static_cast<int>(open_.size()); }

void SimulatedDevice::log(std::string name, std::vector<std::int64_t> args, std::int64_t result) {
  calls.push_back({std::move(name), std::move(args), result});
}

int SimulatedDevice::open(SimulatedStream* stream, int deviceId, bool input) {
  if (deviceId < 0 || deviceId >= static_cast<int>(ports.size())) return kPmInvalidDeviceId;
  const Port& port = ports[deviceId];
  // A port without information, or without the direction asked for, is refused as an unknown id.
  if (!port.info || (input ? !port.info->HasInput : !port.info->HasOutput))
    return kPmInvalidDeviceId;
  // Unless allowSecondOpen is set, an id held by any open stream, in either direction, is refused.
  for (const SimulatedStream* other : open_)
    if (other->deviceId() == deviceId && !allowSecondOpen) return kPmInvalidDeviceId;
  // openCode is checked last, so a port failing with its own code is never added to open_.
  if (port.openCode != kPmNoError) return port.openCode;
  open_.push_back(stream);
  return kPmNoError;
}

void SimulatedDevice::closed(SimulatedStream* stream) {
  open_.erase(std::remove(open_.begin(), open_.end(), stream), open_.end());
}

int SimulatedDevice::write(const MessageBlock& block) {
  // Numbers count every write from 0, failed ones included; a failed block is still kept in blocks
  // but never reaches received.
  const int number = writes_++;
  blocks.push_back(block);
  if (number == failWriteNumber) return failWriteCode;
  const auto sent = SentPart(block);
  // SentPart gives the bytes that go out on the wire; an empty part is refused as bad data.
  if (sent.empty()) return kPmBadData;
  std::vector<Byte> message(sent.begin(), sent.end());
  received.push_back(message);
  receivedAt.push_back(timeNow());
  receive(message);
  return kPmNoError;
}

void SimulatedDevice::receive(const std::vector<Byte>& message) {
  // In update mode every message, a dump request included, is stored and nothing is answered.
  if (updateMode) {
    firmwareRecords.push_back(message);
    return;
  }
  const auto request = DumpRequest();
  // Only an exact match with DumpRequest() starts an answer; with stall set, the request is
  // swallowed.
  if (std::equal(message.begin(), message.end(), request.begin(), request.end())) {
    if (!stall) scheduleAnswer();
    return;
  }
  // Any other message is stored only if it is exactly one packet long; other sizes are ignored.
  if (message.size() != std::size_t{kPacketSize}) return;
  // Bytes 7 and 8 hold the packet number in two 7-bit halves: bytes 1 and 5 give packet 133.
  const int n = message[7] * 128 + message[8];
  if (!PacketFramingOk(message, n) || n >= kPacketCount) return;
  // Each image row holds the data of four packets: packet 133 fills row 33, starting at 1 ×
  // kPacketDataSize.
  std::copy_n(message.begin() + 9, kPacketDataSize,
              image[n / 4].begin() + kPacketDataSize * (n % 4));
}

std::vector<std::uint32_t> SimulatedDevice::EventsOf(const std::vector<Byte>& bytes) {
  std::vector<std::uint32_t> events;
  std::size_t i = 0;
  while (i < bytes.size()) {
    // A byte outside a System Exclusive message becomes an event of its own.
    if (bytes[i] != kSysExStart) {
      events.push_back(EventMessage(bytes[i++]));
      continue;
    }
    bool ended = false;
    while (!ended && i < bytes.size()) {
      std::uint32_t message = 0;
      // Bytes fill an event from its low byte up. The end byte closes the event where it falls,
      // leaving the higher bytes zero.
      for (int k = 0; k < 4 && !ended && i < bytes.size(); ++k) {
        message |= std::uint32_t{bytes[i]} << (8 * k);
        ended = bytes[i++] == kSysExEnd;
      }
      events.push_back(message);
    }
  }
  return events;
}

std::vector<std::uint32_t> SimulatedDevice::answerEvents() const {
  PacketGrid packets{};
  PackImage(image, packets);
  std::vector<Byte> stream(kDumpSize);
  FlattenPackets(packets, stream);
  // Edits beyond the stream's end are ignored; they change the answer only, never image.
  for (const auto& [offset, value] : answerByteEdits)
    if (offset < stream.size()) stream[offset] = value;

  std::vector<std::uint32_t> events;
  // The loop runs once past the last packet, so stray events keyed kPacketCount come after the
  // final packet.
  for (int n = 0; n <= kPacketCount; ++n) {
    if (auto stray = strayEventsBefore.find(n); stray != strayEventsBefore.end())
      events.insert(events.end(), stray->second.begin(), stray->second.end());
    if (n == kPacketCount) break;
    const auto first = stream.begin() + std::ptrdiff_t{kPacketSize} * n;
    const auto packet = EventsOf(std::vector<Byte>(first, first + kPacketSize));
    events.insert(events.end(), packet.begin(), packet.end());
  }
  const auto tail = EventsOf(answerTail);
  events.insert(events.end(), tail.begin(), tail.end());
  // The limit is applied after stray events and the tail were added, so it can cut any of them.
  if (answerEventLimit && events.size() > *answerEventLimit) events.resize(*answerEventLimit);
  return events;
}

void SimulatedDevice::scheduleAnswer() {
  const std::int64_t start = timeNow();
  double bytes = 0;
  for (std::uint32_t message : answerEvents()) {
    // An event counts its bytes up to and including the end byte, else 4: an event whose third
    // byte is the end byte counts 3.
    int size = 4;
    for (int k = 0; k < 4; ++k)
      if (((message >> (8 * k)) & 0xFF) == kSysExEnd) {
        size = k + 1;
        break;
      }
    bytes += size;
    // Delays accumulate: at 3125 bytes per second the first four-byte event arrives 1280 µs after
    // the request, and the second at 2560 µs.
    const auto delay =
        bytesPerSecond > 0 ? static_cast<std::int64_t>(bytes * 1e6 / bytesPerSecond) : 0;
    pending_.push_back({start + delay, message});
  }
}

void SimulatedDevice::pump() {
  const std::int64_t t = timeNow();
  // Events are delivered from the front only while due; the loop stops at the first one not yet
  // due.
  while (!pending_.empty() && pending_.front().arrival <= t) {
    const std::uint32_t message = pending_.front().message;
    pending_.pop_front();
    bool heard = false;
    // Every open input stream gets each event; when none is open, the event counts as lost.
    for (SimulatedStream* stream : open_)
      if (stream->isInput()) {
        stream->arrive(message);
        heard = true;
      }
    if (!heard) ++lostEvents;
  }
}

}  // namespace zubrak
