// Save As through the real save dialog and message boxes, with real keys and
// clicks: the one question about replacing a file names the file that is
// really written, after ".syx" is added; No keeps that file and goes back to
// the dialog.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "mainwindow/editor.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/widget_dialogs.h"
#include "mainwindow/window1.h"
#include "support/fake_midi_ports.h"
#include "support/modal_user.h"
#include "support/settings_file_bytes.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

const QByteArray kUserFile("a settings file the user cares about");

class SaveAsReplace : public ::testing::Test {
 protected:
  std::unique_ptr<Module1> state = std::make_unique<Module1>();
  WidgetDialogs dialogs;
  FakeMidiPorts ports;
  std::unique_ptr<Window1> window;
  QTemporaryDir folder;

  void SetUp() override {
    window = createEditor(*state, dialogs, ports);
    showActive(window.get());
  }

  QString path(const QString& name) const { return folder.filePath(name); }
  QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

  // The save dialog's step: the user types `name` in the test's folder and saves.
  ModalStep save(const QString& name) {
    return onFileDialog([this, name](QFileDialog* d) { typeNameAndSave(d, folder.path(), name); });
  }
  // The replacement question about `file`, answered by `answer`.
  static ModalStep replaceQuestion(const QString& file, std::function<void(QMessageBox*)> answer) {
    return onMessageBox([file, answer](QMessageBox* box) {
      EXPECT_EQ(shownText(box), file + " already exists.\nDo you want to replace it?");
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      answer(box);
    });
  }
  // The save dialog shown again after No: in the same folder, with the name
  // of the file asked about; Cancel.
  ModalStep backInTheDialogThenCancel(const QString& name) {
    return onFileDialog([this, name](QFileDialog* d) {
      EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
      auto* nameBox = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      EXPECT_EQ(nameBox ? nameBox->text() : QString(), name);
      pressEscape(d);
    });
  }
};

const auto kClickNo = [](QMessageBox* box) { clickButton(box, QMessageBox::No); };
const auto kClickYes = [](QMessageBox* box) { clickButton(box, QMessageBox::Yes); };

const char* const kTypedNames[] = {"keep", "keep.", "keep.syx"};

TEST_F(SaveAsReplace, NoOrReturnKeepsTheFileAndGoesBackToTheDialog) {
  for (const char* typed : kTypedNames) {
    for (const bool byReturn : {true, false}) {
      SCOPED_TRACE(std::string(typed) + (byReturn ? ", Return" : ", No"));
      ASSERT_TRUE(writeAll(path("keep.syx"), kUserFile));
      std::function<void(QMessageBox*)> answerNo = kClickNo;
      if (byReturn) answerNo = pressReturn;
      ModalUser user({save(typed), replaceQuestion("keep.syx", answerNo), backInTheDialogThenCancel("keep.syx")});
      EXPECT_FALSE(MenuSaveAs(*window));
      EXPECT_TRUE(user.done());
      EXPECT_EQ(readAll(path("keep.syx")), kUserFile);
      EXPECT_EQ(files(), QStringList{"keep.syx"});
    }
  }
}

TEST_F(SaveAsReplace, YesReplacesTheFileTheQuestionNamed) {
  for (const char* typed : kTypedNames) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(writeAll(path("keep.syx"), kUserFile));
    ModalUser user({save(typed), replaceQuestion("keep.syx", kClickYes)});
    EXPECT_TRUE(MenuSaveAs(*window));
    EXPECT_TRUE(user.done());
    EXPECT_EQ(readAll(path("keep.syx")), settingsFileOf(state->SysExBuffer));
    EXPECT_EQ(files(), QStringList{"keep.syx"});
  }
}

// "other." exists, "other.syx" does not: nothing is asked, "other.syx" is
// written and "other." stays as it was.
TEST_F(SaveAsReplace, ANameThatOnlyExistsWithoutTheSuffixIsNotAskedAbout) {
  ASSERT_TRUE(writeAll(path("other."), kUserFile));
  ModalUser user({save("other.")});
  EXPECT_TRUE(MenuSaveAs(*window));
  EXPECT_TRUE(user.done());
  EXPECT_EQ(readAll(path("other.")), kUserFile);
  EXPECT_EQ(readAll(path("other.syx")), settingsFileOf(state->SysExBuffer));
}

// Names that look like markup are shown as written, in the question about
// "<b>keep.syx" and in the message that "<i>dir.syx" (a folder) can't be
// written; the file beside it that the markup would name stays.
TEST_F(SaveAsReplace, BoxesShowFileNamesAsWritten) {
  ASSERT_TRUE(writeAll(path("<b>keep.syx"), kUserFile));
  ASSERT_TRUE(writeAll(path("keep.syx"), kUserFile));
  {
    ModalUser user({save("<b>keep."), replaceQuestion("<b>keep.syx", pressReturn),
                    backInTheDialogThenCancel("<b>keep.syx")});
    EXPECT_FALSE(MenuSaveAs(*window));
    EXPECT_TRUE(user.done());
  }
  EXPECT_EQ(readAll(path("<b>keep.syx")), kUserFile);
  EXPECT_EQ(readAll(path("keep.syx")), kUserFile);

  ASSERT_TRUE(QDir(folder.path()).mkdir("<i>dir.syx"));
  ModalUser user({save("<i>dir."), onMessageBox([](QMessageBox* box) {
                    EXPECT_TRUE(shownText(box).startsWith("Could not write <i>dir.syx: ")) << shownText(box).toStdString();
                    pressReturn(box);
                  })});
  EXPECT_FALSE(MenuSaveAs(*window));
  EXPECT_TRUE(user.done());
  EXPECT_EQ(files(), (QStringList{"<b>keep.syx", "keep.syx"}));
}

// New with unsaved edits: " Do you want to save?", Yes, then the same question.
// No and Cancel end New as a save that did not happen does: the edits stay.
// Yes saves them and New goes on.
TEST_F(SaveAsReplace, NewsSavePromptLeadsToTheSameQuestion) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    MenuNew(*window);  // a fresh default image for each case
    ASSERT_TRUE(writeAll(path("keep.syx"), kUserFile));
    state->SysExBuffer[505][77] ^= 0x15;  // an unsaved edit
    const auto edited = std::make_unique<SettingsImage>(state->SysExBuffer);
    std::deque<ModalStep> steps{
        onMessageBox([](QMessageBox* box) {
          EXPECT_EQ(box->text(), kSavePrompt);
          clickButton(box, QMessageBox::Yes);
        }),
        save("keep.")};
    if (replace) {
      steps.push_back(replaceQuestion("keep.syx", kClickYes));
    } else {
      steps.push_back(replaceQuestion("keep.syx", pressReturn));
      steps.push_back(backInTheDialogThenCancel("keep.syx"));
    }
    ModalUser user(std::move(steps));
    userChooseMenuItem(*window, "FileNew");
    EXPECT_TRUE(user.done());
    EXPECT_EQ(readAll(path("keep.syx")), replace ? settingsFileOf(*edited) : kUserFile);
    EXPECT_EQ(state->SysExBuffer == *edited, !replace) << "the edits stay unless New ran";
  }
}

}  // namespace
}  // namespace zubrak
