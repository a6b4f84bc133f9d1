#include "document/assessment_document.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "advice/advice_lines.h"
#include "advice/what_if_text.h"
#include "model/assessment.h"
#include "model/what_if.h"
#include "platform/saved_file.h"

namespace document {
namespace {

const QString kBlank = QLatin1StringView(model::kNotEnteredText);
// The clinical judgement a new assessment starts with.
const QString kPresetClinicalJudgement = QStringLiteral("1");

// The digits the factor fields accept as numbers are ASCII digits only.
std::optional<int> FieldNumber(const QString& text) {
  const model::FactorReading reading = model::ReadFactorText(text.toStdString());
  if (reading.kind != model::FactorTextKind::Score) return std::nullopt;
  return reading.score;
}

enum class Refused { NotANumber, OutOfRange };

// Why a field's text is refused, or nothing when it is accepted.
std::optional<Refused> RefusalOf(model::Factor factor, const QString& text) {
  if (text == kBlank) return std::nullopt;
  const std::optional<int> value = FieldNumber(text);
  if (!value) return Refused::NotANumber;
  if (*value < 0 || *value > model::kFactors[factor].maximum) return Refused::OutOfRange;
  return std::nullopt;
}

QString RefusalText(Refused refused) {
  return refused == Refused::NotANumber
             ? QCoreApplication::translate("AssessmentDocument", "ค่าที่ไม่ใช่ตัวเลข")
             : QCoreApplication::translate("AssessmentDocument", "ค่าของช่วงตัวเลข");
}

// The message that refuses a field's text, or nothing when the text is accepted.
std::optional<QString> Refusal(model::Factor factor, const QString& text) {
  const std::optional<Refused> refused = RefusalOf(factor, text);
  if (!refused) return std::nullopt;
  return RefusalText(*refused);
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
    fields << QCoreApplication::translate("AssessmentDocument", "ชื่อ-นามสกุล");
  if (differs(earlier.IdCode, current.IdCode))
    fields << QCoreApplication::translate("AssessmentDocument", "รหัสประจำตัว");
  return fields;
}

QString SettingText(std::uint8_t index) {
  return index == 0 ? QString() : SettingItems().at(index - 1);
}

}  // namespace

QStringList SettingItems() {
  // The leading blank keeps the text off the box's edge and the printed label.
  return {QCoreApplication::translate("AssessmentDocument", " ค่ามาตรฐาน"),
          QCoreApplication::translate("AssessmentDocument", " ความเสี่ยงต่ำ"),
          QCoreApplication::translate("AssessmentDocument", " ความเสี่ยงสูง")};
}

AssessmentDocument::AssessmentDocument(QObject* parent) : QObject(parent) {
  factorTexts_.fill(kBlank);
  model::SetCountryArea(1);
  model::SetRiskGroup(1);
  countryArea_ = 1;
  riskGroup_ = 1;
  EnterFactor(model::ClinicalJudgement, kPresetClinicalJudgement);
  cleanEntries_ = Entries();
}

// The field keeps what was typed; only an accepted text reaches the model.
std::optional<QString> AssessmentDocument::EnterFactor(model::Factor factor, const QString& text) {
  factorTexts_[factor] = text;
  if (std::optional<QString> refusal = Refusal(factor, text)) return refusal;
  missingCount_ = model::EnterFactor(model::RowOf(factor), text.toStdString());
  return std::nullopt;
}

std::optional<QString> AssessmentDocument::SetFactorText(model::Factor factor,
                                                         const QString& text) {
  std::optional<QString> refusal = EnterFactor(factor, text);
  if (!refusal) emit Changed(Change::Factor);
  return refusal;
}

// A setting changes the result only once a factor is entered again; row 1 is that factor.
std::optional<QString> AssessmentDocument::EnterRow1() {
  return EnterFactor(model::CariesExperience, factorTexts_[model::CariesExperience]);
}

std::optional<QString> AssessmentDocument::SetCountryArea(std::uint8_t index) {
  model::SetCountryArea(index);
  countryArea_ = index;
  std::optional<QString> refusal = EnterRow1();
  if (!refusal) emit Changed(Change::Setting);
  return refusal;
}

std::optional<QString> AssessmentDocument::SetRiskGroup(std::uint8_t index) {
  model::SetRiskGroup(index);
  riskGroup_ = index;
  std::optional<QString> refusal = EnterRow1();
  if (!refusal) emit Changed(Change::Setting);
  return refusal;
}

void AssessmentDocument::SetNote(const model::PatientNote& note) {
  note_ = note;
  emit Changed(Change::Note);
}

// Each field that changes reaches the model as if typed; the risk group is set without a
// recompute, so the next accepted entry computes with it.
void AssessmentDocument::New() {
  note_ = model::PatientNote();
  for (int i = 0; i < kRows; ++i) {
    const auto factor = static_cast<model::Factor>(i);
    const QString text = factor == model::ClinicalJudgement ? kPresetClinicalJudgement : kBlank;
    if (factorTexts_[i] != text) EnterFactor(factor, text);
  }
  model::SetRiskGroup(1);
  riskGroup_ = 1;
  filePath_.clear();
  fileStamp_.reset();
  cleanEntries_ = Entries();
  earlier_.reset();
  emit Changed(Change::New);
}

// The note first, then each factor that changes, and last the settings, whose recompute reads
// row 1 after it holds the file's text.
void AssessmentDocument::Replace(const file::Assessment& entries) {
  note_ = entries.Note;
  for (int i = 0; i < kRows; ++i) {
    if (factorTexts_[i] != entries.FactorTexts[i])
      EnterFactor(static_cast<model::Factor>(i), entries.FactorTexts[i]);
  }
  model::SetCountryArea(entries.CountryArea);
  countryArea_ = entries.CountryArea;
  EnterRow1();
  model::SetRiskGroup(entries.RiskGroup);
  riskGroup_ = entries.RiskGroup;
  EnterRow1();
}

std::optional<QString> AssessmentDocument::Open(const QString& path) {
  const file::ReadOutcome read = file::ReadAssessmentFile(path);
  if (!read.File) {
    return QCoreApplication::translate("AssessmentDocument", "เปิดไฟล์การประเมินไม่ได้: %1\n%2")
        .arg(read.Problem, Native(path));
  }
  Replace(read.File->Entries);
  filePath_ = QFileInfo(path).absoluteFilePath();
  fileStamp_ = file::FileStamp::Of(path);
  cleanEntries_ = Entries();
  // Another patient's visit must not be compared with this one's, on screen or on paper.
  earlier_.reset();
  emit Changed(Change::Open);
  return std::nullopt;
}

void AssessmentDocument::BringBack(const file::Assessment& entries) {
  Replace(entries);
  filePath_.clear();
  fileStamp_.reset();
  earlier_.reset();
  emit Changed(Change::Open);
}

std::optional<QString> AssessmentDocument::SaveTo(const QString& path) {
  const file::Assessment entries = Entries();
  const QString failed = QCoreApplication::translate("AssessmentDocument", "บันทึกการประเมินไม่สำเร็จ");
  const QDateTime saved = QDateTime::currentDateTime();
  const QByteArray bytes = file::WriteAssessment(entries, saved);
  // What the program saves, it opens: a file larger than the reader takes is not written.
  if (bytes.size() > file::kMaxFileBytes) {
    const qsizetype lines = entries.Note.CommentLines.size();
    return platform::FailedSaveText(
        failed, path,
        {QCoreApplication::translate("AssessmentDocument",
                                     "ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้"),
         {},
         QCoreApplication::translate("AssessmentDocument",
                                     "กรุณาลบข้อคิดเห็นออกอย่างน้อย %1 จาก %2 บรรทัด แล้วบันทึกอีกครั้ง")
             .arg(lines - file::CommentLinesThatFit(entries, saved))
             .arg(lines)});
  }
  if (std::optional<QString> failure =
          platform::SaveWhole(path, bytes, failed, platform::Readers::OwnerOnly))
    return failure;
  filePath_ = QFileInfo(path).absoluteFilePath();
  fileStamp_ = file::FileStamp(bytes);
  cleanEntries_ = entries;
  emit Changed(Change::Saved);
  return std::nullopt;
}

EarlierReading AssessmentDocument::ReadEarlierVisit(const QString& path) const {
  const file::ReadOutcome read = file::ReadAssessmentFile(path);
  if (!read.File) {
    return {.visit = std::nullopt,
            .problem =
                QCoreApplication::translate("AssessmentDocument", "เปิดไฟล์การตรวจครั้งก่อนไม่ได้: %1\n%2")
                    .arg(read.Problem, Native(path)),
            .mismatches = {}};
  }
  const std::optional<file::Percentages> result = file::ShownResult(read.File->Entries);
  if (!result) {
    return {
        .visit = std::nullopt,
        .problem = QCoreApplication::translate("AssessmentDocument",
                                               "ไฟล์นี้ไม่มีผลการประเมินให้เปรียบเทียบ: ป้อนค่าไว้ไม่ถึง 7 ค่า "
                                               "หรือไม่ได้เลือกค่าที่ตั้ง\n%1")
                       .arg(Native(path)),
        .mismatches = {}};
  }
  return {.visit = print::EarlierVisit{VisitDate(*read.File), *result},
          .problem = {},
          .mismatches = Mismatches(read.File->Entries.Note, note_)};
}

void AssessmentDocument::Compare(const print::EarlierVisit& earlier) {
  earlier_ = earlier;
  emit Changed(Change::Comparison);
}

void AssessmentDocument::CloseComparison() {
  if (!earlier_) return;
  earlier_.reset();
  emit Changed(Change::Comparison);
}

std::optional<QString> AssessmentDocument::BuildAdvice(const advice::AdvicePageSets& sets) {
  if (std::optional<QString> refusal =
          advice::BuildAdviceText(factorTexts_, model::GetChance(), sets, adviceText_))
    return refusal;
  whatIfLines_ = advice::WhatIfLines(model::ComputeWhatIfs(model::CurrentAssessment()));
  return std::nullopt;
}

file::Assessment AssessmentDocument::Entries() const {
  file::Assessment entries;
  entries.FactorTexts = factorTexts_;
  entries.CountryArea = countryArea_;
  entries.RiskGroup = riskGroup_;
  entries.Note = note_;
  return entries;
}

std::optional<RefusedField> AssessmentDocument::FirstRefusedField() const {
  for (int i = 0; i < kRows; ++i) {
    const auto factor = static_cast<model::Factor>(i);
    if (const std::optional<Refused> refused = RefusalOf(factor, factorTexts_[i]))
      return RefusedField{factor, RefusalText(*refused), *refused == Refused::OutOfRange};
  }
  return std::nullopt;
}

bool AssessmentDocument::IsModified() const {
  return !filePath_.isEmpty() && HoldsUnsavedEntries();
}

bool AssessmentDocument::HoldsUnsavedEntries() const {
  return Entries() != cleanEntries_;
}

std::optional<QDateTime> AssessmentDocument::ChangedElsewhere(const QString& path) const {
  if (!fileStamp_ || QFileInfo(path).absoluteFilePath() != filePath_) return std::nullopt;
  return fileStamp_->ChangedSince(path);
}

bool AssessmentDocument::ShowsResult() const {
  return model::ShowsResult(missingCount_, countryArea_, riskGroup_);
}

std::array<double, model::kSectorCount> AssessmentDocument::Percentages() const {
  return model::SectorPercentages();
}

print::PrintData AssessmentDocument::PrintData() const {
  print::PrintData data;
  data.ScoreTexts = factorTexts_;
  data.CountryText = SettingText(countryArea_);
  data.GroupText = SettingText(riskGroup_);
  data.Percentages = Percentages();
  data.Note = note_;
  // The advice prints in the lines the interpretation dialog's memo shows.
  data.AdviceLines = advice::AdviceLines(adviceText_);
  data.WhatIfLines = whatIfLines_;
  data.Earlier = earlier_;
  return data;
}

}  // namespace document
