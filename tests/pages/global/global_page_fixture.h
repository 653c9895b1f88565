// The whole editor, opened offscreen, with short-hands for the GLOBAL SETTING page.
#pragma once

#include <QString>

#include "support/editor_fixture.h"

namespace zubrak {

class GlobalPageTest : public EditorTest {
 protected:
  EditCombo* combo(const QString& name) {
    return control<EditCombo>(name.toUtf8().constData());
  }
  Table<Byte, 128>& record(int r) { return state().SysExBuffer[r]; }
  // The page's two display routines, as the display sequence runs them.
  void displayPage() {
    window().display.DisplayGlobalComboBox();
    window().display.DisplayUtiliity();
  }
};

}  // namespace zubrak
