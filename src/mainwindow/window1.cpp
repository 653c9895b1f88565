/*
 * Builds the main window's frame and tab panel, and runs the open event that ties the pages'
 * controls to the shared state. The constructor creates only the fixed content area and TabPanel1;
 * the pages create their controls afterwards. Event_Open then looks the controls up by name: a
 * control created after it is missing from the slot lists and gets no vocabulary. ShowNewImage
 * runs the pages' display hooks in a fixed order and resets the copy targets. Quit tears down in
 * an order that keeps combo handlers from storing into a window that is going away.
 */
#include "mainwindow/window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QThread>

#include "mainwindow/combo_box.h"
#include "mainwindow/control_table.h"
#include "mainwindow/list_box.h"
#include "mainwindow/pictures.h"
#include "mainwindow/slot_names.h"
#include "mainwindow/vocabularies.h"
#include "state/default_image.h"
#include "transfer/midi_ports.h"


namespace zubrak {
namespace {

constexpr int kContentWidth = 940;
constexpr int kContentHeight = 595;

// Created by the constructor rather than by a page table, so TabPanel1() is valid from
// construction on.
constexpr ControlRow kTabPanel1{"TabPanel1", ControlKind::TabPanel, nullptr, -1, 20, 55, 900, 521,
                                "PRESET SETTING|GLOBAL SETTING|SONG|SET", 15, kBold, 0};

// Slot 0 is BpmPSel_CmbBox and slot 1 is BpmPBpm_CmbBox.
constexpr const char* kTempoFields[] = {"Sel", "Bpm"};
// Slot k of SelectUtilMenu_CmbBox is the combo whose value UtilityChanged writes to utility byte
// k, so this order is that record's byte order.
constexpr const char* kUtilities[] = {"OpMode",      "Clickless",     "MaxBankNum", "LpOnMute",  "DupPcSend",
                                      "TempoSyncWith", "TempoSyncTime", "BpmDisplay", "GlobalPreset", "SpillOver",
                                      "Fs1",         "Fs2",           "Groupselect"};

// Each list box and its fixed number of rows, in the order the rows are added.
struct ListRows {
  const char* name;
  int rows;
};
constexpr ListRows kListRows[] = {{"List_Preset", 361}, {"List_AvPreset", 360}, {"List_PresetInSong", 4},
                                  {"List_Song", 99},    {"List_AvSong", 99},    {"List_Set", 40},
                                  {"List_SongInSet", 40}};

constexpr int kChooserRows = 101;  // room of MidiInCnt / MidiOutCnt

// Fills `list` slot by slot with the controls named by `nameOf(slot)`.
template <class T, std::size_t N, class NameOf>
void fill(const Window1& window, std::array<T*, N>& list, NameOf nameOf) {
  // A name with no control of type T leaves its slot nullptr. The array size N sets how many names
  // are asked for, so a names table must have at least N entries.
  for (std::size_t slot = 0; slot < N; ++slot) list[slot] = window.control<T>(nameOf(slot));
}

// Slot k's name: prefix + names[k] + suffix ("Cc" "L1" "Ch_CmbBox").
template <std::size_t N>
auto named(const char* prefix, const char* const (&names)[N], const char* suffix) {
  return [prefix, &names, suffix](std::size_t slot) {
    return QLatin1String(prefix) + QLatin1String(names[slot]) + QLatin1String(suffix);
  };
}

// The slot number plus `first` replaces %1: numbered("Pc%1Ch_CmbBox", 1) turns slot 3 into
// "Pc4Ch_CmbBox".
auto numbered(const char* pattern, int first) {
  return [pattern, first](std::size_t slot) { return QString::fromLatin1(pattern).arg(static_cast<int>(slot) + first); };
}

void clearText(QLineEdit* edit) {
  if (!edit) return;
  // Blocking signals keeps the clear from firing the edit's textChanged handlers.
  const QSignalBlocker blocker(edit);
  edit->clear();
}

void clearText(QLabel* label) {
  if (label) label->clear();
}

}  // namespace

Window1::Window1(Module1& state, Dialogs& dialogs, MidiPorts& ports, QWidget* parent)
    : QMainWindow(parent), state_(state), dialogs_(dialogs), ports_(ports) {
  setWindowTitle(QStringLiteral("ZUBRAK Editor V1.10"));
  // There is no maximize button hint, matching the fixed window size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(225, 225, 225));
  setPalette(background);

  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("Window1Content"));
  content_->setFixedSize(kContentWidth, kContentHeight);
  setCentralWidget(content_);
  // The window takes the content's size plus the menu bar's, and keeps it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  const ControlRow tabPanel[] = {kTabPanel1};
  createControls(*this, tabPanel);
  tabPanel_ = control<QTabWidget>(QStringLiteral("TabPanel1"));
  // Opens on the first tab, PRESET SETTING.
  tabPanel_->setCurrentIndex(0);
}

