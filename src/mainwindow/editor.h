// Builds the whole editor: the main window, every page, the window-level
// controls and the commands, then runs the open event.
#pragma once

#include <memory>

namespace zubrak {

class Dialogs;
class MidiPorts;
class Window1;
struct Module1;

std::unique_ptr<Window1> createEditor(Module1& state, Dialogs& dialogs, MidiPorts& ports);

}  // namespace zubrak
