// The GLOBAL SETTING page as data: its 110 controls in creation order, the
// keyboard focus order and the grey switch tags.
#pragma once

#include <span>

#include "mainwindow/control_table.h"

namespace zubrak {

// Every control of the page, containers before what lies inside them.
std::span<const ControlRow> globalPageRows();

// The focusable controls in focus order: the GLOBAL MIDI group (with the tabs
// "IA1" and "IA2" of TabPanel3) before the UTILITY group.
std::span<const char* const> globalPageFocusOrder();

// The small grey labels that name the switch of each IA row.
std::span<const char* const> globalPageSwitchTags();

}  // namespace zubrak
