#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "model/factors.h"
#include "model/patient_note.h"
#include "model/sectors.h"

// Assessment files: one assessment per file, UTF-8 JSON, described in docs/assessment-file.md.
namespace file {

inline constexpr qint64 kMaxFileBytes = 1024 * 1024;
inline constexpr int kFormatVersion = 1;
inline constexpr char kSuffix[] = "orvalin";

// What the examiner entered: everything a file keeps besides when and by what it was saved.
struct Assessment {
  // Row order; " " for a factor not entered, otherwise one digit within the row's range.
  std::array<QString, model::kFactorCount> FactorTexts;
  // Setting indices: 0 none, 1 standard, 2 low risk, 3 high risk.
  std::uint8_t CountryArea = 1;
  std::uint8_t RiskGroup = 1;
  model::PatientNote Note;

  friend bool operator==(const Assessment&, const Assessment&) = default;
};

struct SavedAssessment {
  Assessment Entries;
  QDateTime Saved;
  // The program that saved it, as "Orvalin 2.2.0"; for people only.
  QString Program;
};

// Whether a file may hold `text` for `factor`: " " or one digit within the factor's range.
bool IsFactorText(model::Factor factor, const QString& text);

using Percentages = std::array<double, model::kSectorCount>;

// The percentages the main window shows for these entries: nothing while fewer than seven
// factors are entered or a setting is none.
std::optional<Percentages> ShownResult(const Assessment& entries);

// The Chance band of a result as the advice chooses its page set: "0-20" … "80-100".
QString BandText(double chance);

// The file's text: the entries, `saved`, this program's version and, for other readers, the
// result the entries give now.
QByteArray WriteAssessment(const Assessment& entries, const QDateTime& saved);

// How many of the note's comment lines, from the first, a file of these entries can keep within
// kMaxFileBytes, the most a reader takes: all of them when the whole file fits.
qsizetype CommentLinesThatFit(Assessment entries, const QDateTime& saved);

// A file read whole or not at all: either the assessment or a text in the program's language
// that says what is wrong, naming the field.
struct ReadOutcome {
  std::optional<SavedAssessment> File;
  QString Problem;
};
ReadOutcome ParseAssessment(const QByteArray& bytes);
ReadOutcome ReadAssessmentFile(const QString& path);

}  // namespace file
