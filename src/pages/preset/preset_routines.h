// The routines of the PRESET SETTING page: displays, change routines and
// handlers. One object per main window, owned by it; every routine reaches the
// controls by name or through the window's control lists and takes the preset
// from List_Preset's selection at each access.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "state/module1.h"

class QLabel;
class QLineEdit;

namespace zubrak {

class EditCombo;
class ListBox;
class Window1;

// A display's setting of a combo: item `index` shown, then the combo's change
// routine run so that the shown value is stored back. An index without an item
// shows a blank and stores nothing.
void showAndStoreBack(EditCombo* combo, Integer index);

class PresetRoutines : public QObject {
  Q_OBJECT
 public:
  explicit PresetRoutines(Window1& window);

  // Connects the page's controls (created from its table) to their handlers.
  void connectHandlers();

  // Preset list and preset title.
  void DisplayPresetLists();
  void DisplayPresetTitle(int preset);
  void List_Preset_Change();
  void TxtPresetTitle_KeyUp();

  // Preset copy.
  void PresetCopy_CmbBox_TextChanged();
  void PresetCopy_Btn_Action();

  // Slot and switch titles.
  void Display_Ia_Title();
  void Display_Pc_Title();
  void Display_Cc_Title();
  void WriteIaTitle(int k);
  void WritePcTitle(int slot);
  void WriteCcTitle(int slot);

  // PC and CC message slots, and (closing it) the preset tempo.
  void DisplayPresetComboBox();
  void PcChanged(int slot, int field);
  void CcChanged(int slot, int field);

  // Combination of the IA switches.
  void DisplayCombination();
  void IaDataChange1();
  void IaDataChange2();

  // Preset tempo.
  void PresetBpmChanged(int field);

 protected:
  // Key releases in the title boxes store their titles.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The selected row of List_Preset, or -1 when there is none.
  int selectedPreset() const;
  // Rewrites every row that shows preset `preset` with `title`: List_Preset,
  // List_AvPreset and the slots of List_PresetInSong that hold it.
  void relabelPreset(int preset, const QString& title);
  // The 28 message-slot combos, the two tempo combos and the ten check boxes.
  void connectSlotHandlers();
  // The tempo steps that close DisplayPresetComboBox.
  void displayPresetTempo(int preset);
  // Rebuilds byte `byte` (0 or 1) from the five check boxes from `firstBox` on.
  void storeCombinationRow(int byte, int firstBox);
  // The counter shows the number of characters in the title box.
  void showTitleCount();
  // A title box stores its title on every key release and on every edit by the user.
  void watchTitleBox(QLineEdit* box, std::function<void()> write);

  Window1& window_;
  ListBox* list_ = nullptr;
  QLineEdit* title_ = nullptr;
  QLabel* counter_ = nullptr;
  std::map<QObject*, std::function<void()>> keyUp_;
};

}  // namespace zubrak
