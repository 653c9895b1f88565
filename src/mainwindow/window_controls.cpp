#include "mainwindow/window_controls.h"

#include "mainwindow/port_chooser.h"
#include "mainwindow/window1.h"

namespace zubrak {
namespace {

using K = ControlKind;

// name, kind, parent, page, left, top, width, height, text, font pixels, flags, limit
constexpr ControlRow kWindowControls[] = {
    {"SetTitleNumber", K::Label, "GroupBox16", -1, 469, 504, 48, 20, "/12", 0, kAlignLeft, 0},
    {"Label132", K::Label, nullptr, -1, 665, 13, 80, 20, "MIDI IN", 0, kBold | kAlignRight, 0},
    {"Label133", K::Label, nullptr, -1, 665, 40, 80, 20, "MIDI OUT", 0, kBold | kAlignRight, 0},
    {"Canvas2", K::Canvas, nullptr, -1, 20, 22, 220, 45, nullptr, 0, kNoFocus, 0},
    {"ChooseMidiIn_PopMenu", K::PopupMenu, nullptr, -1, 755, 10, 166, 22, nullptr, 0, 0, 0},
    {"ChooseMidiOut_PopMenu", K::PopupMenu, nullptr, -1, 755, 39, 166, 22, nullptr, 0, 0, 0},
};

// The port choosers follow the tab panel, the input chooser first.
constexpr const char* kFocusOrder[] = {"TabPanel1", "ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"};

void connectChooser(Window1& window, const char* name, std::function<void()> CommandHooks::*hook) {
  auto* chooser = window.control<PortChooser>(QLatin1String(name));
  QObject::connect(chooser, &PortChooser::picked, &window, [&window, hook] {
    if (window.commands.*hook) (window.commands.*hook)();
  });
}

}  // namespace

std::span<const ControlRow> windowControlsLayout() { return kWindowControls; }

void installWindowControls(Window1& window) {
  createControls(window, kWindowControls);
  // Where the banner meets the tab row, the tabs stay in front.
  if (QWidget* banner = window.control(QStringLiteral("Canvas2"))) banner->stackUnder(window.TabPanel1());
  setFocusOrder(window, kFocusOrder);
  connectChooser(window, "ChooseMidiIn_PopMenu", &CommandHooks::ChooseMidiIn_PopMenu_Change);
  connectChooser(window, "ChooseMidiOut_PopMenu", &CommandHooks::ChooseMidiOut_PopMenu_Change);
}

}  // namespace zubrak
