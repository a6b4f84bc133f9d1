#include "file/recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/program_name.h"
#include "platform/saved_file.h"

namespace file {
namespace {

const QString kCopySuffix = u'.' + QString::fromLatin1(kSuffix);
const QString kLockSuffix = QStringLiteral(".lock");
const QString kPrefix = QStringLiteral("recovery-");

constexpr QFileDevice::Permissions kUserOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString LockPathOf(const QString& copyPath) {
  return copyPath.chopped(kCopySuffix.size()) + kLockSuffix;
}

// A lock is stale only when the program that took it is gone, however long ago it took it.
std::unique_ptr<QLockFile> TryLock(const QString& path, QLockFile::LockError* error = nullptr) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) return lock;
  if (error != nullptr) *error = lock->error();
  return nullptr;
}

}  // namespace

RecoveryCopy::RecoveryCopy(const QString& folder) : folder_(folder) {
  if (!QDir().mkpath(folder)) return;
  QFile::setPermissions(folder, kUserOnlyFolder);
  TakeLeftCopy();
  if (!lock_) TakeFreePlace();
}

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::Folder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!QDir::isAbsolutePath(state)) state = QDir::home().filePath(QStringLiteral(".local/state"));
  return QDir(state).filePath(platform::ProgramName());
#else
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#endif
}

// A copy that cannot be read, perhaps one of a newer version, is left alone for its reader.
void RecoveryCopy::TakeLeftCopy() {
  const QDir folder(folder_);
  for (const QString& name : folder.entryList({kPrefix + u'*' + kCopySuffix}, QDir::Files)) {
    const QString path = folder.filePath(name);
    std::unique_ptr<QLockFile> lock = TryLock(LockPathOf(path));
    if (!lock) continue;
    ReadOutcome read = ReadAssessmentFile(path);
    if (!read.File || (left_ && left_->Saved >= read.File->Saved)) continue;
    left_ = std::move(read.File);
    lock_ = std::move(lock);
    path_ = path;
  }
}

void RecoveryCopy::TakeFreePlace() {
  const QDir folder(folder_);
  for (int place = 1;; ++place) {
    const QString path = folder.filePath(kPrefix + QString::number(place) + kCopySuffix);
    if (QFileInfo::exists(path)) continue;
    QLockFile::LockError error = QLockFile::NoError;
    std::unique_ptr<QLockFile> lock = TryLock(LockPathOf(path), &error);
    if (lock) {
      lock_ = std::move(lock);
      path_ = path;
      return;
    }
    // Held by another running program; any other failure would repeat at every place.
    if (error != QLockFile::LockFailedError) return;
  }
}

std::optional<QString> RecoveryCopy::Write(const Assessment& entries) {
  if (path_.isEmpty()) {
    return QCoreApplication::translate("RecoveryCopy",
                                       "สำรองการประเมินไว้ไม่สำเร็จ: สร้างที่เก็บสำเนาสำรองไม่ได้\n%1")
        .arg(QDir::toNativeSeparators(folder_));
  }
  // A field's text that its row refuses, which the user was told of at once, goes in as not
  // entered, so that the copy stays one the program reads back.
  Assessment readable = entries;
  for (std::size_t i = 0; i < model::kFactorCount; ++i) {
    QString& text = readable.FactorTexts[i];
    if (!IsFactorText(static_cast<model::Factor>(i), text))
      text = QLatin1StringView(model::kNotEnteredText);
  }
  const QString failed = QCoreApplication::translate("RecoveryCopy", "สำรองการประเมินไว้ไม่สำเร็จ");
  const QByteArray bytes = WriteAssessment(readable, QDateTime::currentDateTime());
  // A copy the program would not read back would only hide the last one it can.
  if (bytes.size() > kMaxFileBytes) {
    return platform::FailedSaveText(
        failed, path_,
        {QCoreApplication::translate("RecoveryCopy", "ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้"),
         {}});
  }
  return platform::SaveWhole(path_, bytes, failed, platform::Readers::OwnerOnly);
}

void RecoveryCopy::Remove() {
  if (!path_.isEmpty()) QFile::remove(path_);
}

}  // namespace file
