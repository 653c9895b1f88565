// The four PC and four CC rows: message slots 0..3 of the selected preset.
// Slot g lies at bytes 32 + 8g .. 39 + 8g: PC channel, program, bank MSB, bank
// LSB, CC channel, controller, value, then the OFF flags byte (bit 0 program,
// bit 1 MSB, bit 2 LSB, bit 3 controller; bits 4..7 are never touched). An OFF
// field is stored as data byte 0 with its flag set; its item index is 128.
#include <array>

#include "mainwindow/combo_box.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_routines.h"

namespace zubrak {

namespace {

constexpr int kSlotCount = 8;  // message slots of a record; the page shows 0..3
constexpr int kFirstSlotByte = 32;
constexpr int kSlotSize = 8;
constexpr int kFlagsOffset = 7;  // OFF flags byte within a slot
constexpr int kCcOffset = 4;     // control-change half within a slot
constexpr Integer kOffItem = 128;
constexpr int kCcNumberOffBit = 3;

std::array<EditCombo*, 4> pcCombos(const ControlLists& lists, std::size_t slot) {
  return {lists.SelectPcCh_CmbBox[slot], lists.SelectPcNum_CmbBox[slot],
          lists.SelectPcMsb_CmbBox[slot], lists.SelectPcLsb_CmbBox[slot]};
}

std::array<EditCombo*, 3> ccCombos(const ControlLists& lists, std::size_t slot) {
  return {lists.SelectCcCh_CmbBox[slot], lists.SelectCcNum_CmbBox[slot],
          lists.SelectCcVal_CmbBox[slot]};
}

// A field that can be OFF: its flag shows OFF whatever the data byte holds; a
// data byte above 127 with a clear flag shows as that byte - 128.
Integer decodeOffField(Module1& state, Byte data, Byte flags, int bit) {
  state.BitTest(flags, bit);
  if (state.BitTestReturn == 1) return kOffItem;
  return data > 127 ? data - 128 : data;
}

// Stores item `value` of a field that can be OFF into `data` and flag `bit` of `flags`.
void encodeOffField(Module1& state, Integer value, Byte& data, Byte& flags, int bit) {
  if (value >= kOffItem) {
    data = 0;
    state.BitSet(flags, bit);
  } else {
    data = static_cast<Byte>(value);
    state.BitClear(flags, bit);
  }
  flags = static_cast<Byte>(state.BitResult);
}

}  // namespace

void showAndStoreBack(EditCombo* combo, Integer index) {
  if (combo != nullptr && showItemOrBlank(combo, index)) combo->runChangeRoutine();
}

void PresetRoutines::DisplayPresetComboBox() {
  const int preset = selectedPreset();
  if (preset < 0) return;
  Module1& state = window_.state();
  const auto& record = state.SysExBuffer[static_cast<std::size_t>(preset)];

  // Both caches are complete for all eight slots before any combo is set, so the
  // store-back after each combo takes the other fields of the preset shown.
  for (std::size_t g = 0; g < kSlotCount; ++g) {
    const std::size_t b = kFirstSlotByte + kSlotSize * g;
    auto& pc = state.PresetPc[g];
    pc[0] = record[b];
    for (int k = 1; k <= 3; ++k)
      pc[static_cast<std::size_t>(k)] = decodeOffField(
          state, record[b + static_cast<std::size_t>(k)], record[b + kFlagsOffset], k - 1);
  }
  for (std::size_t s = 0; s < 4; ++s) {
    const auto combos = pcCombos(window_.lists, s);
    for (std::size_t k = 0; k < combos.size(); ++k)
      showAndStoreBack(combos[k], state.PresetPc[s][k]);
  }

  for (std::size_t g = 0; g < kSlotCount; ++g) {
    const std::size_t b = kFirstSlotByte + kSlotSize * g + kCcOffset;
    auto& cc = state.PresetCc[g];
    cc[0] = record[b];
    cc[1] = decodeOffField(state, record[b + 1], record[b + 3], kCcNumberOffBit);
    cc[2] = record[b + 2];
  }
  for (std::size_t s = 0; s < 4; ++s) {
    const auto combos = ccCombos(window_.lists, s);
    for (std::size_t k = 0; k < combos.size(); ++k)
      showAndStoreBack(combos[k], state.PresetCc[s][k]);
  }

  displayPresetTempo(preset);
}

void PresetRoutines::PcChanged(int slot, int field) {
  const int preset = selectedPreset();
  if (preset < 0 || slot < 0 || slot > 3) return;
  const auto s = static_cast<std::size_t>(slot);
  const std::size_t k =
      field == 0 || field == 1 || field == 2 ? static_cast<std::size_t>(field) : 3;
  const EditCombo* combo = pcCombos(window_.lists, s)[k];
  if (combo == nullptr || combo->currentIndex() < 0) return;

  Module1& state = window_.state();
  auto& pc = state.PresetPc[s];
  pc[k] = combo->currentIndex();
  auto& record = state.SysExBuffer[static_cast<std::size_t>(preset)];
  const std::size_t b = kFirstSlotByte + kSlotSize * s;
  // A channel without an item keeps its stored byte: the cache holds it as read.
  record[b] = static_cast<Byte>(pc[0]);
  for (std::size_t i = 1; i <= 3; ++i)
    encodeOffField(state, pc[i], record[b + i], record[b + kFlagsOffset], static_cast<int>(i) - 1);
}

void PresetRoutines::CcChanged(int slot, int field) {
  const int preset = selectedPreset();
  if (preset < 0 || slot < 0 || slot > 3) return;
  const auto s = static_cast<std::size_t>(slot);
  const std::size_t k = field == 0 || field == 1 ? static_cast<std::size_t>(field) : 2;
  const EditCombo* combo = ccCombos(window_.lists, s)[k];
  if (combo == nullptr || combo->currentIndex() < 0) return;

  Module1& state = window_.state();
  auto& cc = state.PresetCc[s];
  cc[k] = combo->currentIndex();
  auto& record = state.SysExBuffer[static_cast<std::size_t>(preset)];
  const std::size_t b = kFirstSlotByte + kSlotSize * s + kCcOffset;
  // Channel and value without an item keep their stored bytes, as read into the cache.
  record[b] = static_cast<Byte>(cc[0]);
  encodeOffField(state, cc[1], record[b + 1], record[b + 3], kCcNumberOffBit);
  record[b + 2] = static_cast<Byte>(cc[2]);
}

}  // namespace zubrak
