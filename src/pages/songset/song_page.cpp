// The SONG page: a song's four preset slots with their tempi, its title and SONG COPY.
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/combo_box.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/list_box.h"
#include "mainwindow/window1.h"
#include "pages/songset/songset_handlers.h"
#include "pages/songset/songset_labels.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {
namespace {

constexpr int kShownSlots = 4;
constexpr int kLastSong = kSongCount - 1;
constexpr int kLastSlot = kShownSlots - 1;
constexpr int kLastPreset = kPresetCount - 1;
constexpr int kLowestTempo = 40;  // item 0 of the tempo combo; 210 PST and 211 GLB end it

// A slot's preset title, blank when the stored index names no preset 0..359.
QString slotTitle(const SettingsImage& image, Integer song, Integer slot) {
  const auto preset = SongSlotPreset(image, song, slot);
  return preset ? TitleText(PresetTitleField(image, *preset)) : QString();
}

}  // namespace

void SongSetPages::DisplayPresetInSong() {
  const int s = List_Song->selectedRow();
  if (s < 0 || s > kLastSong) return;
  const SettingsImage& image = state_.SysExBuffer;
  // The whole cache first: the handlers run below read it.
  for (int k = 0; k < kShownSlots; ++k) {
    state_.PresetInSong[k] = SongSlotPresetValue(image, s, k);
    List_PresetInSong->setRowText(k, SlotLabel(k, slotTitle(image, s, k)));
  }
  List_PresetInSong->selectRowQuietly(0);
  // Shows slot 1's preset in the available list and its tempo, and stores the
  // tempo back as the combo's change routine does.
  List_PresetInSong_Change();
}

void SongSetPages::List_Song_Change() {
  state_.SongNumber = selectedOrLast(List_Song, kLastSong);
  DisplaySongTitle(state_.SongNumber);
  DisplayPresetInSong();
}

void SongSetPages::List_PresetInSong_Change() {
  const int k = selectedOrLast(List_PresetInSong, kLastSlot);
  const int s = List_Song->selectedRow();
  if (s < 0 || s > kLastSong) return;
  selectAvailable(List_AvPreset, state_.PresetInSong[k], kPresetCount);
  state_.SongBpm = SongSlotTempo(state_.SysExBuffer, s, k);
  // A stored tempo with no item shows blank and stores nothing: its bytes stay.
  if (showItemOrBlank(BpmSBpm_CmbBox, state_.SongBpm - kLowestTempo)) BpmSBpm_CmbBox_TextChanged();
}

void SongSetPages::List_AvPreset_DoubleClick() {
  const int p = selectedOrLast(List_AvPreset, kLastPreset);
  const int s = List_Song->selectedRow();
  const int k = List_PresetInSong->selectedRow();
  if (s < 0 || s > kLastSong || k < 0 || k > kLastSlot) return;
  SetSongSlotPreset(state_.SysExBuffer, s, k, p);
  state_.PresetInSong[k] = p;
  List_PresetInSong->setRowText(k, SlotLabel(k, slotTitle(state_.SysExBuffer, s, k)));
  List_PresetInSong->selectRowQuietly(k);
  List_PresetInSong_Change();
}

void SongSetPages::BpmSBpm_CmbBox_TextChanged() {
  const int s = List_Song->selectedRow();
  const int k = List_PresetInSong->selectedRow();
  const int item = BpmSBpm_CmbBox->currentIndex();
  if (s < 0 || s > kLastSong || k < 0 || k > kLastSlot || item < 0) return;
  SetSongSlotTempo(state_.SysExBuffer, s, k, item + kLowestTempo);
}

void SongSetPages::TxtSongTitle_KeyUp() {
  const int s = List_Song->selectedRow();
  if (s < 0 || s > kLastSong) return;
  state_.SongNumber = s;
  const QString text = TxtSongTitle->text();
  StoreTitle(SongTitleField(state_.SysExBuffer, s), text);
  relabelSongRows(s, text);
  SongTitleNumber->setText(TitleCounter(text));
}

void SongSetPages::SongCopy_CmbBox_TextChanged() {
  const int item = SongCopy_CmbBox->currentIndex();
  if (item >= 0) state_.SongCopy = item;
}

void SongSetPages::SongCopy_Btn_Action() {
  const int a = List_Song->selectedRow();
  const Integer target = state_.SongCopy;
  if (a < 0 || a > kLastSong || target < 0 || target > kLastSong) return;
  if (!confirmCopy(window_.dialogs())) return;
  CopyRecord(state_.SysExBuffer, SongRecord(a), SongRecord(target));
  relabelSongRows(target, TxtSongTitle->text());
}

// The rows that show a song's title: its rows in both song lists and the
// positions of the setlist on the SET page that hold it.
void SongSetPages::relabelSongRows(Integer song, const QString& title) {
  const QString label = SongLabel(song, title);
  List_Song->setRowText(static_cast<int>(song), label);
  List_AvSong->setRowText(static_cast<int>(song), label);
  for (int i = 0; i < kSetlistPositions; ++i)
    if (state_.SongInSet[i] == song) List_SongInSet->setRowText(i, PositionLabel(i, title));
}

}  // namespace zubrak
