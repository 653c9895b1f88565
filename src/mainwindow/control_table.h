// Window layouts as data: one table per page, one row per control in creation
// order. createControls() makes every row's widget, names it, places it and only
// then lets the page connect its handlers.
#pragma once

#include <span>

#include "mainwindow/application_font.h"

class QWidget;

namespace zubrak {

class Window1;

enum class ControlKind {
  TabPanel,    // QTabWidget; `text` holds the tab captions separated by '|'
  GroupBox,    // QGroupBox with `text` as title
  Label,       // QLabel
  TextBox,     // QLineEdit, `maxLength` = input limit in characters (0: none)
  ComboBox,    // EditCombo (editable, snap on commit), created empty
  ListBox,     // ListBox (one column, grey cells), rows added by the open event
  CheckBox,    // QCheckBox
  PushButton,  // QPushButton
  PopupMenu,   // PortChooser, not editable (the port choosers)
  Canvas,      // QLabel showing a picture
};

enum ControlFlag : unsigned {
  kBold = 1u << 0,
  kAlignLeft = 1u << 1,
  kAlignCenter = 1u << 2,
  kAlignRight = 1u << 3,
  kNoFocus = 1u << 4,        // takes no keyboard focus
  kDefaultButton = 1u << 5,  // push button that Return triggers on its page
  kReadOnly = 1u << 6,
  kMultiline = 1u << 7,
  kGreyText = 1u << 8,   // text in grey (153, 153, 153)
  kUnderline = 1u << 9,
};

struct ControlRow {
  const char* name;    // objectName: the control's own name, by which code and tests find it
  ControlKind kind;
  const char* parent;  // container's name; nullptr or "" for the window's content area
  int page;            // page index (0 = first tab) when the parent is a tab panel, else -1
  int left, top, width, height;  // window coordinates of the 940 x 595 content area
  const char* text;    // caption / initial text; nullptr for none
  int fontPixels;      // 0: kDefaultFontPixels
  unsigned flags;      // ControlFlag bits
  int maxLength;       // TextBox input limit in characters, 0: none
};

// Creates the rows' widgets in order inside `window`'s content area. A control
// inside a tab page or group box is placed at its window coordinates mapped into
// its parent. Every control gets its own font (the row's pixel size, or
// kDefaultFontPixels, and weight), so a container's caption font never leaks into
// its children. A row whose parent does not exist is left out with a warning.
// Returns nothing: widgets are found by name afterwards.
void createControls(Window1& window, std::span<const ControlRow> rows);

// Sets the keyboard focus order of the named controls, first to last.
void setFocusOrder(Window1& window, std::span<const char* const> names);

}  // namespace zubrak
