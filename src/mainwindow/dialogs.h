// The one seam for message boxes, questions and file dialogs, so that tests can
// script the answers and read back the texts shown.
#pragma once

#include <QString>

namespace zubrak {

enum class Answer { Yes, No, Cancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an empty title and an OK button.
  virtual void message(const QString& text) = 0;
  // Yes/No question; Return answers `byDefault` (Yes or No), Escape answers No.
  virtual Answer askYesNo(const QString& text, Answer byDefault) = 0;
  // Yes/No/Cancel question; Escape answers Cancel.
  virtual Answer askYesNoCancel(const QString& text) = 0;
  // File dialogs with a type filter such as "Syx File (*.syx)"; empty when cancelled.
  virtual QString openFileName(const QString& filter) = 0;
  // The save dialog opens on `startAt` (a folder and file name) when one is
  // given. It asks nothing about replacing a file: its caller does, about the
  // name it will really write.
  virtual QString saveFileName(const QString& filter, const QString& startAt) = 0;
};

// The question before a preset, song or setlist is copied over another. Its
// default is No: Return in a title box presses COPY, and a second Return must
// not overwrite the copy target.
inline bool confirmCopy(Dialogs& dialogs) {
  return dialogs.askYesNo(QStringLiteral("Do you really want to copy?"), Answer::No) == Answer::Yes;
}

}  // namespace zubrak
