#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

#include "file/assessment_file.h"

namespace file {

// A copy of the assessment being entered, kept in the user's state folder while it has
// unsaved changes, so that it outlives a crash or a killed program. Each running program
// holds its own place there under a lock; a copy whose lock no running program holds was left
// by a program that ended abnormally, and the next program to start takes over its place.
class RecoveryCopy {
 public:
  // `folder` is made if need be and readable by the user only.
  explicit RecoveryCopy(const QString& folder = Folder());
  // Leaves the copy in place: a program that ends without removing it has not saved it.
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // The user's state folder for the program's copies: $XDG_STATE_HOME (~/.local/state) on
  // Linux, the local application data folder elsewhere, never beside the user's documents.
  static QString Folder();

  // The newest copy a program that ended abnormally left, taken over at construction, with
  // the time it was written as its `Saved`; nothing when there was none.
  const std::optional<SavedAssessment>& Left() const { return left_; }

  // Replaces the copy with `entries`. Returns the Thai text of the failure, or nothing.
  std::optional<QString> Write(const Assessment& entries);
  // Removes the copy, when there is nothing unsaved left or the user gave it up.
  void Remove();

  // Where the copy is written; empty when no place could be locked.
  const QString& Path() const { return path_; }

 private:
  void TakeLeftCopy();
  void TakeFreePlace();

  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  QString path_;
  std::optional<SavedAssessment> left_;
};

}  // namespace file
