#include "mainwindow/editor.h"

#include "mainwindow/menu_bar.h"
#include "mainwindow/window1.h"
#include "mainwindow/window_controls.h"
#include "pages/global/global_page.h"
#include "pages/preset/preset_page.h"
#include "pages/songset/songset_pages.h"
#include "transfer/windows/transfer_commands.h"

namespace zubrak {

std::unique_ptr<Window1> createEditor(Module1& state, Dialogs& dialogs, MidiPorts& ports) {
  auto window = std::make_unique<Window1>(state, dialogs, ports);
  // Creation order of the controls: the pages in tab order, then the window level.
  installPresetPage(*window);
  installGlobalPage(*window);
  installSongSetPages(*window);
  installWindowControls(*window);
  installMenuBar(*window);
  installTransferCommands(*window);
  window->Event_Open();
  return window;
}

}  // namespace zubrak
