// The behaviour of the SONG and SET pages: display routines and handlers, named
// after the controls and events they serve. One object per main window, owned by
// it; installSongSetPages creates it after the pages' controls exist.
#pragma once

#include <QObject>

#include "state/module1.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zubrak {

class EditCombo;
class ListBox;
class Window1;

class SongSetPages : public QObject {
  Q_OBJECT
 public:
  explicit SongSetPages(Window1& window);

  // Lists shared by both pages.
  void DisplaySongSetLists();
  void DisplaySongTitle(Integer song);
  void DisplaySetTitle(Integer setlist);

  // SONG page.
  void DisplayPresetInSong();
  void List_Song_Change();
  void List_PresetInSong_Change();
  void List_AvPreset_DoubleClick();
  void TxtSongTitle_KeyUp();
  void BpmSBpm_CmbBox_TextChanged();  // the store; the combo snaps before it
  void SongCopy_CmbBox_TextChanged();
  void SongCopy_Btn_Action();

  // SET page.
  void DisplaySongInSet();
  void List_Set_Change();
  void List_SongInSet_Change();
  void List_AvSong_DoubleClick();
  void TxtSetTitle_KeyUp();
  void SetCopy_CmbBox_TextChanged();
  void SetCopy_Btn_Action();

 private:
  void connectHandlers();
  // The selected row of a list that a change handler keeps selected: with none
  // (or one past the end) it selects the last row and goes on with that.
  static int selectedOrLast(ListBox* list, int lastRow);
  // Selects `row` of an available-items list, or nothing when the list has no
  // such row (an index from the image that names no preset or song).
  static void selectAvailable(ListBox* list, Integer row, int rowCount);
  void relabelSongRows(Integer song, const QString& title);
  QLabel* SetTitleNumber() const;  // created by the shell after the pages

  Window1& window_;
  Module1& state_;
  ListBox* List_Song;
  ListBox* List_PresetInSong;
  ListBox* List_AvPreset;
  QLineEdit* TxtSongTitle;
  QLabel* SongTitleNumber;
  EditCombo* BpmSBpm_CmbBox;
  EditCombo* SongCopy_CmbBox;
  QPushButton* SongCopy_Btn;
  ListBox* List_Set;
  ListBox* List_SongInSet;
  ListBox* List_AvSong;
  EditCombo* SetCopy_CmbBox;
  QPushButton* SetCopy_Btn;
  QLineEdit* TxtSetTitle;
};

}  // namespace zubrak
