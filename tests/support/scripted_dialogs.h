// Message boxes, questions and file dialogs for tests: answers come from a
// script given beforehand, and every box shown is recorded.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "mainwindow/dialogs.h"

namespace zubrak {

class ScriptedDialogs : public Dialogs {
 public:
  enum class Kind { Message, YesNo, YesNoCancel, OpenFile, SaveFile };
  struct Shown {
    Kind kind;
    QString text;  // the message or question, or the file type filter
  };

  // The answers of the next questions and file dialogs, in order.
  std::deque<Answer> answers;
  std::deque<QString> fileNames;  // "" is a cancelled dialog
  // Everything shown, in order.
  std::vector<Shown> shown;

  // The texts of the boxes of one kind, in order.
  QStringList texts(Kind kind) const;
  QStringList messages() const { return texts(Kind::Message); }

  void message(const QString& text) override;
  Answer askYesNo(const QString& text, Answer byDefault) override;
  Answer askYesNoCancel(const QString& text) override;
  QString openFileName(const QString& filter) override;
  QString saveFileName(const QString& filter, const QString& startAt) override;

 private:
  Answer nextAnswer(const QString& question, Answer whenUnscripted);
  QString nextFileName();
};

}  // namespace zubrak
