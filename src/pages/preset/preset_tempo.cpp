// PRESET BPM: tempo source in byte 5 (0 PST, 1 GLB) and the tempo as a 7-bit
// pair in bytes 6 and 7: 40..209 are items 0..169, 210 is the OFF item 170.
#include "mainwindow/combo_box.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_routines.h"

namespace zubrak {

namespace {
constexpr std::size_t kSource = 5;
constexpr std::size_t kTempoHigh = 6;
constexpr std::size_t kTempoLow = 7;
constexpr Integer kLowestTempo = 40;
constexpr Integer kOffTempo = 210;
constexpr Byte kRepairTempo = 120;
}  // namespace

void PresetRoutines::displayPresetTempo(int preset) {
  Module1& state = window_.state();
  auto& record = state.SysExBuffer[static_cast<std::size_t>(preset)];
  // Repairs, in this order, written into the image.
  if (record[kSource] >= 1) record[kSource] = 1;
  if (record[kTempoHigh] >= 1) record[kTempoHigh] = 1;
  if (record[kTempoLow] >= 128) {
    record[kTempoHigh] = 0;
    record[kTempoLow] = kRepairTempo;
  }
  if (record[kTempoHigh] == 0 && record[kTempoLow] < kLowestTempo) record[kTempoLow] = kRepairTempo;
  // A tempo above OFF (211..255) has no item either: repaired the same way.
  if (record[kTempoHigh] * 128 + record[kTempoLow] > kOffTempo) {
    record[kTempoHigh] = 0;
    record[kTempoLow] = kRepairTempo;
  }

  state.PresetBpm[0] = record[kSource];
  state.PresetBpm[1] = record[kTempoHigh] * 128 + record[kTempoLow];
  const auto& combos = window_.lists.SelectBpmP_CmbBox;
  showAndStoreBack(combos[0], state.PresetBpm[0]);
  showAndStoreBack(combos[1], state.PresetBpm[1] - kLowestTempo);
}

void PresetRoutines::PresetBpmChanged(int field) {
  const int preset = selectedPreset();
  if (preset < 0) return;
  Module1& state = window_.state();
  const EditCombo* combo = window_.lists.SelectBpmP_CmbBox[field == 0 ? 0 : 1];
  if (combo == nullptr || combo->currentIndex() < 0) return;
  Integer source = state.PresetBpm[0];
  Integer tempo = state.PresetBpm[1];
  if (field == 0)
    source = combo->currentIndex();
  else
    tempo = combo->currentIndex() + kLowestTempo;
  state.PresetBpm[0] = source;
  state.PresetBpm[1] = tempo;

  auto& record = state.SysExBuffer[static_cast<std::size_t>(preset)];
  record[kSource] = source == 1 ? 1 : 0;
  record[kTempoHigh] = tempo > 127 ? 1 : 0;
  record[kTempoLow] = static_cast<Byte>(tempo > 127 ? tempo - 128 : tempo);
}

}  // namespace zubrak
