/*
 * Reads and writes whole files. Builds the bytes of a settings file by packing an image into a
 * packet grid and flattening that grid into a kDumpSize-byte stream.
 */
#include "settings_file_bytes.h"

#include <QFile>
#include <memory>
#include <span>

#include "state/dump_packets.h"

namespace zubrak {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // True only when the file opened and every byte was written; a short write counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray settingsFileOf(const SettingsImage& image) {
  auto packets = std::make_unique<PacketGrid>();
  PackImage(image, *packets);
  QByteArray stream(kDumpSize, '\0');
  FlattenPackets(*packets, std::span<Byte>(reinterpret_cast<Byte*>(stream.data()), kDumpSize));
  return stream;
}

}  // namespace zubrak
