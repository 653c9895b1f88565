// The controls outside the tab panel: the banner, the port choosers and their
// labels, and the SET page's title counter that is created with them.
#pragma once

#include <span>

#include "mainwindow/control_table.h"

namespace zubrak {

class Window1;

std::span<const ControlRow> windowControlsLayout();

// Creates the window-level controls and connects the port choosers' change
// handlers (the window's ChooseMidiIn/Out_PopMenu_Change hooks).
void installWindowControls(Window1& window);

}  // namespace zubrak
