// The menu bar: menus, items, names and texts, and which command each item runs.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "support/editor_fixture.h"
#include "mainwindow/menu_bar.h"

namespace zubrak {
namespace {

// One expected menu item: its object name, its text (compared only when it is not a separator),
// and whether it is a separator.
struct ItemCase {
  const char* name;
  const char* text;
  bool separator;
};

struct MenuCase {
  const char* name;
  const char* text;
  std::vector<ItemCase> items;
};

// Menus in bar order, each with its items in menu order; the three File separators are numbered,
// while the one in Dump/Load carries no number.
const std::vector<MenuCase> kExpectedMenus = {
    {"FileMenu",
     "File",
     {{"FileNew", "New", false},
      {"FileOpen", "Open", false},
      {"UntitledSeparator0", "-", true},
      {"FileSaveAs", "Save As", false},
      {"UntitledSeparator1", "-", true},
      {"FileUpdate", "Update Firmware", false},
      {"UntitledSeparator2", "-", true},
      {"FileQuit", "E&xit", false}}},
    {"DataMenu",
     "Dump/Load",
     {{"DataDump", "DUMP (To ZUBRAK)", false},
      {"UntitledSeparator", "-", true},
      {"DataLoad", "LOAD (From ZUBRAK)", false}}},
    {"HelpMenu", "Help", {{"HelpInfo", "Info", false}}},
};

class MenuBarTest : public EditorTest {
 protected:
  // Looks the action up by object name anywhere under the menu bar; on a miss it records a
  // non-fatal failure and returns null.
  QAction* item(const char* name) {
    auto* action = window().menuBar()->findChild<QAction*>(name);
    if (!action) ADD_FAILURE() << "no menu item " << name;
    return action;
  }
};

TEST_F(MenuBarTest, MenusAndItemsInOrderWithNamesAndTexts) {
  QMenuBar* bar = window().menuBar();
  ASSERT_EQ(bar->objectName(), "MenuBar1");
  const QList<QAction*> menus = bar->actions();
  // The ASSERT stops the test before kExpectedMenus is indexed past its three entries.
  ASSERT_EQ(menus.size(), int(kExpectedMenus.size()));
  for (int m = 0; m < menus.size(); ++m) {
    const MenuCase& expected = kExpectedMenus[m];
    QMenu* menu = menus[m]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), expected.name);
    EXPECT_EQ(menu->title(), expected.text);
    const QList<QAction*> items = menu->actions();
    // This ASSERT guards the expected.items[i] lookups below; the menu name in the message shows
    // which menu's count differs.
    ASSERT_EQ(items.size(), int(expected.items.size())) << expected.name;
    for (int i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(expected.items[i].name);
      EXPECT_EQ(items[i]->objectName(), expected.items[i].name);
      EXPECT_EQ(items[i]->isSeparator(), expected.items[i].separator);
      if (!expected.items[i].separator) {
        EXPECT_EQ(items[i]->text(), expected.items[i].text);
      }
      EXPECT_TRUE(items[i]->isVisible());
      EXPECT_TRUE(items[i]->isEnabled());
      // Neither the primary shortcut nor any extra one may be set on any item.
      EXPECT_TRUE(items[i]->shortcut().isEmpty());
      EXPECT_TRUE(items[i]->shortcuts().isEmpty());
    }
  }
  // QuitRole lets Qt move Exit to the place the platform keeps its quit item.
  EXPECT_EQ(item("FileQuit")->menuRole(), QAction::QuitRole);
}

// Each transfer item runs exactly its own command; the separators run none.
TEST_F(MenuBarTest, TransferItemsRunTheirOwnCommand) {
  // Each hook adds to its own key, so a map equal to {name, 1} proves that item ran its command
  // once and ran no other.
  std::map<std::string, int> runs;
  window().commands.DataDump_Action = [&] { ++runs["DataDump"]; };
  window().commands.DataLoad_Action = [&] { ++runs["DataLoad"]; };
  window().commands.FileUpdate_Action = [&] { ++runs["FileUpdate"]; };
  // The separators are triggered while all three hooks are installed, so an empty map shows none
  // of them runs a command.
  for (const char* name : {"UntitledSeparator0", "UntitledSeparator1", "UntitledSeparator2",
                           "UntitledSeparator"}) {
    item(name)->trigger();
  }
  EXPECT_TRUE(runs.empty());
  for (const char* name : {"DataDump", "DataLoad", "FileUpdate"}) {
    // Cleared for each item so that the comparison sees only this trigger's runs.
    runs.clear();
    item(name)->trigger();
    EXPECT_EQ(runs, (std::map<std::string, int>{{name, 1}}));
  }
  EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(MenuBarTest, TransferItemsDoNothingWhileTheirCommandIsMissing) {
  // Replaces every hook with an empty default; the triggers must then show no dialog and leave the
  // tab panel enabled.
  window().commands = CommandHooks{};
  for (const char* name : {"DataDump", "DataLoad", "FileUpdate"}) item(name)->trigger();
  EXPECT_TRUE(dialogs().shown.empty());
  EXPECT_TRUE(window().TabPanel1()->isEnabled());
}

TEST_F(MenuBarTest, FileItemsReachTheirCommands) {
  dialogs().fileNames = {"", ""};  // both dialogs cancelled
  // Save As is triggered first, so shown[0] must be its save dialog and shown[1] the open dialog.
  item("FileSaveAs")->trigger();
  item("FileOpen")->trigger();  // no edits: straight to the open dialog
  using Kind = ScriptedDialogs::Kind;
  ASSERT_EQ(dialogs().shown.size(), 2u);
  EXPECT_EQ(dialogs().shown[0].kind, Kind::SaveFile);
  EXPECT_EQ(dialogs().shown[1].kind, Kind::OpenFile);
}

// Exit asks nothing, even with unsaved edits, and shuts the transfers down.
TEST_F(MenuBarTest, ExitQuitsWithoutAQuestion) {
  int shutdowns = 0;
  window().commands.ShutdownTransfers = [&] { ++shutdowns; };
  // Flipping one bit and setting SysExType makes the image differ from what was saved; Exit must
  // still show no dialog and call ShutdownTransfers once.
  state().SysExBuffer[7][7] ^= 1;
  state().SysExType = 1;
  item("FileQuit")->trigger();
  EXPECT_EQ(shutdowns, 1);
  EXPECT_TRUE(dialogs().shown.empty());
}

}  // namespace
}  // namespace zubrak