// The controls die after this window's own members: none of their handlers may
// run on the way (a combo box losing the focus would commit into a dead window).
Window1::~Window1() { detachComboStores(); }

QWidget* Window1::content() const { return content_; }
QTabWidget* Window1::TabPanel1() const { return tabPanel_; }

// Must run before InitialDisplay, because the display loops and the page routines read these
// lists.
void Window1::fillControlLists() {
  fill(*this, lists.SelectIa_ChkBox, named("", kIaSwitchNames, "ChkBox"));
  fill(*this, lists.SelectPcCh_CmbBox, numbered("Pc%1Ch_CmbBox", 1));
  fill(*this, lists.SelectPcMsb_CmbBox, numbered("Pc%1Msb_CmbBox", 1));
  fill(*this, lists.SelectPcLsb_CmbBox, numbered("Pc%1Lsb_CmbBox", 1));
  fill(*this, lists.SelectPcNum_CmbBox, numbered("Pc%1Num_CmbBox", 1));
  fill(*this, lists.SelectCcCh_CmbBox, numbered("Cc%1Ch_CmbBox", 1));
  fill(*this, lists.SelectCcNum_CmbBox, numbered("Cc%1Num_CmbBox", 1));
  fill(*this, lists.SelectCcVal_CmbBox, numbered("Cc%1Val_CmbBox", 1));
  fill(*this, lists.SelectBpmP_CmbBox, named("BpmP", kTempoFields, "_CmbBox"));
  fill(*this, lists.SelectGCcCh_CmbBox, named("Cc", kGlobalCcEntryNames, "Ch_CmbBox"));
  fill(*this, lists.SelectGCcNum_CmbBox, named("Cc", kGlobalCcEntryNames, "Num_CmbBox"));
  fill(*this, lists.SelectGCcVOn_CmbBox, named("Cc", kGlobalCcEntryNames, "VOn_CmbBox"));
  fill(*this, lists.SelectGCcVOff_CmbBox, named("Cc", kGlobalCcEntryNames, "VOff_CmbBox"));
  fill(*this, lists.SelectUtilMenu_CmbBox, named("Util", kUtilities, "_CmbBox"));
  fill(*this, lists.SelectIaTitle_TxtBox, named("", kIaSwitchNames, "TextBox"));
  fill(*this, lists.SelectPcTitle_TxtBox, numbered("PC%1TextBox", 1));
  fill(*this, lists.SelectCcTitle_TxtBox, numbered("CC%1TextBox", 1));
  // The number is padded to two digits: slot 0 is "Ia01Label" and slot 9 is "Ia10Label".
  fill(*this, lists.SelectIa_Label, [](std::size_t slot) {
    return QStringLiteral("Ia%1Label").arg(static_cast<int>(slot) + 1, 2, 10, QLatin1Char('0'));
  });
}

void Window1::addBlankRows() {
  for (const ListRows& list : kListRows) {
    if (auto* box = control<ListBox>(QLatin1String(list.name))) {
      // With signals blocked, adding the blank rows runs no selection handler.
      const QSignalBlocker blocker(box);
      box->addItems(QStringList(list.rows, QString()));
    }
  }
}

void Window1::listMidiDevices() {
  auto* in = control<QComboBox>(QStringLiteral("ChooseMidiIn_PopMenu"));
  auto* out = control<QComboBox>(QStringLiteral("ChooseMidiOut_PopMenu"));
  const QSignalBlocker blockIn(in);
  const QSignalBlocker blockOut(out);
  // Initialize precedes CountDevices. Chooser row r maps to device id MidiInCnt[r] (or
  // MidiOutCnt[r]). For example, with device 0 output-only and device 1 both input and output,
  // input row 0 is id 1, output row 0 is id 0 and output row 1 is id 1.
  ports_.Initialize();
  const int devices = ports_.CountDevices();
  int inRows = 0;
  int outRows = 0;
  for (int id = 0; id < devices; ++id) {
    const std::optional<MidiDeviceInfo> info = ports_.DeviceInfo(id);
    // A device without info takes no row in either chooser.
    if (!info) continue;
    const QString name = QString::fromStdString(info->Name);
    // A device past the tables' room is left out of that chooser.
    if (info->HasInput && in && inRows < kChooserRows) {
      in->addItem(name);
      state_.MidiInCnt[static_cast<std::size_t>(inRows++)] = id;
    }
    if (info->HasOutput && out && outRows < kChooserRows) {
      out->addItem(name);
      state_.MidiOutCnt[static_cast<std::size_t>(outRows++)] = id;
    }
  }
  // Nothing is selected, and the blocked signals run no change hook, so no port is chosen until
  // the user picks one.
  if (in) in->setCurrentIndex(-1);
  if (out) out->setCurrentIndex(-1);
}

