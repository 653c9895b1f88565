// The SONG page: slotRows, presets by double-click, slot tempi, title typing, SONG COPY.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// Fixture with the SONG page controls. A song record holds four slots of eight bytes each: preset
// high and low at 8k and 8k+1, tempo high and low at 8k+2 and 8k+3, each value split into 7-bit
// halves. The title sits at bytes 48 to 59.
class SongPageTest : public EditorTest {
 protected:
  Module1& m = state();
  SettingsImage& image = m.SysExBuffer;
  ListBox* songs = control<ListBox>("List_Song");
  ListBox* slotRows = control<ListBox>("List_PresetInSong");
  ListBox* presets = control<ListBox>("List_AvPreset");
  EditCombo* tempo = control<EditCombo>("BpmSBpm_CmbBox");
  QLineEdit* title = control<QLineEdit>("TxtSongTitle");

  Byte& songByte(int song, int byte) { return image[SongRecord(song)][byte]; }
  QString presetTitle(int p) { return TitleText(PresetTitleField(image, p)); }
  void retitlePreset(int p, const char* text) { StoreTitle(PresetTitleField(image, p), text); }
  // Selects all and sends a Backspace, so the title empties through the same key path a user
  // takes.
  void clearTitleBox() {
    title->selectAll();
    userPressKey(title, Qt::Key_Backspace);
  }
};

TEST_F(SongPageTest, SelectingSongsAndSlotsShowsPresetsAndTempos) {
  // Slot k of song 4 holds presetOf[k] and tempoOf[k]. Tempo 211 shows as GLB and 210 as PST;
  // other values show as their number.
  const int presetOf[4] = {7, 200, 359, 12};
  const Integer tempoOf[4] = {40, 211, 150, 210};
  const char* tempoText[4] = {"40", "GLB", "150", "PST"};
  for (int k = 0; k < 4; ++k) {
    SetSongSlotPreset(image, 4, k, presetOf[k]);
    SetSongSlotTempo(image, 4, k, tempoOf[k]);
  }
  retitlePreset(200, "TWO HUNDRED");
  const SettingsImage before = image;

  userSelectRow(songs, 4);
  EXPECT_EQ(m.SongNumber, 4);
  EXPECT_EQ(title->text(), "      SONG05");
  EXPECT_EQ(slotRows->selectedRow(), 0);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m.PresetInSong[k], presetOf[k]);
    EXPECT_EQ(slotRows->rowText(k), SlotLabel(k, presetTitle(presetOf[k])));
    // Selecting a slot selects its preset in the preset list and loads its tempo into SongBpm and
    // the combo.
    userSelectRow(slotRows, k);
    EXPECT_EQ(presets->selectedRow(), presetOf[k]);
    EXPECT_EQ(m.SongBpm, tempoOf[k]);
    EXPECT_EQ(tempo->currentText(), tempoText[k]);
  }
  // TWO HUNDRED has eleven characters, and the stored twelve-byte title keeps its padding blank,
  // so the row ends with a blank.
  EXPECT_EQ(slotRows->rowText(1), " PRST2 : TWO HUNDRED ");
  EXPECT_EQ(image, before);  // selecting never changes the image
}

TEST_F(SongPageTest, AnEmptySelectionComesBackToTheLastRow) {
  // Clearing through the user's path selects the last row: song 98, and slot 3 of the four.
  userClearSelection(songs);
  EXPECT_EQ(songs->selectedRow(), 98);
  EXPECT_EQ(m.SongNumber, 98);
  EXPECT_EQ(title->text(), "      SONG99");
  userSelectRow(slotRows, 1);
  userClearSelection(slotRows);
  EXPECT_EQ(slotRows->selectedRow(), 3);
}

