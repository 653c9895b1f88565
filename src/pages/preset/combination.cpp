// The COMBINATION check boxes: bits 0..4 of byte 0 (L1..L5) and byte 1 (F1, F2,
// C1..C3) of the selected preset. The boxes themselves hold the states; each
// edit rebuilds its row's whole byte, so bits 5..7 end cleared.
#include <QCheckBox>
#include <QSignalBlocker>

#include "mainwindow/window1.h"
#include "pages/preset/preset_routines.h"

namespace zubrak {

namespace {
constexpr int kRowSwitches = 5;
}  // namespace

void PresetRoutines::DisplayCombination() {
  const int preset = selectedPreset();
  if (preset < 0) return;
  for (int row = 0; row < 2; ++row) {
    // Read before the row's first box is set: its store-back rewrites the byte.
    const Byte value =
        window_.state()
            .SysExBuffer[static_cast<std::size_t>(preset)][static_cast<std::size_t>(row)];
    for (int i = 0; i < kRowSwitches; ++i) {
      QCheckBox* box =
          window_.lists.SelectIa_ChkBox[static_cast<std::size_t>(row * kRowSwitches + i)];
      if (box == nullptr) continue;
      const QSignalBlocker quiet(box);
      box->setChecked((value >> i) & 1);
    }
    storeCombinationRow(row, row * kRowSwitches);
  }
}

void PresetRoutines::IaDataChange1() { storeCombinationRow(0, 0); }
void PresetRoutines::IaDataChange2() { storeCombinationRow(1, kRowSwitches); }

void PresetRoutines::storeCombinationRow(int byte, int firstBox) {
  const int preset = selectedPreset();
  if (preset < 0) return;
  int value = 0;
  for (int i = 0; i < kRowSwitches; ++i) {
    const QCheckBox* box = window_.lists.SelectIa_ChkBox[static_cast<std::size_t>(firstBox + i)];
    if (box != nullptr && box->isChecked()) value += 1 << i;
  }
  window_.state().SysExBuffer[static_cast<std::size_t>(preset)][static_cast<std::size_t>(byte)] =
      static_cast<Byte>(value);
}

}  // namespace zubrak
