// Settings files (".syx"): exactly kDumpSize (86016) bytes, the dump stream and
// nothing else.
#pragma once

#include <QString>
#include <span>

#include "state/module1.h"

namespace zubrak {

enum class FileStatus {
  Ok,
  Missing,     // no file of that name (Open stops silently)
  WrongSize,   // not exactly kDumpSize bytes ("Invalid Data !!!")
  NotRegular,  // a folder, device or the like
  ReadError,
  WriteError,
};

struct FileResult {
  FileStatus status = FileStatus::Ok;
  QString error;  // a sentence for a message box; empty when ok
  bool ok() const { return status == FileStatus::Ok; }
};

// Writes stream[0..kDumpSize-1] to path atomically: on any failure an existing
// file keeps its old contents. stream must hold at least kDumpSize bytes.
FileResult WriteSettingsFile(const QString& path, std::span<const Byte> stream);

// Reads a regular file of exactly kDumpSize bytes into stream[0..kDumpSize-1].
// On any failure stream is left untouched. stream must hold at least kDumpSize bytes.
FileResult ReadSettingsFile(const QString& path, std::span<Byte> stream);

}  // namespace zubrak
