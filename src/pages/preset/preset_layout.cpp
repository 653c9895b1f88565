// Layout of the PRESET SETTING page. Rows are in creation order; positions are
// window coordinates. The irregular places (L2ChkBox one higher than its row,
// the PC and CC row labels and title boxes at different lefts, the 22-high copy
// combo) are the device editor's own and kept as they are.
#include "pages/preset/preset_layout.h"

#include <array>

namespace zubrak {
namespace {

// Short aliases for the control kinds, so that each row of kRows fits on one line.
constexpr auto kTab = ControlKind::TabPanel;
constexpr auto kGroup = ControlKind::GroupBox;
constexpr auto kLabel = ControlKind::Label;
// Text boxes: the preset title, the ten switch titles and the eight slot titles, each of which
// watchTitleBox hooks up to store its text.
constexpr auto kText = ControlKind::TextBox;
// Combos: the 28 message-slot combos, the two tempo combos and the copy target combo.
constexpr auto kCombo = ControlKind::ComboBox;
constexpr auto kList = ControlKind::ListBox;
// The ten switch boxes L1..C3 are the only rows of this kind, and connectSlotHandlers finds each
// one by its switch name plus ChkBox.
constexpr auto kCheck = ControlKind::CheckBox;
constexpr auto kButton = ControlKind::PushButton;

// Parents are given by name. A row whose parent is kPage or kSlots takes a tab index in its fourth
// field, while a row inside a group box takes kNone there. TabPanel1 itself has no row in kRows.
// Children keep window coordinates: L1ChkBox at (433, 249) lies inside GroupBox3's span of
// 310..901 by 200..323.
constexpr const char* kPage = "TabPanel1";  // tab 0: PRESET SETTING
// The tab panel named here is created by row 44 of kRows, which comes before every row placed on
// it.
constexpr const char* kSlots = "TabPanel2";  // tab 0: PROGRAM CHANGE, tab 1: CONTROL CHANGE
// Tab indices within kSlots: the PC combos, headings, row labels and title boxes go on tab 0, and
// the CC ones on tab 1.
constexpr int kProgram = 0;
constexpr int kControl = 1;
// Tab field of the rows whose parent is a group box rather than a tab panel.
constexpr int kNone = -1;

// Caption fonts of the group boxes and headings.
constexpr int kCaption = 15;
// Used for TabPanel2's tab captions and for the IA1 and IA2 row headings; group box captions use
// kCaption.
constexpr int kTabCaption = 14;
// Used for the grey switch captions L1..C3 and for the PC and CC row labels.
constexpr int kSmall = 11;

// Alignment aliases. The flags field combines them with kGreyText, kUnderline or kBold by bitwise
// or, and in some rows kBold or kDefaultButton stands alone.
constexpr unsigned kLeft = kAlignLeft;
constexpr unsigned kCentre = kAlignCenter;

// Each row gives the name, kind, parent name, tab index, left, top, width, height, caption, font
// size, flags and a last number. That number is 12 for the preset title box, whose counter reads /
// 12, 8 for the switch and slot title boxes, and 0 elsewhere. Captions are nullptr for combos,
// lists and check boxes and empty for text boxes; TabPanel2's caption holds its two tab names
// split by |. The array holds exactly 99 rows: an extra row fails to compile, and a missing one
// leaves a value-initialized row at the end.
constexpr std::array<ControlRow, 99> kRows{{
    // 1..8: PRESET TITLE and PRESET BPM
    {"GroupBox1", kGroup, kPage, 0, 310, 98, 188, 87, "PRESET TITLE", kCaption, kBold, 0},
    {"PresetTitleNumber", kLabel, "GroupBox1", kNone, 386, 156, 42, 20, "  / 12", 0, kLeft, 0},
    {"TxtPresetTitle", kText, "GroupBox1", kNone, 335, 134, 140, 22, "", 0, kCentre, 12},
    {"GroupBox2", kGroup, kPage, 0, 517, 98, 139, 87, "PRESET BPM", kCaption, kBold, 0},
    {"BpmPSel_CmbBox", kCombo, "GroupBox2", kNone, 578, 121, 62, 23, nullptr, 0, 0, 0},
    {"BpmPBpm_CmbBox", kCombo, "GroupBox2", kNone, 578, 151, 62, 23, nullptr, 0, 0, 0},
    {"Label39", kLabel, "GroupBox2", kNone, 530, 122, 30, 20, "SEL", 0, kCentre, 0},
    {"Label40", kLabel, "GroupBox2", kNone, 530, 152, 30, 20, "BPM", 0, kCentre, 0},
    // 9..31: COMBINATION check boxes and captions
    {"GroupBox3", kGroup, kPage, 0, 310, 200, 591, 123, "COMBINATION", kCaption, kBold, 0},
    {"L1ChkBox", kCheck, "GroupBox3", kNone, 433, 249, 20, 20, nullptr, 0, 0, 0},
    {"L2ChkBox", kCheck, "GroupBox3", kNone, 533, 248, 20, 20, nullptr, 0, 0, 0},
    {"L3ChkBox", kCheck, "GroupBox3", kNone, 633, 249, 20, 20, nullptr, 0, 0, 0},
    {"L4ChkBox", kCheck, "GroupBox3", kNone, 733, 249, 20, 20, nullptr, 0, 0, 0},
    {"L5ChkBox", kCheck, "GroupBox3", kNone, 833, 249, 20, 20, nullptr, 0, 0, 0},
    {"F1ChkBox", kCheck, "GroupBox3", kNone, 433, 299, 20, 20, nullptr, 0, 0, 0},
    {"F2ChkBox", kCheck, "GroupBox3", kNone, 533, 299, 20, 20, nullptr, 0, 0, 0},
    {"C1ChkBox", kCheck, "GroupBox3", kNone, 633, 299, 20, 20, nullptr, 0, 0, 0},
    {"C2ChkBox", kCheck, "GroupBox3", kNone, 733, 299, 20, 20, nullptr, 0, 0, 0},
    {"C3ChkBox", kCheck, "GroupBox3", kNone, 833, 299, 20, 20, nullptr, 0, 0, 0},
    {"Label1", kLabel, "GroupBox3", kNone, 400, 249, 20, 20, "L1", kSmall, kLeft | kGreyText, 0},
    {"Label2", kLabel, "GroupBox3", kNone, 500, 249, 20, 20, "L2", kSmall, kLeft | kGreyText, 0},
    {"Label3", kLabel, "GroupBox3", kNone, 600, 249, 20, 20, "L3", kSmall, kLeft | kGreyText, 0},
    {"Label4", kLabel, "GroupBox3", kNone, 700, 249, 20, 20, "L4", kSmall, kLeft | kGreyText, 0},
    {"Label10", kLabel, "GroupBox3", kNone, 400, 299, 20, 20, "F1", kSmall, kLeft | kGreyText, 0},
    {"Label11", kLabel, "GroupBox3", kNone, 500, 299, 20, 20, "F2", kSmall, kLeft | kGreyText, 0},
    {"Label19", kLabel, "GroupBox3", kNone, 600, 299, 20, 20, "C1", kSmall, kLeft | kGreyText, 0},
    {"Label20", kLabel, "GroupBox3", kNone, 700, 299, 20, 20, "C2", kSmall, kLeft | kGreyText, 0},
    {"Label21", kLabel, "GroupBox3", kNone, 800, 299, 20, 20, "C3", kSmall, kLeft | kGreyText, 0},
    {"Label47", kLabel, "GroupBox3", kNone, 338, 236, 30, 20, "IA1", kTabCaption, kCentre | kUnderline, 0},
    {"Label48", kLabel, "GroupBox3", kNone, 338, 287, 30, 20, "IA2", kTabCaption, kCentre | kUnderline, 0},
    {"Label5", kLabel, "GroupBox3", kNone, 800, 249, 20, 20, "L5", kSmall, kLeft | kGreyText, 0},
    // 32..41: IA switch title boxes
    {"L5TextBox", kText, "GroupBox3", kNone, 800, 227, 80, 22, "", 0, kCentre, 8},
    {"L4TextBox", kText, "GroupBox3", kNone, 700, 227, 80, 22, "", 0, kCentre, 8},
    {"C3TextBox", kText, "GroupBox3", kNone, 800, 277, 80, 22, "", 0, kCentre, 8},
    {"L3TextBox", kText, "GroupBox3", kNone, 600, 227, 80, 22, "", 0, kCentre, 8},
    {"L2TextBox", kText, "GroupBox3", kNone, 500, 227, 80, 22, "", 0, kCentre, 8},
    {"L1TextBox", kText, "GroupBox3", kNone, 400, 227, 80, 22, "", 0, kCentre, 8},
    {"C2TextBox", kText, "GroupBox3", kNone, 700, 277, 80, 22, "", 0, kCentre, 8},
    {"C1TextBox", kText, "GroupBox3", kNone, 600, 277, 80, 22, "", 0, kCentre, 8},
    {"F2TextBox", kText, "GroupBox3", kNone, 500, 277, 80, 22, "", 0, kCentre, 8},
    {"F1TextBox", kText, "GroupBox3", kNone, 400, 277, 80, 22, "", 0, kCentre, 8},
    // 42..44: preset list and the message-slot tabs
    {"PresetListLabel", kLabel, kPage, 0, 49, 98, 120, 20, "PRESET LISTS", kCaption, kBold | kLeft, 0},
    {"List_Preset", kList, kPage, 0, 40, 117, 246, 439, nullptr, 0, 0, 0},
    {"TabPanel2", kTab, kPage, 0, 310, 345, 591, 210, "PROGRAM CHANGE|CONTROL CHANGE", kTabCaption,
     kBold, 0},
    // 45..59: PROGRAM CHANGE combos (Pc2Msb_CmbBox comes later, as 87)
    {"Pc1Ch_CmbBox", kCombo, kSlots, kProgram, 500, 398, 70, 23, nullptr, 0, 0, 0},
    {"Pc1Msb_CmbBox", kCombo, kSlots, kProgram, 700, 398, 70, 23, nullptr, 0, 0, 0},
    {"Pc1Lsb_CmbBox", kCombo, kSlots, kProgram, 800, 398, 70, 23, nullptr, 0, 0, 0},
    {"Pc1Num_CmbBox", kCombo, kSlots, kProgram, 600, 398, 70, 23, nullptr, 0, 0, 0},
    {"Pc2Ch_CmbBox", kCombo, kSlots, kProgram, 500, 438, 70, 23, nullptr, 0, 0, 0},
    {"Pc2Lsb_CmbBox", kCombo, kSlots, kProgram, 800, 438, 70, 23, nullptr, 0, 0, 0},
    {"Pc2Num_CmbBox", kCombo, kSlots, kProgram, 600, 438, 70, 23, nullptr, 0, 0, 0},
    {"Pc3Ch_CmbBox", kCombo, kSlots, kProgram, 500, 479, 70, 23, nullptr, 0, 0, 0},
    {"Pc3Msb_CmbBox", kCombo, kSlots, kProgram, 700, 479, 70, 23, nullptr, 0, 0, 0},
    {"Pc3Lsb_CmbBox", kCombo, kSlots, kProgram, 800, 479, 70, 23, nullptr, 0, 0, 0},
    {"Pc3Num_CmbBox", kCombo, kSlots, kProgram, 600, 479, 70, 23, nullptr, 0, 0, 0},
    {"Pc4Ch_CmbBox", kCombo, kSlots, kProgram, 500, 520, 70, 23, nullptr, 0, 0, 0},
    {"Pc4Msb_CmbBox", kCombo, kSlots, kProgram, 700, 520, 70, 23, nullptr, 0, 0, 0},
    {"Pc4Lsb_CmbBox", kCombo, kSlots, kProgram, 800, 520, 70, 23, nullptr, 0, 0, 0},
    {"Pc4Num_CmbBox", kCombo, kSlots, kProgram, 600, 520, 70, 23, nullptr, 0, 0, 0},
    // 60..71: column headings and row labels (PC rows grey, CC rows black)
    {"Label27", kLabel, kSlots, kProgram, 520, 378, 30, 20, "CH", 0, kLeft, 0},
    {"Label28", kLabel, kSlots, kProgram, 715, 378, 30, 20, "MSB", 0, kLeft, 0},
    {"Label29", kLabel, kSlots, kProgram, 815, 378, 30, 20, "LSB", 0, kLeft, 0},
    {"Label30", kLabel, kSlots, kProgram, 610, 378, 40, 20, "#NUM", 0, kLeft, 0},
    {"Label31", kLabel, kSlots, kProgram, 445, 404, 30, 20, "PC1", kSmall, kLeft | kGreyText, 0},
    {"Label32", kLabel, kSlots, kProgram, 445, 445, 30, 20, "PC2", kSmall, kLeft | kGreyText, 0},
    {"Label33", kLabel, kSlots, kProgram, 445, 485, 30, 20, "PC3", kSmall, kLeft | kGreyText, 0},
    {"Label34", kLabel, kSlots, kProgram, 445, 525, 30, 20, "PC4", kSmall, kLeft | kGreyText, 0},
    {"Label50", kLabel, kSlots, kControl, 465, 405, 30, 20, "CC1", kSmall, kLeft, 0},
    {"Label51", kLabel, kSlots, kControl, 465, 445, 30, 20, "CC2", kSmall, kLeft, 0},
    {"Label52", kLabel, kSlots, kControl, 465, 485, 30, 20, "CC3", kSmall, kLeft, 0},
    {"Label53", kLabel, kSlots, kControl, 465, 525, 30, 20, "CC4", kSmall, kLeft, 0},
    // 72..82: CONTROL CHANGE combos (Cc3Num_CmbBox comes later, as 86)
    {"Cc1Ch_CmbBox", kCombo, kSlots, kControl, 530, 398, 70, 23, nullptr, 0, 0, 0},
    {"Cc1Num_CmbBox", kCombo, kSlots, kControl, 650, 398, 70, 23, nullptr, 0, 0, 0},
    {"Cc1Val_CmbBox", kCombo, kSlots, kControl, 770, 398, 70, 23, nullptr, 0, 0, 0},
    {"Cc2Ch_CmbBox", kCombo, kSlots, kControl, 530, 438, 70, 23, nullptr, 0, 0, 0},
    {"Cc2Num_CmbBox", kCombo, kSlots, kControl, 650, 438, 70, 23, nullptr, 0, 0, 0},
    {"Cc2Val_CmbBox", kCombo, kSlots, kControl, 770, 438, 70, 23, nullptr, 0, 0, 0},
    {"Cc3Ch_CmbBox", kCombo, kSlots, kControl, 530, 479, 70, 23, nullptr, 0, 0, 0},
    {"Cc3Val_CmbBox", kCombo, kSlots, kControl, 770, 479, 70, 23, nullptr, 0, 0, 0},
    {"Cc4Ch_CmbBox", kCombo, kSlots, kControl, 530, 520, 70, 23, nullptr, 0, 0, 0},
    {"Cc4Num_CmbBox", kCombo, kSlots, kControl, 650, 520, 70, 23, nullptr, 0, 0, 0},
    {"Cc4Val_CmbBox", kCombo, kSlots, kControl, 770, 520, 70, 23, nullptr, 0, 0, 0},
    {"Label58", kLabel, kSlots, kControl, 550, 378, 40, 20, "CH", 0, kLeft, 0},
    {"Label59", kLabel, kSlots, kControl, 660, 378, 40, 20, "#NUM", 0, kLeft, 0},
    {"Label60", kLabel, kSlots, kControl, 780, 378, 40, 20, "VALUE", 0, kLeft, 0},
    {"Cc3Num_CmbBox", kCombo, kSlots, kControl, 650, 479, 70, 23, nullptr, 0, 0, 0},
    {"Pc2Msb_CmbBox", kCombo, kSlots, kProgram, 700, 438, 70, 23, nullptr, 0, 0, 0},
    // 88..95: slot title boxes
    {"PC1TextBox", kText, kSlots, kProgram, 340, 398, 100, 22, "", 0, kCentre, 8},
    {"PC2TextBox", kText, kSlots, kProgram, 340, 438, 100, 22, "", 0, kCentre, 8},
    {"PC3TextBox", kText, kSlots, kProgram, 340, 479, 100, 22, "", 0, kCentre, 8},
    {"PC4TextBox", kText, kSlots, kProgram, 340, 520, 100, 22, "", 0, kCentre, 8},
    {"CC1TextBox", kText, kSlots, kControl, 360, 398, 100, 22, "", 0, kCentre, 8},
    {"CC3TextBox", kText, kSlots, kControl, 360, 479, 100, 22, "", 0, kCentre, 8},
    {"CC2TextBox", kText, kSlots, kControl, 360, 438, 100, 22, "", 0, kCentre, 8},
    {"CC4TextBox", kText, kSlots, kControl, 360, 520, 100, 22, "", 0, kCentre, 8},
    // 96..99: PRESET COPY
    {"GroupBox6", kGroup, kPage, 0, 676, 98, 225, 87, "PRESET COPY", kCaption, kBold, 0},
    {"PresetCopy_CmbBox", kCombo, "GroupBox6", kNone, 700, 151, 181, 22, nullptr, 0, 0, 0},
    {"Label61", kLabel, "GroupBox6", kNone, 700, 126, 74, 20, "COPY TO", 0, kLeft, 0},
    {"PresetCopy_Btn", kButton, "GroupBox6", kNone, 802, 123, 80, 22, "COPY", 0, kDefaultButton, 0},
}};

// Container by container (title, tempo, combination, message slots, list, copy),
// each through its controls in the device editor's order, which is not always
// the screen order.
constexpr std::array<const char*, 62> kFocusOrder{
    "TxtPresetTitle",
    "BpmPSel_CmbBox", "BpmPBpm_CmbBox",
    "L1ChkBox", "L2ChkBox", "L3ChkBox", "L4ChkBox", "L5ChkBox",
    "F1ChkBox", "F2ChkBox", "C1ChkBox", "C2ChkBox", "C3ChkBox",
    "L5TextBox", "L4TextBox", "C3TextBox", "L3TextBox", "L2TextBox",
    "L1TextBox", "C2TextBox", "C1TextBox", "F2TextBox", "F1TextBox",
    "Pc1Ch_CmbBox", "Pc1Msb_CmbBox", "Pc1Lsb_CmbBox", "Pc1Num_CmbBox",
    "Pc2Ch_CmbBox", "Pc2Msb_CmbBox", "Pc2Lsb_CmbBox", "Pc2Num_CmbBox",
    "Pc3Ch_CmbBox", "Pc3Msb_CmbBox", "Pc3Lsb_CmbBox", "Pc3Num_CmbBox",
    "Pc4Ch_CmbBox", "Pc4Msb_CmbBox", "Pc4Lsb_CmbBox", "Pc4Num_CmbBox",
    "PC1TextBox", "PC2TextBox", "PC3TextBox", "PC4TextBox",
    "Cc1Ch_CmbBox", "Cc1Num_CmbBox", "Cc1Val_CmbBox",
    "Cc2Ch_CmbBox", "Cc2Num_CmbBox", "Cc2Val_CmbBox",
    "Cc3Ch_CmbBox", "Cc3Val_CmbBox",
    "Cc4Ch_CmbBox", "Cc4Num_CmbBox", "Cc4Val_CmbBox", "Cc3Num_CmbBox",
    "CC1TextBox", "CC3TextBox", "CC2TextBox", "CC4TextBox",
    "List_Preset",
    "PresetCopy_CmbBox", "PresetCopy_Btn",
};

}  // namespace

// Both spans view the constexpr arrays of this file, which have static storage, so they stay valid
// for the whole run and need no copy; the rows come out in creation order, 0 to 98.
std::span<const ControlRow> presetPageRows() { return kRows; }
// 62 names, covering the title box, tempo combos, check boxes, title boxes, slot combos, list,
// copy combo and copy button, but no label, group box or tab panel. The order is not always screen
// order: PC1 runs Ch, Msb, Lsb, Num although Num sits between Ch and Msb on screen, Cc3Num_CmbBox
// follows Cc4Val_CmbBox, and the CC title boxes run CC1, CC3, CC2, CC4.
std::span<const char* const> presetPageFocusOrder() { return kFocusOrder; }

}  // namespace zubrak
