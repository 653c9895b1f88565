// The preset list, the preset title box and its counter, and the rows that
// follow a typed title on the SONG page.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "pages/preset/preset_labels.h"
#include "state/image_fields.h"
#include "state/title_codec.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

// Decodes the raw title field, which always holds 12 characters padded with blanks, so expected
// values include the trailing blanks.
QString storedTitle(const Module1& state, int preset) {
  return TitleText(PresetTitleField(state.SysExBuffer, preset));
}

// The bank is preset / 4 + 1 in two digits and the preset is preset % 4 + 1. For example, 35 gives
// BK09 PRST4. Preset 360 uses "GLOB PRST " so the label has the same width.
TEST(PresetLabel, TwoDigitBankPresetNumberAndTitle) {
  struct Case {
    int preset;
    const char* label;
  };
  const Case cases[] = {
      {0, " BK01 PRST1 : T"},   {35, " BK09 PRST4 : T"},      {36, " BK10 PRST1 : T"},
      {359, " BK90 PRST4 : T"}, {360, " GLOB PRST  : T"},
  };
  for (const Case& c : cases) EXPECT_EQ(presetLabel(c.preset, "T"), c.label) << c.preset;
}

class PresetListTest : public EditorTest {
 protected:
  ListBox* presets = list("List_Preset");
  ListBox* available = list("List_AvPreset");
  QLineEdit* title = textBox("TxtPresetTitle");
  QLabel* counter = label("PresetTitleNumber");
};

TEST_F(PresetListTest, DefaultLabelsOfBothListsAndPresetZeroShown) {
  ASSERT_EQ(presets->count(), 361);
  // The available list has one row fewer because it leaves out the global preset.
  ASSERT_EQ(available->count(), 360);
  struct Case {
    int row;
    const char* label;
  };
  const Case cases[] = {
      {0, " BK01 PRST1 :   BK01 PRST1"},
      {35, " BK09 PRST4 :   BK09 PRST4"},
      {36, " BK10 PRST1 :   BK10 PRST1"},
      {359, " BK90 PRST4 :   BK90 PRST4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(presets->rowText(c.row), c.label);
    EXPECT_EQ(available->rowText(c.row), c.label);
  }
  EXPECT_EQ(presets->rowText(360), " GLOB PRST  :  GLOBAL PRST");
  EXPECT_EQ(presets->selectedRow(), 0);
  // The default title has two leading blanks, which are kept and counted, so the counter reads 12.
  EXPECT_EQ(title->text(), "  BK01 PRST1");
  EXPECT_EQ(counter->text(), "12 / 12 ");
}

TEST_F(PresetListTest, SelectingARowShowsItsTitleWithoutTrailingBlanks) {
  StoreTitle(PresetTitleField(state().SysExBuffer, 7), "ABC");
  window().ShowNewImage();
  // The row label keeps the stored padding, while the box below drops trailing blanks and the
  // counter counts only "ABC".
  EXPECT_EQ(presets->rowText(7), " BK02 PRST4 : ABC         ");
  userSelectRow(presets, 7);
  EXPECT_EQ(state().PresetNumber, 7);
  EXPECT_EQ(title->text(), "ABC");
  EXPECT_EQ(counter->text(), "3 / 12 ");

  userSelectRow(presets, 360);
  EXPECT_EQ(title->text(), " GLOBAL PRST");
  EXPECT_EQ(counter->text(), "12 / 12 ");
}

// Clearing the selection is not left empty: row 360 becomes selected and shown.
TEST_F(PresetListTest, ClearingTheSelectionShowsTheGlobalPreset) {
  userSelectRow(presets, 12);
  userClearSelection(presets);
  EXPECT_EQ(presets->selectedRow(), 360);
  EXPECT_EQ(state().PresetNumber, 360);
  EXPECT_EQ(title->text(), " GLOBAL PRST");
}

TEST_F(PresetListTest, TypingStoresTheTitleAndRelabelsItsRows) {
  StoreTitle(PresetTitleField(state().SysExBuffer, 7), "ABC");
  window().ShowNewImage();
  userSelectRow(presets, 7);
  // Moves the cursor to the end without selecting, so the typed "D" appends instead of replacing.
  title->end(false);
  userType(title, "D");
  EXPECT_EQ(storedTitle(state(), 7), "ABCD        ");
  EXPECT_EQ(presets->rowText(7), " BK02 PRST4 : ABCD");
  EXPECT_EQ(available->rowText(7), " BK02 PRST4 : ABCD");
  EXPECT_EQ(counter->text(), "4 / 12 ");

  // Codes outside 32..125 are stored as blanks; the box and rows show what was typed.
  userType(title, QString::fromUtf8("~\u00e9"));
  EXPECT_EQ(storedTitle(state(), 7), "ABCD        ");
  EXPECT_EQ(presets->rowText(7), QString::fromUtf8(" BK02 PRST4 : ABCD~\u00e9"));
  userSelectRow(presets, 8);
  userSelectRow(presets, 7);
  EXPECT_EQ(title->text(), "ABCD");

  // Deleting every character stores twelve blanks.
  title->selectAll();
  userPressKey(title, Qt::Key_Backspace);
  EXPECT_EQ(storedTitle(state(), 7), QString(12, u' '));
  EXPECT_EQ(presets->rowText(7), " BK02 PRST4 : ");
  EXPECT_EQ(counter->text(), "0 / 12 ");
}

// Pasting changes the text without any key event, and the title is still stored and its rows
// relabelled.
TEST_F(PresetListTest, PastedTitleIsStoredWithoutAKeyRelease) {
  userSelectRow(presets, 3);
  title->clear();
  QGuiApplication::clipboard()->setText("PASTED");
  title->paste();
  EXPECT_EQ(storedTitle(state(), 3), "PASTED      ");
  EXPECT_EQ(presets->rowText(3), " BK01 PRST4 : PASTED");
  EXPECT_EQ(counter->text(), "6 / 12 ");
  // Still stored after another preset is shown and this one again.
  userSelectRow(presets, 4);
  userSelectRow(presets, 3);
  EXPECT_EQ(title->text(), "PASTED");
}

// The limits count characters, as the counters and the stored titles do: an
// emoji is one character (and two UTF-16 units). What goes over the limit is
// cut from the end of what was typed or pasted.
TEST_F(PresetListTest, TitleLimitsCountCharacters) {
  struct Case {
    const char* box;
    int limit;
    const char* counter;  // nullptr: the box has none
  };
  const Case cases[] = {{"TxtPresetTitle", 12, "PresetTitleNumber"},
                        {"C3TextBox", 8, nullptr},
                        {"TxtSongTitle", 12, "SongTitleNumber"}};
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB8");  // one character, two UTF-16 units
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    QLineEdit* box = textBox(c.box);
    box->clear();
    // One character over the limit is typed, and the last one is refused.
    userType(box, emoji.repeated(c.limit + 1));
    EXPECT_EQ(box->text(), emoji.repeated(c.limit));
    if (c.counter) {
      EXPECT_EQ(label(c.counter)->text().trimmed(), QStringLiteral("%1 / 12").arg(c.limit));
    }

    box->clear();
    userType(box, "AB");
    box->home(false);
    // The cursor sits before "AB", so the pasted text is cut from its end. With a limit of 12 this
    // leaves emoji + 9 x + "AB" = 12 characters.
    QGuiApplication::clipboard()->setText(emoji + QString(c.limit, u'x'));
    box->paste();
    EXPECT_EQ(box->text(), emoji + QString(c.limit - 3, u'x') + "AB");
  }
  // The emoji are stored as blanks, one per character.
  EXPECT_EQ(storedTitle(state(), 0), " " + QString(9, u'x') + "AB");
}

