#include "transfer/firmware_file.h"

#include <QFile>
#include <QFileInfo>

namespace zubrak {

namespace {
constexpr int kEndMarkFirst = 13;  // bytes 13 and 14 of the end record: "0" "1"
constexpr int kChunkSize = 1 << 16;

bool isEndRecord(const Message& record) {
  return record.size() >= 16 && record[kEndMarkFirst] == 0x30 && record[kEndMarkFirst + 1] == 0x31;
}
}  // namespace

bool FirmwareReader::refuse() {
  file_.status = FirmwareStatus::Invalid;
  done_ = true;
  return false;
}

bool FirmwareReader::add(Byte b) {
  if (done_) return false;
  if (b != kSysExEnd) {
    // A run may end the file without an F7 (never sent, never refused), so its
    // length only counts once an F7 closes it.
    if (current_.size() < std::size_t{kFirmwareRecordSize})
      current_.push_back(b);
    else
      overLong_ = true;
    return true;
  }
  if (overLong_ || current_.size() >= std::size_t{kFirmwareRecordSize}) return refuse();
  if (file_.records.size() > std::size_t{kFirmwareLastRecord}) return refuse();
  if (current_.empty() || current_.front() != kSysExStart) return refuse();
  for (std::size_t i = 1; i < current_.size(); ++i)
    if (current_[i] > 0x7F) return refuse();
  current_.push_back(b);
  const bool end = isEndRecord(current_);
  file_.records.push_back(std::move(current_));
  current_.clear();
  if (end) done_ = true;
  return !end;
}

FirmwareFile FirmwareReader::finish() {
  if (file_.status == FirmwareStatus::Ok) file_.trailing = std::move(current_);
  else file_.records.clear();
  current_.clear();
  done_ = true;
  return std::move(file_);
}

FirmwareFile ReadFirmware(std::span<const Byte> bytes) {
  FirmwareReader reader;
  for (Byte b : bytes)
    if (!reader.add(b)) break;
  return reader.finish();
}

FirmwareFile ReadFirmwareFile(const QString& path) {
  FirmwareFile result;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    result.status = FirmwareStatus::Missing;
    return result;
  }
  // Only a regular file (a link is followed) is opened: a FIFO would block in
  // open() and a device such as /dev/zero never ends, on the user-interface thread.
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    result.status = FirmwareStatus::Unreadable;
    return result;
  }
  FirmwareReader reader;
  std::vector<char> chunk(kChunkSize);
  for (;;) {
    const qint64 n = file.read(chunk.data(), kChunkSize);
    if (n < 0) {
      result.status = FirmwareStatus::Unreadable;
      return result;
    }
    if (n == 0) break;
    bool more = true;
    for (qint64 i = 0; i < n && more; ++i) more = reader.add(static_cast<Byte>(chunk[i]));
    if (!more) break;
  }
  return reader.finish();
}

void StoreFirmware(const FirmwareFile& file, Module1& state) {
  const std::size_t count = file.records.size();
  for (std::size_t r = 0; r < count; ++r) {
    const Message& record = file.records[r];
    std::copy(record.begin(), record.end(), state.FirmwareBuffer[r].begin());
    state.FirmwareRow[r] = static_cast<Integer>(record.size()) - 1;
  }
  if (count <= std::size_t{kFirmwareLastRecord})
    std::copy(file.trailing.begin(), file.trailing.end(), state.FirmwareBuffer[count].begin());
  state.FirmwareLine = static_cast<Integer>(count) - 1;
}

}  // namespace zubrak
