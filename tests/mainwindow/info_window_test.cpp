// The INFO window: one at a time, disables the pages while open, shows the logo.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>

#include "support/editor_fixture.h"
#include "mainwindow/info_window.h"
#include "mainwindow/pictures.h"

namespace zubrak {
namespace {

// chooseInfo goes through the Help menu action, as a user would. infoWindows counts the Window5
// children of the main window.
class InfoWindowTest : public EditorTest {
 protected:
  void chooseInfo() { window().menuBar()->findChild<QAction*>("HelpInfo")->trigger(); }
  QList<Window5*> infoWindows() { return window().findChildren<Window5*>(); }
  bool tabPanelEnabled() { return window().TabPanel1()->isEnabled(); }
};

// openInfoWindow returns the INFO window while it is open and null after it closes. Choosing INFO
// a second time reuses the open window, and the tab panel stays disabled until that window closes.
TEST_F(InfoWindowTest, InfoTwiceIsOneWindowAndThePagesWaitForItsClose) {
  chooseInfo();
  Window5* info = openInfoWindow(window());
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isVisible());
  EXPECT_FALSE(tabPanelEnabled());

  chooseInfo();
  EXPECT_EQ(openInfoWindow(window()), info);
  EXPECT_EQ(infoWindows().size(), 1);
  EXPECT_FALSE(tabPanelEnabled());

  info->close();
  EXPECT_TRUE(tabPanelEnabled());
  EXPECT_EQ(openInfoWindow(window()), nullptr);

  // A new one after the close, and the pages wait for it again.
  chooseInfo();
  Window5* again = openInfoWindow(window());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, info);
  EXPECT_FALSE(tabPanelEnabled());
  again->close();
  EXPECT_TRUE(tabPanelEnabled());
}

// The tab panel has one enabled state: closing INFO enables it even though a
// transfer window that disabled it may still be open.
TEST_F(InfoWindowTest, ClosingEnablesThePagesWhateverElseDisabledThem) {
  chooseInfo();
  // Disables the tab panel as a transfer window would; closing INFO still enables it.
  window().TabPanel1()->setEnabled(false);  // as a transfer window does
  openInfoWindow(window())->close();
  EXPECT_TRUE(tabPanelEnabled());
}

TEST_F(InfoWindowTest, FixedSizeTitleAndNoMinimiseOrMaximise) {
  chooseInfo();
  Window5* info = openInfoWindow(window());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->windowTitle(), "INFO");
  // Equal minimum and maximum sizes of 400 x 180 fix the window's size.
  EXPECT_EQ(info->size(), QSize(400, 180));
  EXPECT_EQ(info->minimumSize(), QSize(400, 180));
  EXPECT_EQ(info->maximumSize(), QSize(400, 180));
  EXPECT_TRUE(info->isWindow());
  EXPECT_FALSE(info->isModal());
  const Qt::WindowFlags flags = info->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
  info->close();
}

TEST_F(InfoWindowTest, ControlsAtTheirPlacesWithTheirTexts) {
  struct Case {
    const char* name;
    QRect geometry;
    const char* text;
    int pixels;
    bool bold;
  };
  // Label4's text is not fixed here. It is only required to be a single line no wider than its
  // 340-pixel label.
  const Case cases[] = {
      {"Label1", {175, 25, 199, 31}, "ZUBRAK  EDITOR", 20, true},
      {"Label2", {200, 60, 147, 23}, "Version : V1.10", 13, true},
      {"Label4", {58, 137, 340, 20}, nullptr, 14, false},
  };
  chooseInfo();
  Window5* info = openInfoWindow(window());
  ASSERT_NE(info, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = info->findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), c.geometry);
    if (c.text) {
      EXPECT_EQ(label->text(), c.text);
    }
    EXPECT_EQ(label->font().pixelSize(), c.pixels);
    EXPECT_EQ(label->font().bold(), c.bold);
  }
  auto* usage = info->findChild<QLabel*>("Label4");
  EXPECT_FALSE(usage->text().isEmpty());
  EXPECT_FALSE(usage->text().contains('\n'));
  EXPECT_LE(usage->fontMetrics().horizontalAdvance(usage->text()), 340);

  auto* canvas = info->findChild<QLabel*>("Canvas1");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->geometry(), QRect(58, 36, 80, 80));
  EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
  // The logo pixmap is 80 x 80, the same as the canvas geometry, and the canvas takes no focus.
  EXPECT_EQ(canvas->pixmap().size(), QSize(80, 80));
  info->close();
}

// Three open-and-close cycles read the logo from the resources only once, so later windows reuse
// the cached picture.
TEST_F(InfoWindowTest, TheLogoIsReadFromTheResourcesOnce) {
  for (int i = 0; i < 3; ++i) {
    chooseInfo();
    openInfoWindow(window())->close();
  }
  EXPECT_EQ(logoPictureCache().reads(), 1);
}

}  // namespace
}  // namespace zubrak
