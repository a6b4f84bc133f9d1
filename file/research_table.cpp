#include "file/research_table.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "file/assessment_file.h"
#include "file/file_keys.h"
#include "platform/rounding.h"

namespace file {
namespace {

// 80 bits: two patients of even a million share a pseudonym with a chance below 1e-12.
constexpr qsizetype kPseudonymBytes = 10;

struct Visit {
  QString FileName;
  SavedAssessment File;
  std::optional<Percentages> Result;
  // Empty without a study key or without an identification code.
  QString Pseudonym;
  std::optional<qint64> DaysSinceFirstVisit;
};

// Which tables carry a column; a keyed table is a de-identified one made with a study key.
enum class In { Every, Identifying, DeIdentified, Keyed };

struct Column {
  QString Name;
  In Table;
  std::function<QString(const Visit&)> Value;
};

// The columns' names are what studies read the table by: data, the same in every language the
// program speaks. The first column names the file, or numbers the rows once they are in order.
const QString kFileColumn = QStringLiteral("file");
const QString kRowColumn = QStringLiteral("row");

// The columns after the first, in their order.
const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> all{
        {QStringLiteral("pseudonym"), In::Keyed, [](const Visit& v) { return v.Pseudonym; }},
        {QStringLiteral("daysSinceFirstVisit"), In::Keyed,
         [](const Visit& v) {
           return v.DaysSinceFirstVisit ? QString::number(*v.DaysSinceFirstVisit) : QString();
         }},
        {kSavedKey, In::Identifying,
         [](const Visit& v) { return v.File.Saved.toString(Qt::ISODate); }},
        // An exact time, set beside an appointment book, names the patient.
        {kSavedKey, In::DeIdentified,
         [](const Visit& v) { return v.File.Saved.toString(QStringLiteral("yyyy-MM")); }},
        {kCountryAreaKey, In::Every,
         [](const Visit& v) { return kSettingNames[v.File.Entries.CountryArea]; }},
        {kRiskGroupKey, In::Every,
         [](const Visit& v) { return kSettingNames[v.File.Entries.RiskGroup]; }},
    };
    for (std::size_t i = 0; i < model::kFactorCount; ++i) {
      all.push_back({kFactorKeys[i], In::Every,
                     [i](const Visit& v) { return v.File.Entries.FactorTexts[i].trimmed(); }});
    }
    for (std::size_t i = 0; i < model::kSectorCount; ++i) {
      all.push_back({kSectorKeys[i], In::Every, [i](const Visit& v) {
                       return v.Result
                                  ? QString::fromStdString(platform::FormatFixed2((*v.Result)[i]))
                                  : QString();
                     }});
    }
    all.push_back({kBandKey, In::Every, [](const Visit& v) {
                     return v.Result ? BandText((*v.Result)[model::Chance]) : QString();
                   }});
    for (std::size_t i = 0; i < model::kNoteFieldOrder.size(); ++i) {
      all.push_back(
          {kNoteKeys[i], In::Identifying, [field = model::kNoteFieldOrder[i]](const Visit& v) {
             return v.File.Entries.Note.*field;
           }});
    }
    all.push_back({kCommentsKey, In::Identifying,
                   [](const Visit& v) { return v.File.Entries.Note.CommentLines.join(u'\n'); }});
    return all;
  }();
  return columns;
}

bool Carries(In table, bool identifying, bool keyed) {
  switch (table) {
    case In::Every:
      return true;
    case In::Identifying:
      return identifying;
    case In::DeIdentified:
      return !identifying;
    case In::Keyed:
      return keyed;
  }
  return false;
}

// RFC 4648's base32: capital letters and the digits 2 to 7, which spreadsheets practically never
// take for a number or a date and which read aloud without confusing 0 with O or 1 with l.
QString Base32(const QByteArray& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  QString text;
  quint32 buffer = 0;
  int bits = 0;
  for (const char byte : bytes) {
    buffer = (buffer << 8) | static_cast<quint8>(byte);
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      text += QLatin1Char(kAlphabet[(buffer >> bits) & 31]);
    }
  }
  if (bits > 0) text += QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 31]);
  return text;
}

