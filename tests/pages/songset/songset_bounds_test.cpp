// A settings file can bring any byte: indices and tempi that name no preset, song
// or item are shown blank, read nothing outside the image and keep their bytes.
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "mainwindow/combo_box.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_box.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"
#include "state/dump_packets.h"
#include "state/image_fields.h"
#include "state/settings_file.h"

namespace zubrak {
namespace {

class SongSetBoundsTest : public EditorTest {
 protected:
  Module1& m = state();
  SettingsImage& image = m.SysExBuffer;
  ListBox* slotRows = control<ListBox>("List_PresetInSong");
  ListBox* presets = control<ListBox>("List_AvPreset");
  ListBox* positions = control<ListBox>("List_SongInSet");
  ListBox* setSongs = control<ListBox>("List_AvSong");
  EditCombo* tempo = control<EditCombo>("BpmSBpm_CmbBox");

  // Writes the image as a settings file, puts the image back as it was and opens
  // the file with File > Open.
  void openAsFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("bounds.syx");
    MakeOutputFile(m);
    ASSERT_TRUE(WriteSettingsFile(path, m.OutBuffer).ok());
    image = m.SysExBufferOld;
    dialogs().fileNames.push_back(path);
    FileOpen_Action(window());
    ASSERT_TRUE(dialogs().messages().isEmpty());
    ASSERT_EQ(m.ErrorCheck, 0);
  }
};

TEST_F(SongSetBoundsTest, OutOfRangeIndicesAndTemposShowBlankAndKeepTheirBytes) {
  const Byte song1[16] = {3, 0, 0, 30,      // slot 1: preset 384, tempo 30
                          255, 255, 2, 0,   // slot 2: preset 32895, tempo 256
                          2, 104, 1, 84,    // slot 3: preset 360 (the global preset), tempo 212
                          0, 9, 0, 39};     // slot 4: preset 9, tempo 39
  for (int k = 0; k < 4; ++k)
    for (int b = 0; b < 4; ++b) image[SongRecord(0)][8 * k + b] = song1[4 * k + b];
  image[SetlistRecord(0)][0] = 99;
  image[SetlistRecord(0)][1] = 255;
  image[SetlistRecord(0)][2] = 98;
  openAsFile();
  const SettingsImage loaded = image;

  EXPECT_EQ(m.PresetInSong[0], 384);
  EXPECT_EQ(m.PresetInSong[1], 32895);
  EXPECT_EQ(slotRows->rowText(0), " PRST1 : ");
  EXPECT_EQ(slotRows->rowText(1), " PRST2 : ");
  EXPECT_EQ(slotRows->rowText(2), " PRST3 : ");
  EXPECT_EQ(presets->selectedRow(), -1);
  EXPECT_EQ(tempo->currentIndex(), -1);
  EXPECT_EQ(tempo->currentText(), "");
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    userSelectRow(slotRows, k);
    EXPECT_EQ(tempo->currentIndex(), -1);
    EXPECT_EQ(presets->selectedRow(), k == 3 ? 9 : -1);
  }
  EXPECT_EQ(positions->rowText(0), " SONG 01 : ");
  EXPECT_EQ(positions->rowText(1), " SONG 02 : ");
  EXPECT_EQ(positions->rowText(2), " SONG 03 :       SONG99");
  EXPECT_EQ(setSongs->selectedRow(), -1);
  userSelectRow(positions, 1);
  EXPECT_EQ(setSongs->selectedRow(), -1);
  userSelectRow(positions, 2);
  EXPECT_EQ(setSongs->selectedRow(), 98);
  EXPECT_EQ(image, loaded);

  // The user's own choices replace them with values in range.
  userSelectRow(slotRows, 0);
  tempo->pickItem(170);
  userDoubleClickRow(presets, 17);
  EXPECT_EQ(image[SongRecord(0)][0], 0);
  EXPECT_EQ(image[SongRecord(0)][1], 17);
  EXPECT_EQ(image[SongRecord(0)][2], 1);
  EXPECT_EQ(image[SongRecord(0)][3], 82);
  userSelectRow(positions, 1);
  userDoubleClickRow(setSongs, 4);
  EXPECT_EQ(image[SetlistRecord(0)][1], 4);
}

}  // namespace
}  // namespace zubrak
