// Files on disk as bytes, and the bytes of a settings file, for tests of the
// file commands.
#pragma once

#include <QByteArray>
#include <QString>

#include "state/module1.h"

namespace zubrak {

// Empty when the file cannot be read.
QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);
// The stream of dump packets that a settings file holds for `image`: what
// Save As writes.
QByteArray settingsFileOf(const SettingsImage& image);

}  // namespace zubrak
