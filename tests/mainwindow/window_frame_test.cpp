// The main window as the program builds it: frame, tab panel, window-level controls.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "mainwindow/port_chooser.h"
#include "mainwindow/window_controls.h"
#include "support/editor_fixture.h"

namespace zubrak {
namespace {

// Adds nothing to EditorTest, so every test below gets the fully built editor window and only
// carries the name WindowFrame.
class WindowFrame : public EditorTest {};

// Walks forward along the focus chain from the widget and returns the first widget whose focus
// policy is anything but Qt::NoFocus, so labels and other non-focusable widgets between two
// controls are skipped.
QWidget* nextFocusable(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
  return next;
}

TEST_F(WindowFrame, HasItsTitleFixedContentAreaAndOnlyCloseAndMinimise) {
  EXPECT_EQ(window().windowTitle(), "ZUBRAK Editor V1.10");
  EXPECT_EQ(window().content()->size(), QSize(940, 595));
  // The content size is checked once before the window is shown and again after show() and
  // processEvents(), so a resize that happens only when pending show and layout events run would
  // fail the second check.
  window().show();
  QApplication::processEvents();
  EXPECT_EQ(window().content()->size(), QSize(940, 595));
  // Equal minimum and maximum sizes leave the window manager no room to resize the window.
  EXPECT_EQ(window().minimumSize(), window().maximumSize()) << "the window cannot be resized";
  const Qt::WindowFlags flags = window().windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window().palette().color(QPalette::Window), QColor(225, 225, 225));
}

TEST_F(WindowFrame, TabPanelShowsItsFourPagesWithThePresetPageFirst) {
  QTabWidget* tabs = window().TabPanel1();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->objectName(), "TabPanel1");
  EXPECT_EQ(tabs->geometry(), QRect(20, 55, 900, 521));
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(0), "PRESET SETTING");
  EXPECT_EQ(tabs->tabText(1), "GLOBAL SETTING");
  EXPECT_EQ(tabs->tabText(2), "SONG");
  EXPECT_EQ(tabs->tabText(3), "SET");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(tabs->isEnabled());
  // QFont::pixelSize() returns -1 when a font was set in points, so 15 here also proves that the
  // tab bar font was given in pixels.
  EXPECT_EQ(tabs->tabBar()->font().pixelSize(), 15);
  EXPECT_TRUE(tabs->tabBar()->font().bold());
}

TEST_F(WindowFrame, WindowLevelControlsStandAtTheirPlaces) {
  for (const ControlRow& row : windowControlsLayout()) {
    SCOPED_TRACE(row.name);
    QWidget* widget = window().control(row.name);
    // A row whose parent is GroupBox16 is skipped only while GroupBox16 itself is absent; a null
    // parent is compared as an empty string, so such a row is never skipped.
    if (!widget && std::string(row.parent ? row.parent : "") == "GroupBox16" && !window().control("GroupBox16")) {
      continue;  // the SET page is not built yet
    }
    ASSERT_NE(widget, nullptr);
    // Mapping the widget's origin into the content area compares the position with the table's
    // window-relative coordinates however deeply the widget is nested.
    EXPECT_EQ(widget->mapTo(window().content(), QPoint(0, 0)), QPoint(row.left, row.top));
    EXPECT_EQ(widget->size(), QSize(row.width, row.height));
  }
  EXPECT_EQ(label("Label132")->text(), "MIDI IN");
  EXPECT_EQ(label("Label133")->text(), "MIDI OUT");
  EXPECT_TRUE(label("Label132")->font().bold());
  EXPECT_TRUE(label("Label133")->alignment() & Qt::AlignRight);
  EXPECT_EQ(label("Canvas2")->focusPolicy(), Qt::NoFocus);
  // The port choosers follow the tab panel, the input chooser first.
  QWidget* in = control("ChooseMidiIn_PopMenu");
  EXPECT_EQ(nextFocusable(in), control("ChooseMidiOut_PopMenu"));
  // Walks backward, skipping widgets that cannot take focus, so the widget checked is the last
  // focusable one before the input chooser; it must be the tab panel or lie inside it.
  QWidget* before = in->previousInFocusChain();
  while (before->focusPolicy() == Qt::NoFocus) before = before->previousInFocusChain();
  EXPECT_TRUE(before == window().TabPanel1() || window().TabPanel1()->isAncestorOf(before));
}

TEST_F(WindowFrame, BannerShowsTheEditorPicture) {
  const QPixmap banner = label("Canvas2")->pixmap();
  ASSERT_FALSE(banner.isNull());
  EXPECT_EQ(banner.size(), QSize(220, 45));
}

TEST_F(WindowFrame, PortChoosersChangeHandlersRunTheTransferHooks) {
  int in = 0;
  int out = 0;
  window().commands.ChooseMidiIn_PopMenu_Change = [&in] { ++in; };
  window().commands.ChooseMidiOut_PopMenu_Change = [&out] { ++out; };
  auto* chooser = control<PortChooser>("ChooseMidiOut_PopMenu");
  // Adds an item so that pickRow(0) has a row to pick even when the chooser was filled with no
  // device.
  chooser->addItem("X");  // the open event listed no device here
  chooser->pickRow(0);
  // The input counter staying at 0 shows that each chooser runs only its own hook.
  EXPECT_EQ(in, 0);
  EXPECT_EQ(out, 1);
}

}  // namespace
}  // namespace zubrak
