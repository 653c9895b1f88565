// Reading firmware files into records, with the checks that keep a device in
// update mode from receiving anything but whole System Exclusive messages.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "sysex_bytes.h"

namespace zubrak {
namespace {

Message record(int length) { return firmwareRecord(length); }

// Puts the parts one after another into a single byte stream.
Message join(std::initializer_list<Message> parts) {
  Message all;
  for (const Message& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Reading stops after the end record, so record(30) and the two bytes after it never become
// records.
TEST(FirmwareReader, ReadsRecordsUpToAndIncludingTheEndRecord) {
  const Message bytes = join({record(20), record(5), endRecord(16), record(30), {0x01, 0x02}});
  const FirmwareFile file = ReadFirmware(bytes);
  ASSERT_EQ(file.status, FirmwareStatus::Ok);
  ASSERT_EQ(file.records.size(), 3u);
  EXPECT_EQ(file.records[0], record(20));
  EXPECT_EQ(file.records[1], record(5));
  EXPECT_EQ(file.records[2], endRecord(16));
}

TEST(FirmwareReader, OutcomeByFile) {
  Message highByte = record(20);
  highByte[7] = 0x80;
  Message shortMarked(15, 0x01);  // "0" "1" at 13 and 14, but only 15 bytes: no end record
  shortMarked.front() = F0;
  shortMarked[13] = 0x30;
  shortMarked.back() = F7;
  Message run141(141, 0x01);  // 141 bytes without F7, then an F7: 142 in the record
  run141.front() = F0;
  // trailing holds what comes after the last F7; in these cases it never passes 141 bytes: 500
  // bytes without an F7 and 300 bytes after the last one both leave 141.
  struct Case {
    const char* what;
    Message bytes;
    FirmwareStatus status;
    std::size_t records;
    std::size_t trailing;
  } cases[] = {
      {"empty file", {}, FirmwareStatus::Ok, 0, 0},
      {"no F7 at all", Message(500, 0x33), FirmwareStatus::Ok, 0, 141},
      {"bytes after the last F7", join({record(10), Message(300, 0x80)}), FirmwareStatus::Ok, 1, 141},
      {"records without an end record", join({record(10), record(20)}), FirmwareStatus::Ok, 2, 0},
      {"a 15-byte record is never the end record", join({shortMarked, record(10)}),
       FirmwareStatus::Ok, 2, 0},
      {"a record of 141 bytes", record(141), FirmwareStatus::Ok, 1, 0},
      {"a record of 142 bytes", join({run141, {F7}}), FirmwareStatus::Invalid, 0, 0},
      {"a long run ending in F7", join({Message(1000, 0x01), {F7}}), FirmwareStatus::Invalid, 0, 0},
      {"a record without F0", join({record(10), {0x01, 0x02, F7}}), FirmwareStatus::Invalid, 0, 0},
      {"a lone F7", Message{F7}, FirmwareStatus::Invalid, 0, 0},
      {"a byte above 127 in a record", join({record(10), highByte}), FirmwareStatus::Invalid, 0, 0},
      {"an F0 inside a record", join({{F0, 0x01, F0, 0x02, F7}}), FirmwareStatus::Invalid, 0, 0},
      {"bad records after the end record are never read",
       join({endRecord(16), {0x01, F7}}), FirmwareStatus::Ok, 1, 0},
  };
  // One file is rejected as a whole: an Invalid case has no records, even those before the fault.
  for (const Case& c : cases) {
    const FirmwareFile file = ReadFirmware(c.bytes);
    EXPECT_EQ(file.status, c.status) << c.what;
    EXPECT_EQ(file.records.size(), c.records) << c.what;
    EXPECT_EQ(file.trailing.size(), c.trailing) << c.what;
  }
}

// F0 F7 is the smallest record; kFirmwareLastRecord + 1 of them are read, one more makes the file
// Invalid.
TEST(FirmwareReader, AcceptsAtMost100001Records) {
  Message bytes;
  for (int r = 0; r <= kFirmwareLastRecord; ++r) bytes.insert(bytes.end(), {F0, F7});
  EXPECT_EQ(ReadFirmware(bytes).records.size(), std::size_t{kFirmwareLastRecord} + 1);
  bytes.insert(bytes.end(), {F0, F7});
  EXPECT_EQ(ReadFirmware(bytes).status, FirmwareStatus::Invalid);
}

// FirmwareLine is the index of the last record row, or -1 when there is none, and each FirmwareRow
// entry is the last index in its row: 30 bytes give 29 and the 16-byte end record gives 15.
TEST(StoreFirmware, FillsTheProgramWideBuffersAndOverwritesRowsWithoutClearing) {
  Module1 state;
  StoreFirmware(ReadFirmware(join({firmwareRecord(30, 0x05), endRecord(16)})), state);
  EXPECT_EQ(state.FirmwareLine, 1);
  EXPECT_EQ(state.FirmwareRow[0], 29);
  EXPECT_EQ(state.FirmwareRow[1], 15);
  StoreFirmware(ReadFirmware(join({record(4), {0x09, 0x0A}})), state);
  // The bytes after the last F7 go into row 1, but FirmwareLine counts only the records.
  EXPECT_EQ(state.FirmwareLine, 0);
  EXPECT_EQ(state.FirmwareRow[0], 3);
  EXPECT_EQ(state.FirmwareBuffer[0][3], F7);
  EXPECT_EQ(state.FirmwareBuffer[0][4], 0x05);  // left from the longer record before
  EXPECT_EQ(state.FirmwareBuffer[1][0], 0x09);  // bytes after the last F7, in the next row
  EXPECT_EQ(state.FirmwareBuffer[1][1], 0x0A);
  StoreFirmware(ReadFirmware({}), state);
  EXPECT_EQ(state.FirmwareLine, -1);
}

TEST(ReadFirmwareFile, ReadsAFileAndTellsMissingFromUnreadable) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("firmware.syx");
  // record(9) comes after the end record and is not read, which leaves two records.
  const Message bytes = join({record(20), endRecord(16), record(9)});
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  out.close();
  const FirmwareFile file = ReadFirmwareFile(path);
  EXPECT_EQ(file.status, FirmwareStatus::Ok);
  EXPECT_EQ(file.records.size(), 2u);
  EXPECT_EQ(ReadFirmwareFile(dir.filePath("none.syx")).status, FirmwareStatus::Missing);
  // A path that does not exist is Missing; a directory exists but cannot be read as a file.
  EXPECT_EQ(ReadFirmwareFile(dir.path()).status, FirmwareStatus::Unreadable);
}

// With 100 records the value reaches 100 at sendCnt 99 and goes past it at 100; with sendCnt 0 it
// is 0, whatever the line.
TEST(FirmwareProgress, BarValueByRecord) {
  struct Case {
    int sendCnt;
    Integer line;
    int bar;
  } cases[] = {{0, 0, 0}, {0, 100, 0}, {98, 100, 99}, {99, 100, 100}, {100, 100, 102}, {1, 2, 51}};
  for (const Case& c : cases) EXPECT_EQ(FirmwareBarValue(c.sendCnt, c.line), c.bar) << c.sendCnt;
}

}  // namespace
}  // namespace zubrak
