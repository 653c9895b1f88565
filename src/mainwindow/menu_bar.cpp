#include "mainwindow/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <exception>
#include <functional>

#include "mainwindow/dialogs.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/info_window.h"
#include "mainwindow/window1.h"

namespace zubrak {

namespace {

enum class ItemKind { Menu, Item, Separator, Quit };

struct MenuRow {
  const char* name;
  const char* text;
  ItemKind kind;
};

// Menus in bar order, each followed by its items top to bottom.
constexpr MenuRow kMenuRows[] = {
    {"FileMenu", "File", ItemKind::Menu},
    {"FileNew", "New", ItemKind::Item},
    {"FileOpen", "Open", ItemKind::Item},
    {"UntitledSeparator0", "-", ItemKind::Separator},
    {"FileSaveAs", "Save As", ItemKind::Item},
    {"UntitledSeparator1", "-", ItemKind::Separator},
    {"FileUpdate", "Update Firmware", ItemKind::Item},
    {"UntitledSeparator2", "-", ItemKind::Separator},
    {"FileQuit", "E&xit", ItemKind::Quit},
    {"DataMenu", "Dump/Load", ItemKind::Menu},
    {"DataDump", "DUMP (To ZUBRAK)", ItemKind::Item},
    {"UntitledSeparator", "-", ItemKind::Separator},
    {"DataLoad", "LOAD (From ZUBRAK)", ItemKind::Item},
    {"HelpMenu", "Help", ItemKind::Menu},
    {"HelpInfo", "Info", ItemKind::Item},
};

// Runs a hook that the transfer commands fill in; nothing while it is empty.
bool runHook(const std::function<void()>& hook) {
  if (hook) hook();
  return true;
}

struct Binding {
  const char* item;
  bool (*handler)(Window1&);
};

// In binding order. The hooks are read when the item is chosen, so commands
// installed after the menu bar are reached all the same.
constexpr Binding kBindings[] = {
    {"FileOpen", FileOpen_Action},
    {"FileSaveAs", FileSaveAs_Action},
    {"DataDump", [](Window1& w) { return runHook(w.commands.DataDump_Action); }},
    {"DataLoad", [](Window1& w) { return runHook(w.commands.DataLoad_Action); }},
    {"FileNew", FileNew_Action},
    {"FileUpdate", [](Window1& w) { return runHook(w.commands.FileUpdate_Action); }},
    {"HelpInfo", HelpInfo_Action},
    // No question, whatever is unsaved: the shell's quit path.
    {"FileQuit", [](Window1& w) {
       w.Quit();
       return true;
     }},
};

}  // namespace

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent) {
  setObjectName("MenuBar1");
  QMenu* menu = nullptr;
  for (const MenuRow& row : kMenuRows) {
    if (row.kind == ItemKind::Menu) {
      menu = new QMenu(this);
      menu->setObjectName(row.name);
      menu->setTitle(row.text);
      addMenu(menu);
      continue;
    }
    auto* item = new QAction(menu);
    item->setObjectName(row.name);
    // A separator is marked as one; its "-" is not drawn as a caption.
    if (row.kind == ItemKind::Separator) {
      item->setSeparator(true);
    } else {
      item->setText(row.text);
    }
    // Only the quit item may go where the platform puts quitting; the others
    // stay in their menus whatever their text.
    item->setMenuRole(row.kind == ItemKind::Quit ? QAction::QuitRole : QAction::NoRole);
    item->setShortcut(QKeySequence());
    item->setVisible(true);
    menu->addAction(item);
  }
}

void AddMenuHandlers(Window1& window) {
  QMenuBar* bar = window.menuBar();
  for (const Binding& binding : kBindings) {
    QAction* item = bar->findChild<QAction*>(binding.item);
    if (!item) continue;
    QObject::connect(item, &QAction::triggered, &window, [&window, handler = binding.handler] {
      // Nothing may throw through the event loop: report and carry on.
      try {
        // Opening a menu takes the focus without committing a combo box: what
        // a command saves, sends or compares is what the boxes show.
        window.commitPendingEdits();
        handler(window);
      } catch (const std::exception& e) {
        window.dialogs().message(QString::fromLocal8Bit(e.what()));
      }
    });
  }
}

void installMenuBar(Window1& window) {
  window.setMenuBar(new MenuBar1(&window));
  AddMenuHandlers(window);
}

}  // namespace zubrak
