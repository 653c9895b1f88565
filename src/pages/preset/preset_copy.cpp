// PRESET COPY: the copy target combo and the COPY button.
#include <QLineEdit>

#include "mainwindow/combo_box.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_routines.h"
#include "state/image_fields.h"

namespace zubrak {

void PresetRoutines::PresetCopy_CmbBox_TextChanged() {
  if (auto* combo = window_.control<EditCombo>(QStringLiteral("PresetCopy_CmbBox")))
    window_.state().PresetCopy = combo->currentIndex();
}

void PresetRoutines::PresetCopy_Btn_Action() {
  const int source = selectedPreset();
  if (source < 0) return;
  if (!confirmCopy(window_.dialogs())) return;
  const Integer target = window_.state().PresetCopy;
  if (target < 0 || target > kGlobalPresetRecord) return;
  CopyRecord(window_.state().SysExBuffer, source, target);
  // The target's rows take the title as the box shows it, like the source's rows.
  relabelPreset(static_cast<int>(target), title_ != nullptr ? title_->text() : QString());
}

}  // namespace zubrak
