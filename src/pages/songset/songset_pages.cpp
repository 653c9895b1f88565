/*
 * Installs the SONG and SET pages. It creates their controls from the layout tables, sets each
 * page's focus order, then builds the handler object and hooks three of its display routines into
 * the window's display table. The controls must come first because the SongSetPages constructor
 * looks each one up by name.
 */
#include "pages/songset/songset_pages.h"

#include "mainwindow/control_table.h"
#include "mainwindow/window1.h"
#include "pages/songset/songset_handlers.h"
#include "pages/songset/songset_layout.h"

namespace zubrak {

void installSongSetPages(Window1& window) {
  createControls(window, songPageLayout());
  createControls(window, setPageLayout());
  setFocusOrder(window, songPageFocusOrder());
  setFocusOrder(window, setPageFocusOrder());
  auto* pages = new SongSetPages(window);  // owned by the window
  window.display.DisplaySongSetLists = [pages] { pages->DisplaySongSetLists(); };
  window.display.DisplayPresetInSong = [pages] { pages->DisplayPresetInSong(); };
  window.display.DisplaySongInSet = [pages] { pages->DisplaySongInSet(); };
}

}  // namespace zubrak
