#include "pages/global/utility_settings.h"

#include <array>

#include "mainwindow/combo_box.h"
#include "mainwindow/window1.h"

namespace zubrak {

void UtilityChanged(Window1& window, int k) {
  if (k < 0 || k >= kUtilitySettings) return;
  EditCombo* combo = window.lists.SelectUtilMenu_CmbBox[k];
  // A combo without a selection has nothing to store.
  if (combo == nullptr || combo->currentIndex() < 0) return;
  Module1& s = window.state();

  // Only combo k is read; the cache holds the others as last shown or stored,
  // so a choice changes byte k alone.
  std::array<Integer, kUtilitySettings> value{};
  for (int i = 0; i < kUtilitySettings; ++i)
    value[i] = i == k ? Integer{combo->currentIndex()} : s.Utility[i];
  auto& record = s.SysExBuffer[kUtilityRecord];
  for (int i = 0; i < kUtilitySettings; ++i) {
    s.Utility[i] = value[i];
    record[i] = static_cast<Byte>(value[i] & 255);
  }
}

void DisplayUtiliity(Window1& window) {
  Module1& s = window.state();
  const auto& record = s.SysExBuffer[kUtilityRecord];
  // The whole cache first: each store run below writes all thirteen bytes from it.
  for (int i = 0; i < kUtilitySettings; ++i) s.Utility[i] = record[i];
  for (int k = 0; k < kUtilitySettings; ++k) {
    EditCombo* combo = window.lists.SelectUtilMenu_CmbBox[k];
    if (combo != nullptr && showItemOrKeep(combo, s.Utility[k])) UtilityChanged(window, k);
  }
}

}  // namespace zubrak
