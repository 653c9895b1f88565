#include "pages/global/global_midi.h"

#include <array>

#include "mainwindow/combo_box.h"
#include "mainwindow/window1.h"

namespace zubrak {

namespace {

constexpr Integer kOffItem = 128;  // index of "OFF" in the number and value lists

// Flag bit of field 1..3 in the channel byte: 4 number, 5 value on, 6 value off.
constexpr Integer offBit(int field) { return 3 + field; }

EditCombo* namedCombo(Window1& window, const char* name) {
  return window.control<EditCombo>(QString::fromLatin1(name));
}

}  // namespace

EditCombo* globalCcCombo(Window1& window, int entry, int field) {
  if (entry < 0 || entry >= kGlobalCcEntries) return nullptr;
  auto& lists = window.lists;
  switch (field) {
    case 0: return lists.SelectGCcCh_CmbBox[entry];
    case 1: return lists.SelectGCcNum_CmbBox[entry];
    case 2: return lists.SelectGCcVOn_CmbBox[entry];
    case 3: return lists.SelectGCcVOff_CmbBox[entry];
    default: return nullptr;
  }
}

void GlobalCcChanged(Window1& window, int entry, int field) {
  EditCombo* combo = globalCcCombo(window, entry, field);
  // A combo without a selection has nothing to store.
  if (combo == nullptr || combo->currentIndex() < 0) return;
  Module1& s = window.state();

  std::array<Integer, kGlobalCcFields> value{};
  for (int f = 0; f < kGlobalCcFields; ++f)
    value[f] = f == field ? Integer{combo->currentIndex()} : s.GlobalCc[entry][f];
  for (int f = 0; f < kGlobalCcFields; ++f) s.GlobalCc[entry][f] = value[f];

  // Each OFF field sets its flag in the channel byte and stores 0; any other
  // field clears its flag. Extra bits of a loaded channel value are kept.
  std::array<Byte, kGlobalCcFields> bytes{};
  s.BitResult = value[0];
  for (int f = 1; f < kGlobalCcFields; ++f) {
    if (value[f] >= kOffItem) {
      s.BitSet(s.BitResult, offBit(f));
      bytes[f] = 0;
    } else {
      s.BitClear(s.BitResult, offBit(f));
      bytes[f] = static_cast<Byte>(value[f]);
    }
  }
  bytes[0] = static_cast<Byte>(s.BitResult & 255);

  auto& record = s.SysExBuffer[kGlobalMidiRecord];
  for (int f = 0; f < kGlobalCcFields; ++f) record[4 * entry + f] = bytes[f];
}

void MidiInChChanged(Window1& window) {
  EditCombo* combo = namedCombo(window, "MidiInCh_CmbBox");
  if (combo == nullptr || combo->currentIndex() < 0) return;
  Module1& s = window.state();
  s.MidiInCh = combo->currentIndex();
  s.SysExBuffer[kGlobalMidiRecord][kMidiInChByte] = static_cast<Byte>(s.MidiInCh);
}

void MidiOutThruChanged(Window1& window) {
  EditCombo* combo = namedCombo(window, "MidiOutThru_CmbBox");
  if (combo == nullptr || combo->currentIndex() < 0) return;
  Module1& s = window.state();
  s.MidiOutThru = combo->currentIndex();
  s.SysExBuffer[kGlobalMidiRecord][kMidiOutThruByte] = static_cast<Byte>(s.MidiOutThru);
}

void DisplayGlobalComboBox(Window1& window) {
  Module1& s = window.state();
  const auto& record = s.SysExBuffer[kGlobalMidiRecord];

  // The whole cache first: the stores run below rewrite an entry from it.
  for (int e = 0; e < kGlobalCcEntries; ++e)
    for (int f = 0; f < kGlobalCcFields; ++f) s.GlobalCc[e][f] = record[4 * e + f];

  for (int e = 0; e < kGlobalCcEntries; ++e) {
    auto& cc = s.GlobalCc[e];
    // A set flag turns its field into the OFF item, unless the field's byte is
    // already 128 or more (then the flag stays in the channel value).
    for (int f = 1; f < kGlobalCcFields; ++f) {
      s.BitTest(cc[0], offBit(f));
      if (s.BitTestReturn == 1 && cc[f] < kOffItem) {
        cc[0] -= Integer{1} << offBit(f);
        cc[f] += kOffItem;
      }
    }
    for (int f = 0; f < kGlobalCcFields; ++f) {
      EditCombo* combo = globalCcCombo(window, e, f);
      if (combo != nullptr && showItemOrKeep(combo, cc[f])) GlobalCcChanged(window, e, f);
    }
  }

  s.MidiInCh = record[kMidiInChByte];
  s.MidiOutThru = record[kMidiOutThruByte];
  if (EditCombo* in = namedCombo(window, "MidiInCh_CmbBox"); in && showItemOrKeep(in, s.MidiInCh))
    MidiInChChanged(window);
  if (EditCombo* out = namedCombo(window, "MidiOutThru_CmbBox");
      out && showItemOrKeep(out, s.MidiOutThru))
    MidiOutThruChanged(window);
}

}  // namespace zubrak
