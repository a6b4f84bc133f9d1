// The main window's assessment file commands: open, save, compare with an earlier visit and
// export a research table.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QScopeGuard>
#include <QShortcut>

#include "file/assessment_file.h"
#include "file/research_table.h"
#include "model/assessment.h"
#include "model/sectors.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/saved_file.h"
#include "print/busy_cursor.h"
#include "ui/main/export_dlg.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/notes/patient_ident.h"
#include "ui/pie/earlier_visit.h"
#include "ui/pie/pie_flytt.h"

namespace {

const QString kSuffix = QString::fromLatin1(file::kSuffix);
const QString kFilter = QStringLiteral("การประเมิน Orvalin (*.orvalin)");

// The folder of the last assessment file opened or saved, for this run only.
QString lastFolder;

void RememberFolder(const QString& path) {
  lastFolder = QFileInfo(path).absolutePath();
}

QString FolderToOpen() {
  return platform::StartFolder(lastFolder);
}

QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// The date an earlier visit is shown with: the date the examiner noted, else the day it was
// saved.
QString VisitDate(const file::SavedAssessment& visit) {
  const QString noted = visit.Entries.Note.ExamDate.trimmed();
  return noted.isEmpty() ? visit.Saved.toString(QStringLiteral("yyyy-MM-dd")) : noted;
}

// Which identifying fields of an earlier visit differ from the current note's, where both
// are filled in.
QStringList Mismatches(const model::PatientNote& earlier, const model::PatientNote& current) {
  QStringList fields;
  const auto differs = [](const QString& a, const QString& b) {
    return !a.trimmed().isEmpty() && !b.trimmed().isEmpty() && a.trimmed() != b.trimmed();
  };
  if (differs(earlier.GivenName, current.GivenName) || differs(earlier.Surname, current.Surname))
    fields << QStringLiteral("ชื่อ-นามสกุล");
  if (differs(earlier.IdCode, current.IdCode)) fields << QStringLiteral("รหัสประจำตัว");
  return fields;
}

}  // namespace

void TForm1::CreateFileShortcuts() {
  auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  connect(open, &QShortcut::activated, this, &TForm1::SpeedButton9Click);
  auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  connect(save, &QShortcut::activated, this, &TForm1::SpeedButton10Click);
  auto* saveAs = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
  connect(saveAs, &QShortcut::activated, this, &TForm1::SpeedButton11Click);
}

file::Assessment TForm1::Entries() const {
  file::Assessment entries;
  entries.FactorTexts = FactorTexts();
  entries.CountryArea = model::GetCountryArea();
  entries.RiskGroup = model::GetRiskGroup();
  entries.Note = note_;
  return entries;
}

void TForm1::SetSetting(QComboBox* box, std::uint8_t index) {
  if (index == 0) {
    box->setCurrentIndex(-1);
    box->setEditText(QString());
  } else {
    box->setCurrentIndex(index - 1);
  }
}

// The note first, then the factor fields, each change checked and recomputed as if typed, and
// last the settings, whose recompute reads row 1 after it holds the file's text.
void TForm1::LoadEntries(const file::Assessment& entries) {
  note_ = entries.Note;
  ShowNoteLabels(noteLabels_, note_);
  windows_.PatientIdent().ResetPageIndicator();
  for (int i = 0; i < kRows; ++i) maskEdits_[i]->SetText(entries.FactorTexts[i]);
  SetSetting(ComboBox2, entries.CountryArea);
  ComboBox2Change();
  SetSetting(ComboBox1, entries.RiskGroup);
  ComboBox1Change();
}

bool TForm1::OpenFile(const QString& path) {
  const file::ReadOutcome read = file::ReadAssessmentFile(path);
  if (!read.File) {
    platform::MessageBox::Error(
        this, QStringLiteral("เปิดไฟล์การประเมินไม่ได้: %1\n%2").arg(read.Problem, Native(path)));
    return false;
  }
  LoadEntries(read.File->Entries);
  filePath_ = QFileInfo(path).absoluteFilePath();
  savedEntries_ = Entries();
  RememberFolder(path);
  ShowFileInTitle();
  return true;
}