TEST_F(SongPageTest, DoubleClickAssignsThePresetToTheSelectedSlot) {
  // Each case gives the expected 7-bit halves: 200 is 1*128+72, 359 is 2*128+103, and 128 is
  // 1*128+0.
  const struct {
    int slot, preset;
    Byte high, low;
  } cases[] = {{1, 200, 1, 72}, {0, 5, 0, 5}, {3, 359, 2, 103}, {2, 128, 1, 0}};
  retitlePreset(200, "TWO HUNDRED");
  userSelectRow(songs, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    userSelectRow(slotRows, c.slot);
    // The slot's tempo bytes are kept before the double-click, which must change only the preset
    // bytes.
    const Byte tempoHigh = songByte(2, 8 * c.slot + 2), tempoLow = songByte(2, 8 * c.slot + 3);
    userDoubleClickRow(presets, c.preset);
    EXPECT_EQ(songByte(2, 8 * c.slot), c.high);
    EXPECT_EQ(songByte(2, 8 * c.slot + 1), c.low);
    EXPECT_EQ(songByte(2, 8 * c.slot + 2), tempoHigh);
    EXPECT_EQ(songByte(2, 8 * c.slot + 3), tempoLow);
    EXPECT_EQ(m.PresetInSong[c.slot], c.preset);
    EXPECT_EQ(slotRows->rowText(c.slot), SlotLabel(c.slot, presetTitle(c.preset)));
    EXPECT_EQ(slotRows->selectedRow(), c.slot);
  }
  EXPECT_EQ(slotRows->rowText(1), " PRST2 : TWO HUNDRED ");
}

TEST_F(SongPageTest, DoubleClickWithNoSelectionAssignsTheLastPreset) {
  // With no preset selected, the double-click acts on the last preset, 359, stored in slot 2 at
  // bytes 16 and 17 as 2 and 103.
  userSelectRow(slotRows, 2);
  userClearSelection(presets);
  userDoubleClickSelected(presets);
  EXPECT_EQ(presets->selectedRow(), 359);
  EXPECT_EQ(songByte(0, 16), 2);
  EXPECT_EQ(songByte(0, 17), 103);
}

TEST_F(SongPageTest, SingleClickOnAPresetChangesNothing) {
  const SettingsImage before = image;
  // A single click only moves the selection, and slot 0 keeps its default preset 0.
  userSelectRow(presets, 42);
  EXPECT_EQ(image, before);
  EXPECT_EQ(m.PresetInSong[0], 0);
}

TEST_F(SongPageTest, EveryTempoItemStoresItsValue) {
  userSelectRow(songs, 6);
  userSelectRow(slotRows, 2);
  // The combo has 172 items holding tempi 40 to 211, item n storing n+40. Item 170 is 210 (1, 82)
  // and item 171 is 211 (1, 83).
  ASSERT_EQ(tempo->count(), 172);
  for (int item = 0; item < tempo->count(); ++item) {
    tempo->pickItem(item);
    const Integer v = item + 40;
    ASSERT_EQ(songByte(6, 18), v / 128) << item;
    ASSERT_EQ(songByte(6, 19), v % 128) << item;
  }
  // Committed text picks the matching item: 209 is 1*128+81, and PST and GLB store 210 and 211.
  // Text matching no item, such as 300 or an empty string, falls back to item 0 and stores 40.
  const struct {
    const char* text;
    Byte high, low;
  } typed[] = {{"40", 0, 40}, {"127", 0, 127}, {"128", 1, 0}, {"209", 1, 81},
               {"PST", 1, 82}, {"GLB", 1, 83}, {"300", 0, 40}, {"", 0, 40}};
  const SettingsImage before = image;
  for (const auto& t : typed) {
    tempo->commitText(t.text);
    EXPECT_EQ(songByte(6, 18), t.high) << t.text;
    EXPECT_EQ(songByte(6, 19), t.low) << t.text;
  }
  // Only the two tempo bytes of the selected slot of the selected song changed.
  SettingsImage expected = before;
  // The last text committed was empty, so the slot ends on item 0, stored as 0 and 40.
  expected[SongRecord(6)][18] = 0;
  expected[SongRecord(6)][19] = 40;
  EXPECT_EQ(image, expected);
}

TEST_F(SongPageTest, StoredTempoBytesShowTheirItem) {
  const struct {
    Byte high, low;
    const char* text;
  } cases[] = {{1, 82, "PST"}, {1, 83, "GLB"}, {0, 120, "120"}, {0, 40, "40"}, {1, 81, "209"}};
  for (const auto& c : cases) {
    // Slot 0's tempo bytes of song 10 are set directly. Selecting song 11 and then song 10 makes
    // the page read them again; the combo shows the item and the bytes stay as written.
    songByte(10, 2) = c.high;
    songByte(10, 3) = c.low;
    userSelectRow(songs, 11);
    userSelectRow(songs, 10);
    EXPECT_EQ(tempo->currentText(), c.text);
    EXPECT_EQ(songByte(10, 2), c.high);
    EXPECT_EQ(songByte(10, 3), c.low);
  }
}

