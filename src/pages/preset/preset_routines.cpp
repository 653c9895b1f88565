// The page's object: handler connections, the title boxes' key releases, and the
// helpers the routines share.
#include "pages/preset/preset_routines.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "mainwindow/window1.h"
#include "pages/preset/preset_labels.h"
#include "pages/songset/songset_labels.h"

namespace zubrak {

namespace {

// Switches in switch order (k 0..9), title boxes in slot order (s 0..3).
constexpr const char* kIaSwitches[10] = {"L1", "L2", "L3", "L4", "L5",
                                         "F1", "F2", "C1", "C2", "C3"};
constexpr const char* kPcTitleBoxes[4] = {"PC1TextBox", "PC2TextBox", "PC3TextBox", "PC4TextBox"};
constexpr const char* kCcTitleBoxes[4] = {"CC1TextBox", "CC2TextBox", "CC3TextBox", "CC4TextBox"};

}  // namespace

PresetRoutines::PresetRoutines(Window1& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("PresetRoutines"));
}

int PresetRoutines::selectedPreset() const {
  if (list_ == nullptr) return -1;
  const int row = list_->selectedRow();
  return row >= 0 && row <= kGlobalPresetRecord ? row : -1;
}

void PresetRoutines::watchTitleBox(QLineEdit* box, std::function<void()> write) {
  if (box == nullptr) return;
  // Typing, pasting and dropping all change the text through the user: store at
  // once, so that no edit waits for a key release that may never come.
  connect(box, &QLineEdit::textEdited, this, [write] { write(); });
  keyUp_[box] = std::move(write);
  box->installEventFilter(this);
}

bool PresetRoutines::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const auto it = keyUp_.find(watched);
    if (it != keyUp_.end()) it->second();
  }
  return QObject::eventFilter(watched, event);
}

void PresetRoutines::connectHandlers() {
  list_ = window_.control<ListBox>(QStringLiteral("List_Preset"));
  title_ = window_.control<QLineEdit>(QStringLiteral("TxtPresetTitle"));
  counter_ = window_.control<QLabel>(QStringLiteral("PresetTitleNumber"));

  if (list_ != nullptr)
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { List_Preset_Change(); });
  watchTitleBox(title_, [this] { TxtPresetTitle_KeyUp(); });

  if (auto* combo = window_.control<EditCombo>(QStringLiteral("PresetCopy_CmbBox")))
    combo->onCommit([this] { PresetCopy_CmbBox_TextChanged(); });
  if (auto* button = window_.control<QPushButton>(QStringLiteral("PresetCopy_Btn")))
    connect(button, &QPushButton::clicked, this, [this] { PresetCopy_Btn_Action(); });

  connectSlotHandlers();

  for (int k = 0; k < 10; ++k)
    watchTitleBox(
        window_.control<QLineEdit>(QLatin1String(kIaSwitches[k]) + QLatin1String("TextBox")),
        [this, k] { WriteIaTitle(k); });
  for (int s = 0; s < 4; ++s) {
    watchTitleBox(window_.control<QLineEdit>(QString::fromLatin1(kPcTitleBoxes[s])),
                  [this, s] { WritePcTitle(s); });
    watchTitleBox(window_.control<QLineEdit>(QString::fromLatin1(kCcTitleBoxes[s])),
                  [this, s] { WriteCcTitle(s); });
  }
}

void PresetRoutines::connectSlotHandlers() {
  const auto onCommit = [this](const QString& name, std::function<void()> store) {
    if (auto* combo = window_.control<EditCombo>(name)) combo->onCommit(std::move(store));
  };
  const char* const pcFields[4] = {"Ch", "Num", "Msb", "Lsb"};
  const char* const ccFields[3] = {"Ch", "Num", "Val"};
  for (int s = 0; s < 4; ++s) {
    for (int f = 0; f < 4; ++f)
      onCommit(QStringLiteral("Pc%1%2_CmbBox").arg(s + 1).arg(QLatin1String(pcFields[f])),
               [this, s, f] { PcChanged(s, f); });
    for (int f = 0; f < 3; ++f)
      onCommit(QStringLiteral("Cc%1%2_CmbBox").arg(s + 1).arg(QLatin1String(ccFields[f])),
               [this, s, f] { CcChanged(s, f); });
  }
  onCommit(QStringLiteral("BpmPSel_CmbBox"), [this] { PresetBpmChanged(0); });
  onCommit(QStringLiteral("BpmPBpm_CmbBox"), [this] { PresetBpmChanged(1); });

  for (int k = 0; k < 10; ++k) {
    auto* box = window_.control<QCheckBox>(QLatin1String(kIaSwitches[k]) + QLatin1String("ChkBox"));
    if (box == nullptr) continue;
    // Each box rewrites its whole row: L1..L5 byte 0, F1..C3 byte 1.
    connect(box, &QCheckBox::toggled, this,
            k < 5 ? &PresetRoutines::IaDataChange1 : &PresetRoutines::IaDataChange2);
  }
}

void PresetRoutines::relabelPreset(int preset, const QString& title) {
  const QString label = presetLabel(preset, title);
  if (list_ != nullptr) list_->setRowText(preset, label);
  // The global preset has no row among the available presets, and a song slot
  // that holds its number shows a blank title: only presets 0..359 go further.
  if (preset >= kPresetCount) return;
  if (auto* available = window_.control<ListBox>(QStringLiteral("List_AvPreset")))
    available->setRowText(preset, label);
  if (auto* songSlots = window_.control<ListBox>(QStringLiteral("List_PresetInSong"))) {
    const Module1& state = window_.state();
    for (int k = 0; k < 4; ++k)
      if (state.PresetInSong[static_cast<std::size_t>(k)] == preset)
        songSlots->setRowText(k, SlotLabel(k, title));
  }
}

}  // namespace zubrak
