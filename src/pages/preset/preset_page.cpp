#include "pages/preset/preset_page.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "mainwindow/control_table.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_layout.h"
#include "pages/preset/preset_routines.h"

namespace zubrak {

namespace {

void applyLabelStyles(Window1& window) {
  for (const LabelStyle& style : presetPageLabelStyles()) {
    auto* label = window.control<QLabel>(QString::fromLatin1(style.name));
    if (label == nullptr) continue;
    if (style.grey) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, QColor(153, 153, 153));
      label->setPalette(palette);
    }
    if (style.underline) {
      QFont font = label->font();
      font.setUnderline(true);
      label->setFont(font);
    }
  }
}

}  // namespace

void installPresetPage(Window1& window) {
  createControls(window, presetPageRows());
  applyLabelStyles(window);
  setFocusOrder(window, presetPageFocusOrder());

  auto* page = new PresetRoutines(window);  // owned by the window
  page->connectHandlers();

  window.display.DisplayPresetLists = [page] { page->DisplayPresetLists(); };
  window.display.Display_Ia_Title = [page] { page->Display_Ia_Title(); };
  window.display.Display_Pc_Title = [page] { page->Display_Pc_Title(); };
  window.display.Display_Cc_Title = [page] { page->Display_Cc_Title(); };
}

}  // namespace zubrak
