// The MIDI device layer the editor sees: device listing (and, with the transfer
// commands, stream opening). The real implementation calls PortMidi; tests use a
// simulated device behind the same interface.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "transfer/midi_stream.h"

namespace zubrak {

struct MidiDeviceInfo {
  std::string Name;
  bool HasInput = false;
  bool HasOutput = false;
};

class MidiPorts {
 public:
  virtual ~MidiPorts() = default;
  virtual int CountDevices() = 0;
  // No value when the device has no information.
  virtual std::optional<MidiDeviceInfo> DeviceInfo(int deviceId) = 0;
  // A new unopened stream on these devices; PortMidi's unless a simulation
  // supplies its own.
  virtual std::unique_ptr<MidiStream> NewStream();
  // Brings the MIDI layer up before the first listing, and down as the program
  // quits, after every stream has closed. Each runs once however often called.
  virtual void Initialize() {}
  virtual void Terminate() {}
};

}  // namespace zubrak
