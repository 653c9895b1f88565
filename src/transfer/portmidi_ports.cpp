#include "transfer/portmidi_ports.h"

#include <portmidi.h>

#ifdef ZUBRAK_HAVE_ASOUND
#include <alsa/asoundlib.h>
#endif

namespace zubrak {
namespace {

#ifdef ZUBRAK_HAVE_ASOUND
// On a machine without a sound card ALSA prints an error line while PortMidi
// looks for devices; the listing simply comes out empty, so the line is dropped.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

PortMidiPorts::~PortMidiPorts() { Terminate(); }

void PortMidiPorts::Initialize() {
  if (initialized_) return;
  initialized_ = true;
#ifdef ZUBRAK_HAVE_ASOUND
  snd_lib_error_set_handler(dropAlsaError);
#endif
  Pm_Initialize();
}

void PortMidiPorts::Terminate() {
  if (!initialized_ || terminated_) return;
  terminated_ = true;
  Pm_Terminate();
}

int PortMidiPorts::CountDevices() { return initialized_ && !terminated_ ? Pm_CountDevices() : 0; }

std::optional<MidiDeviceInfo> PortMidiPorts::DeviceInfo(int deviceId) {
  if (!initialized_ || terminated_) return std::nullopt;
  const PmDeviceInfo* info = Pm_GetDeviceInfo(deviceId);
  if (!info) return std::nullopt;
  return MidiDeviceInfo{info->name ? info->name : "", info->input != 0, info->output != 0};
}

}  // namespace zubrak
