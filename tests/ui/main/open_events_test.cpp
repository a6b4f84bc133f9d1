#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "file/assessment_file.h"
#include "model/assessment.h"
#include "platform/message_box.h"
#include "standalone_windows.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"

namespace {

// The accessibility events the program raises, counted where a screen reader would receive them.
int raised = 0;

void Count(QAccessibleEvent*) {
  ++raised;
}

using Factors = std::array<const char*, model::kFactorCount>;

}  // namespace

// A screen reader drops what comes in a flood: opening a file must not raise one.
class OpenEventsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;

 private slots:
  void initTestCase() {
    platform::MessageBox::AnswerAutomatically();
    // The bridge turns accessibility on once it reached the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
  }

  void OpeningAFileRaisesFewerThanFiftyEvents_data() {
    QTest::addColumn<Factors>("factors");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("note");
    // Each changes every field, both settings and the note labels, and brings a result.
    QTest::newRow("high risk, noted")
        << Factors{"3", "2", "3", "3", "3", "3", "3", "3", "2", "3"} << 3 << 3 << true;
    QTest::newRow("low risk") << Factors{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << 2 << 2
                              << false;
    QTest::newRow("seven, noted") << Factors{"1", " ", "2", " ", "1", "2", " ", "1", "1", "2"} << 1
                                  << 3 << true;
  }

  void OpeningAFileRaisesFewerThanFiftyEvents() {
    QFETCH(Factors, factors);
    QFETCH(int, country);
    QFETCH(int, group);
    QFETCH(bool, note);
    file::Assessment entries;
    for (std::size_t i = 0; i < factors.size(); ++i)
      entries.FactorTexts[i] = QString::fromLatin1(factors[i]);
    entries.CountryArea = std::uint8_t(country);
    entries.RiskGroup = std::uint8_t(group);
    if (note) {
      entries.Note.GivenName = QStringLiteral("สมชาย");
      entries.Note.Surname = QStringLiteral("ใจดี");
      entries.Note.IdCode = QStringLiteral("HN-0042");
      entries.Note.ExamDate = QStringLiteral("3 ม.ค. 2570");
      entries.Note.Examiner = QStringLiteral("ทพญ. สุดา");
      entries.Note.CommentLines = QStringList(40, QStringLiteral("ข้อคิดเห็น"));
    }
    QFile out(folder.filePath(QStringLiteral("%1.orvalin").arg(QTest::currentDataTag())));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file::WriteAssessment(entries, QDateTime::currentDateTime()));
    out.close();

    model::InitAssessment();
    StandaloneWindows windows;
    // As in the program, the dialogs exist before any command runs.
    windows.PatientIdent();
    windows.Advice();
    TForm1 form(windows, DisplayFacts{32, 1280});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    raised = 0;
    QAccessible::installUpdateHandler(Count);
    const bool opened = form.OpenFile(out.fileName());
    QAccessible::installUpdateHandler(nullptr);
    QVERIFY(opened);
    QVERIFY(FindChild<QWidget>(form, "PieFlytt1")->isVisible());
    QVERIFY2(raised < 50, qPrintable(QString::number(raised)));
    // The count is of real events: the result, the fields and the labels all changed.
    QVERIFY2(raised > 20, qPrintable(QString::number(raised)));
  }
};

QTEST_MAIN(OpenEventsTest)
#include "open_events_test.moc"
