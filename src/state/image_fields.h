// Where the pages' fields lie in the settings image, with range checks for every
// index, including indices read from the image itself (a settings file or a DATA
// LOAD can bring any byte): nothing here reads or writes outside records 0..511,
// bytes 0..127.
#pragma once

#include <optional>
#include <span>

#include "state/module1.h"

namespace zubrak {

inline constexpr int kSongPresetSlots = 6;  // preset slots per song record (the page shows 4)
inline constexpr int kSetlistPositions = 40;
inline constexpr int kNameFields = 16;      // 8-byte names in records 500 and 501

// Title fields as byte spans; an index out of range gives an empty span (which
// TitleText shows as "" and StoreTitle leaves alone).
std::span<Byte> PresetTitleField(SettingsImage& image, Integer preset);    // 0..360, bytes 112..123
std::span<const Byte> PresetTitleField(const SettingsImage& image, Integer preset);
std::span<Byte> SongTitleField(SettingsImage& image, Integer song);        // 0..98, bytes 48..59
std::span<const Byte> SongTitleField(const SettingsImage& image, Integer song);
std::span<Byte> SetlistTitleField(SettingsImage& image, Integer setlist);  // 0..39, bytes 48..59
std::span<const Byte> SetlistTitleField(const SettingsImage& image, Integer setlist);
std::span<Byte> PcTitleField(SettingsImage& image, Integer slot);          // 0..7, record 500 at 8g
std::span<const Byte> PcTitleField(const SettingsImage& image, Integer slot);
std::span<Byte> CcTitleField(SettingsImage& image, Integer slot);          // 0..7, record 500 at 64 + 8g
std::span<const Byte> CcTitleField(const SettingsImage& image, Integer slot);
std::span<Byte> IaTitleField(SettingsImage& image, Integer entry);         // 0..15, record 501 at 8k
std::span<const Byte> IaTitleField(const SettingsImage& image, Integer entry);

// 7-bit pairs at (record, byte) and (record, byte + 1).
// Read: byte * 128 + next; 0 when the pair lies outside the image.
Integer ReadPair(const SettingsImage& image, Integer record, Integer byte);
// Write value / 128 and value % 128 (each kept to 0..127); nothing outside the image.
void WritePair(SettingsImage& image, Integer record, Integer byte, Integer value);

// Song s (0..98) preset slot k (0..5): the preset index (pair at 8k) and the tempo
// (pair at 8k + 2).
Integer SongSlotPresetValue(const SettingsImage& image, Integer song, Integer slot);  // raw, 0 off the image
// The preset index when it names a preset 0..359, else nothing.
std::optional<int> SongSlotPreset(const SettingsImage& image, Integer song, Integer slot);
void SetSongSlotPreset(SettingsImage& image, Integer song, Integer slot, Integer preset);
Integer SongSlotTempo(const SettingsImage& image, Integer song, Integer slot);  // raw, 0 off the image
void SetSongSlotTempo(SettingsImage& image, Integer song, Integer slot, Integer tempo);

// Setlist t (0..39) position i (0..39): the raw byte, and the song index when it
// names a song 0..98.
Integer SetlistSongValue(const SettingsImage& image, Integer setlist, Integer position);
std::optional<int> SetlistSong(const SettingsImage& image, Integer setlist, Integer position);
void SetSetlistSong(SettingsImage& image, Integer setlist, Integer position, Integer song);

// Copies record from (bytes 0..127) over record to; nothing when either lies
// outside records 0..511.
void CopyRecord(SettingsImage& image, Integer from, Integer to);

// Records by kind; -1 when the index is out of range.
Integer PresetRecord(Integer preset);    // 0..360 -> 0..360
Integer SongRecord(Integer song);        // 0..98 -> 361..459
Integer SetlistRecord(Integer setlist);  // 0..39 -> 460..499

}  // namespace zubrak
