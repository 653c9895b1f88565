// The preset list and the preset title box with its counter.
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/list_box.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_labels.h"
#include "pages/preset/preset_routines.h"
#include "pages/songset/songset_labels.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {

// Every row is written from the titles in the settings image. Presets below kPresetCount go to
// both List_Preset and List_AvPreset, and the global preset goes only to List_Preset; then row 0
// is selected and its title shown.
void PresetRoutines::DisplayPresetLists() {
  const SettingsImage& image = window_.state().SysExBuffer;
  auto* available = window_.control<ListBox>(QStringLiteral("List_AvPreset"));
  for (int p = 0; p < kPresetCount; ++p) {
    const QString label = presetLabel(p, TitleText(PresetTitleField(image, p)));
    if (list_ != nullptr) list_->setRowText(p, label);
    if (available != nullptr) available->setRowText(p, label);
  }
  if (list_ != nullptr) {
    list_->setRowText(kGlobalPresetRecord,
                      presetLabel(kGlobalPresetRecord,
                                  TitleText(PresetTitleField(image, kGlobalPresetRecord))));
    list_->selectRowQuietly(0);
  }
  // Shows preset 0's title to match the selected row; the combination and the message slots are
  // not redrawn here.
  DisplayPresetTitle(0);
}

void PresetRoutines::DisplayPresetTitle(int preset) {
  if (title_ == nullptr) return;
  title_->setText(TitleTextTrimmed(PresetTitleField(window_.state().SysExBuffer, preset)));
  showTitleCount();
}

void PresetRoutines::showTitleCount() {
  if (title_ == nullptr || counter_ == nullptr) return;
  counter_->setText(TitleCounter(title_->text()));
}

void PresetRoutines::List_Preset_Change() {
  if (list_ == nullptr) return;
  // The page always shows a preset: an emptied selection falls back to the global one.
  if (selectedPreset() < 0) list_->selectRowQuietly(kGlobalPresetRecord);
  const int preset = selectedPreset();
  if (preset < 0) return;  // a list without rows has nothing to show
  window_.state().PresetNumber = preset;
  if (title_ != nullptr) title_->clear();
  DisplayPresetTitle(preset);
  // Each hook is called only when it holds a routine, since installPresetPage is what sets them.
  if (window_.display.DisplayCombination) window_.display.DisplayCombination();
  if (window_.display.DisplayPresetComboBox) window_.display.DisplayPresetComboBox();
}

// Runs on each user edit and on each key release in the title box, so a typed key stores the same
// title twice. Each run also relabels every row that shows this preset and refreshes the counter.
void PresetRoutines::TxtPresetTitle_KeyUp() {
  const int preset = selectedPreset();
  if (preset < 0 || title_ == nullptr) return;
  Module1& state = window_.state();
  state.PresetNumber = preset;
  const QString text = title_->text();
  StoreTitle(PresetTitleField(state.SysExBuffer, preset), text);
  relabelPreset(preset, text);
  showTitleCount();
}

}  // namespace zubrak
