// The program-wide state: the settings image with its baseline and staging
// copies, the file and transfer buffers, the page caches, the selection and copy
// targets, the flags, the MIDI device tables and the firmware buffers.
//
// Every array keeps the bounds the rest of the program addresses it by, both ends
// inclusive (0 to 512 means 513 elements), so a record or byte number reads the
// same here as everywhere else. One Module1 lives for the run (held on the heap
// by its owner); tests make fresh ones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

namespace zubrak {

using Integer = std::int64_t;
using Byte = std::uint8_t;

// A two-dimensional array indexed [row][column], rows 0..LastRow, columns 0..LastColumn.
template <typename T, std::size_t LastRow, std::size_t LastColumn>
using Grid = std::array<std::array<T, LastColumn + 1>, LastRow + 1>;

// Elements 0..Last.
template <typename T, std::size_t Last>
using Table = std::array<T, Last + 1>;

// Settings image layout.
inline constexpr int kRecordCount = 512;      // records 0..511
inline constexpr int kRecordSize = 128;       // bytes 0..127
inline constexpr int kPresetCount = 360;      // records 0..359
inline constexpr int kGlobalPresetRecord = 360;
inline constexpr int kFirstSongRecord = 361;  // songs 0..98
inline constexpr int kSongCount = 99;
inline constexpr int kFirstSetlistRecord = 460;  // setlists 0..39
inline constexpr int kSetlistCount = 40;
inline constexpr int kPcCcTitleRecord = 500;
inline constexpr int kIaTitleRecord = 501;
inline constexpr int kGlobalMidiRecord = 510;
inline constexpr int kUtilityRecord = 511;

// Dump packets and settings files.
inline constexpr int kPacketCount = 2048;
inline constexpr int kPacketSize = 42;
inline constexpr int kPacketDataSize = 32;
inline constexpr int kDumpSize = kPacketCount * kPacketSize;  // 86016 bytes

// Firmware buffers.
inline constexpr int kFirmwareLastRecord = 100000;
inline constexpr int kFirmwareRecordSize = 141;

using SettingsImage = Grid<Byte, 512, 128>;
using PacketGrid = Grid<Byte, 2048, 42>;
using FirmwareRecord = std::array<Byte, kFirmwareRecordSize>;

// Allocates zero-filled memory and leaves value-initialised elements as they
// come (all zero bytes): the system hands out a large block's pages untouched
// and fills them on first write, so an all-zero buffer costs no memory up front.
// Only for types whose zero bytes are their value-initialised state.
template <typename T>
struct ZeroPageAllocator {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>);
  using value_type = T;
  ZeroPageAllocator() = default;
  template <typename U>
  ZeroPageAllocator(const ZeroPageAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (void* block = std::calloc(n, sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void deallocate(T* block, std::size_t) noexcept { std::free(block); }
  template <typename U>
  void construct(U*) noexcept {}  // calloc's zeros are the value-initialised state
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroPageAllocator&, const ZeroPageAllocator&) { return true; }
};

template <typename T>
using ZeroedVector = std::vector<T, ZeroPageAllocator<T>>;

struct Module1 {
  // The three images.
  SettingsImage SysExBuffer{};      // the settings image
  SettingsImage SysExBufferOld{};   // baseline: as last created, opened or loaded
  SettingsImage SysExBufferTest{};  // staging: unpacked, not yet validated

  // File and transfer buffers.
  PacketGrid FileBuffer{};        // packets built from the settings image
  Table<Byte, 86016> OutBuffer{};  // the same packets back to back
  Table<Byte, 88000> InBuffer{};   // incoming packets back to back
  PacketGrid FileBufferTest{};    // incoming packets split out of InBuffer

  // Page caches (combo item indices; 128 = OFF where a field can be OFF).
  Grid<Integer, 8, 4> PresetPc{};
  Grid<Integer, 8, 3> PresetCc{};
  Table<Integer, 2> PresetBpm{};
  Grid<Integer, 27, 4> GlobalCc{};
  Table<Integer, 20> Utility{};
  Integer MidiInCh = 0;
  Integer MidiOutThru = 0;
  Table<Integer, 6> PresetInSong{};
  Table<Integer, 40> SongInSet{};
  Integer SongBpm = 0;

  // Selection and copy targets.
  Integer PresetNumber = 0;
  Integer SongNumber = 0;
  Integer SetNumber = 0;
  Integer PresetCopy = 0;
  Integer SongCopy = 0;
  Integer SetCopy = 0;

  // Flags.
  Integer ChangeCheck = 0;  // 1: the image differs from the baseline
  Integer ErrorCheck = 0;   // 1: the data last opened or unpacked was rejected
  Integer SysExType = 0;    // 1: the image came from a completed DATA LOAD

  // MIDI device tables: chooser row r -> PortMidi device id.
  Table<Integer, 100> MidiInCnt{};
  Table<Integer, 100> MidiOutCnt{};
  Integer MidiInID = 0;
  Integer MidiOutID = 0;

  // Firmware file, one record per row (14 MB, hence a vector of zero pages that
  // take memory only once a firmware file is read).
  ZeroedVector<FirmwareRecord> FirmwareBuffer = ZeroedVector<FirmwareRecord>(kFirmwareLastRecord + 1);
  ZeroedVector<Integer> FirmwareRow = ZeroedVector<Integer>(kFirmwareLastRecord + 1);
  Integer FirmwareLine = 0;

  // Results of the bit routines.
  Integer BitTestReturn = 0;
  Integer BitResult = 0;

  // Bit routines on bit 0..7 of value; a bit number outside 0..7 tests as clear
  // and leaves the value unchanged.
  void BitTest(Integer value, Integer bit);
  void BitSet(Integer value, Integer bit);
  void BitClear(Integer value, Integer bit);
};

}  // namespace zubrak
