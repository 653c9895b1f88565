// The SET page: a setlist's 40 song positions, its title and SET COPY.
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

constexpr int kLastSong = kSongCount - 1;
constexpr int kLastSetlist = kSetlistCount - 1;
constexpr int kLastPosition = kSetlistPositions - 1;

}  // namespace

void SongSetPages::DisplaySongInSet() {
  const int t = List_Set->selectedRow();
  if (t < 0 || t > kLastSetlist) return;
  const SettingsImage& image = state_.SysExBuffer;
  // The whole cache first: the handler run below reads it. A stored index that
  // names no song shows a blank title (its field is empty).
  for (int i = 0; i < kSetlistPositions; ++i) {
    state_.SongInSet[i] = SetlistSongValue(image, t, i);
    List_SongInSet->setRowText(i, PositionLabel(i, TitleText(SongTitleField(image, state_.SongInSet[i]))));
  }
  List_SongInSet->selectRowQuietly(0);
  List_SongInSet_Change();
}

void SongSetPages::List_Set_Change() {
  state_.SetNumber = selectedOrLast(List_Set, kLastSetlist);
  DisplaySetTitle(state_.SetNumber);
  DisplaySongInSet();
}

void SongSetPages::List_SongInSet_Change() {
  const int i = selectedOrLast(List_SongInSet, kLastPosition);
  selectAvailable(List_AvSong, state_.SongInSet[i], kSongCount);
}

void SongSetPages::List_AvSong_DoubleClick() {
  const int s = selectedOrLast(List_AvSong, kLastSong);
  const int t = List_Set->selectedRow();
  const int i = List_SongInSet->selectedRow();
  if (t < 0 || t > kLastSetlist || i < 0 || i > kLastPosition) return;
  SetSetlistSong(state_.SysExBuffer, t, i, s);
  state_.SongInSet[i] = s;
  List_SongInSet->setRowText(i, PositionLabel(i, TitleText(SongTitleField(state_.SysExBuffer, s))));
  List_SongInSet->selectRowQuietly(i);
  List_SongInSet_Change();
}

void SongSetPages::TxtSetTitle_KeyUp() {
  const int t = List_Set->selectedRow();
  if (t < 0 || t > kLastSetlist) return;
  state_.SetNumber = t;
  const QString text = TxtSetTitle->text();
  StoreTitle(SetlistTitleField(state_.SysExBuffer, t), text);
  List_Set->setRowText(t, SetlistLabel(t, text));
  if (QLabel* counter = SetTitleNumber()) counter->setText(TitleCounter(text));
}

void SongSetPages::SetCopy_CmbBox_TextChanged() {
  const int item = SetCopy_CmbBox->currentIndex();
  if (item >= 0) state_.SetCopy = item;
}

void SongSetPages::SetCopy_Btn_Action() {
  const int t = List_Set->selectedRow();
  const Integer target = state_.SetCopy;
  if (t < 0 || t > kLastSetlist || target < 0 || target > kLastSetlist) return;
  if (!confirmCopy(window_.dialogs())) return;
  CopyRecord(state_.SysExBuffer, SetlistRecord(t), SetlistRecord(target));
  // The target's row shows the copied title at once, as SONG COPY does for songs.
  List_Set->setRowText(static_cast<int>(target), SetlistLabel(target, TxtSetTitle->text()));
}

}  // namespace zubrak
