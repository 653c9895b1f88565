/*
 * Gives the default stream factory: a PortMidi stream unless overridden.
 */
#include "transfer/midi_ports.h"

namespace zubrak {

std::unique_ptr<MidiStream> MidiPorts::NewStream() { return NewPortMidiStream(); }

}  // namespace zubrak
