// File > New, Open and Save As: the save prompt, settings files in and out, and
// that a refused file or a failed save loses nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>
#include <unistd.h>

#include "support/editor_fixture.h"
#include "support/settings_file_bytes.h"
#include "mainwindow/file_commands.h"
#include "state/default_image.h"
#include "state/dump_packets.h"

namespace zubrak {
namespace {

using Kind = ScriptedDialogs::Kind;

// An image unlike the default one in every record, including bytes that no
// page shows; title bytes stay printable, as a file's titles come in repaired.
std::unique_ptr<SettingsImage> patternedImage() {
  auto image = std::make_unique<SettingsImage>();
  std::mt19937 random(1234);
  for (int r = 0; r < kRecordCount; ++r) {
    for (int c = 0; c < kRecordSize; ++c) (*image)[r][c] = Byte(random() % 128);
  }
  BlankBadTitleBytes(*image);
  return image;
}

bool sameImage(const SettingsImage& a, const SettingsImage& b) { return !ImagesDiffer(a, b); }

class FileCommandsTest : public EditorTest {
 protected:
  QTemporaryDir folder;

  QString path(const char* name) const { return folder.filePath(name); }

  // A byte no page shows, changed: an unsaved edit.
  void edit() { state().SysExBuffer[505][77] ^= 0x15; }

  void runNew() { FileNew_Action(window()); }
  void runOpen() { FileOpen_Action(window()); }
  void runSaveAs() { FileSaveAs_Action(window()); }

