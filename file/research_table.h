#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The research table: many assessment files as one CSV table, one row per file.
namespace file {

struct ResearchTable {
  // UTF-8 with a byte-order mark, CRLF line ends, quoted where needed; no cell can start a
  // spreadsheet formula.
  QByteArray Csv;
  int Rows = 0;
  // One entry per file that could not be read: its name, a colon and what is wrong.
  QStringList Unreadable;
};

// The fewest characters a study key may have; a shorter one is quickly found by trying keys
// against identification codes that are easy to guess.
inline constexpr int kMinStudyKeyChars = 12;

// The table of the files at `paths`. With `identifying` it names the patients: the file's name,
// the note's fields and the comments, `saved` to the second, the rows in the order of `paths`.
// Without it, it leaves all that out (the file's name is made from the patient's name when it
// was suggested), keeps only the month of `saved`, and orders the rows by their own cells, so
// that neither the files' names nor their order show through. A non-empty `studyKey` adds, to
// the de-identified table only, a pseudonym of each identification code and the days since that
// patient's first visit in the table.
ResearchTable MakeResearchTable(const QStringList& paths, bool identifying,
                                const QByteArray& studyKey = {});

// The assessment files directly in `folder`, sorted by name.
QStringList AssessmentFilesIn(const QString& folder);

}  // namespace file
