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

// The table of the files at `paths`, in that order. Without `identifying` it leaves out
// everything that names the patient or the examiner: the file's name (made from the patient's
// name when it was suggested), the note's fields and the comments, and numbers the rows instead.
ResearchTable MakeResearchTable(const QStringList& paths, bool identifying);

// The assessment files directly in `folder`, sorted by name.
QStringList AssessmentFilesIn(const QString& folder);

}  // namespace file