  bool isDefaultImage() {
    auto image = std::make_unique<SettingsImage>();
    WriteDefaultImage(*image);
    return sameImage(state().SysExBuffer, *image) && sameImage(state().SysExBufferOld, *image);
  }
};

TEST_F(FileCommandsTest, NewWithoutEditsAsksNothing) {
  state().SysExBuffer[0][112] = 'X';
  state().SysExBufferOld[0][112] = 'X';
  runNew();
  EXPECT_TRUE(dialogs().shown.empty());
  EXPECT_TRUE(isDefaultImage());
}

// New after an edit: Yes saves and then clears, No clears, Cancel keeps; a Yes
// whose save does not happen keeps the edits too.
TEST_F(FileCommandsTest, NewAfterAnEditFollowsTheAnswer) {
  struct Case {
    const char* label;
    Answer answer;
    const char* saveAs;  // nullptr: no save dialog expected; "": cancelled
    bool cleared;
    bool saved;
  };
  const Case cases[] = {
      {"yes", Answer::Yes, "kept.syx", true, true},
      {"yes, save cancelled", Answer::Yes, "", false, false},
      {"no", Answer::No, nullptr, true, false},
      {"cancel", Answer::Cancel, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EditorFixture fresh;
    Module1& s = *fresh.state;
    s.SysExBuffer[505][77] ^= 0x15;
    const auto edited = std::make_unique<SettingsImage>(s.SysExBuffer);
    const auto baseline = std::make_unique<SettingsImage>(s.SysExBufferOld);
    fresh.dialogs.answers = {c.answer};
    if (c.saveAs) fresh.dialogs.fileNames = {c.saveAs[0] ? path(c.saveAs) : QString()};

    FileNew_Action(*fresh.window);

    EXPECT_EQ(fresh.dialogs.texts(Kind::YesNoCancel), QStringList{" Do you want to save?"});
    EXPECT_EQ(fresh.dialogs.texts(Kind::SaveFile).size(), c.saveAs ? 1 : 0);
    if (c.cleared) {
      auto defaults = std::make_unique<SettingsImage>();
      WriteDefaultImage(*defaults);
      EXPECT_TRUE(sameImage(s.SysExBuffer, *defaults));
      EXPECT_TRUE(sameImage(s.SysExBufferOld, *defaults));
    } else {
      EXPECT_TRUE(sameImage(s.SysExBuffer, *edited));
      EXPECT_TRUE(sameImage(s.SysExBufferOld, *baseline));
    }
    if (c.saved) {
      EXPECT_EQ(readAll(path(c.saveAs)), settingsFileOf(*edited));
    }
    EXPECT_TRUE(fresh.dialogs.messages().isEmpty());
  }
}

// An image from the device is offered for saving even when nothing was edited.
TEST_F(FileCommandsTest, NewAfterALoadAsks) {
  state().SysExType = 1;
  dialogs().answers = {Answer::No};
  runNew();
  EXPECT_EQ(dialogs().texts(Kind::YesNoCancel).size(), 1);
  EXPECT_EQ(state().SysExType, 0);
  EXPECT_TRUE(isDefaultImage());
}

TEST_F(FileCommandsTest, NewResetsTheCopyTargetsAndShowsTheImage) {
  int displays = 0;
  window().display.DisplayPresetLists = [&] { ++displays; };
  state().PresetCopy = 5;
  state().SongCopy = 6;
  state().SetCopy = 7;
  runNew();
  EXPECT_EQ(displays, 1);
  EXPECT_EQ(state().PresetCopy, 0);
  EXPECT_EQ(state().SongCopy, 0);
  EXPECT_EQ(state().SetCopy, 0);
}

TEST_F(FileCommandsTest, OpenOfAValidFileCommitsAndRedisplays) {
  const auto image = patternedImage();
  ASSERT_TRUE(writeAll(path("valid.syx"), settingsFileOf(*image)));
  // Only whether the pages are shown matters here, not what they store back.
  int displays = 0;
  window().display = DisplayHooks{};
  window().display.DisplayPresetLists = [&] { ++displays; };
  state().SysExType = 1;
  state().PresetCopy = 3;
  dialogs().answers = {Answer::No};
  dialogs().fileNames = {path("valid.syx")};

  runOpen();

  EXPECT_EQ(dialogs().texts(Kind::OpenFile), QStringList{"Syx File (*.syx)"});
  EXPECT_TRUE(dialogs().messages().isEmpty());
  EXPECT_TRUE(sameImage(state().SysExBuffer, *image));
  EXPECT_TRUE(sameImage(state().SysExBufferOld, *image));
  EXPECT_EQ(displays, 1);
  EXPECT_EQ(state().SysExType, 0);
  EXPECT_EQ(state().PresetCopy, 0);
  EXPECT_EQ(state().ErrorCheck, 0);
}

// Anything but a regular readable file of exactly 86016 correct bytes is
// refused, and image and baseline stay byte for byte.
TEST_F(FileCommandsTest, OpenRefusesInvalidDataAndChangesNothing) {
  const QByteArray good = settingsFileOf(*patternedImage());
  QByteArray badHeader = good;
  badHeader[42 * 1000 + 5] = 0x08;
  QByteArray badEnd = good;
  badEnd[42 * 2047 + 41] = char(0xF6);
  ASSERT_TRUE(writeAll(path("short.syx"), good.left(kDumpSize - 1)));
  ASSERT_TRUE(writeAll(path("long.syx"), good + QByteArray(1, '\0')));
  ASSERT_TRUE(writeAll(path("empty.syx"), QByteArray()));
  ASSERT_TRUE(writeAll(path("header.syx"), badHeader));
  ASSERT_TRUE(writeAll(path("end.syx"), badEnd));
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.syx"));

  edit();
  const auto image = std::make_unique<SettingsImage>(state().SysExBuffer);
  const auto baseline = std::make_unique<SettingsImage>(state().SysExBufferOld);
  for (const char* name : {"short.syx", "long.syx", "empty.syx", "header.syx", "end.syx",
                           "folder.syx"}) {
    SCOPED_TRACE(name);
    dialogs().shown.clear();
    dialogs().answers = {Answer::No};
    dialogs().fileNames = {path(name)};
    runOpen();
    EXPECT_EQ(dialogs().messages(), QStringList{"Invalid Data !!!"});
    EXPECT_EQ(state().ErrorCheck, 1);
    EXPECT_TRUE(sameImage(state().SysExBuffer, *image));
    EXPECT_TRUE(sameImage(state().SysExBufferOld, *baseline));
  }
}

TEST_F(FileCommandsTest, OpenCancelledOrMissingEndsSilently) {
  edit();
  const auto image = std::make_unique<SettingsImage>(state().SysExBuffer);
  for (const QString& name : {QString(), path("missing.syx")}) {
    dialogs().shown.clear();
    state().ErrorCheck = 1;
    dialogs().answers = {Answer::No};
    dialogs().fileNames = {name};
    runOpen();
    EXPECT_TRUE(dialogs().messages().isEmpty());
    EXPECT_EQ(state().ErrorCheck, 0);
    EXPECT_TRUE(sameImage(state().SysExBuffer, *image));
  }
}

// Every byte goes out and comes back, also those that no page shows. The
// image is taken as the display sequence starts, since showing a page may store
// its values back.
TEST_F(FileCommandsTest, SaveAsThenOpenRoundTripsEveryByte) {
  const auto image = patternedImage();
  state().SysExBuffer = *image;
  dialogs().fileNames = {path("round.syx"), path("round.syx")};
  dialogs().answers = {Answer::No};
  runSaveAs();
  EXPECT_TRUE(dialogs().messages().isEmpty());
  EXPECT_EQ(readAll(path("round.syx")), settingsFileOf(*image));

  state().SysExBuffer = state().SysExBufferOld;
  auto shown = std::make_unique<SettingsImage>();
  const auto firstDisplay = window().display.DisplayPresetLists;
  window().display.DisplayPresetLists = [&, firstDisplay] {
    *shown = state().SysExBuffer;
    if (firstDisplay) firstDisplay();
  };
  runOpen();
  EXPECT_TRUE(dialogs().messages().isEmpty());
  EXPECT_TRUE(sameImage(*shown, *image));
  EXPECT_TRUE(sameImage(state().SysExBufferOld, *image));
}

// Save As leaves the baseline alone: after an edit and a save, New still asks;
// after opening that file, it does not.
TEST_F(FileCommandsTest, SaveAsKeepsTheBaselineAndOpenMovesIt) {
  edit();
  dialogs().fileNames = {path("edited.syx"), path("edited.syx")};
  dialogs().answers = {Answer::Cancel, Answer::No};
  runSaveAs();
  runNew();  // asks, and is cancelled
  EXPECT_EQ(dialogs().texts(Kind::YesNoCancel).size(), 1);
  runOpen();  // asks, No, opens
  EXPECT_EQ(dialogs().texts(Kind::YesNoCancel).size(), 2);
  dialogs().shown.clear();
  runNew();
  EXPECT_TRUE(dialogs().shown.empty());
  EXPECT_TRUE(isDefaultImage());
}

TEST_F(FileCommandsTest, SaveAsAddsTheSuffixWhenTheNameHasNone) {
  struct Case {
    const char* typed;
    const char* written;
  };
  const Case cases[] = {{"plain", "plain.syx"},
                        {"upper.SYX", "upper.SYX"},
                        {"other.bin", "other.bin"},
                        {"dotted.", "dotted.syx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs().fileNames = {path(c.typed)};
    runSaveAs();
    EXPECT_EQ(QFileInfo(path(c.written)).size(), kDumpSize);
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
            QStringList({"dotted.syx", "other.bin", "plain.syx", "upper.SYX"}))
      << "no file under a name the dialog never showed";
  EXPECT_EQ(dialogs().texts(Kind::SaveFile), QStringList(4, "Syx File (*.syx)"));
}

// A save that cannot be written says so, keeps the file that was there and
// loses nothing of the image.
TEST_F(FileCommandsTest, FailedSaveReportsAndLosesNothing) {
  const QByteArray old = settingsFileOf(*patternedImage());
  ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
  ASSERT_TRUE(writeAll(path("locked/old.syx"), old));
  QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken.syx"));
  struct Case {
    const char* label;
    QString target;
    bool replaces;  // an existing file: the user is asked first, and says Yes
  };
  std::vector<Case> cases = {
      {"a name that is a folder", path("taken.syx"), false},
      {"a folder that does not exist", path("nowhere/new.syx"), false},
  };
  // A read-only folder stops everyone but the superuser.
  if (geteuid() != 0) cases.push_back({"a read-only folder", path("locked/old.syx"), true});

  edit();
  const auto image = std::make_unique<SettingsImage>(state().SysExBuffer);
  const auto baseline = std::make_unique<SettingsImage>(state().SysExBufferOld);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dialogs().shown.clear();
    dialogs().fileNames = {c.target};
    if (c.replaces) dialogs().answers = {Answer::Yes};
    EXPECT_FALSE(MenuSaveAs(window()));
    EXPECT_EQ(dialogs().texts(Kind::YesNo).size(), c.replaces ? 1 : 0);
    ASSERT_EQ(dialogs().messages().size(), 1);
    EXPECT_FALSE(dialogs().messages()[0].isEmpty());
    EXPECT_TRUE(sameImage(state().SysExBuffer, *image));
    EXPECT_TRUE(sameImage(state().SysExBufferOld, *baseline));
  }
  EXPECT_TRUE(QFileInfo(path("taken.syx")).isDir());
  EXPECT_EQ(readAll(path("locked/old.syx")), old);
  QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
}

// Yes to the prompt, then a save that fails: New does not run, the edits stay.
TEST_F(FileCommandsTest, NewAfterAFailedSaveKeepsTheEdits) {
  edit();
  const auto image = std::make_unique<SettingsImage>(state().SysExBuffer);
  dialogs().answers = {Answer::Yes};
  dialogs().fileNames = {path("nowhere/new.syx")};
  runNew();
  EXPECT_EQ(dialogs().messages().size(), 1);
  EXPECT_TRUE(sameImage(state().SysExBuffer, *image));
}

// Open uses buffers of its own: the transfer buffers of a running LOAD or
// DUMP are left as they are.
TEST_F(FileCommandsTest, FileCommandsLeaveTheTransferBuffersAlone) {
  ASSERT_TRUE(writeAll(path("valid.syx"), settingsFileOf(*patternedImage())));
  state().InBuffer.fill(0x55);
  state().OutBuffer.fill(0x66);
  state().FileBufferTest[9][9] = 0x77;
  state().SysExBufferTest[9][9] = 0x78;
  dialogs().fileNames = {path("valid.syx"), path("saved.syx")};
  dialogs().answers = {Answer::No};
  state().SysExType = 1;
  runOpen();
  runSaveAs();
  EXPECT_EQ(state().InBuffer[1000], 0x55);
  EXPECT_EQ(state().OutBuffer[1000], 0x66);
  EXPECT_EQ(state().FileBufferTest[9][9], 0x77);
  EXPECT_EQ(state().SysExBufferTest[9][9], 0x78);
}

}  // namespace
}  // namespace zubrak
