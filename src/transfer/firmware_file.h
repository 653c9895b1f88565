// Firmware files: System Exclusive records read front to back up to the end
// record, checked so that a device in update mode never receives anything but
// whole System Exclusive messages and no buffer is written past its end.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "state/module1.h"
#include "transfer/message_sender.h"

namespace zubrak {

inline constexpr int kFirmwareBarMaximum = 100;
inline constexpr int kFirmwareAnimationMs = 7;  // Timer1: opening animation
inline constexpr int kFirmwareTickMs = 50;      // Timer2: one record per tick

enum class FirmwareStatus {
  Ok,
  Missing,     // no file of that name: the command ends silently
  Unreadable,  // exists but is no regular file or can't be read
  Invalid,     // a record too long, too many records, or not System Exclusive
};

struct FirmwareFile {
  FirmwareStatus status = FirmwareStatus::Ok;
  // Records 0 to FirmwareLine, each up to and including its F7.
  std::vector<Message> records;
  // Bytes after the last F7 that were read (never sent), at most one row's worth.
  Message trailing;
};

// Cuts bytes into firmware records, one byte at a time, so a file is read in
// pieces and reading stops at the end record.
class FirmwareReader {
 public:
  // False once reading is over: the end record was read or the data was refused.
  bool add(Byte b);
  // The result once the bytes are all added (or add returned false).
  FirmwareFile finish();

 private:
  bool refuse();

  FirmwareFile file_;
  Message current_;
  bool overLong_ = false;
  bool done_ = false;
};

FirmwareFile ReadFirmware(std::span<const Byte> bytes);
FirmwareFile ReadFirmwareFile(const QString& path);

// The program-wide firmware buffers as the reader leaves them: record r in row r,
// FirmwareRow(r) its F7 column, FirmwareLine the last record (-1 for none), the
// bytes after the last F7 in the row after it. Rows are overwritten, not cleared.
void StoreFirmware(const FirmwareFile& file, Module1& state);

// Bar value before record `sendCnt` of records 0..firmwareLine goes out; it
// passes the maximum at the last record (a full bar), the label stops at 100.
inline int FirmwareBarValue(int sendCnt, Integer firmwareLine) {
  return firmwareLine == 0 ? 0 : static_cast<int>(Integer{sendCnt} * 102 / firmwareLine);
}

}  // namespace zubrak