TEST_F(SongPageTest, TypingATitle) {
  clearTitleBox();
  // ABC is stored as codes 65 to 67 and nine blanks. The song lists on both the SONG and SET pages
  // relabel the row, and the counter counts three characters.
  userType(title, "ABC");
  const Byte expected[12] = {65, 66, 67, 32, 32, 32, 32, 32, 32, 32, 32, 32};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(songByte(0, 48 + i), expected[i]) << i;
  EXPECT_EQ(songs->rowText(0), " SONG 01 : ABC");
  EXPECT_EQ(control<ListBox>("List_AvSong")->rowText(0), " SONG 01 : ABC");
  EXPECT_EQ(control<QLabel>("SongTitleNumber")->text(), "3 / 12 ");
  EXPECT_EQ(m.SongNumber, 0);
}

TEST_F(SongPageTest, CharactersOutsideTheTitleCodesAreStoredAsBlanks) {
  clearTitleBox();
  userType(title, QString::fromUtf8("}~\xC3\xA9 A"));
  // The brace, 125, is kept, and the tilde and the accented letter become 32. The row keeps the
  // typed text until the song is shown again, when the box reads the stored bytes.
  const Byte expected[5] = {125, 32, 32, 32, 65};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(songByte(0, 48 + i), expected[i]) << i;
  EXPECT_EQ(songs->rowText(0), QString::fromUtf8(" SONG 01 : }~\xC3\xA9 A"));  // as typed
  EXPECT_EQ(control<QLabel>("SongTitleNumber")->text(), "5 / 12 ");
  userSelectRow(songs, 1);
  userSelectRow(songs, 0);
  EXPECT_EQ(title->text(), "}   A");
}

TEST_F(SongPageTest, EmptyingTheTitleStoresBlanks) {
  clearTitleBox();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(songByte(0, 48 + i), 32);
  EXPECT_EQ(songs->rowText(0), " SONG 01 : ");
  EXPECT_EQ(control<QLabel>("SongTitleNumber")->text(), "0 / 12 ");
  window().InitialDisplay();
  // Until a new display, the row shows the empty typed title; InitialDisplay reads the twelve
  // stored blanks and shows them.
  EXPECT_EQ(songs->rowText(0), " SONG 01 :             ");
}

TEST_F(SongPageTest, PastedAndDroppedTitlesAreStoredWithoutAKeyRelease) {
  userSelectRow(songs, 3);
  title->selectAll();
  QApplication::clipboard()->setText("PASTED TITLE AND MORE");
  // The box takes twelve of the 21 pasted characters and stores them although no key was released.
  title->paste();
  EXPECT_EQ(TitleText(SongTitleField(image, 3)), "PASTED TITLE");
  title->selectAll();
  title->insert("DROP");  // what a drop does to the box
  EXPECT_EQ(TitleText(SongTitleField(image, 3)), "DROP        ");
  EXPECT_EQ(songs->rowText(3), " SONG 04 : DROP");
}

TEST_F(SongPageTest, AKeyReleaseStoresTheShownTitle) {
  // A code outside the title range is put in the first title byte of song 0.
  SongTitleField(image, 0)[0] = 200;
  window().InitialDisplay();
  EXPECT_EQ(songByte(0, 48), 200);  // showing leaves it
  // A Right arrow changes no text, yet its release stores the shown title, in which code 200 is a
  // blank.
  userPressKey(title, Qt::Key_Right);
  EXPECT_EQ(songByte(0, 48), 32);
}

TEST_F(SongPageTest, TitleRelabelsTheSetPagePositionsOfTheSong) {
  auto* setSongs = control<ListBox>("List_AvSong");
  auto* positions = control<ListBox>("List_SongInSet");
  // Song 4 is put at positions 0 and 11 of setlist 0 through the SET page, while position 5 serves
  // as a row that must not change.
  for (int position : {0, 11}) {
    userSelectRow(positions, position);
    userDoubleClickRow(setSongs, 4);
  }
  const QString untouched = positions->rowText(5);
  userSelectRow(songs, 4);
  clearTitleBox();
  userType(title, "NEW");
  EXPECT_EQ(positions->rowText(0), " SONG 01 : NEW");
  EXPECT_EQ(positions->rowText(11), " SONG 12 : NEW");
  EXPECT_EQ(positions->rowText(5), untouched);
}

