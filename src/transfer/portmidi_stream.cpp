// The real MIDI stream: each operation is one PortMidi call.
#include <portmidi.h>

#include "transfer/midi_stream.h"

namespace zubrak {

// The constants the rest of the code compares against must equal PortMidi's own codes; any
// mismatch stops the build.
static_assert(kPmHostError == pmHostError && kPmInvalidDeviceId == pmInvalidDeviceId &&
              kPmBufferOverflow == pmBufferOverflow && kPmBadPtr == pmBadPtr &&
              kPmBadData == pmBadData);
// Checked against PortMidi's sysex bit, so a filter constant that disagrees stops the build.
static_assert(kSysExOnlyFilter == (0x7FFFFFFF & ~PM_FILT_SYSEX));

namespace {

class RealMidiStream final : public MidiStream {
 public:
  ~RealMidiStream() override { Close(); }

  int OpenOutput(int deviceId, int bufferSize, int latency) override {
    // A second open on an open stream is refused with kPmBadPtr and leaves the first untouched.
    if (stream_) return kPmBadPtr;
    return openResult(
        Pm_OpenOutput(&stream_, deviceId, nullptr, bufferSize, nullptr, nullptr, latency));
  }

  int OpenInput(int deviceId, int bufferSize) override {
    if (stream_) return kPmBadPtr;
    return openResult(Pm_OpenInput(&stream_, deviceId, nullptr, bufferSize, nullptr, nullptr));
  }

  int SetFilter(std::int32_t mask) override {
    if (!stream_) return kPmBadPtr;
    return Pm_SetFilter(stream_, mask);
  }

  int WriteSysEx(std::int32_t timestamp, const MessageBlock& message) override {
    if (!stream_) return kPmBadPtr;
    // PortMidi reads up to the first F7 and would run past a block without one.
    if (SentPart(message).empty()) return kPmBadData;
    // Pm_WriteSysEx takes a non-const pointer, so a local copy is passed rather than casting away
    // const.
    MessageBlock copy = message;
    return Pm_WriteSysEx(stream_, timestamp, copy.data());
  }

  int Poll() override {
    if (!stream_) return kPmBadPtr;
    return Pm_Poll(stream_);
  }

  int Read(MidiEvent& event) override {
    if (!stream_) return kPmBadPtr;
    PmEvent pm{};
    // One event per call; `event` changes only when one was read, so on 0 or an error the caller's
    // previous event stays.
    const int result = Pm_Read(stream_, &pm, 1);
    if (result == 1) {
      event.Message = static_cast<std::uint32_t>(pm.message);
      event.Timestamp = pm.timestamp;
    }
    return result;
  }

  void Close() override {
    if (!stream_) return;
    // Nulling the handle makes a later Close, including the destructor's, do nothing.
    Pm_Close(stream_);
    stream_ = nullptr;
  }

  bool IsOpen() const override { return stream_ != nullptr; }

 private:
  int openResult(PmError result) {
    if (result != pmNoError) stream_ = nullptr;  // PortMidi leaves it undefined on failure
    return result;
  }

  PortMidiStream* stream_ = nullptr;
};

}  // namespace

// Each call makes a fresh unopened stream that the caller owns.
std::unique_ptr<MidiStream> NewPortMidiStream() { return std::make_unique<RealMidiStream>(); }

}  // namespace zubrak
