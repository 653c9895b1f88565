// PRESET COPY: the question, the whole record copied, the target's rows relabelled.
#include <gtest/gtest.h>

#include <QPushButton>

#include "state/default_image.h"
#include "state/image_fields.h"
#include "state/title_codec.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

// Drives PRESET COPY: the source is the row selected in List_Preset, the target is
// PresetCopy_CmbBox (mirrored in PresetCopy), and the button asks a yes/no question before
// copying.
class PresetCopyTest : public EditorTest {
 protected:
  ListBox* presets = list("List_Preset");
  ListBox* available = list("List_AvPreset");
  EditCombo* target = combo("PresetCopy_CmbBox");
  QPushButton* copy = control<QPushButton>("PresetCopy_Btn");

  // A source record whose every byte differs from the default image's.
  void makeSource(int preset) {
    auto& record = state().SysExBuffer[static_cast<std::size_t>(preset)];
    // Taking (j * 7 + 3) % 128 keeps every byte in 0..127. For example, j = 0 gives 3 and j = 20
    // gives 143 % 128 = 15. The title bytes are then overwritten with "Lead".
    for (int j = 0; j < kRecordSize; ++j)
      record[static_cast<std::size_t>(j)] = static_cast<Byte>((j * 7 + 3) % 128);
    StoreTitle(PresetTitleField(state().SysExBuffer, preset), "Lead");
  }
  // Compares only the first kRecordSize bytes of the two records.
  bool sameRecord(int a, int b) {
    const auto& image = state().SysExBuffer;
    for (int j = 0; j < kRecordSize; ++j)
      if (image[a][j] != image[b][j]) return false;
    return true;
  }
};

TEST_F(PresetCopyTest, YesCopiesAllBytesAndRelabelsTheTarget) {
  makeSource(10);
  userSelectRow(presets, 10);
  // Item 17 is bank 17 / 4 + 1 = 5 and preset 17 % 4 + 1 = 2.
  target->pickItem(17);  // bank 5, preset 2
  EXPECT_EQ(state().PresetCopy, 17);
  // The record is captured after selecting it, because showing a row can store bytes back. The
  // target must equal the source as displayed.
  const auto displayed = state().SysExBuffer[10];
  dialogs().answers = {Answer::Yes};
  copy->click();

  EXPECT_EQ(dialogs().texts(ScriptedDialogs::Kind::YesNo),
            QStringList{"Do you really want to copy?"});
  EXPECT_EQ(state().SysExBuffer[17], displayed);
  // The target's label takes the source's title, and the bank/preset prefix stays the target's
  // own.
  EXPECT_EQ(presets->rowText(17), " BK05 PRST2 : Lead");
  EXPECT_EQ(available->rowText(17), " BK05 PRST2 : Lead");
  // The page still shows the source; the target keeps its place in the combo.
  EXPECT_EQ(presets->selectedRow(), 10);
  EXPECT_EQ(target->currentIndex(), 17);
  EXPECT_EQ(state().PresetCopy, 17);
}

TEST_F(PresetCopyTest, NoChangesNothing) {
  makeSource(10);
  userSelectRow(presets, 10);
  target->pickItem(17);
  const auto image = state().SysExBuffer;
  const QString row = presets->rowText(17);
  dialogs().answers = {Answer::No};
  copy->click();
  EXPECT_EQ(state().SysExBuffer, image);
  EXPECT_EQ(presets->rowText(17), row);
}

TEST_F(PresetCopyTest, OntoTheGlobalPresetAndFromIt) {
  userSelectRow(presets, 2);
  // The text must match an item exactly, leading blank included, to name preset 360.
  target->commitText(" GLOB PRST");
  EXPECT_EQ(state().PresetCopy, 360);
  const QString lastAvailable = available->rowText(359);
  dialogs().answers = {Answer::Yes};
  copy->click();
  EXPECT_TRUE(sameRecord(2, 360));
  // The global row takes preset 2's default title. The available list has no row 360, so its last
  // row stays as it was.
  EXPECT_EQ(presets->rowText(360), " GLOB PRST  :   BK01 PRST3");
  EXPECT_EQ(available->rowText(359), lastAvailable);

  InitialLoad(state());  // as File > New: the default image, the target back to preset 0
  window().ShowNewImage();
  userSelectRow(presets, 360);
  dialogs().answers = {Answer::Yes};
  copy->click();
  EXPECT_TRUE(sameRecord(360, 0));
  // Preset 0 now carries the global preset's title.
  EXPECT_EQ(presets->rowText(0), " BK01 PRST1 :  GLOBAL PRST");
}

TEST_F(PresetCopyTest, ATargetTextThatNamesNoItemCopiesOntoPresetZero) {
  target->pickItem(40);
  // Without the leading blank the text matches no item, so both the combo and PresetCopy fall back
  // to 0 rather than keeping 40.
  target->commitText("BK05 PRST2");  // without its leading blank
  EXPECT_EQ(target->currentIndex(), 0);
  EXPECT_EQ(state().PresetCopy, 0);
}

TEST_F(PresetCopyTest, TargetHeldBySongSlotsRelabelsThoseSlots) {
  // Song 0's slots 1 and 3 hold preset 30. Slot 0 is left as it was, as the control case.
  SetSongSlotPreset(state().SysExBuffer, 0, 1, 30);
  SetSongSlotPreset(state().SysExBuffer, 0, 3, 30);
  window().ShowNewImage();
  ListBox* songSlots = list("List_PresetInSong");
  const QString slot1 = songSlots->rowText(0);
  userSelectRow(presets, 5);
  target->pickItem(30);
  dialogs().answers = {Answer::Yes};
  copy->click();
  // The slots take preset 5's title, and their "PRSTn" prefix is the slot's position in the song.
  EXPECT_EQ(songSlots->rowText(1), " PRST2 :   BK02 PRST2");
  EXPECT_EQ(songSlots->rowText(3), " PRST4 :   BK02 PRST2");
  EXPECT_EQ(songSlots->rowText(0), slot1);
}

TEST_F(PresetCopyTest, NoSelectedSourceOrNoTargetCopiesNothing) {
  const auto image = state().SysExBuffer;
  // With no source row selected, the click does nothing at all: not even the question is shown.
  presets->selectRowQuietly(-1);
  dialogs().answers = {Answer::Yes};
  copy->click();
  EXPECT_TRUE(dialogs().shown.empty());
  EXPECT_EQ(state().SysExBuffer, image);

  userSelectRow(presets, 1);
  // 361 is one past the last preset (360), so no target is valid.
  state().PresetCopy = 361;
  dialogs().answers = {Answer::Yes};
  copy->click();
  EXPECT_EQ(state().SysExBuffer, image);
}

}  // namespace
}  // namespace zubrak
