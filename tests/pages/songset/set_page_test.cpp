// The SET page: setlists, songs at positions by double-click, title typing, SET COPY.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "mainwindow/combo_box.h"
#include "mainwindow/dialogs.h"
#include "mainwindow/list_box.h"
#include "pages/songset/songset_labels.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {
namespace {

// Fixture holding the module state, its settings image and the SET page controls by object name.
// setByte addresses one byte of a setlist's record, where bytes 0 to 39 hold the song index at
// each position and bytes 48 to 59 hold the title. songTitle reads a song's stored title.
class SetPageTest : public EditorTest {
 protected:
  Module1& m = state();
  SettingsImage& image = m.SysExBuffer;
  ListBox* setlists = control<ListBox>("List_Set");
  ListBox* positions = control<ListBox>("List_SongInSet");
  ListBox* songs = control<ListBox>("List_AvSong");
  QLineEdit* title = control<QLineEdit>("TxtSetTitle");
  QLabel* counter = control<QLabel>("SetTitleNumber");

  Byte& setByte(int setlist, int byte) { return image[SetlistRecord(setlist)][byte]; }
  QString songTitle(int s) { return TitleText(SongTitleField(image, s)); }
};

TEST_F(SetPageTest, ChoosingASetlistShowsItsPositions) {
  StoreTitle(SetlistTitleField(image, 11), "GIG  ");
  // Position i of setlist 11 holds song (i*5+3)%99, so position 0 holds song 3 and position 7
  // holds song 38, both within the 99 songs.
  for (int i = 0; i < 40; ++i) setByte(11, i) = static_cast<Byte>((i * 5 + 3) % 99);
  const SettingsImage before = image;
  userSelectRow(setlists, 11);
  EXPECT_EQ(m.SetNumber, 11);
  EXPECT_EQ(title->text(), "GIG");
  // The title box shows GIG without its trailing blanks, and the counter counts those three shown
  // characters.
  EXPECT_EQ(counter->text(), "3 / 12 ");
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(m.SongInSet[i], (i * 5 + 3) % 99);
    EXPECT_EQ(positions->rowText(i), PositionLabel(i, songTitle((i * 5 + 3) % 99)));
  }
  // Position numbers are one-based and two digits wide, so row 8 is SONG 09.
  EXPECT_TRUE(positions->rowText(8).startsWith(" SONG 09 : "));
  EXPECT_TRUE(positions->rowText(9).startsWith(" SONG 10 : "));
  EXPECT_EQ(positions->selectedRow(), 0);
  // The song list follows the selected position: position 0 holds song 3, and after clicking
  // position 7 it shows song 38 without writing to the image.
  EXPECT_EQ(songs->selectedRow(), 3);
  userSelectRow(positions, 7);  // clicking a position only shows its song
  EXPECT_EQ(songs->selectedRow(), 38);
  EXPECT_EQ(image, before);
}

TEST_F(SetPageTest, AnEmptySelectionComesBackToTheLastRow) {
  // Clearing the selection through the user's path makes the handler select the last row, 39, and
  // the song list follows to row 39.
  userClearSelection(setlists);
  EXPECT_EQ(setlists->selectedRow(), 39);
  EXPECT_EQ(m.SetNumber, 39);
  EXPECT_EQ(title->text(), "       SET40");
  userClearSelection(positions);
  EXPECT_EQ(positions->selectedRow(), 39);
  EXPECT_EQ(songs->selectedRow(), 39);
}

TEST_F(SetPageTest, DoubleClickPutsTheSongAtTheSelectedPosition) {
  userSelectRow(setlists, 39);
  userSelectRow(positions, 39);
  userDoubleClickRow(songs, 98);
  // The test addresses raw records: 461, 462, 469 and 499 are the records it uses for setlists 1,
  // 2, 9 and 39. The position row is relabeled with the default title of song 98 and keeps its
  // selection.
  EXPECT_EQ(image[499][39], 98);
  EXPECT_EQ(m.SongInSet[39], 98);
  EXPECT_EQ(positions->rowText(39), " SONG 40 :       SONG99");
  EXPECT_EQ(positions->selectedRow(), 39);

  userSelectRow(positions, 2);
  userClearSelection(songs);
  // With no song selected, a double-click on the selection acts on the last song, 98, and selects
  // it.
  userDoubleClickSelected(songs);
  EXPECT_EQ(songs->selectedRow(), 98);
  EXPECT_EQ(image[499][2], 98);
  EXPECT_EQ(positions->rowText(2), " SONG 03 :       SONG99");
}

