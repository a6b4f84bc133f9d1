/*
 * Recognises a changed file by the SHA-256 of its contents, not by its time or size.
 */
#include "file/file_stamp.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace file {

FileStamp::FileStamp(const QByteArray& bytes)
    : hash_(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)) {}

// Feeds the open file to the hash without holding it all in memory; a failed read gives nothing
// rather than a stamp of part of it.
std::optional<FileStamp> FileStamp::Of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return std::nullopt;
  return FileStamp(Hash{hash.result()});
}

std::optional<QDateTime> FileStamp::ChangedSince(const QString& path) const {
  const std::optional<FileStamp> now = Of(path);
  // A file rewritten with the same bytes counts as unchanged, whatever its modification time.
  if (!now || *now == *this) return std::nullopt;
  return QFileInfo(path).lastModified();
}

QString WhenText(const QDateTime& moment) {
  //: A date and time format: letters other than the date's and time's go between '…'.
  return moment.toLocalTime().toString(
      QCoreApplication::translate("FileStamp", "yyyy-MM-dd เวลา HH:mm น."));
}

}  // namespace file
