// The SONG and SET pages as data: one row per control in creation order, and
// each page's keyboard focus order. SetTitleNumber is not here: the shell creates
// it with the window-level controls; the SET page only writes its text.
#pragma once

#include <array>
#include <span>

#include "mainwindow/control_table.h"

namespace zubrak {

inline constexpr int kSongTabPage = 2;  // third page of TabPanel1
inline constexpr int kSetTabPage = 3;   // fourth page

std::span<const ControlRow> songPageLayout();
std::span<const ControlRow> setPageLayout();
std::span<const char* const> songPageFocusOrder();
std::span<const char* const> setPageFocusOrder();

}  // namespace zubrak