TEST_F(SetPageTest, MouseDoubleClickOnASong) {
  // The window is shown and tab 3 is made current so a real mouse double-click reaches the list.
  // Setlist 0 stays selected from the first display.
  window().show();
  window().TabPanel1()->setCurrentIndex(3);
  userSelectRow(positions, 5);
  mouseDoubleClickRow(songs, 3);
  EXPECT_EQ(songs->selectedRow(), 3);
  EXPECT_EQ(setByte(0, 5), 3);
  EXPECT_EQ(positions->rowText(5), " SONG 06 :       SONG04");
}

TEST_F(SetPageTest, TypingATitle) {
  userSelectRow(setlists, 2);
  title->selectAll();
  userType(title, "AB");
  // The title is stored as character codes, padded with blanks to twelve bytes from byte 48 of the
  // record.
  const Byte expected[12] = {65, 66, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(image[462][48 + i], expected[i]) << i;
  EXPECT_EQ(setlists->rowText(2), " SET 03 : AB");
  EXPECT_EQ(counter->text(), "2 / 12 ");

  // A tilde has no title code and is stored as a blank, while the setlist row shows it as typed.
  userType(title, "~");
  EXPECT_EQ(image[462][50], 32);
  EXPECT_EQ(setlists->rowText(2), " SET 03 : AB~");

  title->selectAll();
  userPressKey(title, Qt::Key_Delete);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(image[462][48 + i], 32) << i;
  EXPECT_EQ(setlists->rowText(2), " SET 03 : ");
  EXPECT_EQ(counter->text(), "0 / 12 ");
}

TEST_F(SetPageTest, SetCopy) {
  // The whole 128-byte record is filled, positions and title alike, so the copy can be checked
  // record against record. Position 4 holds song 12.
  for (int c = 0; c < 128; ++c) setByte(1, c) = static_cast<Byte>((c * 3) % 99);
  StoreTitle(SetlistTitleField(image, 1), "TOUR");
  userSelectRow(setlists, 1);
  auto* target = control<EditCombo>("SetCopy_CmbBox");
  target->pickItem(9);
  ASSERT_EQ(m.SetCopy, 9);
  const SettingsImage before = image;

  // The scripted dialog answers No first: the question is asked and nothing is copied.
  dialogs().answers.push_back(Answer::No);
  control<QPushButton>("SetCopy_Btn")->click();
  EXPECT_EQ(dialogs().texts(ScriptedDialogs::Kind::YesNo).last(), "Do you really want to copy?");
  EXPECT_EQ(image, before);

  dialogs().answers.push_back(Answer::Yes);
  control<QPushButton>("SetCopy_Btn")->click();
  // With Yes, the whole record of setlist 1 is written over setlist 9 and its row is relabeled,
  // while the selection stays on the source.
  EXPECT_EQ(image[469], image[461]);
  EXPECT_EQ(setlists->rowText(9), " SET 10 : TOUR");
  EXPECT_EQ(setlists->selectedRow(), 1);
  userSelectRow(setlists, 9);
  EXPECT_EQ(title->text(), "TOUR");
  EXPECT_EQ(positions->rowText(4), PositionLabel(4, songTitle(12)));
}

TEST_F(SetPageTest, SetCopyOntoItselfChangesNoByte) {
  userSelectRow(setlists, 6);
  control<EditCombo>("SetCopy_CmbBox")->pickItem(6);
  const SettingsImage before = image;
  dialogs().answers.push_back(Answer::Yes);
  control<QPushButton>("SetCopy_Btn")->click();
  EXPECT_EQ(image, before);
}

TEST_F(SetPageTest, EditsNeedASelectedSetlistAndPosition) {
  control<EditCombo>("SetCopy_CmbBox")->pickItem(4);
  userSelectRow(setlists, 1);
  // selectRowQuietly clears the selection without running the list's handler, so the selection is
  // not put back on the last row. The title, copy and double-click handlers then change nothing.
  setlists->selectRowQuietly(-1);
  const SettingsImage before = image;
  userType(title, "X");
  dialogs().answers.push_back(Answer::Yes);
  control<QPushButton>("SetCopy_Btn")->click();
  userDoubleClickRow(songs, 7);
  EXPECT_EQ(image, before);

  userSelectRow(setlists, 1);
  positions->selectRowQuietly(-1);
  userDoubleClickRow(songs, 7);
  EXPECT_EQ(image, before);
}

TEST_F(SetPageTest, CopyTargetSnapsToItsItems) {
  auto* target = control<EditCombo>("SetCopy_CmbBox");
  target->pickItem(39);
  EXPECT_EQ(m.SetCopy, 39);
  // The text lacks the leading blank of the items, so it matches none and snaps to item 0, shown
  // as SET 01.
  target->commitText("SET 03");
  EXPECT_EQ(m.SetCopy, 0);
  EXPECT_EQ(target->currentText(), " SET 01");
}

}  // namespace
}  // namespace zubrak
