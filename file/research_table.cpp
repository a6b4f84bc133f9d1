/*
 * Turns a list of assessment files into one CSV text, header row first. MakeResearchTable reads
 * the paths in order; Row turns each readable file into a list of values, and AppendRow passes
 * each value through Cell for escaping before it joins the table. Files that cannot be read add no
 * row and are listed with their problem instead. Header and Row build their columns separately, so
 * a column added to one needs the same place in the other.
 */
#include "file/research_table.h"

#include <QDir>
#include <QFileInfo>

#include "file/assessment_file.h"
#include "platform/rounding.h"

namespace file {
namespace {

// Indexed by the setting index, so the order is fixed. Row looks names up without a range check
// and needs indices of 0 to 3.
const QStringList kSettingNames{QStringLiteral("none"), QStringLiteral("standard"),
                                QStringLiteral("low-risk"), QStringLiteral("high-risk")};

// Spreadsheets run a cell that starts with one of these as a formula, or strip the tab or
// carriage return and run what follows.
bool StartsFormula(const QString& cell) {
  return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front());
}

// The apostrophe goes on before the quoting, so it ends up inside the quotes: =1,2 becomes
// "'=1,2".
QString Cell(const QString& value) {
  QString cell = StartsFormula(value) ? u'\'' + value : value;
  if (cell.contains(u'"') || cell.contains(u',') || cell.contains(u'\n') || cell.contains(u'\r')) {
    // Inner quotes are doubled before the outer pair is added, which would otherwise be doubled
    // too: a"b becomes "a""b".
    cell.replace(u'"', QStringLiteral("\"\""));
    cell = u'"' + cell + u'"';
  }
  return cell;
}

void AppendRow(QString& table, const QStringList& values) {
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i > 0) table += u',';
    table += Cell(values[i]);
  }
  table += QStringLiteral("\r\n");
}

QStringList Header(bool identifying) {
  QStringList header{identifying ? QStringLiteral("file") : QStringLiteral("row"),
                     QStringLiteral("saved"), QStringLiteral("countryArea"),
                     QStringLiteral("riskGroup")};
  header << QStringLiteral("cariesExperience") << QStringLiteral("relatedDiseases")
         << QStringLiteral("dietContents") << QStringLiteral("dietFrequency")
         << QStringLiteral("plaqueAmount") << QStringLiteral("mutansStreptococci")
         << QStringLiteral("fluorideProgram") << QStringLiteral("salivaSecretion")
         << QStringLiteral("salivaBufferCapacity") << QStringLiteral("clinicalJudgement");
  header << QStringLiteral("chance") << QStringLiteral("diet") << QStringLiteral("bacteria")
         << QStringLiteral("susceptibility") << QStringLiteral("surroundings")
         << QStringLiteral("band");
  if (identifying) {
    header << QStringLiteral("givenName") << QStringLiteral("surname") << QStringLiteral("idCode")
           << QStringLiteral("examDate") << QStringLiteral("examiner")
           << QStringLiteral("comments");
  }
  return header;
}

QStringList Row(const QString& path, int number, const SavedAssessment& file, bool identifying) {
  const Assessment& entries = file.Entries;
  QStringList row{identifying ? QFileInfo(path).fileName() : QString::number(number),
                  file.Saved.toString(Qt::ISODate), kSettingNames[entries.CountryArea],
                  kSettingNames[entries.RiskGroup]};
  // Trimming turns the blank of a factor not entered into an empty cell.
  for (const QString& text : entries.FactorTexts) row << text.trimmed();
  if (const std::optional<Percentages> result = ShownResult(entries)) {
    for (const double percentage : *result)
      row << QString::fromStdString(platform::FormatFixed2(percentage));
    row << BandText((*result)[model::Chance]);
  } else {
    // Runs once more than there are sectors, to fill the band's cell too; otherwise the note
    // columns would slide left.
    for (std::size_t i = 0; i <= model::kSectorCount; ++i) row << QString();
  }
  if (identifying) {
    for (QString model::PatientNote::*field : model::kNoteFieldOrder) row << entries.Note.*field;
    // All comment lines share one cell; the line feeds between them make Cell quote it.
    row << entries.Note.CommentLines.join(u'\n');
  }
  return row;
}

}  // namespace

ResearchTable MakeResearchTable(const QStringList& paths, bool identifying) {
  ResearchTable table;
  QString text;
  AppendRow(text, Header(identifying));
  for (const QString& path : paths) {
    const ReadOutcome read = ReadAssessmentFile(path);
    if (!read.File) {
      table.Unreadable << QFileInfo(path).fileName() + QStringLiteral(": ") + read.Problem;
      continue;
    }
    // Counted only after a successful read, so row numbers have no gaps: if the second of three
    // files fails, the third becomes row 2.
    ++table.Rows;
    AppendRow(text, Row(path, table.Rows, *read.File, identifying));
  }
  table.Csv = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
  return table;
}

QStringList AssessmentFilesIn(const QString& folder) {
  const QDir dir(folder);
  QStringList paths;
  // entryList leaves out hidden and system files unless the filter asks for them.
  const QStringList names = dir.entryList({QStringLiteral("*.") + kSuffix},
                                          QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : names) paths << dir.filePath(name);
  return paths;
}

}  // namespace file
