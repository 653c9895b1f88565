#include "mainwindow/file_commands.h"

#include <QFileInfo>
#include <memory>

#include "mainwindow/dialogs.h"
#include "mainwindow/window1.h"
#include "state/default_image.h"
#include "state/dump_packets.h"
#include "state/settings_file.h"

namespace zubrak {

namespace {

// The file commands' own packets, stream and staging image (about 220 KB, on
// the heap for the length of one command).
struct FileBuffers {
  PacketGrid packets{};
  Table<Byte, kDumpSize - 1> stream{};
  SettingsImage staging{};
};

// New and Open first offer to save when the image holds edits that are not in
// the baseline or came from the device. A save that does not happen (dialog
// cancelled, write failed) ends the command, so the edits the user asked to
// keep are not thrown away.
bool promptThen(Window1& window, void (*command)(Window1&)) {
  Module1& state = window.state();
  SysExChange(state);
  if (state.ChangeCheck == 0 && state.SysExType == 0) {
    command(window);
    return true;
  }
  switch (window.dialogs().askYesNoCancel(kSavePrompt)) {
    case Answer::Yes:
      if (MenuSaveAs(window)) command(window);
      break;
    case Answer::No:
      command(window);
      break;
    case Answer::Cancel:
      break;
  }
  return true;
}

// A typed name without any extension gets ".syx", as the save dialog does, and
// one that ends in a dot gets "syx" ("dotted." is saved as "dotted.syx"); a
// name with an extension of its own is taken as typed.
QString withSettingsSuffix(const QString& name) {
  if (name.endsWith(u'.')) return name + QStringLiteral("syx");
  return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".syx") : name;
}

// The file a save would replace: a folder of that name is not replaced (the
// write fails and says so), so nobody is asked about it.
bool wouldReplace(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

QString replaceQuestion(const QString& path) {
  return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
}

// The name the settings file is written under: the save dialog's choice with
// the suffix rule applied; empty when the user cancels. Replacing a file is
// asked about here, after the suffix rule, so that the question names the file
// that is really written. No goes back to the dialog, in the same folder with
// that file's name.
QString chooseSaveTarget(Dialogs& dialogs) {
  QString startAt;
  for (;;) {
    const QString chosen = dialogs.saveFileName(kSettingsFileFilter, startAt);
    if (chosen.isEmpty()) return {};
    const QString target = withSettingsSuffix(chosen);
    if (!wouldReplace(target) || dialogs.askYesNo(replaceQuestion(target), Answer::No) == Answer::Yes)
      return target;
    startAt = target;
  }
}

}  // namespace

bool FileNew_Action(Window1& window) { return promptThen(window, MenuNew); }

bool FileOpen_Action(Window1& window) { return promptThen(window, MenuOpen); }

bool FileSaveAs_Action(Window1& window) {
  MenuSaveAs(window);
  return true;
}

void MenuNew(Window1& window) {
  Module1& state = window.state();
  state.SysExType = 0;
  InitialLoad(state);
  window.ShowNewImage();
}

void MenuOpen(Window1& window) {
  Module1& state = window.state();
  const QString name = window.dialogs().openFileName(kSettingsFileFilter);
  state.ErrorCheck = 0;
  if (name.isEmpty()) return;

  auto buffers = std::make_unique<FileBuffers>();
  const FileResult read = ReadSettingsFile(name, buffers->stream);
  if (read.status == FileStatus::Missing) return;
  if (!read.ok() ||
      !UnpackAndValidate(buffers->stream, buffers->packets, buffers->staging)) {
    state.ErrorCheck = 1;
    window.dialogs().message(kInvalidData);
    return;
  }
  CopyImage(buffers->staging, state.SysExBuffer);
  CopyImage(buffers->staging, state.SysExBufferOld);
  window.ShowNewImage();
  state.SysExType = 0;
}

bool MenuSaveAs(Window1& window) {
  // Packed before the dialog shows: the file holds the image as it was when
  // the command was chosen.
  auto buffers = std::make_unique<FileBuffers>();
  PackImage(window.state().SysExBuffer, buffers->packets);
  FlattenPackets(buffers->packets, buffers->stream);

  const QString target = chooseSaveTarget(window.dialogs());
  if (target.isEmpty()) return false;
  const FileResult written = WriteSettingsFile(target, buffers->stream);
  if (!written.ok()) {
    window.dialogs().message(written.error);
    return false;
  }
  return true;
}

}  // namespace zubrak
