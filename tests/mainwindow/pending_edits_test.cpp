// Text typed into a combo box and not committed yet when a menu command runs:
// opening the menu takes the focus without a commit, so the command commits it
// first; a display leaves no such edit behind; quitting stores nothing later.
#include <QTabWidget>
#include <QTemporaryDir>

#include "mainwindow/file_commands.h"
#include "mainwindow/info_window.h"
#include "pages/global/global_midi.h"
#include "state/default_image.h"
#include "state/dump_packets.h"
#include "state/settings_file.h"
#include "support/editor_fixture.h"
#include "support/settings_file_bytes.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

constexpr int kPc2ChannelByte = 40;  // preset record: channel of PC slot 2

class PendingEdits : public EditorTest {
 protected:
  QTemporaryDir folder;

  // "xyz" typed over channel "2" of preset 0's second PC slot; snapped, it is
  // item 0, channel 1 (byte 0).
  void typePendingChannel() {
    showActive(&window());
    EditCombo* box = combo("Pc2Ch_CmbBox");
    ASSERT_EQ(box->currentText(), "2");
    userTypeOver(box, "xyz");
    ASSERT_EQ(box->currentText(), "xyz");
    ASSERT_TRUE(box->hasUncommittedEdit());
    ASSERT_EQ(state().SysExBuffer[0][kPc2ChannelByte], 1);
  }

  // Writes `image` as a settings file and returns its path.
  QString settingsFile(const SettingsImage& image, const char* name) {
    const QString path = folder.filePath(QLatin1String(name));
    EXPECT_TRUE(writeAll(path, settingsFileOf(image)));
    return path;
  }
};

TEST_F(PendingEdits, SaveAsWritesWhatTheBoxShows) {
  typePendingChannel();
  const QString path = folder.filePath("pending.syx");
  dialogs().fileNames = {path};
  userChooseMenuItem(window(), "FileSaveAs");

  EXPECT_EQ(combo("Pc2Ch_CmbBox")->currentText(), "1");
  auto stream = std::make_unique<Table<Byte, kDumpSize - 1>>();
  auto packets = std::make_unique<PacketGrid>();
  auto saved = std::make_unique<SettingsImage>();
  ASSERT_TRUE(ReadSettingsFile(path, *stream).ok());
  ASSERT_TRUE(UnpackAndValidate(*stream, *packets, *saved));
  EXPECT_EQ((*saved)[0][kPc2ChannelByte], 0) << "channel 1, as snapped";
}

// Each command runs on the image as the boxes show it; New and Open find the
// edit with their unsaved-change test and offer to save.
struct PendingEditCommand {
  const char* item;
  std::deque<Answer> answers;
  ScriptedDialogs::Kind firstShown;
};

void PrintTo(const PendingEditCommand& command, std::ostream* os) { *os << command.item; }

class PendingEditBeforeCommand : public PendingEdits,
                                 public ::testing::WithParamInterface<PendingEditCommand> {};

TEST_P(PendingEditBeforeCommand, CommitsFirst) {
  const PendingEditCommand& c = GetParam();
  typePendingChannel();
  dialogs().answers = c.answers;
  userChooseMenuItem(window(), c.item);
  EXPECT_EQ(state().SysExBuffer[0][kPc2ChannelByte], 0);
  EXPECT_FALSE(combo("Pc2Ch_CmbBox")->hasUncommittedEdit());
  ASSERT_FALSE(dialogs().shown.empty());
  EXPECT_EQ(dialogs().shown.front().kind, c.firstShown);
}

INSTANTIATE_TEST_SUITE_P(
    MenuCommands, PendingEditBeforeCommand,
    ::testing::Values(PendingEditCommand{"FileNew", {Answer::Cancel}, ScriptedDialogs::Kind::YesNoCancel},
                      PendingEditCommand{"FileOpen", {Answer::Cancel}, ScriptedDialogs::Kind::YesNoCancel},
                      // No MIDI OUT is chosen: these stop at their message.
                      PendingEditCommand{"FileUpdate", {}, ScriptedDialogs::Kind::Message},
                      PendingEditCommand{"DataDump", {}, ScriptedDialogs::Kind::Message},
                      PendingEditCommand{"DataLoad", {}, ScriptedDialogs::Kind::Message}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(PendingEdits, InfoCommitsFirst) {
  typePendingChannel();
  userChooseMenuItem(window(), "HelpInfo");
  EXPECT_EQ(state().SysExBuffer[0][kPc2ChannelByte], 0);
  if (Window5* info = openInfoWindow(window())) info->close();
}

TEST_F(PendingEdits, ExitStoresThePendingEditAndNothingRunsAfterwards) {
  typePendingChannel();
  userChooseMenuItem(window(), "FileQuit");
  EXPECT_EQ(state().SysExBuffer[0][kPc2ChannelByte], 0);
  EXPECT_FALSE(window().isVisible()) << "closed while everything it owns is whole";
  EXPECT_EQ(ports().terminateCalls, 1);
  editor.window.reset();  // as main() ends; the sanitizer build checks this
}

TEST_F(PendingEdits, AWindowDestroyedWithAPendingEditStoresNothing) {
  typePendingChannel();
  editor.window.reset();  // focus leaves the box while the window is destroyed
  EXPECT_EQ(state().SysExBuffer[0][kPc2ChannelByte], 1);
}

// "5" typed into MIDI IN CH on the GLOBAL SETTING page, then File > Open of a
// file whose channel byte has no item: the edit is committed (and offered for saving), the
// box keeps its item, and leaving it later writes nothing into the new image.
TEST_F(PendingEdits, AStaleGlobalEditDoesNotSurviveOpen) {
  auto image = std::make_unique<SettingsImage>();
  WriteDefaultImage(*image);
  (*image)[kGlobalMidiRecord][kMidiInChByte] = 50;
  const QString file = settingsFile(*image, "odd.syx");

  showActive(&window());
  window().TabPanel1()->setCurrentIndex(1);
  EditCombo* box = combo("MidiInCh_CmbBox");
  ASSERT_EQ(box->currentText(), "1");
  userTypeOver(box, "5");
  dialogs().answers = {Answer::No};  // " Do you want to save?" the committed 5
  dialogs().fileNames = {file};
  userChooseMenuItem(window(), "FileOpen");
  ASSERT_EQ(state().SysExBuffer[kGlobalMidiRecord][kMidiInChByte], 50);
  EXPECT_EQ(box->currentText(), "5");
  EXPECT_FALSE(box->hasUncommittedEdit());

  // A display that finds an edit pending drops it too.
  userTypeOver(box, "7");
  window().InitialDisplay();
  EXPECT_FALSE(box->hasUncommittedEdit());
  EXPECT_EQ(box->currentText(), "5");

  combo("MidiOutThru_CmbBox")->setFocus();
  EXPECT_EQ(state().SysExBuffer[kGlobalMidiRecord][kMidiInChByte], 50);
}

}  // namespace
}  // namespace zubrak
