// Names of the ten IA switches and of the PC and CC rows: shown from the image,
// stored at every edit, and the IA names copied to the GLOBAL SETTING switch labels.
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/window1.h"
#include "pages/preset/preset_routines.h"
#include "state/image_fields.h"
#include "state/title_codec.h"

namespace zubrak {

namespace {

// Skips a null box, so the display loops below can run over every index whether or not each box
// exists.
void showName(QLineEdit* box, const QString& text) {
  if (box != nullptr) box->setText(text);
}

// A null box writes nothing, so the field keeps the bytes it already had in the image.
void storeName(std::span<Byte> field, const QLineEdit* box) {
  if (box != nullptr) StoreTitle(field, box->text());
}

}  // namespace

void PresetRoutines::Display_Ia_Title() {
  const SettingsImage& image = window_.state().SysExBuffer;
  for (std::size_t k = 0; k < 10; ++k) {
    // The trimmed text fills both the switch label and the edit box, so the two start out
    // matching.
    const QString text = TitleTextTrimmed(IaTitleField(image, static_cast<Integer>(k)));
    if (QLabel* label = window_.lists.SelectIa_Label[k]) label->setText(text);
    showName(window_.lists.SelectIaTitle_TxtBox[k], text);
  }
}

void PresetRoutines::Display_Pc_Title() {
  const SettingsImage& image = window_.state().SysExBuffer;
  for (std::size_t s = 0; s < 4; ++s)
    showName(window_.lists.SelectPcTitle_TxtBox[s],
             TitleTextTrimmed(PcTitleField(image, static_cast<Integer>(s))));
}

void PresetRoutines::Display_Cc_Title() {
  const SettingsImage& image = window_.state().SysExBuffer;
  for (std::size_t s = 0; s < 4; ++s)
    showName(window_.lists.SelectCcTitle_TxtBox[s],
             TitleTextTrimmed(CcTitleField(image, static_cast<Integer>(s))));
}

void PresetRoutines::WriteIaTitle(int k) {
  // Indices outside 0..9 are ignored before either control array is indexed.
  if (k < 0 || k > 9) return;
  const QLineEdit* box = window_.lists.SelectIaTitle_TxtBox[static_cast<std::size_t>(k)];
  storeName(IaTitleField(window_.state().SysExBuffer, k), box);
  QLabel* label = window_.lists.SelectIa_Label[static_cast<std::size_t>(k)];
  // The label takes the box's text directly rather than re-reading the stored field. Without a box
  // or a label, the label keeps its old text.
  if (box != nullptr && label != nullptr) label->setText(box->text());
}

void PresetRoutines::WritePcTitle(int slot) {
  // Slots outside 0..3 are ignored. Unlike the IA names, PC and CC names update no label.
  if (slot < 0 || slot > 3) return;
  storeName(PcTitleField(window_.state().SysExBuffer, slot),
            window_.lists.SelectPcTitle_TxtBox[static_cast<std::size_t>(slot)]);
}

void PresetRoutines::WriteCcTitle(int slot) {
  if (slot < 0 || slot > 3) return;
  storeName(CcTitleField(window_.state().SysExBuffer, slot),
            window_.lists.SelectCcTitle_TxtBox[static_cast<std::size_t>(slot)]);
}

}  // namespace zubrak
