// The main window's assessment file commands: open, save, compare with an earlier visit and
// export a research table.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "file/assessment_file.h"
#include "file/file_stamp.h"
#include "file/research_table.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/saved_file.h"
#include "print/busy_cursor.h"
#include "ui/main/export_dlg.h"
#include "ui/main/form1.h"
#include "ui/pie/earlier_visit.h"

namespace {

const QString kSuffix = QString::fromLatin1(file::kSuffix);

QString Filter() {
  return QCoreApplication::translate("FileCommands", "การประเมิน Orvalin (*.orvalin)");
}

// The folder of the last assessment file opened or saved, for this run only.
QString lastFolder;

// Called only after a file was read or written successfully, so a failed open or a cancelled
// dialog leaves the starting folder as it was.
void RememberFolder(const QString& path) {
  lastFolder = QFileInfo(path).absolutePath();
}

QString FolderToOpen() {
  return platform::StartFolder(lastFolder);
}

QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

// Replaces the current assessment without asking about unsaved entries; OpenClick and
// OpenAfterAsking ask first. Open returns a problem text on failure and nothing on success.
bool TForm1::OpenFile(const QString& path) {
  if (const std::optional<QString> problem = document_.Open(path)) {
    platform::MessageBox::Error(this, *problem);
    return false;
  }
  RememberFolder(path);
  return true;
}

void TForm1::OpenAfterAsking(const QString& path) {
  if (MayReplaceAssessment()) OpenFile(path);
}

void TForm1::BringBack(const file::Assessment& entries) {
  document_.BringBack(entries);
}

// Asks before entries not saved would be lost; an untouched or saved assessment goes without
// a question. False when the user keeps it.
bool TForm1::MayReplaceAssessment() {
  if (!document_.HoldsUnsavedEntries()) return true;
  const QString question =
      document_.FilePath().isEmpty()
          ? QCoreApplication::translate("FileCommands", "บันทึกการประเมินนี้ก่อนหรือไม่")
          : QCoreApplication::translate("FileCommands", "บันทึกการเปลี่ยนแปลงใน %1 ก่อนหรือไม่")
                .arg(QFileInfo(document_.FilePath()).fileName());
  switch (platform::MessageBox::AskToSave(this, question)) {
    case platform::MessageBox::SaveAnswer::Save:
      // A failed or cancelled save counts as keeping the assessment: Save returns false then, and
      // the caller stops before anything is replaced.
      return Save();
    case platform::MessageBox::SaveAnswer::Discard:
      return true;
    case platform::MessageBox::SaveAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::OpenClick() {
  // Asked before the file is chosen. After Discard the entries are still there if the file dialog
  // is then cancelled, as nothing is replaced until OpenFile.
  if (!MayReplaceAssessment()) return;
  const QString path = platform::FileDialog::OpenFileName(
      this, QCoreApplication::translate("FileCommands", "เปิดการประเมิน"), FolderToOpen(), Filter());
  if (!path.isEmpty()) OpenFile(path);
}

void TForm1::SaveClick() {
  Save();
}

void TForm1::SaveAsClick() {
  SaveAs();
}

bool TForm1::Save() {
  return document_.FilePath().isEmpty() ? SaveAs() : SaveTo(document_.FilePath());
}

bool TForm1::SaveAs() {
  // Checked before the dialog so that nobody picks a name for entries that cannot be saved; SaveTo
  // checks again because Save can reach it directly.
  if (ReportsRefusedField(true)) return false;
  // An assessment that has a file is offered its own path again; only one without gets a name made
  // from its note.
  const QString suggested =
      document_.FilePath().isEmpty()
          ? QDir(platform::StartFolder(lastFolder))
                .filePath(platform::SuggestedFileName(document_.Note(), kSuffix))
          : document_.FilePath();
  const QString path = platform::FileDialog::SaveFileName(
      this, QCoreApplication::translate("FileCommands", "บันทึกการประเมิน"), suggested, Filter(),
      kSuffix);
  return !path.isEmpty() && SaveTo(path);
}

// Asks before a save replaces what someone else wrote into the assessment's own file since it
// was opened or saved here: another window, program or computer on a shared folder.
bool TForm1::MayOverwrite(const QString& path) {
  const std::optional<QDateTime> changed = document_.ChangedElsewhere(path);
  if (!changed) return true;
  // Both values go in through one arg call, which fills %1 and %2 in a single pass: a file named
  // 50%2.orvalin is shown as it stands, where chained calls would put the time into its name.
  return platform::MessageBox::Ask(
      this, QCoreApplication::translate("FileCommands", "ไฟล์ถูกเปลี่ยนแปลง"),
      QCoreApplication::translate("FileCommands",
                                  "%1 ถูกเปลี่ยนแปลงเมื่อ %2 โดยโปรแกรมอื่น หน้าต่างอื่น หรือเครื่องอื่น "
                                  "หลังจากที่เปิดหรือบันทึกไว้ในหน้าต่างนี้\n"
                                  "บันทึกทับหรือไม่ ถ้าบันทึกทับ สิ่งที่เปลี่ยนแปลงนั้นจะหายไป "
                                  "ถ้าไม่ ใช้ \"บันทึกเป็น…\" เพื่อบันทึกเป็นไฟล์อื่นได้")
          .arg(QFileInfo(path).fileName(), file::WhenText(*changed)));
}

bool TForm1::SaveTo(const QString& path) {
  // With a refused field the overwrite question is not asked at all. Whichever check stops the
  // save, nothing has been written yet.
  if (ReportsRefusedField(true) || !MayOverwrite(path)) return false;
  if (const std::optional<QString> failure = document_.SaveTo(path)) {
    platform::MessageBox::Error(this, *failure);
    return false;
  }
  RememberFolder(path);
  announcer_.Say(
      QCoreApplication::translate("FileCommands", "บันทึก %1 แล้ว").arg(QFileInfo(path).fileName()));
  return true;
}

void TForm1::CompareClick() {
  const QString path = platform::FileDialog::OpenFileName(
      this, QCoreApplication::translate("FileCommands", "เปรียบเทียบกับการตรวจครั้งก่อน"), FolderToOpen(),
      Filter());
  if (path.isEmpty()) return;
  const document::EarlierReading reading = document_.ReadEarlierVisit(path);
  if (!reading.visit) {
    platform::MessageBox::Error(this, reading.problem);
    return;
  }
  RememberFolder(path);
  // A mismatch only warns; the comparison goes ahead once the message is closed, so it is left to
  // the user to judge whether the visits belong together.
  if (!reading.mismatches.isEmpty()) {
    platform::MessageBox::Warning(
        this,
        QCoreApplication::translate("FileCommands",
                                    "%1 ในไฟล์การตรวจครั้งก่อนไม่ตรงกับหมายเหตุของการตรวจนี้\n"
                                    "โปรดตรวจสอบว่าเป็นผู้ป่วยคนเดียวกัน")
            .arg(reading.mismatches.join(QCoreApplication::translate("FileCommands", " และ "))));
  }
  document_.Compare(*reading.visit);
}

void TForm1::ExportClick() {
  TExportDlg dialog(this);
  const int source = dialog.exec();
  // From here on source is Files or Folder. The else branch below takes whatever is not Files as a
  // folder export, so a further result in TExportDlg needs a branch of its own.
  if (source == QDialog::Rejected) return;
  // Overwritten when the export ends, however it ends: the key is kept nowhere.
  QByteArray studyKey = dialog.TakeStudyKey();
  // Declared after the key, so it runs before the key is destroyed, on every return below.
  const auto forgetKey = qScopeGuard([&studyKey] { studyKey.fill('\0'); });
  QStringList paths;
  if (source == TExportDlg::Files) {
    paths = platform::FileDialog::OpenFileNames(
        this, QCoreApplication::translate("FileCommands", "เลือกไฟล์การประเมิน"), FolderToOpen(),
        Filter());
  } else {
    const QString folder = platform::FileDialog::ExistingFolder(
        this, QCoreApplication::translate("FileCommands", "เลือกโฟลเดอร์ของไฟล์การประเมิน"),
        FolderToOpen());
    if (folder.isEmpty()) return;
    paths = file::AssessmentFilesIn(folder);
    if (paths.isEmpty()) {
      platform::MessageBox::Information(
          this, QCoreApplication::translate("FileCommands", "ไม่มีไฟล์ .orvalin ในโฟลเดอร์นี้\n%1")
                    .arg(Native(folder)));
      return;
    }
  }
  if (paths.isEmpty()) return;
  const QString target = platform::FileDialog::SaveFileName(
      this, QCoreApplication::translate("FileCommands", "ส่งออกเป็นตาราง"),
      QDir(QFileInfo(paths.front()).absolutePath())
          .filePath(QCoreApplication::translate("FileCommands", "ตารางการประเมิน.csv")),
      QCoreApplication::translate("FileCommands", "ตาราง CSV (*.csv)"), QStringLiteral("csv"));
  if (target.isEmpty()) return;
  file::ResearchTable table;
  std::optional<QString> failure;
  {
    // The block ends this object's life before a message box opens.
    const print::BusyCursor busy;
    // The closed dialog still holds the state of its tick box, so Identifying can be asked here;
    // the key was taken earlier and is empty for an identifying table.
    table = file::MakeResearchTable(paths, dialog.Identifying(), studyKey);
    failure = platform::SaveWhole(target, table.Csv,
                                  QCoreApplication::translate("FileCommands", "ส่งออกตารางไม่สำเร็จ"),
                                  platform::Readers::AsUmaskLets);
  }
  if (failure) {
    platform::MessageBox::Error(this, *failure);
    return;
  }
  const QString files =
      QCoreApplication::translate("FileCommands", "%n ไฟล์", nullptr, int(paths.size()));
  // The count replaces %n before arg runs, so a path that contains %n is left alone. The number of
  // files covers every chosen one, including those listed below as unreadable.
  QString summary =
      QCoreApplication::translate("FileCommands", "ส่งออกตาราง %n แถว จากไฟล์การประเมิน %1 ไปที่\n%2",
                                  nullptr, table.Rows)
          .arg(files, Native(target));
  if (table.Unreadable.isEmpty()) {
    platform::MessageBox::Information(this, summary);
    return;
  }
  summary +=
      QCoreApplication::translate("FileCommands", "\n\nไฟล์ที่อ่านไม่ได้ %n ไฟล์ ไม่ได้อยู่ในตาราง:\n%1",
                                  nullptr, int(table.Unreadable.size()))
          .arg(table.Unreadable.join(u'\n'));
  platform::MessageBox::Warning(this, summary);
}

// The earlier visit's panel docks between the result area and the factor column; the window
// grows by its width, so nothing in the result area moves.
void TForm1::ShowComparison() {
  const std::optional<print::EarlierVisit>& earlier = document_.Earlier();
  // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
  // window is not shown, and the panel's width would then be added a second time.
  const bool wasShown = !EarlierVisit->isHidden();
  if (!earlier) {
    if (!wasShown) return;
    EarlierVisit->hide();
    // Takes back what showing the panel added: with a panel 150 wide, a window of 800 grew to 950
    // and returns to 800. A hidden widget keeps its width, so it can still be read after hide.
    resize(width() - EarlierVisit->width(), height());
    DockPanels();
    return;
  }
  EarlierVisit->ShowVisit(earlier->Date, earlier->Percentages);
  // The changes first: the panel takes the width they need.
  EarlierVisit->SetCurrent(document_.ShowsResult() ? std::optional(document_.Percentages())
                                                   : std::nullopt);
  if (!wasShown) {
    // Only a newly shown panel is sized and widens the window; a visit that replaces another
    // leaves both widths alone, so the subtraction above still matches.
    EarlierVisit->adjustSize();
    EarlierVisit->show();
    resize(width() + EarlierVisit->width(), height());
  }
  DockPanels();
}

// Only tells the document; hiding the panel and narrowing the window is the work of
// ShowComparison, once Earlier is empty.
void TForm1::CloseComparison() {
  document_.CloseComparison();
}
