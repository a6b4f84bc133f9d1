/*
 * Fills a temporary folder once with two readable assessments, a broken one and a file of another
 * type, then builds the research table from it with and without identifying columns. Python's csv
 * module parses the table, so quoting is judged by an independent reader. The tests share the
 * folder and the path list made in initTestCase and leave both unchanged.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "file/assessment_file.h"
#include "file/research_table.h"
#include "tests/file/sample_files.h"

namespace {

// Python's csv module reads the table as a spreadsheet importer would: the BOM taken off by
// "utf-8-sig", quoted cells with commas, quotes and line breaks inside.
const char kReadBack[] = R"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as table:
    print(json.dumps(list(csv.reader(table))))
)";

// Sends the table through a file and Python and gets it back as JSON, one list of cells per row. A
// failure ends the test run, since no rows could be compared.
QList<QStringList> ReadBack(const QByteArray& csv) {
  QTemporaryDir dir;
  QFile out(dir.filePath("table.csv"));
  if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write the table");
  out.write(csv);
  // Python opens the file by name, so the content must be on disk before it starts.
  out.close();
  QProcess python;
  python.start(qEnvironmentVariable("ORVALIN_PYTHON", "/usr/bin/python3"),
               {"-c", kReadBack, out.fileName()});
  // waitForFinished also returns false when the program cannot be started or exceeds the default
  // wait.
  if (!python.waitForFinished() || python.exitCode() != 0)
    qFatal("python: %s", python.readAllStandardError().constData());
  QList<QStringList> rows;
  for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    rows.append(row.toVariant().toStringList());
  }
  return rows;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  out.write(bytes);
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

  void ListsTheFolder() {
    // The listing goes by name: broken.orvalin is in it, notes.txt is not.
    QCOMPARE(paths.size(), 3);
    QVERIFY(paths[0].endsWith("b.orvalin"));
  }

  void DeidentifiedByDefault() {
    const file::ResearchTable table = file::MakeResearchTable(paths, false);
    QVERIFY(table.Csv.startsWith("\xEF\xBB\xBF"));
    // The broken file costs a line in Unreadable, not the table: three paths give two rows.
    QCOMPARE(table.Rows, 2);
    QCOMPARE(table.Unreadable.size(), 1);
    QVERIFY(table.Unreadable[0].startsWith("broken.orvalin: "));
    QVERIFY(table.Unreadable[0].contains("ไม่สมบูรณ์"));

    const QList<QStringList> rows = ReadBack(table.Csv);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].mid(0, 5),
             (QStringList{"row", "saved", "countryArea", "riskGroup", "cariesExperience"}));
    // Four leading columns, ten factors, five percentages and the band make 20.
    QCOMPARE(rows[0].size(), 20);
    QCOMPARE(rows[0].last(), "band");
    // The first readable file in name order is b.orvalin: six factors, so no result.
    QCOMPARE(rows[1].mid(0, 5),
             (QStringList{"1", "2024-01-12T09:30:05+07:00", "standard", "high-risk", ""}));
    // Columns 14 to 19 hold the result and stay empty without one.
    QCOMPARE(rows[1].mid(14), (QStringList{"", "", "", "", "", ""}));
    const std::optional<file::Percentages> result = file::ShownResult(SampleAssessment());
    QVERIFY(result);
    QCOMPARE(rows[2][0], "2");
    QCOMPARE(rows[2].mid(4, 10), (QStringList{"2", "1", "3", "2", "1", "2", "1", "0", "1", "1"}));
    // The table gives percentages to two decimals, so the expected value is rounded likewise:
    // 45.678 becomes 45.68.
    QCOMPARE(rows[2][14].toDouble(), std::round((*result)[model::Chance] * 100) / 100);
    QCOMPARE(rows[2][19], file::BandText((*result)[model::Chance]));
    // Nothing that names the patient: not the file's name either.
    for (const char* name : {"สมชาย", "ใจดี", "HYPERLINK", "HN", "ทพญ", "นัด"}) {
      // Searches the whole table, not single cells, so a name in an unexpected column is found
      // too.
      QVERIFY2(!QString::fromUtf8(table.Csv).contains(QString::fromUtf8(name)), name);
    }
  }

  void IdentifyingColumnsOnRequest() {
    const QList<QStringList> rows = ReadBack(file::MakeResearchTable(paths, true).Csv);
    // The file name takes the place of the row number, so the identifying columns still begin at
    // index 20.
    QCOMPARE(rows[0].first(), "file");
    QCOMPARE(rows[0].mid(20),
             (QStringList{"givenName", "surname", "idCode", "examDate", "examiner", "comments"}));
    const QStringList& first = rows[2];
    QCOMPARE(first[0], "สมชาย ใจดี.orvalin");
    // Cells a spreadsheet would run as formulas start with an apostrophe; quotes, commas and
    // line breaks survive the quoting.
    QCOMPARE(first[20], "'=HYPERLINK(\"http://x\")");
    QCOMPARE(first[21], "ใจดี");
    QCOMPARE(first[22], "'+66 81, \"ด่วน\"");
    QCOMPARE(first[24], "ทพญ. วรรณา ศรีสุข");
    // Comment lines share one cell, joined by line breaks. Only the start of the cell gets an
    // apostrophe, so the @ on the second line stays bare.
    QCOMPARE(first[25], "'-อย่าลืม\n@นัด");
  }
};

QTEST_GUILESS_MAIN(ResearchTableTest)
#include "research_table_test.moc"