// Asks before changes to an assessment that came from a file or was saved would be lost; an
// assessment never saved goes without a question. False when the user keeps it.
bool TForm1::MayReplaceAssessment() {
  if (!savedEntries_ || *savedEntries_ == Entries()) return true;
  switch (platform::MessageBox::AskToSave(
      this,
      QStringLiteral("บันทึกการเปลี่ยนแปลงใน %1 ก่อนหรือไม่").arg(QFileInfo(filePath_).fileName()))) {
    case platform::MessageBox::SaveAnswer::Save:
      return Save();
    case platform::MessageBox::SaveAnswer::Discard:
      return true;
    case platform::MessageBox::SaveAnswer::Cancel:
      break;
  }
  return false;
}

void TForm1::SpeedButton9Click() {
  if (!MayReplaceAssessment()) return;
  const QString path = platform::FileDialog::OpenFileName(this, QStringLiteral("เปิดการประเมิน"),
                                                          FolderToOpen(), kFilter);
  if (!path.isEmpty()) OpenFile(path);
}

void TForm1::SpeedButton10Click() {
  Save();
}

void TForm1::SpeedButton11Click() {
  SaveAs();
}

bool TForm1::Save() {
  return filePath_.isEmpty() ? SaveAs() : SaveTo(filePath_);
}

bool TForm1::SaveAs() {
  if (ReportsRefusedField(true)) return false;
  const QString suggested = filePath_.isEmpty()
                                ? QDir(platform::StartFolder(lastFolder))
                                      .filePath(platform::SuggestedFileName(note_, kSuffix))
                                : filePath_;
  const QString path = platform::FileDialog::SaveFileName(this, QStringLiteral("บันทึกการประเมิน"),
                                                          suggested, kFilter, kSuffix);
  return !path.isEmpty() && SaveTo(path);
}

bool TForm1::SaveTo(const QString& path) {
  if (ReportsRefusedField(true)) return false;
  const file::Assessment entries = Entries();
  const QString failed = QStringLiteral("บันทึกการประเมินไม่สำเร็จ");
  const QDateTime saved = QDateTime::currentDateTime();
  const QByteArray bytes = file::WriteAssessment(entries, saved);
  // What the program saves, it opens: a file larger than the reader takes is not written.
  if (bytes.size() > file::kMaxFileBytes) {
    const qsizetype lines = entries.Note.CommentLines.size();
    platform::MessageBox::Error(
        this, platform::FailedSaveText(
                  failed, path,
                  {QStringLiteral("ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้"),
                   {},
                   QStringLiteral("กรุณาลบข้อคิดเห็นออกอย่างน้อย %1 จาก %2 บรรทัด แล้วบันทึกอีกครั้ง")
                       .arg(lines - file::CommentLinesThatFit(entries, saved))
                       .arg(lines)}));
    return false;
  }
  const std::optional<QString> failure =
      platform::SaveWhole(path, bytes, failed, platform::Readers::OwnerOnly);
  if (failure) {
    platform::MessageBox::Error(this, *failure);
    return false;
  }
  filePath_ = QFileInfo(path).absoluteFilePath();
  savedEntries_ = entries;
  RememberFolder(path);
  ShowFileInTitle();
  return true;
}

void TForm1::SpeedButton12Click() {
  const QString path = platform::FileDialog::OpenFileName(
      this, QStringLiteral("เปรียบเทียบกับการตรวจครั้งก่อน"), FolderToOpen(), kFilter);
  if (path.isEmpty()) return;
  const file::ReadOutcome read = file::ReadAssessmentFile(path);
  if (!read.File) {
    platform::MessageBox::Error(
        this, QStringLiteral("เปิดไฟล์การตรวจครั้งก่อนไม่ได้: %1\n%2").arg(read.Problem, Native(path)));
    return;
  }
  const std::optional<file::Percentages> result = file::ShownResult(read.File->Entries);
  if (!result) {
    platform::MessageBox::Error(this,
                                QStringLiteral("ไฟล์นี้ไม่มีผลการประเมินให้เปรียบเทียบ: ป้อนค่าไว้ไม่ถึง 7 ค่า "
                                               "หรือไม่ได้เลือกค่าที่ตั้ง\n%1")
                                    .arg(Native(path)));
    return;
  }
  RememberFolder(path);
  const QStringList mismatches = Mismatches(read.File->Entries.Note, note_);
  if (!mismatches.isEmpty()) {
    platform::MessageBox::Warning(this,
                                  QStringLiteral("%1 ในไฟล์การตรวจครั้งก่อนไม่ตรงกับหมายเหตุของการตรวจนี้\n"
                                                 "โปรดตรวจสอบว่าเป็นผู้ป่วยคนเดียวกัน")
                                      .arg(mismatches.join(QStringLiteral(" และ "))));
  }
  ShowComparison({VisitDate(*read.File), *result});
}