void Window1::InitialComboBox() {
  // Combo boxes of one vocabulary share the item model of the first one filled.
  std::vector<std::pair<const QStringList*, QAbstractItemModel*>> models;
  // Sharing is keyed on the list's address, which is common to every combo of the same vocabulary.
  // A skipped (missing) combo registers no model, so the next combo of its vocabulary fills its
  // own.
  for (const ComboVocabulary& entry : comboVocabularies()) {
    auto* combo = control<QComboBox>(entry.combo);
    if (!combo) continue;
    const QSignalBlocker blocker(combo);
    auto shared = std::find_if(models.begin(), models.end(),
                               [&entry](const auto& model) { return model.first == entry.items; });
    if (shared != models.end()) {
      combo->setModel(shared->second);
    } else {
      combo->addItems(*entry.items);
      models.emplace_back(entry.items, combo->model());
    }
    // Starts with no selection, and an editable box also starts with blank text.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(QString());
  }
}

void Window1::Event_Open() {
  // The order matters. The lists and vocabularies must exist before ShowNewImage, whose display
  // routines select items, and InitialLoad supplies the image that is shown.
  fillControlLists();
  if (auto* banner = control<QLabel>(QStringLiteral("Canvas2"))) banner->setPixmap(EditorPicture());
  addBlankRows();
  listMidiDevices();
  state_.SysExType = 0;
  InitialComboBox();
  InitialLoad(state_);
  ShowNewImage();
}

void Window1::InitialDisplay() {
  // The current preset, song and set all return to number 0 before the hooks display them.
  state_.PresetNumber = 0;
  state_.SongNumber = 0;
  state_.SetNumber = 0;
  for (const char* title : {"TxtPresetTitle", "TxtSongTitle", "TxtSetTitle"}) {
    clearText(control<QLineEdit>(QLatin1String(title)));
  }
  // SelectIa_Label has the same ten slots as the IA title boxes.
  for (std::size_t slot = 0; slot < lists.SelectIaTitle_TxtBox.size(); ++slot) {
    clearText(lists.SelectIaTitle_TxtBox[slot]);
    clearText(lists.SelectIa_Label[slot]);
  }
  // The PC and CC title arrays both have four slots.
  for (std::size_t slot = 0; slot < lists.SelectPcTitle_TxtBox.size(); ++slot) {
    clearText(lists.SelectPcTitle_TxtBox[slot]);
    clearText(lists.SelectCcTitle_TxtBox[slot]);
  }
  for (const auto* routine :
       {&display.DisplayPresetLists, &display.DisplayCombination, &display.DisplayPresetComboBox,
        &display.Display_Ia_Title, &display.Display_Pc_Title, &display.Display_Cc_Title,
        &display.DisplayGlobalComboBox, &display.DisplayUtiliity, &display.DisplaySongSetLists,
        &display.DisplayPresetInSong, &display.DisplaySongInSet}) {
    // An empty hook, from a page that has not installed itself, is skipped.
    if (*routine) (*routine)();
  }
}

void Window1::resetCopyTargets() {
  for (const char* name : {"PresetCopy_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"}) {
    auto* combo = control<EditCombo>(QLatin1String(name));
    // The copy combo's change routine runs only when showItemOrBlank returns true. The three copy
    // targets are zeroed afterwards in every case.
    if (combo && showItemOrBlank(combo, 0)) combo->runChangeRoutine();
  }
  state_.PresetCopy = 0;
  state_.SongCopy = 0;
  state_.SetCopy = 0;
}

void Window1::ShowNewImage() {
  InitialDisplay();
  resetCopyTargets();
}

void Window1::commitPendingEdits() {
  // findChildren searches recursively, so this reaches the combos of every page.
  for (EditCombo* combo : findChildren<EditCombo*>()) combo->commitPendingEdit();
}

void Window1::detachComboStores() {
  for (EditCombo* combo : findChildren<EditCombo*>()) combo->detachStore();
}

void Window1::Quit() {
  // close() below sends another closeEvent that calls Quit again; this flag makes that call return
  // at once.
  if (quitting_) return;
  quitting_ = true;
  // The stores are detached first, so focus leaving a combo while the windows close stores
  // nothing.
  detachComboStores();
  if (commands.ShutdownTransfers) commands.ShutdownTransfers();
  // Every other visible top-level window is closed before this one.
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other != this && other->isVisible()) other->close();
  }
  // Closed now, while everything it owns is whole (File > Exit; from the close
  // button this is the close already under way).
  if (isVisible()) close();
  // The MIDI layer is terminated after the transfers have stopped and the windows have closed.
  ports_.Terminate();
  // Outside the event loop (a test driving the window) there is nothing to leave.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}

void Window1::closeEvent(QCloseEvent* event) {
  // From the close button, Quit runs the whole sequence. From File > Exit, Quit is already
  // running, so this call returns at once and the event is accepted.
  Quit();
  event->accept();
}

}  // namespace zubrak
