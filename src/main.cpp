#include <QApplication>
#include <memory>

#include "mainwindow/application_font.h"
#include "mainwindow/editor.h"
#include "mainwindow/widget_dialogs.h"
#include "mainwindow/window1.h"
#include "state/module1.h"
#include "transfer/portmidi_ports.h"

int main(int argc, char** argv) {
  // The program-wide state exists before any window (and is too big for the stack).
  auto state = std::make_unique<zubrak::Module1>();
  QApplication app(argc, argv);
  zubrak::useApplicationFont();
  zubrak::WidgetDialogs dialogs;
  zubrak::PortMidiPorts ports;
  std::unique_ptr<zubrak::Window1> window = zubrak::createEditor(*state, dialogs, ports);
  window->show();
  return app.exec();
}
