// The PRESET SETTING page as data: its controls in creation order and its focus order.
#pragma once

#include <span>

#include "mainwindow/control_table.h"

namespace zubrak {

std::span<const ControlRow> presetPageRows();
std::span<const char* const> presetPageFocusOrder();

}  // namespace zubrak
