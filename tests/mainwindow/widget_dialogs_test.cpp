// The real question boxes: Return answers the question's default. The copy
// questions default to No, so that Return, Return after a typed title (the
// first presses the page's COPY button) leaves the copy target as it was.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "mainwindow/editor.h"
#include "mainwindow/list_box.h"
#include "mainwindow/widget_dialogs.h"
#include "mainwindow/window1.h"
#include "support/fake_midi_ports.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

// Presses Return in the question box that the next call opens; fails the
// test (and closes the box) when none opens.
class ReturnInNextBox {
 public:
  ReturnInNextBox() {
    QTimer::singleShot(0, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        pressed_ = true;
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
  }
  ~ReturnInNextBox() {
    EXPECT_TRUE(pressed_) << "no question box opened";
    QApplication::processEvents();  // the timer, when no box ran an event loop
  }

 private:
  bool pressed_ = false;
};

TEST(WidgetDialogsTest, ReturnAnswersTheDefault) {
  WidgetDialogs dialogs;
  for (const Answer byDefault : {Answer::Yes, Answer::No}) {
    ReturnInNextBox returnKey;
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
      ReturnInNextBox secondReturn;
      QTest::keyClick(title, Qt::Key_Return);  // presses COPY, which asks
    }
    EXPECT_EQ(state->SysExBuffer[static_cast<std::size_t>(c.targetRecord)], target);
  }
}

}  // namespace
}  // namespace zubrak
