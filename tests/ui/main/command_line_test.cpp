// The command line: the language to start in, the file to open, the help and what is refused,
// read in the program and seen from outside it.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/language.h"
#include "ui/main/language_choice.h"
#include "ui/main/program.h"

namespace {

void Remember(const QString& code) {
  QSettings settings(QStringLiteral("Orvalin"), QStringLiteral("Orvalin"));
  settings.clear();
  if (!code.isEmpty()) settings.setValue(QStringLiteral("language"), code);
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config;

  // The real program run with `arguments` and a settings folder of its own.
  struct Run {
    int exitCode;
    QString out;
    QString err;
  };
  // Runs only where the tests run the program's own build: under Wine it is another system's.
  Run Start(const QStringList& arguments, const QString& lang = QStringLiteral("C.UTF-8")) const {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Where this test keeps the settings, <config>/Orvalin/Orvalin.conf.
    QDir home =
        QFileInfo(QSettings(QStringLiteral("Orvalin"), QStringLiteral("Orvalin")).fileName()).dir();
    home.cdUp();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // It answers before any window shows.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("LC_ALL"), lang);
    environment.insert(QStringLiteral("LANGUAGE"), lang.section(u'.', 0, 0));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVALIN_PROGRAM), arguments);
    if (!program.waitForFinished(60000)) qFatal("the program did not end");
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
  }

 private slots:
  void initTestCase() {
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  }
  void cleanup() {
    Remember(QString());
    platform::SetLanguage(QStringLiteral("th"));
  }

  void ReadsTheLanguageAndTheFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList() << QString() << "th" << QString();
    QTest::newRow("remembered") << QStringList() << "en"
                                << "en" << QString();
    QTest::newRow("asked") << QStringList{"--language", "en"} << QString() << "en" << QString();
    QTest::newRow("asked over remembered") << QStringList{"--language", "th"} << "en"
                                           << "th" << QString();
    QTest::newRow("asked, with a file")
        << QStringList{"--language=en", "/home/ครู/สมศรี.orvalin"} << QString() << "en"
        << "/home/ครู/สมศรี.orvalin";
    QTest::newRow("the desktop's file") << QStringList{"/tmp/a.orvalin"} << "en"
                                        << "en"
                                        << "/tmp/a.orvalin";
  }
  void ReadsTheLanguageAndTheFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, remembered);
    Remember(remembered);
    const CommandLine read = ReadCommandLine(QStringList{"orvalin"} + arguments);
    QVERIFY(read.start);
    QTEST(read.start->language, "language");
    QTEST(read.start->file, "file");
    // The command line's language is for one run: the menu's choice stays.
    QCOMPARE(RememberedLanguage(), remembered.isEmpty() ? QStringLiteral("th") : remembered);
  }

  void AnswersWithoutStarting_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::newRow("unknown language") << QStringList{"--language", "xx"} << 2 << "\"xx\"";
    QTest::newRow("no language") << QStringList{"--language"} << 2 << "language";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "colour";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--language";
  }
  void AnswersWithoutStarting() {
    QFETCH(QStringList, arguments);
    const CommandLine read = ReadCommandLine(QStringList{"orvalin"} + arguments);
    QVERIFY(!read.start);
    QTEST(read.exitCode, "exitCode");
    QFETCH(QString, told);
    QVERIFY2(read.message.contains(told), qPrintable(read.message));
  }

  // The refusal names the language asked for and those there are, in the language the program
  // would have started in.
  void RefusalSpeaksTheStartLanguage() {
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    const CommandLine read = ReadCommandLine({"orvalin", "--language", "fr"});
    QCOMPARE(read.message,
             QStringLiteral("Orvalin does not speak the language \"fr\"; choose one of: th, en\n"));
  }

  void RealProgramRefusesAnUnknownLanguage() {
#ifdef Q_OS_WIN
    QSKIP("the program is started from the Linux side");
#endif
    const Run run = Start({"--language", "xx"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("\"xx\""), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
  }

  // The help is in the language the program starts in: Thai on an English-language system until
  // the user chose another.
  void RealProgramHelpIsInTheStartLanguage_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("description");
    QTest::newRow("nothing chosen") << QString() << "Orvalin: การประเมินความเสี่ยงต่อโรคฟันผุ";
    QTest::newRow("English chosen") << "en"
                                    << "Orvalin: caries risk assessment";
  }
  void RealProgramHelpIsInTheStartLanguage() {
#ifdef Q_OS_WIN
    QSKIP("the program is started from the Linux side");
#endif
    QFETCH(QString, remembered);
    QFETCH(QString, description);
    Remember(remembered);
    const Run run = Start({"--help"}, QStringLiteral("en_US.UTF-8"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(description), qPrintable(run.out));
    QVERIFY2(run.out.contains("--language"), qPrintable(run.out));
  }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
