// Field locations in the settings image, every index checked before use.
#include "state/image_fields.h"

#include <algorithm>

namespace zubrak {
namespace {

// Both ends are inclusive.
bool inRange(Integer value, Integer first, Integer last) { return value >= first && value <= last; }

// Bounds are checked against the used 512 × 128 area, not the grid's larger 513 × 129 size.
bool onImage(Integer record, Integer byte) {
  return inRange(record, 0, kRecordCount - 1) && inRange(byte, 0, kRecordSize - 1);
}

// Bytes [at, at + width) of record, or an empty span when record is -1.
std::span<Byte> field(SettingsImage& image, Integer record, Integer at, Integer width) {
  // A record of -1 from the record lookups gives an empty span. Callers pass fixed offsets and
  // widths that fit within bytes 0..127.
  if (record < 0) return {};
  return std::span(image[record]).subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(width));
}
std::span<const Byte> field(const SettingsImage& image, Integer record, Integer at, Integer width) {
  if (record < 0) return {};
  return std::span(image[record]).subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(width));
}

// Name entry slot (0..lastSlot) of the 8-byte names from byte base of record.
template <class Image>
auto nameField(Image& image, Integer record, Integer base, Integer slot, Integer lastSlot) {
  // An out-of-range slot goes through field with record -1, so the empty span has the same span
  // type as the in-range result.
  if (!inRange(slot, 0, lastSlot)) return field(image, -1, 0, 0);
  return field(image, record, base + 8 * slot, 8);
}

// These templates serve both const and mutable images. field picks span<const Byte> or span<Byte>
// to match.
template <class Image>
auto presetTitle(Image& image, Integer preset) { return field(image, PresetRecord(preset), 112, 12); }
template <class Image>
auto songTitle(Image& image, Integer song) { return field(image, SongRecord(song), 48, 12); }
template <class Image>
auto setlistTitle(Image& image, Integer setlist) { return field(image, SetlistRecord(setlist), 48, 12); }
// PC name g takes bytes 8g..8g+7, so slot 7 is bytes 56..63. CC names start at 64, so CC slot 7 is
// bytes 120..127.
template <class Image>
auto pcTitle(Image& image, Integer slot) { return nameField(image, kPcCcTitleRecord, 0, slot, 7); }
template <class Image>
auto ccTitle(Image& image, Integer slot) { return nameField(image, kPcCcTitleRecord, 64, slot, 7); }
template <class Image>
auto iaTitle(Image& image, Integer entry) {
  // Sixteen 8-byte names fill all 128 bytes of record 501.
  return nameField(image, kIaTitleRecord, 0, entry, kNameFields - 1);
}

// Byte 8k of song s's preset slot k, as (record, byte); record -1 when out of range.
std::pair<Integer, Integer> songSlot(Integer song, Integer slot) {
  // Only the slot is checked here. An out-of-range song makes SongRecord return -1, which
  // ReadPair, WritePair and SongSlotPreset all reject.
  if (!inRange(slot, 0, kSongPresetSlots - 1)) return {-1, 0};
  return {SongRecord(song), 8 * slot};
}

}  // namespace

// Accepts 0..360, which includes the global record 360.
Integer PresetRecord(Integer preset) { return inRange(preset, 0, kGlobalPresetRecord) ? preset : -1; }
Integer SongRecord(Integer song) {
  // Song 0 maps to record 361 and song 98 to record 459.
  return inRange(song, 0, kSongCount - 1) ? kFirstSongRecord + song : -1;
}
Integer SetlistRecord(Integer setlist) {
  // Setlist 0 maps to record 460 and setlist 39 to record 499.
  return inRange(setlist, 0, kSetlistCount - 1) ? kFirstSetlistRecord + setlist : -1;
}

std::span<Byte> PresetTitleField(SettingsImage& image, Integer preset) { return presetTitle(image, preset); }
std::span<const Byte> PresetTitleField(const SettingsImage& image, Integer preset) {
  return presetTitle(image, preset);
}
std::span<Byte> SongTitleField(SettingsImage& image, Integer song) { return songTitle(image, song); }
std::span<const Byte> SongTitleField(const SettingsImage& image, Integer song) { return songTitle(image, song); }
std::span<Byte> SetlistTitleField(SettingsImage& image, Integer setlist) { return setlistTitle(image, setlist); }
std::span<const Byte> SetlistTitleField(const SettingsImage& image, Integer setlist) {
  return setlistTitle(image, setlist);
}
std::span<Byte> PcTitleField(SettingsImage& image, Integer slot) { return pcTitle(image, slot); }
std::span<const Byte> PcTitleField(const SettingsImage& image, Integer slot) { return pcTitle(image, slot); }
std::span<Byte> CcTitleField(SettingsImage& image, Integer slot) { return ccTitle(image, slot); }
std::span<const Byte> CcTitleField(const SettingsImage& image, Integer slot) { return ccTitle(image, slot); }
std::span<Byte> IaTitleField(SettingsImage& image, Integer entry) { return iaTitle(image, entry); }
std::span<const Byte> IaTitleField(const SettingsImage& image, Integer entry) { return iaTitle(image, entry); }

