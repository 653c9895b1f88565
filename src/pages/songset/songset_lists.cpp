// The song and setlist lists both pages share, and the title shown with its counter.
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/list_box.h"
#include "pages/songset/songset_handlers.h"
#include "pages/songset/songset_labels.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {

// Both song lists get the same label. The song rows must be filled before the SET half runs:
// List_Set_Change ends in selectAvailable on List_AvSong, which needs that list's rows to exist.
void SongSetPages::DisplaySongSetLists() {
  const SettingsImage& image = state_.SysExBuffer;
  for (int s = 0; s < kSongCount; ++s) {
    const QString label = SongLabel(s, TitleText(SongTitleField(image, s)));
    List_Song->setRowText(s, label);
    List_AvSong->setRowText(s, label);
  }
  List_Song->selectRowQuietly(0);
  List_Song_Change();
  DisplaySongTitle(0);

  for (int t = 0; t < kSetlistCount; ++t)
    List_Set->setRowText(t, SetlistLabel(t, TitleText(SetlistTitleField(image, t))));
  List_Set->selectRowQuietly(0);
  List_Set_Change();
  DisplaySetTitle(0);
}

void SongSetPages::DisplaySongTitle(Integer song) {
  TxtSongTitle->setText(TitleTextTrimmed(SongTitleField(state_.SysExBuffer, song)));
  // The counter is read back from the box after setText, so it counts the trimmed title.
  SongTitleNumber->setText(TitleCounter(TxtSongTitle->text()));
}

void SongSetPages::DisplaySetTitle(Integer setlist) {
  TxtSetTitle->setText(TitleTextTrimmed(SetlistTitleField(state_.SysExBuffer, setlist)));
  // SetTitleNumber may be null, so the counter is updated only when it exists.
  if (QLabel* counter = SetTitleNumber()) counter->setText(TitleCounter(TxtSetTitle->text()));
}

}  // namespace zubrak
