// A main window with nothing but its frame and TabPanel1, for tests that place
// their own controls through the factory instead of building every page.
#pragma once

#include <memory>

#include "fake_midi_ports.h"
#include "mainwindow/window1.h"
#include "scripted_dialogs.h"
#include "state/module1.h"

namespace zubrak {

struct BareWindow {
  std::unique_ptr<Module1> state = std::make_unique<Module1>();
  ScriptedDialogs dialogs;
  FakeMidiPorts ports;
  Window1 window{*state, dialogs, ports};
};

}  // namespace zubrak
