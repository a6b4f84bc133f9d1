#include "platform/saved_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>

#include "platform/file_dialog.h"
#include "platform/program_name.h"
#include "platform/system_error_text.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace platform {
namespace {

// Characters Windows, macOS or Linux refuse in a name, or that hide the file (a leading dot) or
// get lost (trailing dots and blanks).
QString FileNameSafe(const QString& text) {
  // Refused characters are replaced before blanks are collapsed, so a tab becomes "-", not a
  // blank.
  QString safe;
  for (const QChar c : text) {
    const bool refused =
        c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"<>:\"/\\|?*").contains(c);
    safe.append(refused ? QChar('-') : c);
  }
  safe = safe.simplified();
  while (safe.startsWith('.')) safe.remove(0, 1);
  while (safe.endsWith('.') || safe.endsWith(' ')) safe.chop(1);
  return safe;
}

// Temporary files are named ".orvalin-save.<host>.<process>.<random>": hidden where a leading
// dot hides, and telling which save on which computer is writing them.
const QString kTemporaryPrefix = QStringLiteral(".orvalin-save.");
// A save writes a few megabytes at most; a temporary file nothing has written to for this long
// belongs to a save that ended without removing it, on whatever computer it ran.
constexpr qint64 kAbandonedAfterSeconds = 60 * 60;

// This computer's name as a temporary file's name carries it: letters, digits and "-".
QString HostPart() {
  QString host;
  for (const QChar c : QSysInfo::machineHostName().left(63))
    host += c.unicode() < 0x80 && c.isLetterOrNumber() ? c : QChar('-');
  return host.isEmpty() ? QStringLiteral("-") : host;
}

QString TemporaryPath(const QString& folder) {
  return QDir(folder).filePath(kTemporaryPrefix + HostPart() + '.' +
                               QString::number(QCoreApplication::applicationPid()) + '.' +
                               QString::number(QRandomGenerator::system()->generate(), 36));
}

// Where a save went wrong, and the system's error code there: errno, or Windows' own. Checking
// is asking whether the file already there may be replaced.
enum class Step { Check, Create, Write, Replace };
struct Failed {
  Step step;
  int code;
  // The system's words; for a size that came out wrong, what was found.
  QString detail = {};
};

enum class Cause { DiskFull, QuotaFull, ReadOnlyDisk, NoPermission, NoFolder, ReadOnlyFile, Other };

#ifdef Q_OS_WIN

std::wstring Native(const QString& path) {
  return QDir::toNativeSeparators(path).toStdWString();
}

