// MIDI devices for tests: a fixed device table, and a record of the calls that
// bring the MIDI layer up and down.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transfer/midi_ports.h"

namespace zubrak {

class FakeMidiPorts : public MidiPorts {
 public:
  FakeMidiPorts() = default;
  // One entry per device id; no value: PortMidi has no information on it.
  explicit FakeMidiPorts(std::vector<std::optional<MidiDeviceInfo>> devices) : devices(std::move(devices)) {}

  std::vector<std::optional<MidiDeviceInfo>> devices;
  int initializeCalls = 0;
  int terminateCalls = 0;
  // "Initialize", "CountDevices", "Terminate" in call order; other fakes and
  // hooks may append their own entries to see where they ran.
  std::vector<std::string> calls;

  int CountDevices() override {
    calls.push_back("CountDevices");
    return static_cast<int>(devices.size());
  }
  std::optional<MidiDeviceInfo> DeviceInfo(int deviceId) override {
    if (deviceId < 0 || deviceId >= static_cast<int>(devices.size())) return std::nullopt;
    return devices[static_cast<std::size_t>(deviceId)];
  }
  void Initialize() override {
    ++initializeCalls;
    calls.push_back("Initialize");
  }
  void Terminate() override {
    ++terminateCalls;
    calls.push_back("Terminate");
  }
};

// Device helpers for tables of cases.
inline MidiDeviceInfo inputDevice(std::string name) { return {std::move(name), true, false}; }
inline MidiDeviceInfo outputDevice(std::string name) { return {std::move(name), false, true}; }
inline MidiDeviceInfo bothDevice(std::string name) { return {std::move(name), true, true}; }

}  // namespace zubrak
