/*
 * Builds the INFO window from a table of rows and keeps track of which INFO window is open.
 * HelpInfo_Action disables the main window's tab panel, then reuses the open Window5 found among
 * the main window's direct children or creates one and sets its logo, and shows and activates it.
 * Closing marks the window closed and enables the tab panel again; WA_DeleteOnClose deletes it
 * later, so closed_ stops a closing window from being reused meanwhile.
 */
#include "mainwindow/info_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>

#include "mainwindow/application_font.h"
#include "mainwindow/pictures.h"
#include "mainwindow/window1.h"

namespace zubrak {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 180;

// The INFO window's controls in creation order; none has a handler.
constexpr ControlRow kInfoRows[] = {
    {"Label1", ControlKind::Label, nullptr, -1, 175, 25, 199, 31, "ZUBRAK  EDITOR", 20, kBold, 0},
    {"Label2", ControlKind::Label, nullptr, -1, 200, 60, 147, 23, "Version : V1.10", 13,
     kBold | kMultiline, 0},
    {"Label4", ControlKind::Label, nullptr, -1, 58, 137, 340, 20,
     "Edit the settings, then send them with DUMP.", 14, 0, 0},
    {"Canvas1", ControlKind::Canvas, nullptr, -1, 58, 36, 80, 80, nullptr, 0, kNoFocus, 0},
};

// Every row becomes a QLabel, the Canvas row included, which is why Event_Open can find Canvas1 as
// a QLabel; only Label rows get black text.
void createInfoControls(QWidget& window) {
  for (const ControlRow& row : kInfoRows) {
    auto* label = new QLabel(&window);
    label->setObjectName(row.name);
    label->setGeometry(row.left, row.top, row.width, row.height);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (row.text) label->setText(row.text);
    label->setWordWrap((row.flags & kMultiline) != 0);
    label->setFont(tableFont(row.fontPixels, (row.flags & kBold) != 0));
    if (row.kind == ControlKind::Label) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(palette);
    }
  }
}

}  // namespace

std::span<const ControlRow> infoWindowLayout() { return kInfoRows; }

// With the main window as parent the INFO window is one of its direct children, which is how
// openInfoWindow finds it.
Window5::Window5(Window1& main)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      main_(main) {
  setObjectName("Window5");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("INFO");
  setFixedSize(kWidth, kHeight);
  createInfoControls(*this);
}

void Window5::Event_Open() {
  // Needs the constructor's controls: findChild must find Canvas1 as a QLabel, or this
  // dereferences nullptr.
  findChild<QLabel*>("Canvas1")->setPixmap(logoPicture());
}

void Window5::closeEvent(QCloseEvent* event) {
  // Set before the deferred deletion runs, so a window that is closing is never handed out again.
  closed_ = true;
  main_.TabPanel1()->setEnabled(true);
  event->accept();
}

Window5* openInfoWindow(Window1& main) {
  // A closed window lingers until its deletion runs; it no longer counts.
  for (Window5* info : main.findChildren<Window5*>(Qt::FindDirectChildrenOnly)) {
    if (!info->closed_) return info;
  }
  return nullptr;
}

bool HelpInfo_Action(Window1& window) {
  // Disabled on every call, even when the window is already open; only closeEvent enables it
  // again.
  window.TabPanel1()->setEnabled(false);
  Window5* info = openInfoWindow(window);
  if (!info) {
    info = new Window5(window);
    info->Event_Open();
  }
  info->show();
  info->activateWindow();
  return true;
}

}  // namespace zubrak