void TForm1::SpeedButton13Click() {
  TExportDlg dialog(this);
  const int source = dialog.exec();
  if (source == QDialog::Rejected) return;
  // Overwritten when the export ends, however it ends: the key is kept nowhere.
  QByteArray studyKey = dialog.TakeStudyKey();
  const auto forgetKey = qScopeGuard([&studyKey] { studyKey.fill('\0'); });
  QStringList paths;
  if (source == TExportDlg::Files) {
    paths = platform::FileDialog::OpenFileNames(this, QStringLiteral("เลือกไฟล์การประเมิน"),
                                                FolderToOpen(), kFilter);
  } else {
    const QString folder = platform::FileDialog::ExistingFolder(
        this, QStringLiteral("เลือกโฟลเดอร์ของไฟล์การประเมิน"), FolderToOpen());
    if (folder.isEmpty()) return;
    paths = file::AssessmentFilesIn(folder);
    if (paths.isEmpty()) {
      platform::MessageBox::Information(
          this, QStringLiteral("ไม่มีไฟล์ .orvalin ในโฟลเดอร์นี้\n%1").arg(Native(folder)));
      return;
    }
  }
  if (paths.isEmpty()) return;
  const QString target = platform::FileDialog::SaveFileName(
      this, QStringLiteral("ส่งออกเป็นตาราง"),
      QDir(QFileInfo(paths.front()).absolutePath()).filePath(QStringLiteral("ตารางการประเมิน.csv")),
      QStringLiteral("ตาราง CSV (*.csv)"), QStringLiteral("csv"));
  if (target.isEmpty()) return;
  file::ResearchTable table;
  std::optional<QString> failure;
  {
    const print::BusyCursor busy;
    table = file::MakeResearchTable(paths, dialog.Identifying(), studyKey);
    failure = platform::SaveWhole(target, table.Csv, QStringLiteral("ส่งออกตารางไม่สำเร็จ"),
                                  platform::Readers::AsUmaskLets);
  }
  if (failure) {
    platform::MessageBox::Error(this, *failure);
    return;
  }
  QString summary = QStringLiteral("ส่งออกตาราง %1 แถว จากไฟล์การประเมิน %2 ไฟล์ ไปที่\n%3")
                        .arg(table.Rows)
                        .arg(paths.size())
                        .arg(Native(target));
  if (table.Unreadable.isEmpty()) {
    platform::MessageBox::Information(this, summary);
    return;
  }
  summary += QStringLiteral("\n\nไฟล์ที่อ่านไม่ได้ %1 ไฟล์ ไม่ได้อยู่ในตาราง:\n%2")
                 .arg(table.Unreadable.size())
                 .arg(table.Unreadable.join(u'\n'));
  platform::MessageBox::Warning(this, summary);
}

// The earlier visit's panel docks between the result area and the factor column; the window
// grows by its width, so nothing in the result area moves.
void TForm1::ShowComparison(const print::EarlierVisit& earlier) {
  const bool wasShown = earlier_.has_value();
  earlier_ = earlier;
  EarlierVisit->ShowVisit(earlier.Date, earlier.Percentages);
  if (!wasShown) {
    EarlierVisit->adjustSize();
    EarlierVisit->show();
    resize(width() + EarlierVisit->width(), height());
  }
  DockPanels();
  EarlierVisit->SetCurrent(PieFlytt1->isHidden() ? std::nullopt
                                                 : std::optional(model::SectorPercentages()));
}

void TForm1::CloseComparison() {
  if (!earlier_) return;
  earlier_.reset();
  EarlierVisit->hide();
  resize(width() - EarlierVisit->width(), height());
  DockPanels();
}
