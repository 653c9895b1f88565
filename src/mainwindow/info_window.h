// The INFO window: program name, version, a usage line and the logo. One at a
// time, not modal; while it is open the main window's pages are disabled.
#pragma once

#include <QWidget>

#include <span>

#include "mainwindow/control_table.h"

namespace zubrak {

class Window1;

// The INFO window's controls in creation order.
std::span<const ControlRow> infoWindowLayout();

class Window5 : public QWidget {
  Q_OBJECT
 public:
  explicit Window5(Window1& main);

  // Puts the logo picture on Canvas1.
  void Event_Open();

 protected:
  // Enables the main window's tab panel again, whatever else is still open.
  void closeEvent(QCloseEvent* event) override;

 private:
  Window1& main_;
  bool closed_ = false;
  friend Window5* openInfoWindow(Window1& main);
};

// The INFO window that is open now, or nullptr.
Window5* openInfoWindow(Window1& main);

// Help > Info: disables the tab panel and shows the INFO window, the open one
// if there is one.
bool HelpInfo_Action(Window1& window);

}  // namespace zubrak
