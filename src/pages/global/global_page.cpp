/*
 * Creates the GLOBAL SETTING page's controls, greys the switch tags and connects each combo box's
 * commit to the store routine of its field. The global CC combo names are built from kSwitches and
 * kFields, so the combo of entry e, field f commits through GlobalCcChanged(window, e, f), and
 * utility combo k commits through UtilityChanged(window, k). The page also fills the window's two
 * display hooks for this page, which InitialDisplay runs. Every handler captures the window by
 * reference.
 */
#include "pages/global/global_page.h"

#include <QLabel>
#include <QPalette>

#include "mainwindow/combo_box.h"
#include "mainwindow/control_table.h"
#include "mainwindow/window1.h"
#include "pages/global/global_layout.h"
#include "pages/global/global_midi.h"
#include "pages/global/utility_settings.h"

namespace zubrak {

namespace {

// Entry e's combo boxes are "Cc" + switch + field + "_CmbBox".
constexpr const char* kSwitches[kGlobalCcEntries] = {"L1", "L2", "L3", "L4", "L5", "F1",
                                                     "F2", "C1", "C2", "C3", "MT"};
// Entry 0, field 1 gives "CcL1Num_CmbBox", and entry 10, field 3 gives "CcMTVOff_CmbBox".
constexpr const char* kFields[kGlobalCcFields] = {"Ch", "Num", "VOn", "VOff"};

// In utility index order.
constexpr const char* kUtilityCombos[kUtilitySettings] = {
    "UtilOpMode_CmbBox",        "UtilClickless_CmbBox",     "UtilMaxBankNum_CmbBox",
    "UtilLpOnMute_CmbBox",      "UtilDupPcSend_CmbBox",     "UtilTempoSyncWith_CmbBox",
    "UtilTempoSyncTime_CmbBox", "UtilBpmDisplay_CmbBox",    "UtilGlobalPreset_CmbBox",
    "UtilSpillOver_CmbBox",     "UtilFs1_CmbBox",           "UtilFs2_CmbBox",
    "UtilGroupselect_CmbBox"};

void onCommit(Window1& window, const QString& name, std::function<void()> store) {
  // A name with no EditCombo silently gets no handler.
  if (EditCombo* combo = window.control<EditCombo>(name)) combo->onCommit(std::move(store));
}

void paintSwitchTagsGrey(Window1& window) {
  for (const char* name : globalPageSwitchTags()) {
    auto* label = window.control<QLabel>(QString::fromLatin1(name));
    if (label == nullptr) continue;
    QPalette palette = label->palette();
    // Sets only WindowText, so the label keeps the rest of its palette.
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(palette);
  }
}

}  // namespace

void installGlobalPage(Window1& window) {
  // The controls must exist before the handlers are attached by name below.
  createControls(window, globalPageRows());
  paintSwitchTagsGrey(window);

  for (int e = 0; e < kGlobalCcEntries; ++e)
    for (int f = 0; f < kGlobalCcFields; ++f)
      onCommit(window, QStringLiteral("Cc%1%2_CmbBox").arg(kSwitches[e], kFields[f]),
               [&window, e, f] { GlobalCcChanged(window, e, f); });
  onCommit(window, QStringLiteral("MidiInCh_CmbBox"), [&window] { MidiInChChanged(window); });
  onCommit(window, QStringLiteral("MidiOutThru_CmbBox"),
           [&window] { MidiOutThruChanged(window); });
  for (int k = 0; k < kUtilitySettings; ++k)
    onCommit(window, QString::fromLatin1(kUtilityCombos[k]),
             [&window, k] { UtilityChanged(window, k); });

  // Applied once every control in the order exists.
  setFocusOrder(window, globalPageFocusOrder());

  window.display.DisplayGlobalComboBox = [&window] { DisplayGlobalComboBox(window); };
  window.display.DisplayUtiliity = [&window] { DisplayUtiliity(window); };
}

}  // namespace zubrak
