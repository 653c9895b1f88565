// The default settings image, record by record.
#include "state/default_image.h"

#include <string_view>

#include "state/dump_packets.h"

namespace zubrak {
namespace {

using Record = std::array<Byte, kRecordSize + 1>;

void putText(Record& record, int at, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) record[at + i] = static_cast<Byte>(text[i]);
}

// Two decimal digits with a leading zero.
void putTwoDigits(Record& record, int at, int number) {
  record[at] = static_cast<Byte>('0' + number / 10);
  record[at + 1] = static_cast<Byte>('0' + number % 10);
}

void writePreset(Record& record, int p) {
  record[5] = 1;    // tempo source GLB
  record[7] = 120;  // tempo 120 (pair 0, 120)
  for (int i = 0; i <= 4; ++i) record[8 + i] = static_cast<Byte>(i);
  for (int g = 0; g < 8; ++g) {
    record[32 + 8 * g] = static_cast<Byte>(g);  // program change channel g + 1
    record[39 + 8 * g] = 15;                    // program, MSB, LSB, controller OFF
  }
  if (p < 128) {  // the first 32 banks call program p + 1 in slot 0
    record[33] = static_cast<Byte>(p);
    record[39] = 14;
  }
  if (p == kGlobalPresetRecord) {
    putText(record, 112, " GLOBAL PRST");
  } else {
    putText(record, 112, "  BK00 PRST0");
    putTwoDigits(record, 116, p / 4 + 1);
    record[123] = static_cast<Byte>('0' + p % 4 + 1);
  }
}

void writeSong(Record& record, int s) {
  for (int k = 0; k < 6; ++k) record[8 * k + 3] = 120;  // preset index 0, tempo 120
  putText(record, 48, "      SONG00");
  putTwoDigits(record, 58, s + 1);
}

void writeSetlist(Record& record, int t) {
  for (int m = 0; m <= 47; ++m) record[m] = static_cast<Byte>(m);
  putText(record, 48, "       SET00");
  putTwoDigits(record, 58, t + 1);
}

void writePcCcTitles(Record& record) {
  for (int g = 0; g < 8; ++g) {
    putText(record, 8 * g, "PC1.NAME");
    putText(record, 64 + 8 * g, "CC1.NAME");
    record[8 * g + 2] = record[64 + 8 * g + 2] = static_cast<Byte>('1' + g);
  }
}

void writeIaTitles(Record& record) {
  constexpr std::string_view kSwitches[] = {"L1", "L2", "L3", "L4", "L5", "F1",
                                            "F2", "C1", "C2", "C3", "MT"};
  for (int k = 0; k < 16; ++k) {
    putText(record, 8 * k, "   .NAME");
    if (k < 11) putText(record, 8 * k + 1, kSwitches[k]);
  }
}

void writeGlobalMidi(Record& record) {
  for (int e = 0; e < 30; ++e) {
    record[4 * e] = 16;       // channel 1, controller number OFF
    record[4 * e + 2] = 127;  // value on 127, value off 0
  }
}

void writeUtility(Record& record) {
  constexpr Byte kSettings[] = {0, 1, 89, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0};
  for (std::size_t k = 0; k < std::size(kSettings); ++k) record[k] = kSettings[k];
}

}  // namespace

void WriteDefaultImage(SettingsImage& image) {
  for (int r = 0; r < kRecordCount; ++r) {
    Record record{};
    // Column 128 lies outside the record; keep whatever the image holds there.
    record[kRecordSize] = image[r][kRecordSize];
    if (r <= kGlobalPresetRecord) writePreset(record, r);
    else if (r < kFirstSetlistRecord) writeSong(record, r - kFirstSongRecord);
    else if (r < kPcCcTitleRecord) writeSetlist(record, r - kFirstSetlistRecord);
    else if (r == kPcCcTitleRecord) writePcCcTitles(record);
    else if (r == kIaTitleRecord) writeIaTitles(record);
    else if (r == kGlobalMidiRecord) writeGlobalMidi(record);
    else if (r == kUtilityRecord) writeUtility(record);
    image[r] = record;  // records 502..509 stay all 0
  }
}

void InitialLoad(Module1& state) {
  WriteDefaultImage(state.SysExBuffer);
  CopyImage(state.SysExBuffer, state.SysExBufferOld);
}

}  // namespace zubrak
