/*
 * Tests reading and writing settings files of exactly kDumpSize bytes in temporary folders.
 * ReadSettingsFile and WriteSettingsFile return a FileResult with a status and an error text.
 * Refused or failed calls must leave the caller's buffer and any existing file byte for byte as
 * they were. Raw QFile helpers write and read the files around the calls under test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <vector>

#include "state/settings_file.h"

namespace zubrak {
namespace {

std::vector<Byte> pattern(std::size_t size, int seed) {
  std::vector<Byte> bytes(size);
  // Byte i is (i * 7 + seed) % 256, so neighbouring bytes differ and seeds 1 and 2 give different
  // streams.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<Byte>((i * 7 + seed) % 256);
  return bytes;
}

void writeRaw(const QString& path, const std::vector<Byte>& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

std::vector<Byte> readRaw(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty vector, which cannot equal a full stream.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return {data.begin(), data.end()};
}

TEST(SettingsFile, WriteThenReadGivesTheSameBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("image.syx");
  const auto stream = pattern(kDumpSize, 1);
  ASSERT_TRUE(WriteSettingsFile(path, stream).ok());
  EXPECT_EQ(readRaw(path), stream);

  // Writing again replaces the file.
  const auto other = pattern(kDumpSize, 2);
  ASSERT_TRUE(WriteSettingsFile(path, other).ok());
  // A buffer larger than a dump: only its first kDumpSize bytes are filled, so byte kDumpSize
  // stays 0.
  std::vector<Byte> in(kDumpSize + 100, 0);
  const FileResult read = ReadSettingsFile(path, in);
  EXPECT_TRUE(read.ok());
  EXPECT_TRUE(read.error.isEmpty());
  EXPECT_TRUE(std::equal(other.begin(), other.end(), in.begin()));
  EXPECT_EQ(in[kDumpSize], 0);
}

TEST(SettingsFile, ReadRefusesWhatIsNotASettingsFileAndTouchesNothing) {
  QTemporaryDir dir;
  struct Case {
    const char* what;
    std::function<QString()> make;
    FileStatus status;
  };
  const auto sized = [&](int size) {
    // Each maker writes its file only when called, in the case loop, under a name holding its
    // size.
    return [&dir, size] {
      const QString path = dir.filePath(QStringLiteral("size%1.syx").arg(size));
      writeRaw(path, pattern(static_cast<std::size_t>(size), 3));
      return path;
    };
  };
  const Case cases[] = {
      {"empty file", sized(0), FileStatus::WrongSize},
      {"one byte short", sized(kDumpSize - 1), FileStatus::WrongSize},
      {"one byte long", sized(kDumpSize + 1), FileStatus::WrongSize},
      {"missing file", [&] { return dir.filePath("nothing.syx"); }, FileStatus::Missing},
      {"folder", [&] {
         // A folder named like a settings file must be refused as not regular.
         QDir(dir.path()).mkdir("folder.syx");
         return dir.filePath("folder.syx");
       }, FileStatus::NotRegular},
      {"device", [] { return QStringLiteral("/dev/zero"); }, FileStatus::NotRegular},
  };
  for (const auto& c : cases) {
    std::vector<Byte> in(kDumpSize, 0xAB);
    const FileResult result = ReadSettingsFile(c.make(), in);
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_FALSE(result.ok()) << c.what;
    EXPECT_FALSE(result.error.isEmpty()) << c.what;
    // The 0xAB fill shows that a refused read writes nothing into the buffer.
    EXPECT_TRUE(std::all_of(in.begin(), in.end(), [](Byte b) { return b == 0xAB; })) << c.what;
  }
}

// Keeps file writes of this process below a size limit while it lives, so that
// writing fails even for a user whom folder permissions do not stop.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
  // process; the old limit and handler come back in the destructor.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// A folder whose permissions forbid writing, when they do for this user.
bool makeReadOnly(const QString& folder) {
  // Owner read and execute only. The probe write shows whether this user is really kept out, which
  // is not so for a superuser.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QFile probe(folder + "/probe");
  if (!probe.open(QIODevice::WriteOnly)) return true;
  probe.remove();
  return false;
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFileByteForByte) {
  enum class Failure { ReadOnlyFolder, DiskFull };
  for (const Failure failure : {Failure::ReadOnlyFolder, Failure::DiskFull}) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.syx");
    const auto old = pattern(kDumpSize, 4);
    writeRaw(path, old);

    FileResult result;
    if (failure == Failure::ReadOnlyFolder) {
      if (!makeReadOnly(dir.path())) continue;  // permissions do not bind this user
      result = WriteSettingsFile(path, pattern(kDumpSize, 5));
      // Write permission is restored so QTemporaryDir can remove the folder.
      QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
      // Half a dump fits under the limit, so the write fails partway through.
      const FileSizeLimit limit(kDumpSize / 2);
      result = WriteSettingsFile(path, pattern(kDumpSize, 5));
    }

    EXPECT_EQ(result.status, FileStatus::WriteError);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readRaw(path), old);
    // Hidden files are listed too, so no partial or extra file may be left beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.syx"});
  }
}

TEST(SettingsFile, ShortBuffersAreRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath("image.syx");
  std::vector<Byte> small(kDumpSize - 1, 1);
  // A source one byte short is refused before any file is created.
  EXPECT_EQ(WriteSettingsFile(path, small).status, FileStatus::WriteError);
  EXPECT_FALSE(QFile::exists(path));
  writeRaw(path, pattern(kDumpSize, 6));
  // A destination one byte short is refused as a read error, and its bytes stay 1.
  EXPECT_EQ(ReadSettingsFile(path, small).status, FileStatus::ReadError);
  EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](Byte b) { return b == 1; }));
}

}  // namespace
}  // namespace zubrak
