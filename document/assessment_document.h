#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "advice/build_advice_text.h"
#include "file/assessment_file.h"
#include "file/file_stamp.h"
#include "model/factors.h"
#include "model/patient_note.h"
#include "model/sectors.h"
#include "print/result_print_data.h"

namespace document {

// The three items of both setting boxes in the program's language; item k (from 0) is setting
// index k + 1.
QStringList SettingItems();

// A factor text the row's check refuses: the field, and the message box's text.
struct RefusedField {
  model::Factor factor;
  QString message;
  // A digit beyond the row's range rather than a text that is not a number at all.
  bool outOfRange;
};

// An earlier visit's file read for comparing: the visit, or why it cannot be compared, and the
// identifying fields of its note that differ from the current note's.
struct EarlierReading {
  std::optional<print::EarlierVisit> visit;
  QString problem;
  QStringList mismatches;
};

// The assessment being edited: the ten factor texts as their fields hold them, both settings,
// the patient note, the file it came from or was saved to, the earlier visit it is compared
// with, and what they give: the missing count, the result, the advice text and what would help
// most. It is the risk model's only caller and keeps the model's calling order. Each action is
// one call and ends in one Changed signal; the windows are its views and redraw from it.
class AssessmentDocument : public QObject {
  Q_OBJECT

 public:
  enum class Change { Factor, Setting, New, Open, Note, Saved, Comparison };
  Q_ENUM(Change)

  static constexpr int kRows = static_cast<int>(model::kFactorCount);

  // The start of the run: both settings standard and the preset clinical judgement entered.
  // The model must have been initialised.
  explicit AssessmentDocument(QObject* parent = nullptr);

  // A field's new text. Its row's check runs first: a refused text is kept as the field holds
  // it but reaches neither the model nor the result, and the result is the refusal's message.
  std::optional<QString> SetFactorText(model::Factor factor, const QString& text);
  // A setting box's choice, index 0 while none of its items is chosen; the result is then
  // recomputed through row 1, whose refusal, if any, is returned.
  std::optional<QString> SetCountryArea(std::uint8_t index);
  std::optional<QString> SetRiskGroup(std::uint8_t index);
  void SetNote(const model::PatientNote& note);

  // A new assessment: an empty note, blank factors but the preset clinical judgement, risk group
  // standard, country or area kept; no file and no comparison.
  void New();
  // Replaces the assessment and the note with those of the file and ends a comparison; a file
  // that is not good in every part changes nothing and the result is what is wrong.
  std::optional<QString> Open(const QString& path);
  // Takes `entries` in as unsaved entries without a file, as a recovery copy brings them back.
  void BringBack(const file::Assessment& entries);
  // Writes the entries to `path`, which becomes the document's file; the result is the failure.
  std::optional<QString> SaveTo(const QString& path);

  // Reads an earlier visit's file; nothing changes until Compare.
  EarlierReading ReadEarlierVisit(const QString& path) const;
  void Compare(const print::EarlierVisit& earlier);
  void CloseComparison();

  // Rebuilds the advice text from the factor texts and the result's Chance, and what would help
  // most; a factor text that is not a number keeps both as they were and is the result.
  std::optional<QString> BuildAdvice(const advice::AdvicePageSets& sets);

  const std::array<QString, kRows>& FactorTexts() const { return factorTexts_; }
  std::uint8_t CountryArea() const { return countryArea_; }
  std::uint8_t RiskGroup() const { return riskGroup_; }
  const model::PatientNote& Note() const { return note_; }
  // The entries as a file keeps them.
  file::Assessment Entries() const;
  // The first factor text, top to bottom, that its row's check refuses.
  std::optional<RefusedField> FirstRefusedField() const;

  // Absolute; empty while the assessment has no file.
  const QString& FilePath() const { return filePath_; }
  // Whether the entries differ from those the file held when opened or last saved; an
  // assessment without a file is never modified.
  bool IsModified() const;
  // Whether the assessment holds anything the user entered that is not saved: a change since
  // it was opened or saved, or since it was new.
  bool HoldsUnsavedEntries() const;
  // When another window, program or computer replaced the document's file since it was
  // opened or saved here; nothing when `path` is another file or the file is as it was.
  std::optional<QDateTime> ChangedElsewhere(const QString& path) const;

  std::uint8_t MissingCount() const { return missingCount_; }
  // Whether there is a result to show: at least seven factors and both settings chosen.
  bool ShowsResult() const;
  // The percentages of the last computation in sector order; the result while ShowsResult().
  std::array<double, model::kSectorCount> Percentages() const;
  const std::optional<print::EarlierVisit>& Earlier() const { return earlier_; }

  // The last advice text built and what would help most with it.
  const QStringList& AdviceText() const { return adviceText_; }
  const QStringList& WhatIfLines() const { return whatIfLines_; }

  // What the print command prints; the advice lines are the advice text's.
  print::PrintData PrintData() const;

 signals:
  void Changed(AssessmentDocument::Change change);

 private:
  std::optional<QString> EnterFactor(model::Factor factor, const QString& text);
  std::optional<QString> EnterRow1();
  void Replace(const file::Assessment& entries);

  std::array<QString, kRows> factorTexts_;
  std::uint8_t countryArea_ = 0;
  std::uint8_t riskGroup_ = 0;
  model::PatientNote note_;
  std::uint8_t missingCount_ = static_cast<std::uint8_t>(kRows);
  QString filePath_;
  // What the file held when it was opened or last saved here.
  std::optional<file::FileStamp> fileStamp_;
  // The entries when the file was opened or last saved, or when the assessment was new.
  file::Assessment cleanEntries_;
  std::optional<print::EarlierVisit> earlier_;
  QStringList adviceText_;
  QStringList whatIfLines_;
};

}  // namespace document
