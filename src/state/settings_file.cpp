// Reading and writing settings files.
#include "state/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace zubrak {
namespace {

FileResult failure(FileStatus status, const QString& text) { return {status, text}; }

// Messages show only the file's name, not its folder.
QString shown(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

FileResult WriteSettingsFile(const QString& path, std::span<const Byte> stream) {
  // A short stream is refused before the target is opened, so no temporary file is created.
  if (stream.size() < std::size_t{kDumpSize})
    return failure(FileStatus::WriteError, QStringLiteral("Nothing complete to write to %1.").arg(shown(path)));
  // QSaveFile writes beside the target and renames on commit, so a failure at any
  // point leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return failure(FileStatus::WriteError,
                   QStringLiteral("Could not write %1: %2").arg(shown(path), file.errorString()));
  // Exactly kDumpSize bytes are written, even when stream is longer.
  const auto written = file.write(reinterpret_cast<const char*>(stream.data()), kDumpSize);
  // The rename happens only after a full write. If commit is never reached, QSaveFile discards the
  // temporary file on destruction.
  if (written != kDumpSize || !file.commit())
    return failure(FileStatus::WriteError,
                   QStringLiteral("Could not write %1: %2").arg(shown(path), file.errorString()));
  // A default FileResult is Ok with an empty error.
  return {};
}

FileResult ReadSettingsFile(const QString& path, std::span<Byte> stream) {
  if (stream.size() < std::size_t{kDumpSize})
    return failure(FileStatus::ReadError, QStringLiteral("No room to read %1.").arg(shown(path)));
  const QFileInfo info(path);
  // Missing is tested first, which lets a caller treat a vanished file apart from the other
  // failures.
  if (!info.exists())
    return failure(FileStatus::Missing, QStringLiteral("%1 does not exist.").arg(shown(path)));
  if (!info.isFile())
    return failure(FileStatus::NotRegular, QStringLiteral("%1 is not a file.").arg(shown(path)));
  // The size is checked before opening, so a wrong-sized file is never read.
  if (info.size() != kDumpSize)
    return failure(FileStatus::WrongSize,
                   QStringLiteral("%1 is not a settings file of %2 bytes.").arg(shown(path)).arg(kDumpSize));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failure(FileStatus::ReadError,
                   QStringLiteral("Could not read %1: %2").arg(shown(path), file.errorString()));
  // Read one byte more than needed: a file that grew since it was measured is refused.
  std::vector<char> bytes(kDumpSize + 1);
  qint64 got = 0;
  // A single read may return fewer bytes than asked for, so the loop continues until the buffer is
  // full or the end of the file is reached.
  while (got < static_cast<qint64>(bytes.size())) {
    const qint64 n = file.read(bytes.data() + got, static_cast<qint64>(bytes.size()) - got);
    if (n < 0)
      return failure(FileStatus::ReadError,
                     QStringLiteral("Could not read %1: %2").arg(shown(path), file.errorString()));
    // A return of 0 means end of file.
    if (n == 0) break;
    got += n;
  }
  // This catches both a file that shrank and one that grew since it was measured.
  if (got != kDumpSize)
    return failure(FileStatus::WrongSize,
                   QStringLiteral("%1 is not a settings file of %2 bytes.").arg(shown(path)).arg(kDumpSize));
  // stream is written only after every check has passed, which is what leaves it untouched on
  // failure.
  std::transform(bytes.begin(), bytes.begin() + kDumpSize, stream.begin(),
                 [](char b) { return static_cast<Byte>(b); });
  return {};
}

}  // namespace zubrak
