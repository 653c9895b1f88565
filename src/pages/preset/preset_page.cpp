/*
 * Installs the PRESET SETTING page on a window. It builds the page's controls and focus order from
 * the layout tables, creates the page object, connects its handlers and publishes six of its
 * display routines through the window's display hooks.
 */
#include "pages/preset/preset_page.h"

#include "mainwindow/control_table.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_layout.h"
#include "pages/preset/preset_routines.h"

namespace zubrak {

void installPresetPage(Window1& window) {
  createControls(window, presetPageRows());
  setFocusOrder(window, presetPageFocusOrder());

  // Controls must exist before this call, because connectHandlers looks each of them up by name.
  auto* page = new PresetRoutines(window);  // owned by the window
  page->connectHandlers();

  window.display.DisplayPresetLists = [page] { page->DisplayPresetLists(); };
  window.display.DisplayCombination = [page] { page->DisplayCombination(); };
  window.display.DisplayPresetComboBox = [page] { page->DisplayPresetComboBox(); };
  window.display.Display_Ia_Title = [page] { page->Display_Ia_Title(); };
  window.display.Display_Pc_Title = [page] { page->Display_Pc_Title(); };
  window.display.Display_Cc_Title = [page] { page->Display_Cc_Title(); };
}

}  // namespace zubrak
