/*
 * Holds the SONG and SET pages as constant tables of ControlRow entries, plus a focus-order list
 * for each page. These are exposed as spans over static storage. Each row's parent is either
 * TabPanel1 or a group box listed above it in the same table. Only the top group box of each page
 * gives a tab page index; every other row uses -1 and sits inside that group. Left and top read as
 * coordinates in one frame for the whole page, not offsets within the parent: TxtSongTitle at 403
 * lies inside GroupBox12, which spans 365..581.
 */
#include "pages/songset/songset_layout.h"

namespace zubrak {
namespace {

using K = ControlKind;

// Headings are bold and left-aligned. Title boxes are centred and, through the last column,
// limited to 12 characters, which matches the "/ 12" counter.
constexpr unsigned kHeading = kBold | kAlignLeft;
constexpr unsigned kTitleBox = kAlignCenter;

// name, kind, parent, page, left, top, width, height, text, font pixels, flags, limit
constexpr ControlRow kSongPage[] = {
    {"GroupBox10", K::GroupBox, "TabPanel1", kSongTabPage, 40, 93, 860, 458, "CREATE/EDIT SONG", 15, kBold, 0},
    {"List_Song", K::ListBox, "GroupBox10", -1, 60, 141, 250, 390, nullptr, 0, 0, 0},
    {"List_PresetInSong", K::ListBox, "GroupBox10", -1, 345, 141, 250, 100, nullptr, 0, 0, 0},
    {"List_AvPreset", K::ListBox, "GroupBox10", -1, 630, 141, 250, 282, nullptr, 0, 0, 0},
    {"GroupBox12", K::GroupBox, "GroupBox10", -1, 365, 345, 216, 78, "SONG TITLE", 13, kBold, 0},
    {"TxtSongTitle", K::TextBox, "GroupBox12", -1, 403, 372, 140, 22, "", 0, kTitleBox, 12},
    {"SongTitleNumber", K::Label, "GroupBox12", -1, 461, 396, 82, 20, "  / 12", 0, kAlignLeft, 0},
    {"GroupBox13", K::GroupBox, "GroupBox10", -1, 365, 465, 216, 66, "PRESET BPM IN SONG", 13, kBold, 0},
    {"Label129", K::Label, "GroupBox13", -1, 419, 497, 50, 20, "BPM", 0, kAlignLeft, 0},
    {"BpmSBpm_CmbBox", K::ComboBox, "GroupBox13", -1, 469, 495, 70, 23, nullptr, 0, 0, 0},
    {"GroupBox14", K::GroupBox, "GroupBox10", -1, 643, 449, 225, 87, "SONG COPY", 13, kBold, 0},
    {"Label130", K::Label, "GroupBox14", -1, 666, 481, 70, 20, "COPY TO", 0, kAlignLeft, 0},
    {"SongCopy_CmbBox", K::ComboBox, "GroupBox14", -1, 663, 503, 181, 22, nullptr, 0, 0, 0},
    {"SongCopy_Btn", K::PushButton, "GroupBox14", -1, 784, 474, 60, 22, "COPY", 0, kDefaultButton, 0},
    {"Label123", K::Label, "GroupBox10", -1, 70, 120, 100, 20, "SONG LISTS", 13, kHeading, 0},
    {"Label124", K::Label, "GroupBox10", -1, 355, 120, 120, 20, "PRESET IN SONG", 13, kHeading, 0},
    {"Label125", K::Label, "GroupBox10", -1, 637, 120, 230, 20, "AVAILABLE PRESETS (Double-Click)", 13, kHeading, 0},
};

// Uses the same outer frame as the SONG page (40, 93, 860 by 458), so both tabs line up.
constexpr ControlRow kSetPage[] = {
    {"GroupBox11", K::GroupBox, "TabPanel1", kSetTabPage, 40, 93, 860, 458, "CREATE/EDIT SETLIST", 15, kBold, 0},
    {"Label126", K::Label, "GroupBox11", -1, 70, 120, 100, 20, "SETLISTS", 13, kHeading, 0},
    {"List_Set", K::ListBox, "GroupBox11", -1, 60, 141, 250, 390, nullptr, 0, 0, 0},
    {"Label127", K::Label, "GroupBox11", -1, 355, 120, 120, 20, "SONG IN SETLIST", 13, kHeading, 0},
    {"List_SongInSet", K::ListBox, "GroupBox11", -1, 345, 141, 250, 275, nullptr, 0, 0, 0},
    {"Label128", K::Label, "GroupBox11", -1, 637, 120, 230, 20, "AVAILABLE SONGS (Double-Click)", 13, kHeading | kMultiline, 0},
    {"List_AvSong", K::ListBox, "GroupBox11", -1, 630, 141, 250, 275, nullptr, 0, 0, 0},
    {"GroupBox15", K::GroupBox, "GroupBox11", -1, 643, 444, 225, 87, "SET COPY", 13, kBold, 0},
    {"Label131", K::Label, "GroupBox15", -1, 666, 476, 70, 20, "COPY TO", 0, kAlignLeft, 0},
    {"SetCopy_CmbBox", K::ComboBox, "GroupBox15", -1, 663, 498, 181, 22, nullptr, 0, 0, 0},
    {"SetCopy_Btn", K::PushButton, "GroupBox15", -1, 784, 469, 60, 22, "COPY", 0, kDefaultButton, 0},
    {"GroupBox16", K::GroupBox, "GroupBox11", -1, 365, 453, 216, 78, "SET TITLE", 13, kBold, 0},
    {"TxtSetTitle", K::TextBox, "GroupBox16", -1, 406, 480, 140, 22, "", 0, kTitleBox, 12},
};

// The SET page reaches its copy group before its title group.
constexpr const char* kSongFocus[] = {"List_Song", "List_PresetInSong", "List_AvPreset", "TxtSongTitle",
                                      "BpmSBpm_CmbBox", "SongCopy_CmbBox", "SongCopy_Btn"};
// Every entry names a row of kSetPage. Labels and group boxes are left out of both focus orders.
constexpr const char* kSetFocus[] = {"List_Set", "List_SongInSet", "List_AvSong", "SetCopy_CmbBox",
                                     "SetCopy_Btn", "TxtSetTitle"};

}  // namespace

// Each span points into a static constexpr array, so callers may keep it for the life of the
// program.
std::span<const ControlRow> songPageLayout() { return kSongPage; }
std::span<const ControlRow> setPageLayout() { return kSetPage; }
std::span<const char* const> songPageFocusOrder() { return kSongFocus; }
std::span<const char* const> setPageFocusOrder() { return kSetFocus; }

}  // namespace zubrak
