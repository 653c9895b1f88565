/*
 * Records each box in shown before answering, then takes the answer or file name from the front of
 * its script. An empty script fails the test and falls back to No, to Cancel or to an empty name,
 * so the code under test goes on.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace zubrak {

QStringList ScriptedDialogs::texts(Kind kind) const {
  QStringList result;
  for (const Shown& box : shown) {
    // Order is kept, so texts(Kind::YesNo)[1] is the second yes/no question asked.
    if (box.kind == kind) result << box.text;
  }
  return result;
}

void ScriptedDialogs::message(const QString& text) { shown.push_back({Kind::Message, text}); }

Answer ScriptedDialogs::nextAnswer(const QString& question, Answer whenUnscripted) {
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << question.toStdString();
    // The fallback is chosen by the caller: askYesNo passes No and askYesNoCancel passes Cancel.
    return whenUnscripted;
  }
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

// byDefault plays no part: the script decides, and an empty script gives No.
Answer ScriptedDialogs::askYesNo(const QString& text, Answer /*byDefault*/) {
  shown.push_back({Kind::YesNo, text});
  return nextAnswer(text, Answer::No);
}

Answer ScriptedDialogs::askYesNoCancel(const QString& text) {
  shown.push_back({Kind::YesNoCancel, text});
  return nextAnswer(text, Answer::Cancel);
}

QString ScriptedDialogs::nextFileName() {
  if (fileNames.empty()) {
    ADD_FAILURE() << "unscripted file dialog";
    // An empty name reads as a cancelled dialog to the caller.
    return QString();
  }
  const QString name = fileNames.front();
  fileNames.pop_front();
  return name;
}

QString ScriptedDialogs::openFileName(const QString& filter) {
  shown.push_back({Kind::OpenFile, filter});
  return nextFileName();
}

QString ScriptedDialogs::saveFileName(const QString& filter, const QString& /*startAt*/) {
  shown.push_back({Kind::SaveFile, filter});
  return nextFileName();
}

}  // namespace zubrak
