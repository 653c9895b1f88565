// Names of the IA switches and of the PC and CC rows, and the GLOBAL SETTING
// switch labels that follow the IA names.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "state/image_fields.h"
#include "state/title_codec.h"
#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

// Fixture over the editor. stored reads a title field back as text with its trailing blanks, so an
// eight-byte field compares as eight characters.
class SlotTitlesTest : public EditorTest {
 protected:
  QString stored(std::span<const Byte> field) { return TitleText(field); }
  const SettingsImage& image() { return state().SysExBuffer; }
};

// IA names keep the leading blank of their defaults, while PC and CC names fill all eight places.
// The Ia labels show the same text as their boxes, Ia01 for L1 and Ia10 for C3.
TEST_F(SlotTitlesTest, DefaultNamesShownTrimmed) {
  struct Case {
    const char* box;
    const char* text;
  };
  const Case cases[] = {
      {"L1TextBox", " L1.NAME"}, {"L5TextBox", " L5.NAME"}, {"F1TextBox", " F1.NAME"},
      {"C3TextBox", " C3.NAME"}, {"PC1TextBox", "PC1.NAME"}, {"PC4TextBox", "PC4.NAME"},
      {"CC1TextBox", "CC1.NAME"}, {"CC4TextBox", "CC4.NAME"},
  };
  for (const Case& c : cases) EXPECT_EQ(textBox(c.box)->text(), c.text) << c.box;
  EXPECT_EQ(label("Ia01Label")->text(), " L1.NAME");
  EXPECT_EQ(label("Ia10Label")->text(), " C3.NAME");
}

TEST_F(SlotTitlesTest, StoredCodesOutsideTheRangeShowAsBlanksAndTrailingBlanksGo) {
  // Field 2 is the one shown in L3TextBox and Ia03Label. The codes 0, 127 and 200 show as blanks,
  // so A, blank, B and five blanks show as A B once the trailing blanks are dropped.
  auto field = IaTitleField(state().SysExBuffer, 2);
  const Byte bytes[8] = {'A', 0, 'B', 127, ' ', ' ', 200, ' '};
  std::copy(std::begin(bytes), std::end(bytes), field.begin());
  window().ShowNewImage();
  EXPECT_EQ(textBox("L3TextBox")->text(), "A B");
  EXPECT_EQ(label("Ia03Label")->text(), "A B");
}

TEST_F(SlotTitlesTest, TypingAnIaNameStoresItAndRelabelsItsSwitch) {
  QLineEdit* box = textBox("C2TextBox");  // switch 8
  box->clear();
  userType(box, "Amp~");
  // Zero-based field 8 belongs to the one-based label Ia09. The tilde is stored as a blank and the
  // name is padded to eight bytes, while the label keeps the text as typed. Field 7 keeps its
  // default.
  EXPECT_EQ(stored(IaTitleField(image(), 8)), "Amp     ");
  EXPECT_EQ(label("Ia09Label")->text(), "Amp~");
  EXPECT_EQ(stored(IaTitleField(image(), 7)), " C1.NAME");

  box->selectAll();
  userPressKey(box, Qt::Key_Backspace);
  // Emptying the box stores eight blanks and empties the label.
  EXPECT_EQ(stored(IaTitleField(image(), 8)), QString(8, u' '));
  EXPECT_EQ(label("Ia09Label")->text(), "");
}

TEST_F(SlotTitlesTest, TypingSlotNamesWritesOnlyTheirOwnEntries) {
  struct Case {
    const char* box;
    bool cc;
    int slot;
  };
  const Case cases[] = {{"PC1TextBox", false, 0}, {"PC4TextBox", false, 3},
                        {"CC2TextBox", true, 1},  {"CC3TextBox", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // The whole image is compared after each typing, so a write outside the chosen PC or CC field
    // fails the case.
    const SettingsImage before = image();
    QLineEdit* box = textBox(c.box);
    box->clear();
    userType(box, " Wah 12 ");  // eight characters, blanks kept where typed
    const auto field = c.cc ? CcTitleField(image(), c.slot) : PcTitleField(image(), c.slot);
    EXPECT_EQ(stored(field), " Wah 12 ");
    SettingsImage expected = before;
    StoreTitle(c.cc ? CcTitleField(expected, c.slot) : PcTitleField(expected, c.slot), " Wah 12 ");
    EXPECT_EQ(image(), expected);
  }
  window().ShowNewImage();
  // Reloading drops only the trailing blank; the leading one stays.
  EXPECT_EQ(textBox("PC1TextBox")->text(), " Wah 12");
}

TEST_F(SlotTitlesTest, APastedNameIsStored) {
  QLineEdit* box = textBox("L1TextBox");
  box->clear();
  QGuiApplication::clipboard()->setText("Drive");
  box->paste();
  // A paste with no key release still stores the name, padded to eight bytes.
  EXPECT_EQ(stored(IaTitleField(image(), 0)), "Drive   ");
  EXPECT_EQ(label("Ia01Label")->text(), "Drive");
}

}  // namespace
}  // namespace zubrak
