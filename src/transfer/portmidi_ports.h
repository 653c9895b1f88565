// The device listing through PortMidi.
#pragma once

#include "transfer/midi_ports.h"

namespace zubrak {

class PortMidiPorts : public MidiPorts {
 public:
  ~PortMidiPorts() override;
  int CountDevices() override;
  std::optional<MidiDeviceInfo> DeviceInfo(int deviceId) override;
  // Pm_Initialize, once; the sound system's own error lines are silenced first.
  void Initialize() override;
  // Pm_Terminate, once, and only after Initialize.
  void Terminate() override;

 private:
  bool initialized_ = false;
  bool terminated_ = false;
};

}  // namespace zubrak
