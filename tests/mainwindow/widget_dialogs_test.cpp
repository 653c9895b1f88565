// The real question boxes: Return answers the question's default. The copy
// questions default to No, so that Return, Return after a typed title (the
// first presses the page's COPY button) leaves the copy target as it was.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/editor.h"
#include "mainwindow/list_box.h"
#include "mainwindow/widget_dialogs.h"
#include "mainwindow/window1.h"
#include "support/fake_midi_ports.h"
#include "support/modal_user.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

// The user presses Return in the question box that comes up next.
ModalUser returnInNextBox() {
  return ModalUser({onMessageBox(pressReturn)});
}

TEST(WidgetDialogsTest, ReturnAnswersTheDefault) {
  WidgetDialogs dialogs;
  for (const Answer byDefault : {Answer::Yes, Answer::No}) {
    const ModalUser user = returnInNextBox();
    EXPECT_EQ(dialogs.askYesNo(QStringLiteral("Go on?"), byDefault), byDefault);
  }
}

TEST(CopyQuestionTest, TwoReturnsAfterATitleCopyNothing) {
  struct Case {
    int page;
    const char* list;
    int source;
    const char* title;
    int targetRecord;  // the copy target's record: item 0 of the page's COPY TO
  };
  const Case cases[] = {{0, "List_Preset", 5, "TxtPresetTitle", 0},
                        {2, "List_Song", 3, "TxtSongTitle", 361},
                        {3, "List_Set", 2, "TxtSetTitle", 460}};
  auto state = std::make_unique<Module1>();
  WidgetDialogs dialogs;
  FakeMidiPorts ports;
  std::unique_ptr<Window1> window = createEditor(*state, dialogs, ports);
  showActive(window.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    window->TabPanel1()->setCurrentIndex(c.page);
    userSelectRow(window->control<ListBox>(QLatin1String(c.list)), c.source);
    auto* title = window->control<QLineEdit>(QLatin1String(c.title));
    title->setFocus();
    userType(title, "Lead");
    const auto target = state->SysExBuffer[static_cast<std::size_t>(c.targetRecord)];
    {
      const ModalUser secondReturn = returnInNextBox();
      QTest::keyClick(title, Qt::Key_Return);  // presses COPY, which asks
    }
    EXPECT_EQ(state->SysExBuffer[static_cast<std::size_t>(c.targetRecord)], target);
  }
}

}  // namespace
}  // namespace zubrak