Integer ReadPair(const SettingsImage& image, Integer record, Integer byte) {
  // Both bytes of the pair must be on the image. For example, byte 127 is refused because its
  // partner, byte 128, lies outside.
  if (!onImage(record, byte) || !onImage(record, byte + 1)) return 0;
  // For example, bytes 2 and 44 give 2 × 128 + 44 = 300.
  return Integer{image[record][byte]} * 128 + image[record][byte + 1];
}

void WritePair(SettingsImage& image, Integer record, Integer byte, Integer value) {
  if (!onImage(record, byte) || !onImage(record, byte + 1)) return;
  // Each byte is masked to 7 bits, so 300 is stored as 2 and 44. Values above 16383 keep only
  // their low 14 bits.
  image[record][byte] = static_cast<Byte>((value / 128) & 127);
  image[record][byte + 1] = static_cast<Byte>((value % 128) & 127);
}

// The result is 0 both for a stored 0 and for a song or slot off the image. SongSlotPreset tells
// these apart.
Integer SongSlotPresetValue(const SettingsImage& image, Integer song, Integer slot) {
  const auto [record, byte] = songSlot(song, slot);
  return ReadPair(image, record, byte);
}

std::optional<int> SongSlotPreset(const SettingsImage& image, Integer song, Integer slot) {
  const auto [record, byte] = songSlot(song, slot);
  // This check is needed because ReadPair's 0 off the image would otherwise pass as preset 0.
  if (record < 0) return std::nullopt;
  const Integer preset = ReadPair(image, record, byte);
  // 359 is the upper bound, so a stored 360 (the global record) is treated as no preset.
  if (!inRange(preset, 0, kPresetCount - 1)) return std::nullopt;
  return static_cast<int>(preset);
}

void SetSongSlotPreset(SettingsImage& image, Integer song, Integer slot, Integer preset) {
  const auto [record, byte] = songSlot(song, slot);
  // An out-of-range song or slot yields record -1, and WritePair then writes nothing.
  WritePair(image, record, byte, preset);
}

Integer SongSlotTempo(const SettingsImage& image, Integer song, Integer slot) {
  const auto [record, byte] = songSlot(song, slot);
  // The tempo pair follows the preset pair. For slot 5, the preset is at bytes 40..41 and the
  // tempo at bytes 42..43.
  return ReadPair(image, record, byte + 2);
}

void SetSongSlotTempo(SettingsImage& image, Integer song, Integer slot, Integer tempo) {
  const auto [record, byte] = songSlot(song, slot);
  WritePair(image, record, byte + 2, tempo);
}

Integer SetlistSongValue(const SettingsImage& image, Integer setlist, Integer position) {
  const Integer record = SetlistRecord(setlist);
  // Position i is byte i of the setlist record, bytes 0..39.
  if (record < 0 || !inRange(position, 0, kSetlistPositions - 1)) return 0;
  return image[record][position];
}

std::optional<int> SetlistSong(const SettingsImage& image, Integer setlist, Integer position) {
  const Integer record = SetlistRecord(setlist);
  if (record < 0 || !inRange(position, 0, kSetlistPositions - 1)) return std::nullopt;
  const Integer song = image[record][position];
  // A byte of 99..127 from a file or a DATA LOAD names no song and gives nothing.
  if (!inRange(song, 0, kSongCount - 1)) return std::nullopt;
  return static_cast<int>(song);
}

void SetSetlistSong(SettingsImage& image, Integer setlist, Integer position, Integer song) {
  const Integer record = SetlistRecord(setlist);
  if (record < 0 || !inRange(position, 0, kSetlistPositions - 1)) return;
  // Only the low 7 bits of song are stored.
  image[record][position] = static_cast<Byte>(song & 127);
}

void CopyRecord(SettingsImage& image, Integer from, Integer to) {
  // Passing byte 0 makes onImage test only the record numbers.
  if (!onImage(from, 0) || !onImage(to, 0)) return;
  std::copy_n(image[from].begin(), kRecordSize, image[to].begin());
}

}  // namespace zubrak