// A key that leaves the text unchanged still writes the field, but with the same bytes, so the
// image and the row label stay as they were.
TEST_F(PresetListTest, AKeyThatChangesNothingRewritesTheSameField) {
  userSelectRow(presets, 5);
  const auto before = state().SysExBuffer;
  userPressKey(title, Qt::Key_Left);
  EXPECT_EQ(state().SysExBuffer, before);
  EXPECT_EQ(presets->rowText(5), " BK02 PRST2 :   BK02 PRST2");
}

// Only List_Preset has a row for 360, so the available list's last row keeps its default label.
TEST_F(PresetListTest, RetitlingTheGlobalPresetLeavesTheAvailableList) {
  userSelectRow(presets, 360);
  title->clear();
  userType(title, "G");
  EXPECT_EQ(presets->rowText(360), " GLOB PRST  : G");
  EXPECT_EQ(storedTitle(state(), 360), "G           ");
  EXPECT_EQ(available->rowText(359), " BK90 PRST4 :   BK90 PRST4");
}

TEST_F(PresetListTest, TypingRelabelsTheSongSlotsThatHoldThePreset) {
  // Song 1 holds preset 9 in its first and third slots.
  SetSongSlotPreset(state().SysExBuffer, 0, 0, 9);
  SetSongSlotPreset(state().SysExBuffer, 0, 1, 2);
  SetSongSlotPreset(state().SysExBuffer, 0, 2, 9);
  SetSongSlotPreset(state().SysExBuffer, 0, 3, 4);
  window().ShowNewImage();
  ListBox* songSlots = list("List_PresetInSong");
  const QString slot2 = songSlots->rowText(1);
  const QString slot4 = songSlots->rowText(3);

  userSelectRow(presets, 9);
  title->clear();
  userType(title, "Riff");
  // Every slot holding preset 9 takes the new title at once, without the image being shown again.
  EXPECT_EQ(songSlots->rowText(0), " PRST1 : Riff");
  EXPECT_EQ(songSlots->rowText(2), " PRST3 : Riff");
  EXPECT_EQ(songSlots->rowText(1), slot2);
  EXPECT_EQ(songSlots->rowText(3), slot4);
}

TEST_F(PresetListTest, RetitlingTheGlobalPresetLeavesASlotHoldingItsNumberBlank) {
  // A settings file can put 360 into a song slot; that slot shows no title.
  state().SysExBuffer[kFirstSongRecord][0] = 360 / 128;
  state().SysExBuffer[kFirstSongRecord][1] = 360 % 128;
  window().ShowNewImage();
  ListBox* songSlots = list("List_PresetInSong");
  const QString blankSlot = songSlots->rowText(0);

  userSelectRow(presets, 360);
  title->clear();
  userType(title, "G");
  EXPECT_EQ(songSlots->rowText(0), blankSlot);
}

TEST_F(PresetListTest, ANewImageSelectsRowZeroAgain) {
  // The earlier selection is discarded: a new image always starts on row 0 with its title shown.
  userSelectRow(presets, 100);
  window().ShowNewImage();
  EXPECT_EQ(presets->selectedRow(), 0);
  EXPECT_EQ(state().PresetNumber, 0);
  EXPECT_EQ(title->text(), "  BK01 PRST1");
}

}  // namespace
}  // namespace zubrak
