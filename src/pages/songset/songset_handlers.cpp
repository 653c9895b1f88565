/*
 * Builds the object that drives the SONG and SET pages. The constructor looks up every control by
 * name in the window, asserting that each exists, and only then wires list selections,
 * double-clicks, title edits, combo commits and copy buttons to the handlers. The two list helpers
 * here turn a missing or out-of-range selection into a defined row, or into no selection, so
 * change handlers can index caches such as SongInSet and PresetInSong without checking bounds
 * again.
 */
#include "pages/songset/songset_handlers.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/combo_box.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/list_box.h"
#include "mainwindow/window1.h"

namespace zubrak {
namespace {

// Runs `handler` on every key release in the watched box.
class KeyReleaseFilter : public QObject {
 public:
  KeyReleaseFilter(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key releases run the handler. Every event, that one included, is still passed on to
    // QObject::eventFilter, so the line edit still receives its keys.
    if (event->type() == QEvent::KeyRelease) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

// Looks up a control by name and, through Q_ASSERT_X, stops a debug build when it is missing. In a
// release build the assert does nothing and a missing control comes back as null.
template <class T>
T* must(const Window1& window, const char* name) {
  T* control = window.control<T>(name);
  Q_ASSERT_X(control, "SongSetPages", name);
  return control;
}

}  // namespace

SongSetPages::SongSetPages(Window1& window)
    : QObject(&window),
      window_(window),
      state_(window.state()),
      List_Song(must<ListBox>(window, "List_Song")),
      List_PresetInSong(must<ListBox>(window, "List_PresetInSong")),
      List_AvPreset(must<ListBox>(window, "List_AvPreset")),
      TxtSongTitle(must<QLineEdit>(window, "TxtSongTitle")),
      SongTitleNumber(must<QLabel>(window, "SongTitleNumber")),
      BpmSBpm_CmbBox(must<EditCombo>(window, "BpmSBpm_CmbBox")),
      SongCopy_CmbBox(must<EditCombo>(window, "SongCopy_CmbBox")),
      SongCopy_Btn(must<QPushButton>(window, "SongCopy_Btn")),
      List_Set(must<ListBox>(window, "List_Set")),
      List_SongInSet(must<ListBox>(window, "List_SongInSet")),
      List_AvSong(must<ListBox>(window, "List_AvSong")),
      SetCopy_CmbBox(must<EditCombo>(window, "SetCopy_CmbBox")),
      SetCopy_Btn(must<QPushButton>(window, "SetCopy_Btn")),
      TxtSetTitle(must<QLineEdit>(window, "TxtSetTitle")) {
  // Wiring comes last, after every control pointer has been filled in, because the connected
  // handlers dereference those pointers.
  connectHandlers();
}

void SongSetPages::connectHandlers() {
  connect(List_Song, &QListWidget::itemSelectionChanged, this, &SongSetPages::List_Song_Change);
  connect(List_PresetInSong, &QListWidget::itemSelectionChanged, this,
          &SongSetPages::List_PresetInSong_Change);
  connect(List_AvPreset, &QListWidget::itemDoubleClicked, this, &SongSetPages::List_AvPreset_DoubleClick);
  connect(List_Set, &QListWidget::itemSelectionChanged, this, &SongSetPages::List_Set_Change);
  connect(List_SongInSet, &QListWidget::itemSelectionChanged, this, &SongSetPages::List_SongInSet_Change);
  connect(List_AvSong, &QListWidget::itemDoubleClicked, this, &SongSetPages::List_AvSong_DoubleClick);

  // A title is stored on every key release, and also when it changes without one
  // (paste or drop with the mouse), so no edit is lost when another row is chosen.
  TxtSongTitle->installEventFilter(new KeyReleaseFilter(this, [this] { TxtSongTitle_KeyUp(); }));
  connect(TxtSongTitle, &QLineEdit::textEdited, this, &SongSetPages::TxtSongTitle_KeyUp);
  TxtSetTitle->installEventFilter(new KeyReleaseFilter(this, [this] { TxtSetTitle_KeyUp(); }));
  connect(TxtSetTitle, &QLineEdit::textEdited, this, &SongSetPages::TxtSetTitle_KeyUp);

  BpmSBpm_CmbBox->onCommit([this] { BpmSBpm_CmbBox_TextChanged(); });
  SongCopy_CmbBox->onCommit([this] { SongCopy_CmbBox_TextChanged(); });
  SetCopy_CmbBox->onCommit([this] { SetCopy_CmbBox_TextChanged(); });
  connect(SongCopy_Btn, &QPushButton::clicked, this, &SongSetPages::SongCopy_Btn_Action);
  connect(SetCopy_Btn, &QPushButton::clicked, this, &SongSetPages::SetCopy_Btn_Action);
}

// Example: with lastRow 39 and nothing selected (row -1), row 39 is selected and returned. A row
// within 0..lastRow is returned unchanged.
int SongSetPages::selectedOrLast(ListBox* list, int lastRow) {
  int row = list->selectedRow();
  if (row < 0 || row > lastRow) {
    list->selectRowQuietly(lastRow);
    row = lastRow;
  }
  return row;
}

// Row -1 clears the selection when row falls outside 0..rowCount-1. For example, with rowCount 360
// a stored index of 400 selects nothing.
void SongSetPages::selectAvailable(ListBox* list, Integer row, int rowCount) {
  list->selectRowQuietly(row >= 0 && row < rowCount ? static_cast<int>(row) : -1);
}

// Looked up on every call instead of cached in the constructor, and it may be null, so callers
// check the result before using it.
QLabel* SongSetPages::SetTitleNumber() const { return window_.control<QLabel>("SetTitleNumber"); }

}  // namespace zubrak