QString SystemWords(int code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, DWORD(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString words = QString::fromWCharArray(text, int(length)).trimmed();
  LocalFree(text);
  return words;
}

Cause CauseOf(const Failed& failed) {
  switch (failed.code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return Cause::DiskFull;
    case ERROR_WRITE_PROTECT:
      return Cause::ReadOnlyDisk;
    case ERROR_ACCESS_DENIED:
      return failed.step == Step::Check ? Cause::ReadOnlyFile : Cause::NoPermission;
    case ERROR_PATH_NOT_FOUND:
      return failed.step == Step::Create ? Cause::NoFolder : Cause::Other;
    default:
      return Cause::Other;
  }
}

bool Running(qint64 pid) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
  // A process that exists but is not ours to look at is running.
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD exitCode = 0;
  const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

std::optional<Failed> ExistingFileRefused(const QString& path) {
  const DWORD attributes = GetFileAttributesW(Native(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
    return std::nullopt;
  return Failed{Step::Check, ERROR_ACCESS_DENIED};
}

// Access is Windows' own: the file takes the folder's permissions.
std::optional<Failed> WriteAndReplace(const QString& temporary, const QString& path,
                                      const QByteArray& bytes, Readers) {
  const HANDLE file = CreateFileW(Native(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed{Step::Create, int(GetLastError())};
  std::optional<Failed> failed;
  for (qsizetype done = 0; !failed && done < bytes.size();) {
    DWORD written = 0;
    const DWORD part = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
    if (!WriteFile(file, bytes.constData() + done, part, &written, nullptr))
      failed = Failed{Step::Write, int(GetLastError())};
    else if (written == 0)
      failed = Failed{Step::Write, ERROR_HANDLE_DISK_FULL};
    done += written;
  }
  if (!failed && !FlushFileBuffers(file)) failed = Failed{Step::Write, int(GetLastError())};
  LARGE_INTEGER size{};
  if (!failed && !GetFileSizeEx(file, &size)) failed = Failed{Step::Write, int(GetLastError())};
  if (!failed && size.QuadPart != bytes.size()) {
    failed =
        Failed{Step::Write, 0,
               QStringLiteral("%1 of %2 bytes on the disk").arg(size.QuadPart).arg(bytes.size())};
  }
  if (!CloseHandle(file) && !failed) failed = Failed{Step::Write, int(GetLastError())};
  if (!failed && !MoveFileExW(Native(temporary).c_str(), Native(path).c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failed = Failed{Step::Replace, int(GetLastError())};
  if (failed) DeleteFileW(Native(temporary).c_str());
  return failed;
}

#else

QString SystemWords(int code) {
  return QString::fromLocal8Bit(std::strerror(code));
}

Cause CauseOf(const Failed& failed) {
  switch (failed.code) {
    case ENOSPC:
      return Cause::DiskFull;
    case EDQUOT:
      return Cause::QuotaFull;
    case EROFS:
      return Cause::ReadOnlyDisk;
    case EACCES:
    case EPERM:
      return failed.step == Step::Check ? Cause::ReadOnlyFile : Cause::NoPermission;
    case ENOENT:
    case ENOTDIR:
      return failed.step == Step::Create ? Cause::NoFolder : Cause::Other;
    default:
      return Cause::Other;
  }
}

bool Running(qint64 pid) {
  return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Replacing needs only the folder's permission; a file the user made read-only is kept anyway.
std::optional<Failed> ExistingFileRefused(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (::faccessat(AT_FDCWD, name.constData(), F_OK, AT_EACCESS) != 0 ||
      ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0)
    return std::nullopt;
  return Failed{Step::Check, errno};
}

std::optional<Failed> WriteSyncAndCheck(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t part = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (part < 0 && errno == EINTR) continue;
    if (part <= 0) return Failed{Step::Write, part < 0 ? errno : ENOSPC};
    done += part;
  }
  // A file system that allocates late tells of a full disk only here.
  if (::fsync(fd) != 0) return Failed{Step::Write, errno};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return Failed{Step::Write, errno};
  if (status.st_size != bytes.size()) {
    return Failed{
        Step::Write, 0,
        QStringLiteral("%1 of %2 bytes on the disk").arg(status.st_size).arg(bytes.size())};
  }
  return std::nullopt;
}

std::optional<Failed> WriteAndReplace(const QString& temporary, const QString& path,
                                      const QByteArray& bytes, Readers readers) {
  const QByteArray name = QFile::encodeName(temporary);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        readers == Readers::OwnerOnly ? 0600 : 0666);
  if (fd < 0) return Failed{Step::Create, errno};
  std::optional<Failed> failed = WriteSyncAndCheck(fd, bytes);
  // Network file systems may report a failed write only when the file is closed.
  if (::close(fd) != 0 && !failed) failed = Failed{Step::Write, errno};
  if (!failed && ::rename(name.constData(), QFile::encodeName(path).constData()) != 0)
    failed = Failed{Step::Replace, errno};
  if (failed) {
    ::unlink(name.constData());
    return failed;
  }
  // The new name reaches the disk with the folder. The file is in place by now, so a failure
  // here cannot be undone and is not reported as a failed save.
  const int folder =
      ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

#endif

// A temporary file of an earlier save that can no longer finish: its process on this computer
// has ended, or nothing has written to it for long. Another save still running keeps its own.
bool Abandoned(const QFileInfo& file) {
  const QStringList parts = file.fileName().mid(kTemporaryPrefix.size()).split('.');
  bool isNumber = false;
  const qint64 pid = parts.size() == 3 ? parts[1].toLongLong(&isNumber) : 0;
  if (!isNumber) return false;
  if (parts[0] == HostPart() && !Running(pid)) return true;
  return file.lastModified().secsTo(QDateTime::currentDateTime()) > kAbandonedAfterSeconds;
}

void RemoveAbandonedTemporaries(const QString& folder) {
  const QFileInfoList files = QDir(folder).entryInfoList(
      {kTemporaryPrefix + '*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QFileInfo& file : files) {
    if (Abandoned(file)) QFile::remove(file.filePath());
  }
}

WriteFailure FailureOf(const Failed& failed) {
  const QString detail = failed.detail.isEmpty() ? SystemWords(failed.code) : failed.detail;
  const QString roomNeeded =
      QCoreApplication::translate("SavedFile", "กรุณาลบไฟล์ที่ไม่ใช้ออกจากดิสก์นี้ หรือบันทึกลงดิสก์อื่น");
  switch (CauseOf(failed)) {
    case Cause::DiskFull:
      return {QCoreApplication::translate("SavedFile", "พื้นที่ในดิสก์เต็ม"), detail, roomNeeded};
    case Cause::QuotaFull:
      return {QCoreApplication::translate("SavedFile", "ใช้พื้นที่ในดิสก์ครบโควตาของผู้ใช้นี้แล้ว"), detail,
              roomNeeded};
    case Cause::ReadOnlyDisk:
      return {QCoreApplication::translate("SavedFile", "ดิสก์นี้เป็นแบบอ่านอย่างเดียว จึงบันทึกไฟล์ลงไปไม่ได้"),
              detail, QCoreApplication::translate("SavedFile", "กรุณาบันทึกลงดิสก์อื่น")};
    case Cause::NoPermission:
      return {QCoreApplication::translate("SavedFile", "ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้"), detail};
    case Cause::NoFolder:
      return {QCoreApplication::translate("SavedFile", "ไม่พบโฟลเดอร์ที่เลือก"), detail};
    case Cause::ReadOnlyFile:
      return {
          QCoreApplication::translate("SavedFile", "มีไฟล์ชื่อนี้อยู่แล้วและเป็นแบบอ่านอย่างเดียว จึงเขียนทับไม่ได้"),
          detail};
    case Cause::Other:
      break;
  }
  switch (failed.step) {
    case Step::Check:
    case Step::Create:
      return {QCoreApplication::translate("SavedFile", "สร้างไฟล์ชื่อนี้ไม่ได้"), detail};
    case Step::Write:
      return {QCoreApplication::translate("SavedFile", "เขียนไฟล์ไม่สำเร็จ"), detail};
    case Step::Replace:
      break;
  }
  return {QCoreApplication::translate("SavedFile", "แทนที่ไฟล์เดิมไม่สำเร็จ"), detail};
}

}  // namespace

QString SuggestedFileName(const model::PatientNote& note, const QString& suffix) {
  QString stem = FileNameSafe(QStringList{note.GivenName, note.Surname, note.ExamDate}.join(' '));
  // With 255 bytes in all and the suffix "pdf" the stem gets 251, or 83 Thai letters of three
  // bytes each. A surrogate pair is cut whole.
  const qsizetype maxStemBytes = FileDialog::kMaxNameBytes - 1 - suffix.toUtf8().size();
  while (stem.toUtf8().size() > maxStemBytes) stem.chop(stem.back().isLowSurrogate() ? 2 : 1);
  // The cut may leave a blank or dot at the end, so the stem is cleaned again.
  stem = FileNameSafe(stem);
  return (stem.isEmpty() ? ProgramName() : stem) + '.' + suffix;
}

QString StartFolder(const QString& lastFolder) {
  if (!lastFolder.isEmpty()) return lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

QString FailedSaveText(const QString& failed, const QString& path, const WriteFailure& failure) {
  QString message =
      QString("%1: %2\n%3").arg(failed, failure.reason, QDir::toNativeSeparators(path));
  if (!failure.nextStep.isEmpty()) message += '\n' + failure.nextStep;
  // The reason may already be the system's words as the program words them.
  const bool sameWords = SystemErrorText(failure.detail) == failure.reason;
  return WithTechnicalDetail(message, sameWords ? QString() : failure.detail);
}

std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes,
                                 const QString& failed, Readers readers) {
  const QString folder = QFileInfo(path).absolutePath();
  RemoveAbandonedTemporaries(folder);
  std::optional<Failed> failure = ExistingFileRefused(path);
  if (!failure) failure = WriteAndReplace(TemporaryPath(folder), path, bytes, readers);
  if (!failure) return std::nullopt;
  WriteFailure told = FailureOf(*failure);
  if (QFileInfo::exists(path)) {
    told.nextStep.prepend(QCoreApplication::translate("SavedFile", "ไฟล์เดิมที่ชื่อนี้ยังอยู่เหมือนเดิม") +
                          (told.nextStep.isEmpty() ? "" : "\n"));
  }
  return FailedSaveText(failed, path, told);
}

}  // namespace platform
