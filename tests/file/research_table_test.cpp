#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "file/assessment_file.h"
#include "file/research_table.h"
#include "platform/language.h"
#include "tests/file/sample_files.h"
#include "tests/thai_letters.h"

namespace {

// The table as a spreadsheet importer reads it (RFC 4180): the BOM taken off, quoted cells
// with commas, doubled quotes and line breaks inside, rows ended by CRLF or LF.
QList<QStringList> ReadCsv(const QByteArray& csv) {
  QString text = QString::fromUtf8(csv);
  if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);
  QList<QStringList> rows;
  QStringList row;
  QString cell;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool next = i + 1 < text.size();
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (next && text[i + 1] == '"') {
        cell += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row << cell;
      cell.clear();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && next && text[i + 1] == '\n') ++i;
      row << cell;
      cell.clear();
      rows << row;
      row.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.isEmpty() || !row.isEmpty()) rows << (row << cell);
  return rows;
}

#ifdef Q_OS_UNIX
// Python's csv module, the reader of many a study's scripts: "utf-8-sig" takes the BOM off.
const char kPythonReadBack[] = R"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as table:
    print(json.dumps(list(csv.reader(table))))
)";

QList<QStringList> PythonReadBack(const QByteArray& csv) {
  QTemporaryDir dir;
  QFile out(dir.filePath("table.csv"));
  if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write the table");
  out.write(csv);
  out.close();
  QProcess python;
  python.start(qEnvironmentVariable("ORVALIN_PYTHON", "/usr/bin/python3"),
               {"-c", kPythonReadBack, out.fileName()});
  if (!python.waitForFinished() || python.exitCode() != 0)
    qFatal("python: %s", python.readAllStandardError().constData());
  QList<QStringList> rows;
  for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    rows.append(row.toVariant().toStringList());
  }
  return rows;
}
#endif

// The table's rows as a spreadsheet reads them. On Linux Python reads them too, and must agree;
// a Windows program under Wine cannot wait for a Linux one.
QList<QStringList> ReadBack(const QByteArray& csv) {
  const QList<QStringList> rows = ReadCsv(csv);
#ifdef Q_OS_UNIX
  if (PythonReadBack(csv) != rows) qFatal("Python reads the table otherwise");
#endif
  return rows;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  out.write(bytes);
}

// One visit of the patient with `idCode`, saved at `saved` (ISO 8601, with or without offset).
QString WriteVisit(const QDir& dir, const QString& name, const QString& idCode,
                   const QString& saved) {
  file::Assessment entries = SampleAssessment();
  entries.Note.IdCode = idCode;
  const QDateTime when = QDateTime::fromString(saved, Qt::ISODate);
  if (!when.isValid()) qFatal("not a time: %s", qPrintable(saved));
  Write(dir.filePath(name), file::WriteAssessment(entries, when));
  return dir.filePath(name);
}

const QByteArray kStudyKey = "ฟันดี-study-2027";

// The table's cells under `name`, one per row, in the table's order.
QStringList ColumnOf(const QList<QStringList>& rows, const QString& name) {
  const qsizetype at = rows.value(0).indexOf(name);
  if (at < 0) qFatal("no column %s", qPrintable(name));
  QStringList cells;
  for (qsizetype i = 1; i < rows.size(); ++i) cells << rows[i].value(at);
  return cells;
}

}  // namespace

class ResearchTableTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // Set once in initTestCase; its order decides the order of the table's rows.
  QStringList paths;

 private slots:
  void initTestCase() {
    file::Assessment first = SampleAssessment();
    // The note texts begin with the characters =, +, - and @, which a spreadsheet may take for the
    // start of a formula.
    first.Note.GivenName = "=HYPERLINK(\"http://x\")";
    first.Note.IdCode = "+66 81, \"ด่วน\"";
    first.Note.CommentLines = {"-อย่าลืม", "@นัด"};
    file::Assessment second = SampleAssessment();
    for (int i : {0, 1, 4, 8}) second.FactorTexts[i] = " ";  // six entered: no result
    second.RiskGroup = 3;
    Write(dir.filePath("สมชาย ใจดี.orvalin"), file::WriteAssessment(first, SampleSaved()));
    Write(dir.filePath("b.orvalin"), file::WriteAssessment(second, SampleSaved()));
    // Cut off after a key, so the name fits the listing but the content cannot be read.
    Write(dir.filePath("broken.orvalin"), "{\"format\": ");
    Write(dir.filePath("notes.txt"), "not an assessment");
    paths = file::AssessmentFilesIn(dir.path());
  }

  void cleanup() { platform::SetLanguage("th"); }

  // The table is data, read by its column names: its header and cells are the same whatever
  // language the program speaks. Only what the user is told of the files it could not read is
  // worded in that language.
  void SameTableInEveryLanguage_data() {
    QTest::addColumn<bool>("identifying");
    QTest::addColumn<QByteArray>("studyKey");
    QTest::newRow("de-identified") << false << QByteArray();
    QTest::newRow("identifying") << true << QByteArray();
    QTest::newRow("with a study key") << false << kStudyKey;
  }

  void SameTableInEveryLanguage() {
    QFETCH(bool, identifying);
    QFETCH(QByteArray, studyKey);
    QVERIFY(platform::SetLanguage("th"));
    const file::ResearchTable thai = file::MakeResearchTable(paths, identifying, studyKey);
    QVERIFY(platform::SetLanguage("en"));
    const file::ResearchTable english = file::MakeResearchTable(paths, identifying, studyKey);
    QCOMPARE(english.Csv, thai.Csv);
    QCOMPARE(english.Rows, thai.Rows);
    QCOMPARE(english.Unreadable,
             QStringList{"broken.orvalin: The file is incomplete: data is missing at its end"});
    QVERIFY(HasThaiLetter(thai.Unreadable.value(0)));
  }

  void ListsTheFolder() {
    // The listing goes by name: broken.orvalin is in it, notes.txt is not.
    QCOMPARE(paths.size(), 3);
    QVERIFY(paths[0].endsWith("b.orvalin"));
  }

  void DeidentifiedByDefault() {
    const file::ResearchTable table = file::MakeResearchTable(paths, false);
    QVERIFY(table.Csv.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(table.Rows, 2);
    QCOMPARE(table.Unreadable.size(), 1);
    QVERIFY(table.Unreadable[0].startsWith("broken.orvalin: "));
    QVERIFY(table.Unreadable[0].contains("ไม่สมบูรณ์"));

    const QList<QStringList> rows = ReadBack(table.Csv);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].mid(0, 5),
             (QStringList{"row", "saved", "countryArea", "riskGroup", "cariesExperience"}));
    QCOMPARE(rows[0].size(), 20);
    QCOMPARE(rows[0].last(), "band");
    // Rows go by their cells: b.orvalin, high-risk, before standard. Six factors, no result.
    QCOMPARE(rows[1].mid(0, 5), (QStringList{"1", "2024-01", "standard", "high-risk", ""}));
    QCOMPARE(rows[1].mid(14), (QStringList{"", "", "", "", "", ""}));
    const std::optional<file::Percentages> result = file::ShownResult(SampleAssessment());
    QVERIFY(result);
    QCOMPARE(rows[2][0], "2");
    QCOMPARE(rows[2].mid(4, 10), (QStringList{"2", "1", "3", "2", "1", "2", "1", "0", "1", "1"}));
    QCOMPARE(rows[2][14].toDouble(), std::round((*result)[model::Chance] * 100) / 100);
    QCOMPARE(rows[2][19], file::BandText((*result)[model::Chance]));
    // Nothing that names the patient: not the file's name either.
    for (const char* name : {"สมชาย", "ใจดี", "HYPERLINK", "HN", "ทพญ", "นัด", "-12", "09:30"}) {
      QVERIFY2(!QString::fromUtf8(table.Csv).contains(QString::fromUtf8(name)), name);
    }
  }

  void IdentifyingColumnsOnRequest() {
    const QList<QStringList> rows = ReadBack(file::MakeResearchTable(paths, true).Csv);
    QCOMPARE(rows[0].first(), "file");
    QCOMPARE(rows[0].mid(20),
             (QStringList{"givenName", "surname", "idCode", "examDate", "examiner", "comments"}));
    const QStringList& first = rows[2];
    QCOMPARE(first[0], "สมชาย ใจดี.orvalin");
    QCOMPARE(first[1], "2024-01-12T09:30:05+07:00");
    // Cells a spreadsheet would run as formulas start with an apostrophe; quotes, commas and
    // line breaks survive the quoting.
    QCOMPARE(first[20], "'=HYPERLINK(\"http://x\")");
    QCOMPARE(first[21], "ใจดี");
    QCOMPARE(first[22], "'+66 81, \"ด่วน\"");
    QCOMPARE(first[24], "ทพญ. วรรณา ศรีสุข");
    QCOMPARE(first[25], "'-อย่าลืม\n@นัด");
  }

  // The month as the clinic saw it, not as UTC has it.
  void SavedIsCoarsenedToTheMonth_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("month");
    QTest::newRow("mid-month") << "2024-01-12T09:30:05+07:00"
                               << "2024-01";
    QTest::newRow("first minutes of a month, east of UTC") << "2024-02-01T00:30:00+07:00"
                                                           << "2024-02";
    QTest::newRow("last minute of a year, west of UTC") << "2023-12-31T23:59:59-05:00"
                                                        << "2023-12";
    QTest::newRow("leap day, UTC") << "2024-02-29T12:00:00Z"
                                   << "2024-02";
  }

  void SavedIsCoarsenedToTheMonth() {
    QFETCH(QString, saved);
    QFETCH(QString, month);
    QTemporaryDir visits;
    const QStringList paths{WriteVisit(QDir(visits.path()), "v.orvalin", "HN 1", saved)};
    for (const QByteArray& key : {QByteArray(), kStudyKey}) {
      const QByteArray csv = file::MakeResearchTable(paths, false, key).Csv;
      QCOMPARE(ColumnOf(ReadBack(csv), "saved"), QStringList{month});
      // Neither the day nor the time of day anywhere in the table.
      QVERIFY2(!csv.contains(saved.mid(0, 10).toLatin1()), csv.constData());
      QVERIFY2(!csv.contains(saved.mid(10, 6).toLatin1()), csv.constData());
    }
    QCOMPARE(ColumnOf(ReadBack(file::MakeResearchTable(paths, true).Csv), "saved"),
             QStringList{QDateTime::fromString(saved, Qt::ISODate).toString(Qt::ISODate)});
  }

  // Which extra columns each kind of table has, and that the key shows nowhere in it.
  void PseudonymColumnsOnlyWithAKey_data() {
    QTest::addColumn<bool>("identifying");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("linked");
    QTest::newRow("de-identified, no key") << false << QByteArray() << false;
    QTest::newRow("de-identified, with a key") << false << kStudyKey << true;
    QTest::newRow("identifying, with a key") << true << kStudyKey << false;
  }

  void PseudonymColumnsOnlyWithAKey() {
    QFETCH(bool, identifying);
    QFETCH(QByteArray, key);
    QFETCH(bool, linked);
    const QByteArray csv = file::MakeResearchTable(paths, identifying, key).Csv;
    const QStringList header = ReadBack(csv).value(0);
    QCOMPARE(header.contains("pseudonym"), linked);
    QCOMPARE(header.contains("daysSinceFirstVisit"), linked);
    QCOMPARE(header.size(), (identifying ? 26 : 20) + (linked ? 2 : 0));
    QCOMPARE(header.indexOf("pseudonym"), linked ? 1 : -1);
    QCOMPARE(header.indexOf("countryArea"), linked ? 4 : 2);
    for (const QByteArray& part : {kStudyKey, QByteArray("ฟันดี"), QByteArray("study-2027"),
                                   kStudyKey.toHex(), kStudyKey.toBase64()}) {
      QVERIFY2(!csv.contains(part), part.constData());
    }
  }

  // Spacing and letter case of the code do not part a patient's visits; another code, another
  // key or an empty code do.
  void PseudonymLinksOnePatientsVisits() {
    QTemporaryDir visits;
    const QDir dir(visits.path());
    const QStringList first{
        WriteVisit(dir, "a.orvalin", "HN 2545-0173", "2024-01-12T09:30:05+07:00"),
        WriteVisit(dir, "b.orvalin", "hn2545-0173 ", "2024-03-02T10:00:00+07:00"),
        WriteVisit(dir, "c.orvalin", "HN 2545-0174", "2024-02-01T10:00:00+07:00"),
        WriteVisit(dir, "d.orvalin", "  ", "2024-02-01T10:00:00+07:00"),
        WriteVisit(dir, "e.orvalin", "", "2024-02-01T10:00:00+07:00")};
    const auto pseudonymsOf = [](const QStringList& files, const QByteArray& key) {
      return ColumnOf(ReadBack(file::MakeResearchTable(files, false, key).Csv), "pseudonym");
    };
    const QList<QStringList> rows = ReadBack(file::MakeResearchTable(first, false, kStudyKey).Csv);
    const QStringList pseudonyms = ColumnOf(rows, "pseudonym");
    QCOMPARE(pseudonyms.size(), 5);
    const QRegularExpression base32("^[A-Z2-7]{16}$");
    // Rows without a code come last, unlinked: empty codes are no one patient.
    QCOMPARE(pseudonyms.mid(3), (QStringList{"", ""}));
    QCOMPARE(ColumnOf(rows, "daysSinceFirstVisit").mid(3), (QStringList{"", ""}));
    QStringList linked = pseudonyms.mid(0, 3);
    for (const QString& pseudonym : linked)
      QVERIFY2(base32.match(pseudonym).hasMatch(), qPrintable(pseudonym));
    linked.removeDuplicates();
    QCOMPARE(linked.size(), 2);
    const QString patient = pseudonymsOf({first[0]}, kStudyKey).value(0);
    QCOMPARE(pseudonyms.count(patient), 2);

    // A later export with the same key knows the patient again; another key does not.
    const QStringList later{
        WriteVisit(dir, "z.orvalin", "HN2545-0173", "2025-06-30T08:00:00+07:00")};
    QCOMPARE(pseudonymsOf(later, kStudyKey), QStringList{patient});
    QVERIFY(pseudonymsOf(later, kStudyKey + " ") != QStringList{patient});
    QVERIFY(pseudonymsOf(later, "another-study-2027") != QStringList{patient});
  }

  // One patient's visits, named so that name order is not time order. Days are the clinic's
  // calendar days, not periods of 24 hours, and count from the earliest visit in the table.
  void DaysSinceFirstVisit_data() {
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("days");
    QTest::newRow("one visit") << QStringList{"2024-05-05T10:00:00+07:00"} << QStringList{"0"};
    QTest::newRow("first visit named last")
        << QStringList{"2024-03-02T10:00:00+07:00", "2024-01-12T09:30:05+07:00"}
        << QStringList{"0", "50"};
    QTest::newRow("same day twice")
        << QStringList{"2024-01-12T16:00:00+07:00", "2024-01-12T09:00:00+07:00"}
        << QStringList{"0", "0"};
    QTest::newRow("forty minutes across midnight")
        << QStringList{"2024-01-01T23:30:00+07:00", "2024-01-02T00:10:00+07:00"}
        << QStringList{"0", "1"};
    QTest::newRow("a year with a leap day")
        << QStringList{"2025-01-12T09:00:00+07:00", "2024-01-12T09:00:00+07:00",
                       "2024-07-01T09:00:00+07:00"}
        << QStringList{"0", "171", "366"};
  }

  void DaysSinceFirstVisit() {
    QFETCH(QStringList, saved);
    QFETCH(QStringList, days);
    QTemporaryDir visits;
    QStringList files;
    for (qsizetype i = 0; i < saved.size(); ++i) {
      files << WriteVisit(QDir(visits.path()), QStringLiteral("%1.orvalin").arg(i), "HN 7",
                          saved[i]);
    }
    const QList<QStringList> rows = ReadBack(file::MakeResearchTable(files, false, kStudyKey).Csv);
    QCOMPARE(ColumnOf(rows, "daysSinceFirstVisit"), days);
    QStringList one = ColumnOf(rows, "pseudonym");
    one.removeDuplicates();
    QCOMPARE(one.size(), 1);
  }

  // The de-identified table is the same whatever the files are called and in whatever order
  // they come: nothing of their names or their order reaches it.
  void OrderFollowsNeitherNamesNorChoice_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("no key") << QByteArray();
    QTest::newRow("with a key") << kStudyKey;
  }

  void OrderFollowsNeitherNamesNorChoice() {
    QFETCH(QByteArray, key);
    const QStringList codes{"HN 5", "HN 3", "", "HN 5", "HN 9", "HN 3"};
    const QStringList times{"2024-04-01T09:00:00+07:00", "2024-01-20T09:00:00+07:00",
                            "2024-03-15T09:00:00+07:00", "2024-01-02T09:00:00+07:00",
                            "2024-01-03T09:00:00+07:00", "2024-02-10T09:00:00+07:00"};
    QTemporaryDir one;
    QTemporaryDir other;
    QStringList byName;
    QStringList renamed;
    for (qsizetype i = 0; i < codes.size(); ++i) {
      byName << WriteVisit(QDir(one.path()), QStringLiteral("%1.orvalin").arg(i), codes[i],
                           times[i]);
      // The same visits under names that sort the other way round.
      renamed << WriteVisit(QDir(other.path()), QStringLiteral("%1.orvalin").arg(9 - i), codes[i],
                            times[i]);
    }
    const QByteArray table = file::MakeResearchTable(byName, false, key).Csv;
    QStringList reversed = byName;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(file::MakeResearchTable(reversed, false, key).Csv, table);
    QCOMPARE(file::MakeResearchTable(file::AssessmentFilesIn(other.path()), false, key).Csv, table);
    QCOMPARE(file::MakeResearchTable(renamed, false, key).Csv, table);

    const QList<QStringList> rows = ReadBack(table);
    QCOMPARE(ColumnOf(rows, "row"), (QStringList{"1", "2", "3", "4", "5", "6"}));
    if (key.isEmpty()) {
      // All else equal, the months order the rows.
      QCOMPARE(ColumnOf(rows, "saved"),
               (QStringList{"2024-01", "2024-01", "2024-01", "2024-02", "2024-03", "2024-04"}));
      return;
    }
    // One patient's visits together and in time order, the unlinked row last.
    const QStringList pseudonyms = ColumnOf(rows, "pseudonym");
    const QStringList days = ColumnOf(rows, "daysSinceFirstVisit");
    QCOMPARE(pseudonyms.last(), "");
    for (qsizetype i = 1; i + 1 < pseudonyms.size(); ++i) {
      QVERIFY(pseudonyms[i - 1] <= pseudonyms[i]);
      if (pseudonyms[i - 1] == pseudonyms[i]) QVERIFY(days[i - 1].toInt() < days[i].toInt());
    }
    QStringList patients = pseudonyms.mid(0, 5);
    patients.removeDuplicates();
    QCOMPARE(patients.size(), 3);
  }
};

QTEST_GUILESS_MAIN(ResearchTableTest)
#include "research_table_test.moc"