TEST_F(SongPageTest, SongCopy) {
  // Every byte of song 2's record is set and then its title is written, so the whole record can be
  // compared after the copy.
  for (int c = 0; c < 128; ++c) songByte(2, c) = static_cast<Byte>((c * 7) % 128);
  StoreTitle(SongTitleField(image, 2), "THIRD");
  userSelectRow(songs, 2);
  auto* target = control<EditCombo>("SongCopy_CmbBox");
  target->pickItem(9);
  ASSERT_EQ(m.SongCopy, 9);
  const SettingsImage before = image;
  const QString rowBefore = songs->rowText(9);

  // No leaves both the image and the target row as they were.
  dialogs().answers.push_back(Answer::No);
  control<QPushButton>("SongCopy_Btn")->click();
  EXPECT_EQ(dialogs().texts(ScriptedDialogs::Kind::YesNo).last(), "Do you really want to copy?");
  EXPECT_EQ(image, before);
  EXPECT_EQ(songs->rowText(9), rowBefore);

  dialogs().answers.push_back(Answer::Yes);
  control<QPushButton>("SongCopy_Btn")->click();
  // Yes copies the whole record of song 2 to song 10, and its rows on both pages are relabeled,
  // while the selection and the copy target stay.
  EXPECT_EQ(image[SongRecord(9)], image[SongRecord(2)]);
  EXPECT_EQ(songs->rowText(9), " SONG 10 : THIRD");
  EXPECT_EQ(control<ListBox>("List_AvSong")->rowText(9), " SONG 10 : THIRD");
  // Setlist 1 holds song 10 at position 10.
  EXPECT_EQ(control<ListBox>("List_SongInSet")->rowText(9), " SONG 10 : THIRD");
  EXPECT_EQ(songs->selectedRow(), 2);
  EXPECT_EQ(m.SongCopy, 9);

  userSelectRow(songs, 9);
  EXPECT_EQ(title->text(), "THIRD");
}

TEST_F(SongPageTest, SongCopyOntoItselfChangesNoByte) {
  // Copying a song onto itself must leave every byte of the image unchanged.
  userSelectRow(songs, 5);
  control<EditCombo>("SongCopy_CmbBox")->pickItem(5);
  const SettingsImage before = image;
  dialogs().answers.push_back(Answer::Yes);
  control<QPushButton>("SongCopy_Btn")->click();
  EXPECT_EQ(image, before);
}

// The tempo, title and copy handlers need a selected song (and slot); a list
// left without one by code other than its own handler makes them do nothing.
TEST_F(SongPageTest, EditsNeedASelectedSongAndSlot) {
  control<EditCombo>("SongCopy_CmbBox")->pickItem(4);
  // For each list in turn, both lists are selected and then one is emptied without its handler.
  // Picking a tempo, and with no song also typing and copying, must then leave the image as it
  // was.
  for (ListBox* emptied : {songs, slotRows}) {
    SCOPED_TRACE(emptied->objectName().toStdString());
    userSelectRow(songs, 1);
    userSelectRow(slotRows, 1);
    emptied->selectRowQuietly(-1);
    const SettingsImage before = image;
    tempo->pickItem(3);
    if (emptied == songs) {
      userType(title, "X");
      dialogs().answers.push_back(Answer::Yes);
      control<QPushButton>("SongCopy_Btn")->click();
    }
    EXPECT_EQ(image, before);
  }
}

TEST_F(SongPageTest, CopyTargetSnapsToItsItems) {
  auto* target = control<EditCombo>("SongCopy_CmbBox");
  target->pickItem(98);
  EXPECT_EQ(m.SongCopy, 98);
  target->commitText("SONG 05");  // without its leading blank
  EXPECT_EQ(m.SongCopy, 0);
  EXPECT_EQ(target->currentText(), " SONG 01");
  // The exact item text, with its leading blank, selects item 41.
  target->commitText(" SONG 42");
  EXPECT_EQ(m.SongCopy, 41);
}

}  // namespace
}  // namespace zubrak
