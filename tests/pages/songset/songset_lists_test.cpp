// What every display shows on the SONG and SET pages with the default image.
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "pages/preset/preset_labels.h"
#include "pages/songset/songset_labels.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {
namespace {

// Fixture giving the module state and a preset's stored title as text.
class SongSetListsTest : public EditorTest {
 protected:
  Module1& m = state();
  QString presetTitle(int p) { return TitleText(PresetTitleField(m.SysExBuffer, p)); }
};

TEST_F(SongSetListsTest, RowCounts) {
  // There are 99 songs on both pages, four slots, 360 presets and 40 setlists with 40 positions
  // each.
  const std::pair<const char*, int> counts[] = {{"List_Song", 99},        {"List_AvSong", 99},
                                                {"List_PresetInSong", 4}, {"List_AvPreset", 360},
                                                {"List_Set", 40},         {"List_SongInSet", 40}};
  for (const auto& [name, rows] : counts) EXPECT_EQ(list(name)->count(), rows) << name;
}

TEST_F(SongSetListsTest, DefaultLabels) {
  // Default song titles are SONGnn and setlist titles SETnn, right-aligned in twelve places, so
  // twelve characters follow the colon of each row.
  const struct {
    const char* list;
    int row;
    const char* text;
  } rows[] = {
      {"List_Song", 0, " SONG 01 :       SONG01"},   {"List_Song", 8, " SONG 09 :       SONG09"},
      {"List_Song", 9, " SONG 10 :       SONG10"},   {"List_Song", 41, " SONG 42 :       SONG42"},
      {"List_Song", 98, " SONG 99 :       SONG99"},  {"List_AvSong", 0, " SONG 01 :       SONG01"},
      {"List_AvSong", 98, " SONG 99 :       SONG99"}, {"List_Set", 0, " SET 01 :        SET01"},
      {"List_Set", 9, " SET 10 :        SET10"},     {"List_Set", 39, " SET 40 :        SET40"},
      {"List_SongInSet", 0, " SONG 01 :       SONG01"}, {"List_SongInSet", 39, " SONG 40 :       SONG40"},
  };
  for (const auto& r : rows) EXPECT_EQ(list(r.list)->rowText(r.row), r.text) << r.list << " " << r.row;
  // Every slot holds preset 0 by default, so all four rows show preset 0's title.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(list("List_PresetInSong")->rowText(k), SlotLabel(k, presetTitle(0)));
  for (int p : {0, 35, 36, 359})
    EXPECT_EQ(list("List_AvPreset")->rowText(p), presetLabel(p, presetTitle(p))) << p;
  // Row 359, the last of the 360, is labeled bank 90, slot 4.
  EXPECT_TRUE(list("List_AvPreset")->rowText(359).startsWith(" BK90 PRST4 : "));
}

TEST_F(SongSetListsTest, TitlesCountersAndFirstSelections) {
  EXPECT_EQ(control<QLineEdit>("TxtSongTitle")->text(), "      SONG01");
  // The default titles fill all twelve places, leading blanks included, so both counters show
  // twelve.
  EXPECT_EQ(control<QLabel>("SongTitleNumber")->text(), "12 / 12 ");
  EXPECT_EQ(control<QLineEdit>("TxtSetTitle")->text(), "       SET01");
  EXPECT_EQ(control<QLabel>("SetTitleNumber")->text(), "12 / 12 ");
  const std::pair<const char*, int> selected[] = {{"List_Song", 0},     {"List_PresetInSong", 0},
                                                  {"List_AvPreset", 0}, {"List_Set", 0},
                                                  {"List_SongInSet", 0}, {"List_AvSong", 0}};
  for (const auto& [name, row] : selected) EXPECT_EQ(list(name)->selectedRow(), row) << name;
  // Item 80 is the tempo 120, since item n holds n+40.
  EXPECT_EQ(control<EditCombo>("BpmSBpm_CmbBox")->currentIndex(), 80);
  EXPECT_EQ(control<EditCombo>("BpmSBpm_CmbBox")->currentText(), "120");
  EXPECT_EQ(m.SongCopy, 0);
  EXPECT_EQ(m.SetCopy, 0);
  EXPECT_EQ(m.SysExBuffer, m.SysExBufferOld);  // showing stores back what it shows
}

TEST_F(SongSetListsTest, BlankAndUnprintableTitles) {
  // Song 0 and setlist 0 get twelve blank bytes. Song 1 gets the codes 31, 126 and 200 between A
  // and B in its first five bytes, and the rest of its default title stays.
  std::fill_n(SongTitleField(m.SysExBuffer, 0).begin(), 12, Byte{32});
  std::fill_n(SetlistTitleField(m.SysExBuffer, 0).begin(), 12, Byte{32});
  auto song1 = SongTitleField(m.SysExBuffer, 1);
  song1[0] = 'A';
  song1[1] = 31;
  song1[2] = 126;
  song1[3] = 200;
  song1[4] = 'B';
  const SettingsImage before = m.SysExBuffer;
  window().InitialDisplay();

  // A blank title shows as an empty box with a zero count, yet the list rows show the twelve
  // blanks.
  EXPECT_EQ(control<QLineEdit>("TxtSongTitle")->text(), "");
  EXPECT_EQ(control<QLabel>("SongTitleNumber")->text(), "0 / 12 ");
  EXPECT_EQ(control<QLineEdit>("TxtSetTitle")->text(), "");
  EXPECT_EQ(control<QLabel>("SetTitleNumber")->text(), "0 / 12 ");
  EXPECT_EQ(list("List_Song")->rowText(0), " SONG 01 :             ");
  EXPECT_EQ(list("List_Set")->rowText(0), " SET 01 :             ");
  // The three codes outside the range show as blanks, followed by the rest of the default title:
  // A, three blanks, B, a blank, then SONG02.
  EXPECT_EQ(list("List_Song")->rowText(1), " SONG 02 : A   B SONG02");
  userSelectRow(list("List_Song"), 1);
  EXPECT_EQ(control<QLineEdit>("TxtSongTitle")->text(), "A   B SONG02");
  EXPECT_EQ(m.SysExBuffer, before);
}

TEST_F(SongSetListsTest, SecondDisplayLeavesTheSameState) {
  // The second display resets the selections moved here to row 0, along with the song and set
  // numbers.
  userSelectRow(list("List_Song"), 7);
  userSelectRow(list("List_Set"), 5);
  window().ShowNewImage();
  EXPECT_EQ(list("List_Song")->selectedRow(), 0);
  EXPECT_EQ(list("List_Set")->selectedRow(), 0);
  EXPECT_EQ(m.SongNumber, 0);
  EXPECT_EQ(m.SetNumber, 0);
  EXPECT_EQ(control<QLineEdit>("TxtSongTitle")->text(), "      SONG01");
  EXPECT_EQ(m.SysExBuffer, m.SysExBufferOld);
}

}  // namespace
}  // namespace zubrak
