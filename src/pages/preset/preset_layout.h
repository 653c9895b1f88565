// The PRESET SETTING page as data: its controls in creation order, its focus
// order, and the label styles the control table has no column for.
#pragma once

#include <span>

#include "mainwindow/control_table.h"

namespace zubrak {

// A label drawn grey (153, 153, 153) and/or underlined.
struct LabelStyle {
  const char* name;
  bool grey;
  bool underline;
};

std::span<const ControlRow> presetPageRows();
std::span<const char* const> presetPageFocusOrder();
std::span<const LabelStyle> presetPageLabelStyles();

}  // namespace zubrak