// Spacing and letter case are how one code comes to be typed differently at two visits.
QString Pseudonym(const QString& idCode, const QByteArray& studyKey) {
  QString code;
  for (const QChar c : idCode) {
    if (!c.isSpace()) code += c;
  }
  if (code.isEmpty()) return {};
  const QByteArray mac = QMessageAuthenticationCode::hash(code.toCaseFolded().toUtf8(), studyKey,
                                                          QCryptographicHash::Sha256);
  return Base32(mac.first(kPseudonymBytes));
}

// The days count from the day each file was saved, in the clinic's own time: the exam date is
// free text and not a date a program can read reliably.
void LinkVisits(std::vector<Visit>& visits, const QByteArray& studyKey) {
  QHash<QString, QDate> firstVisit;
  for (Visit& visit : visits) {
    visit.Pseudonym = Pseudonym(visit.File.Entries.Note.IdCode, studyKey);
    if (visit.Pseudonym.isEmpty()) continue;
    const QDate day = visit.File.Saved.date();
    const auto first = firstVisit.find(visit.Pseudonym);
    if (first == firstVisit.end()) {
      firstVisit.insert(visit.Pseudonym, day);
    } else if (day < *first) {
      *first = day;
    }
  }
  for (Visit& visit : visits) {
    if (!visit.Pseudonym.isEmpty())
      visit.DaysSinceFirstVisit = firstVisit.value(visit.Pseudonym).daysTo(visit.File.Saved.date());
  }
}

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

}  // namespace

ResearchTable MakeResearchTable(const QStringList& paths, bool identifying,
                                const QByteArray& studyKey) {
  ResearchTable table;
  std::vector<Visit> visits;
  for (const QString& path : paths) {
    ReadOutcome read = ReadAssessmentFile(path);
    if (!read.File) {
      table.Unreadable << QFileInfo(path).fileName() + QStringLiteral(": ") + read.Problem;
      continue;
    }
    const std::optional<Percentages> result = ShownResult(read.File->Entries);
    visits.push_back({QFileInfo(path).fileName(), std::move(*read.File), result, {}, {}});
  }
  const bool keyed = !identifying && !studyKey.isEmpty();
  if (keyed) LinkVisits(visits, studyKey);

  std::vector<const Column*> columns;
  for (const Column& column : Columns()) {
    if (Carries(column.Table, identifying, keyed)) columns.push_back(&column);
  }
  QStringList header{identifying ? kFileColumn : kRowColumn};
  for (const Column* column : columns) header << column->Name;
  std::vector<QStringList> cells;
  for (const Visit& visit : visits) {
    QStringList row;
    for (const Column* column : columns) row << column->Value(visit);
    cells.push_back(row);
  }

  std::vector<std::size_t> order(visits.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (!identifying) {
    // Nothing but the rows' own cells decides their order: one patient's visits together and
    // in time order, rows without a pseudonym last.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const Visit& x = visits[a];
      const Visit& y = visits[b];
      if (x.Pseudonym != y.Pseudonym) {
        if (x.Pseudonym.isEmpty() || y.Pseudonym.isEmpty()) return y.Pseudonym.isEmpty();
        return x.Pseudonym < y.Pseudonym;
      }
      if (x.DaysSinceFirstVisit != y.DaysSinceFirstVisit)
        return x.DaysSinceFirstVisit < y.DaysSinceFirstVisit;
      return cells[a] < cells[b];
    });
  }

  QString text;
  AppendRow(text, header);
  for (const std::size_t i : order) {
    ++table.Rows;
    AppendRow(text, QStringList{identifying ? visits[i].FileName : QString::number(table.Rows)} +
                        cells[i]);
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
