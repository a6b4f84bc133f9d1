// Every window of the program as start-up creates it, each shown through its command: in
// English no Thai is left but the patient's data and the language button's name, and in the
// pseudo-language every text shows whole, none cut and none over another.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "advice/advice_page_set.h"
#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "pseudo_language.h"
#include "standalone_windows.h"
#include "tests/shown_texts.h"
#include "ui/main/program.h"
#include "ui/main/splash_form.h"
#include "visit_driver.h"

namespace {

bool HasThai(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F) return true;
  return false;
}

// The language button's text, the same in every language so that anyone finds it.
const QString kLanguageButton = QStringLiteral("ภาษา / Language");

QStringList ThaiLeft(QWidget& window) {
  QStringList left;
  for (ShownText shown : ShownTexts(window)) {
    for (const QString& kept : kPatientData + QStringList{kLanguageButton}) shown.text.remove(kept);
    if (HasThai(shown.text)) left.append(shown.where + QStringLiteral(": \"") + shown.text + u'"');
  }
  return left;
}

QStringList NotWhole(QWidget& window) {
  return CutTexts(window) + OverlappingTexts(window);
}

// Each finding on a line of its own, as a failure's message is cut short.
void Report(const QStringList& findings) {
  for (const QString& finding : findings) qInfo().noquote() << finding;
}

// The advice pages of the page set `pageSet` in the folder `code`.
QString AdviceCatalogue(const QString& code, const QString& band) {
  QFile file(QStringLiteral(":/advice/catalogue/%1/%2.txt").arg(code, band));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<Program> program;

  TForm1& Form1() const { return program->Form1(); }
  // Applies `check` to the splash window, the main window and each window its commands open,
  // the findings prefixed with the command.
  QStringList EveryWindow(const std::function<QStringList(QWidget&)>& check) const {
    QStringList found;
    const auto add = [&found](const QString& window, const QStringList& findings) {
      for (const QString& finding : findings) found.append(window + QStringLiteral(": ") + finding);
    };
    program->SplashForm().show();
    add(QStringLiteral("splash"), check(program->SplashForm()));
    program->SplashForm().hide();
    add(QStringLiteral("main window"), check(Form1()));
    for (const char* command : {"SpeedButton2", "SpeedButton3", "SpeedButton8", "SpeedButton5",
                                "SpeedButton7", "ExportButton"}) {
      WhileOpen(Form1(), command,
                [&](QDialog& dialog) { add(QString::fromLatin1(command), check(dialog)); });
    }
    return found;
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    QVERIFY(RegisterPseudoLanguage());
    platform::MessageBox::AnswerAutomatically();
    platform::FileDialog::AnswerAutomatically();
  }
  void init() {
    program = std::make_unique<Program>();
    program->UsePrinters([] { return std::make_unique<NoPrinter>(); });
    Form1().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form1()));
    EnterVisit(Form1(), folder.path());
    platform::MessageBox::ClearRecorded();
    platform::FileDialog::ClearRecorded();
  }
  void cleanup() {
    program.reset();
    platform::SetLanguage(QStringLiteral("th"));
  }

  void PseudoLanguageHasEveryAdvicePage_data();
  void PseudoLanguageHasEveryAdvicePage();
  void EnglishLeavesNoThaiButThePatients();
  void PseudoLanguageShowsEveryTextWhole();
};

void WindowTextsTest::PseudoLanguageHasEveryAdvicePage_data() {
  QTest::addColumn<int>("pageSet");
  QTest::addColumn<QString>("band");
  const char* bands[] = {"0020", "2040", "4060", "6080", "80100"};
  for (int pageSet = 0; pageSet < advice::kPageSetCount; ++pageSet)
    QTest::newRow(bands[pageSet]) << pageSet << bands[pageSet];
}

// Made from advice/catalogue/en: page for page the keys of the Thai catalogue.
void WindowTextsTest::PseudoLanguageHasEveryAdvicePage() {
  QFETCH(int, pageSet);
  QFETCH(QString, band);
  const QString pseudo = AdviceCatalogue(kPseudoLanguage, band);
  QVERIFY2(!pseudo.isEmpty(), "no English advice pages to make it from");
  QStringList thaiKeys, pseudoKeys;
  const advice::AdvicePageSet thai(pageSet);
  for (const advice::AdvicePage& page : thai.Pages()) thaiKeys.append(page.key);
  for (const advice::AdvicePage& page : advice::AdvicePageSet::Parse(pseudo))
    pseudoKeys.append(page.key);
  QCOMPARE(pseudoKeys, thaiKeys);
}

void WindowTextsTest::EnglishLeavesNoThaiButThePatients() {
  QVERIFY(platform::SetLanguage(QStringLiteral("en")));
  QStringList left = EveryWindow(ThaiLeft);
  // The file dialogs of the file commands, each cancelled, and the boxes on the way.
  for (const char* command : {"OpenButton", "SaveAsButton", "CompareButton"})
    Press(Form1(), command);
  for (const platform::MessageBox::Shown& box : platform::MessageBox::Recorded())
    for (const QString& text : {box.caption, box.text, box.description})
      if (HasThai(text)) left.append(QStringLiteral("message box: \"%1\"").arg(text));
  for (const platform::FileDialog::Shown& dialog : platform::FileDialog::Recorded())
    if (HasThai(dialog.caption))
      left.append(QStringLiteral("file dialog: \"%1\"").arg(dialog.caption));
  Report(left);
  QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts still Thai").arg(left.size())));
}

void WindowTextsTest::PseudoLanguageShowsEveryTextWhole() {
  QVERIFY(platform::SetLanguage(kPseudoLanguage));
  const QStringList notWhole = EveryWindow(NotWhole);
  Report(notWhole);
  QVERIFY2(notWhole.isEmpty(),
           qPrintable(QStringLiteral("%1 texts not whole").arg(notWhole.size())));
}

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
