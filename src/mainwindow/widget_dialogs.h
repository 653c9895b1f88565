// The real message boxes, questions and file dialogs.
#pragma once

#include "mainwindow/dialogs.h"

namespace zubrak {

class WidgetDialogs : public Dialogs {
 public:
  void message(const QString& text) override;
  Answer askYesNo(const QString& text, Answer byDefault) override;
  Answer askYesNoCancel(const QString& text) override;
  QString openFileName(const QString& filter) override;
  QString saveFileName(const QString& filter, const QString& startAt) override;
};

}  // namespace zubrak
