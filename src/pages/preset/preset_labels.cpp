/*
 * Builds the text of a preset's list row from its number and title.
 */
#include "pages/preset/preset_labels.h"

#include "state/module1.h"

namespace zubrak {

QString presetLabel(int preset, const QString& title) {
  if (preset == kGlobalPresetRecord) return QStringLiteral(" GLOB PRST  : ") + title;
  // Four presets make a bank: preset 5 gives bank 2 and PRST2, so " BK02 PRST2 : ".
  const int bank = preset / 4 + 1;
  return QStringLiteral(" BK") + (bank < 10 ? QStringLiteral("0") : QString()) +
         QString::number(bank) + QStringLiteral(" PRST") + QString::number(preset % 4 + 1) +
         QStringLiteral(" : ") + title;
}

}  // namespace zubrak
