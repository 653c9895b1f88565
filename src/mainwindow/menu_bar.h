// The program's only menu bar: File, Dump/Load and Help. The items are built from
// one table and bound to their commands by item name.
#pragma once

#include <QMenuBar>

namespace zubrak {

class Window1;

class MenuBar1 : public QMenuBar {
  Q_OBJECT
 public:
  explicit MenuBar1(QWidget* parent = nullptr);
};

// Ties the command items of the window's menu bar, found by name, to their
// handlers. Runs once, after the menu bar is installed.
void AddMenuHandlers(Window1& window);

// Installs MenuBar1 as the window's menu bar and binds its items.
void installMenuBar(Window1& window);

}  // namespace zubrak
