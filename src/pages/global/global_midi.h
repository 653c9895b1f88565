// The GLOBAL MIDI group: the global CC entries of L1..L5, F1, F2, C1..C3 and MT
// (record 510, four bytes each), MIDI IN CH (byte 126) and MIDI OUT/THRU (byte 127).
#pragma once

namespace zubrak {

class EditCombo;
class Window1;

inline constexpr int kGlobalCcEntries = 11;  // entries 0..10; 10 is MT
inline constexpr int kGlobalCcFields = 4;    // 0 channel, 1 number, 2 value on, 3 value off
inline constexpr int kMidiInChByte = 126;
inline constexpr int kMidiOutThruByte = 127;

// The combo box of entry `entry`, field `field` from the control lists (nullptr
// when out of range or not listed).
EditCombo* globalCcCombo(Window1& window, int entry, int field);

// Stores entry `entry`: field `field` from its combo box, the other three from the
// page cache; the OFF fields become flag bits 4..6 of the channel byte and a zero
// data byte.
void GlobalCcChanged(Window1& window, int entry, int field);

// Store the selected item of MIDI IN CH / MIDI OUT/THRU.
void MidiInChChanged(Window1& window);
void MidiOutThruChanged(Window1& window);

// Shows record 510. A stored value with no item leaves its combo box as it was
// and is kept in the cache, so later stores write it back unchanged.
void DisplayGlobalComboBox(Window1& window);

}  // namespace zubrak
