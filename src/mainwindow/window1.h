// The one main window: frame, tab panel, window-level controls, the open event
// and the display sequence. Pages put their controls in it from their own tables
// and fill its hooks; the menu and transfer commands reach it the same way.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "state/module1.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace zubrak {

class Dialogs;
class EditCombo;
class MidiPorts;

// Controls of one kind in slot order, so that one routine serves every slot.
struct ControlLists {
  std::array<QCheckBox*, 10> SelectIa_ChkBox{};
  std::array<EditCombo*, 4> SelectPcCh_CmbBox{}, SelectPcMsb_CmbBox{}, SelectPcLsb_CmbBox{},
      SelectPcNum_CmbBox{}, SelectCcCh_CmbBox{}, SelectCcNum_CmbBox{}, SelectCcVal_CmbBox{};
  std::array<EditCombo*, 2> SelectBpmP_CmbBox{};
  std::array<EditCombo*, 11> SelectGCcCh_CmbBox{}, SelectGCcNum_CmbBox{}, SelectGCcVOn_CmbBox{},
      SelectGCcVOff_CmbBox{};
  std::array<EditCombo*, 13> SelectUtilMenu_CmbBox{};
  std::array<QLineEdit*, 10> SelectIaTitle_TxtBox{};
  std::array<QLineEdit*, 4> SelectPcTitle_TxtBox{}, SelectCcTitle_TxtBox{};
  std::array<QLabel*, 10> SelectIa_Label{};
};

// The display routines of the pages, run by InitialDisplay in this order. A page
// that has not filled its hook displays nothing.
struct DisplayHooks {
  std::function<void()> DisplayPresetLists, DisplayCombination, DisplayPresetComboBox,
      Display_Ia_Title, Display_Pc_Title, Display_Cc_Title, DisplayGlobalComboBox,
      DisplayUtiliity, DisplaySongSetLists, DisplayPresetInSong, DisplaySongInSet;
};

// Menu commands filled by the modules that own them (nothing until they do).
struct CommandHooks {
  std::function<void()> DataDump_Action, DataLoad_Action, FileUpdate_Action;
  std::function<void()> ChooseMidiIn_PopMenu_Change, ChooseMidiOut_PopMenu_Change;
  std::function<void()> ShutdownTransfers;  // quitting: stop timers, close streams
};

class Window1 : public QMainWindow {
  Q_OBJECT
 public:
  Window1(Module1& state, Dialogs& dialogs, MidiPorts& ports, QWidget* parent = nullptr);
  ~Window1() override;

  Module1& state() { return state_; }
  Dialogs& dialogs() { return dialogs_; }
  MidiPorts& ports() { return ports_; }

  // The 940 x 595 content area below the menu bar; window coordinates refer to it.
  QWidget* content() const;
  QTabWidget* TabPanel1() const;

  // A control by its name (nullptr when no control of that kind has it).
  template <class T = QWidget>
  T* control(const QString& name) const {
    return findChild<T*>(name);
  }

  ControlLists lists;
  DisplayHooks display;
  CommandHooks commands;

  // The open event: control lists, banner, list rows, MIDI ports, vocabularies,
  // default image, first display, copy targets. Controls a page has not created
  // leave their list slots empty (nullptr) and are skipped.
  void Event_Open();
  // Fills every existing combo box with its vocabulary; selects nothing.
  void InitialComboBox();
  // The display sequence over every page.
  void InitialDisplay();
  // Shows a freshly replaced image: InitialDisplay, then the three copy combos to
  // item 0 and the copy targets to 0 (New, Open and LOAD).
  void ShowNewImage();

  // Commits the edit in progress of any combo box, as focus leaving it does.
  void commitPendingEdits();

  // Ends the program without a question (File > Exit and the close button):
  // drops pending combo edits and the combo boxes' stores (focus leaving a
  // box stores nothing from then on), stops the transfers (timers, streams),
  // closes the other windows and this one while all it owns is whole, shuts
  // the MIDI layer down last and leaves the event loop. Runs once.
  void Quit();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void fillControlLists();
  void addBlankRows();
  void listMidiDevices();
  void resetCopyTargets();
  void detachComboStores();

  Module1& state_;
  Dialogs& dialogs_;
  MidiPorts& ports_;
  QWidget* content_ = nullptr;
  QTabWidget* tabPanel_ = nullptr;
  bool quitting_ = false;
};

}  // namespace zubrak
