#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

namespace file {

// What a file held when the program last read or wrote it, so that a save can tell whether
// another program, another window or another computer replaced it since.
class FileStamp {
 public:
  // The stamp of these bytes, as the program read or wrote them.
  explicit FileStamp(const QByteArray& bytes);
  // The stamp of what the file at `path` holds now; nothing when it cannot be read.
  static std::optional<FileStamp> Of(const QString& path);

  // When the file at `path` was changed, if it no longer holds these bytes. Nothing when it
  // holds them, is gone or cannot be read: then there is nothing of someone else's to lose.
  std::optional<QDateTime> ChangedSince(const QString& path) const;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;

 private:
  struct Hash {
    QByteArray bytes;
  };
  explicit FileStamp(Hash hash) : hash_(std::move(hash.bytes)) {}

  QByteArray hash_;
};

// A moment as the program's questions name it, in local time to the minute.
QString WhenText(const QDateTime& moment);

}  // namespace file
