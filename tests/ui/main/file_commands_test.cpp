/*
 * Drives the main window's file commands by keys and buttons, then checks the disk, the title, the
 * fields, the chart and the boxes shown. A test queues the answers for the file dialogs and
 * message boxes it expects, runs the command, and reads the recorded dialogs and boxes to see what
 * was asked. The program's own modal dialogs are worked by a callback set up before the command,
 * since the command does not return until they close. Qt Test runs the slots in the order they are
 * declared, with a new window for each data row. The percentages in the model belong to the
 * process, not to one window.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "file/assessment_file.h"
#include "file/research_table.h"
#include "main_window_fixture.h"
#include "model/assessment.h"
#include "model/sectors.h"
#include "pdf_file_info.h"
#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/rounding.h"
#include "print_dlg_driver.h"
#include "tests/file/sample_files.h"
#include "tests/find_child.h"
#include "ui/main/export_dlg.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/notes/patient_ident.h"
#include "ui/pie/earlier_visit.h"
#include "ui/pie/pie_flytt.h"
#include "ui/pie/result_display.h"

using platform::FileDialog;
using platform::MessageBox;
using SaveAnswer = platform::MessageBox::SaveAnswer;

// Declared ahead of its definition because the std::function type registered below, and used as a
// column type by two tests, takes a reference to it.
class FileCommandsTest;

// What the window holds when exit, new or open would replace it.
enum class Held { Untouched, Typed, Saved, OpenedAndChanged };

// Lets QTest::addColumn and QFETCH carry these types as values in a test row. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(SaveAnswer)
Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(std::function<void(FileCommandsTest&)>)

namespace {

// The title of a window without a file. It starts with a space, so the tests build the other
// titles as the file name, "[*] -" and this text. QWidget::windowTitle() gives the "[*]" back as
// it was set, so the same text is expected whether or not there are changes; isWindowModified()
// tells those apart.
const QString kTitle = QStringLiteral(" โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ - ประเมินความเสี่ยงต่อโรคฟันผุ");

// Another patient's visit: other scores, both settings not standard.
file::Assessment OtherAssessment() {
  // Starts from the sample and replaces what the tests compare, so the fields not named here stay
  // equal to the sample's.
  file::Assessment entries = SampleAssessment();
  // One text for each factor row, in order; the loop runs over FactorTexts, so this list must not
  // be the shorter of the two. The sixth is a single space, the text of an empty row. The first
  // two, "3" and "2", are the pair that the bad-file rows look for and rewrite.
  const char* texts[] = {"3", "2", "0", "1", "3", " ", "2", "2", "0", "2"};
  for (std::size_t i = 0; i < entries.FactorTexts.size(); ++i) entries.FactorTexts[i] = texts[i];
  // The stored numbers match the Down presses that choose them by hand: three in ComboBox2 for the
  // country or area, two in ComboBox1 for the risk group.
  entries.CountryArea = 3;
  entries.RiskGroup = 2;
  entries.Note.GivenName = "สมศรี";
  entries.Note.IdCode = "HN 9";
  entries.Note.CommentLines = {"อื่น"};
  return entries;
}

// Types like a keyboard, Thai included, which QTest::keyClicks takes only in ASCII.
void KeyIn(QWidget* widget, const QString& text) {
  // Thai fits in single UTF-16 units, so each QChar is a whole character; vowel signs above or
  // below a consonant go as keystrokes of their own.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A file that is missing or cannot be opened gives the same empty array as an empty file. A test
// that later compares against the result should first check that it is not empty, or two failed
// reads would count as equal.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int QuestionsAsked() {
  // Counts since the records were last cleared, so the number grows over several commands in one
  // test. Warnings and errors are left out: a question, an error and a second question give 2.
  int asked = 0;
  for (const MessageBox::Shown& shown : MessageBox::Recorded())
    asked += shown.icon == QMessageBox::Question;
  return asked;
}

}  // namespace

// The helpers stand before the private slots because Qt Test would run a slot as a test. The
// lambdas in the data rows reach these helpers, and those of the fixture, through the test object
// passed to them; they may do so because they are written inside members of this class.
class FileCommandsTest : public QObject, MainWindowFixture {
  Q_OBJECT

  // Through the notes command: the comment box holds `lines`, confirmed with OK.
  void EnterComments(const QStringList& lines) {
    // The dialog belongs to the fixture's set of windows and exists before it is shown, so it can
    // be captured here and filled in once it is open.
    TPatientIdent& notes = windows.PatientIdent();
    // Has to be set up before the button is pressed: the press stays in the dialog's event loop,
    // and this callback runs there and ends it with OK.
    QTimer::singleShot(0, &notes, [&notes, &lines] {
      FindChild<QPlainTextEdit>(notes, "SMemo1")->setPlainText(lines.join('\n'));
      QTest::mouseClick(FindChild<QPushButton>(notes, "OKBtn"), Qt::LeftButton);
    });
    // Returns after the dialog has closed. Until then the caller's list is alive, which the
    // callback needs because it holds `lines` by reference.
    Press("SpeedButton8");
  }
  // Chooses " ความเสี่ยงต่ำ" with the arrow key, from the first item shown but not chosen.
  void ChooseLowRisk(const char* box) {
    auto* chosen = Find<QComboBox>(QString::fromLatin1(box));
    chosen->setFocus();
    for (int i = 0; i < 2; ++i) QTest::keyClick(chosen, Qt::Key_Down);
    // Checks that the presses ended on the intended item. If an item were added before it, the
    // test would stop here rather than go on with another setting.
    QCOMPARE(chosen->currentText(), " ความเสี่ยงต่ำ");
  }
  // The export dialog, once it opens, chooses the source with the button `choose`.
  void Export(const char* choose) {
    // This dialog is not among the fixture's windows, so the callback finds it as the active modal
    // widget when it runs. Call this before pressing the export button.
    QTimer::singleShot(0, [choose] {
      auto* dialog = qobject_cast<TExportDlg*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      // The expected title is the English one, so this helper serves only tests that have switched
      // the language to English.
      QCOMPARE(dialog->windowTitle(), "Export as a table");
      FindChild<QPushButton>(*dialog, choose)->click();
    });
  }
  // Fills in the notes dialog through `fill` and closes it with OK.
  void EnterNote(const std::function<void(TPatientIdent&)>& fill) {
    // Works as EnterComments does, but leaves the filling in to the caller. The callback keeps its
    // own copy of `fill`, so a temporary lambda can be passed.
    TPatientIdent& notes = windows.PatientIdent();
    QTimer::singleShot(0, &notes, [&notes, fill] {
      fill(notes);
      QTest::mouseClick(FindChild<QPushButton>(notes, "OKBtn"), Qt::LeftButton);
    });
    Press("SpeedButton8");
  }

 private slots:
  void initTestCase() { AnswerEverythingAtHome(); }

  void init() { OpenNewWindow(); }

  // Qt Test calls this after a failed check too, so a test that switched to English does not leave
  // that language to the next one.
  void cleanup() {
    form.reset();
    platform::SetLanguage(QStringLiteral("th"));
  }

  // Runs first, before any file of this run was saved or opened.
  void SaveAsksForANameOnceThenSavesInPlace() {
    // This slot has to stay the first of the tests: the folder suggested below is the one offered
    // before a file of this run has set another.
    TypeAssessment();
    const QString path = Path("visit.orvalin");
    // The answer has no extension on purpose; the file is then expected as visit.orvalin, so the
    // program has to add the extension itself.
    FileDialog::QueueAnswer(Path("visit"));
    Keys(Qt::CTRL | Qt::Key_S);
    QCOMPARE(FileDialog::Recorded().size(), 1);
    QCOMPARE(FileDialog::Recorded()[0].caption, "บันทึกการประเมิน");
    QCOMPARE(FileDialog::Recorded()[0].suggestedPath, home.filePath("Documents/Orvalin.orvalin"));
    QVERIFY(ReadBack(path) == form->Document().Entries());
    QCOMPARE(form->windowTitle(), "visit.orvalin[*] -" + kTitle);
    QVERIFY(!form->isWindowModified());

    // Row 3 was saved as "2". Typing "0" marks the window as changed and typing "2" again clears
    // the mark, so the mark has to come from comparing the entries with the saved ones and not
    // from the mere fact of typing.
    Type(3, "0");
    QVERIFY(form->isWindowModified());
    Type(3, "2");
    QVERIFY2(!form->isWindowModified(), "back to what was saved");
    Type(3, "3");
    Keys(Qt::CTRL | Qt::Key_S);
    // Still one dialog in the records: the second save wrote to the known file without asking for
    // a name.
    QCOMPARE(FileDialog::Recorded().size(), 1);
    QCOMPARE(ReadBack(path).FactorTexts[2], "3");
    QVERIFY(!form->isWindowModified());
    QVERIFY(MessageBox::Recorded().isEmpty());

    // Save as opens on the file itself and moves the title to the new file.
    FileDialog::QueueAnswer(Path("copy.orvalin"));
    // After this save the entries are in both files, and the title shows which of them the window
    // now belongs to.
    Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QCOMPARE(FileDialog::Recorded().size(), 2);
    QCOMPARE(FileDialog::Recorded()[1].suggestedPath, path);
    QVERIFY(ReadBack(Path("copy.orvalin")) == form->Document().Entries());
    QCOMPARE(form->windowTitle(), "copy.orvalin[*] -" + kTitle);
  }

  // The two rows take the two ways a text can be refused: a number outside the row's range and a
  // text that is no number. Each expects a message of its own.
  void SaveRefusesAFieldTheEntryRefused_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("out of range") << 4 << "7"
                                  << "ค่าของช่วงตัวเลข";
    QTest::newRow("not a number") << 5 << "k"
                                  << "ค่าที่ไม่ใช่ตัวเลข";
  }

  // A field holding a refused text is reported and nothing is written.
  void SaveRefusesAFieldTheEntryRefused() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TypeAssessment();
    Type(row, text);
    // Drops what the typing itself may have reported, so that the one box counted below is the one
    // from the save.
    MessageBox::ClearRecorded();
    Press("SaveButton");
    QCOMPARE(MessageBox::Recorded().size(), 1);
    QCOMPARE(MessageBox::Recorded()[0].text, message);
    // The focus has to be on the refused field, so the user can correct it at once. No file dialog
    // may have opened either, which shows that the fields are checked before a name is asked for.
    QCOMPARE(form->focusWidget(), Edit(row));
    QVERIFY(FileDialog::Recorded().isEmpty());
  }

  // What the program saves, it opens: a note too long for a file it would open is refused
  // before anything is written, with the number of lines to remove.
  void SaveRefusesANoteTooLongToOpenAgain() {
    TypeAssessment();
    const QString path = Path("long.orvalin");
    FileDialog::QueueAnswer(path);
    Keys(Qt::CTRL | Qt::Key_S);
    // The earlier file is kept as bytes, so that the checks after each refused save also catch a
    // file that was rewritten with the same entries.
    const QByteArray earlier = Contents(path);
    QVERIFY(!earlier.isEmpty());
    // 6,000 lines of 60 Thai characters: 1.1 MB in the file.
    EnterComments(QStringList(6000, QString("ฟันผุ").repeated(12)));
    // Taken from the document and not from the list passed in, because the box counts the lines as
    // the notes dialog stored them.
    const QStringList stored = form->Document().Note().CommentLines;
    // Makes sure that the note is really over the limit. Were the limit raised above this size,
    // the test would stop here instead of failing later at a box that does not appear.
    QVERIFY(file::WriteAssessment(form->Document().Entries(), QDateTime::currentDateTime()).size() >
            file::kMaxFileBytes);
    MessageBox::ClearRecorded();
    Keys(Qt::CTRL | Qt::Key_S);

    QCOMPARE(MessageBox::Recorded().size(), 1);
    const MessageBox::Shown box = MessageBox::Recorded()[0];
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.text.startsWith(
                 "บันทึกการประเมินไม่สำเร็จ: ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้\n" + path),
             qPrintable(box.text));
    // The first number captured is how many lines to remove and the second how many there are.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("ลบข้อคิดเห็นออกอย่างน้อย (\\d+) จาก (\\d+) บรรทัด"))
            .match(box.text);
    QVERIFY2(match.hasMatch(), qPrintable(box.text));
    QCOMPARE(match.captured(2).toInt(), stored.size());
    const int remove = match.captured(1).toInt();
    QCOMPARE(Contents(path), earlier);
    // Hidden files are listed as well, so a temporary file left behind by the refused save would
    // be found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"long.orvalin"});
    QVERIFY(form->isWindowModified());

    // One line fewer is still too long; as many fewer as the box says is saved and opens.
    EnterComments(stored.first(stored.size() - remove + 1));
    MessageBox::ClearRecorded();
    Keys(Qt::CTRL | Qt::Key_S);
    QCOMPARE(MessageBox::Recorded().size(), 1);
    QCOMPARE(Contents(path), earlier);
    EnterComments(stored.first(stored.size() - remove));
    MessageBox::ClearRecorded();
    Keys(Qt::CTRL | Qt::Key_S);
    QVERIFY(MessageBox::Recorded().isEmpty());
    QVERIFY(!form->isWindowModified());
    // Read from the disk again, which shows that the longest note the program agrees to save is
    // also one that it opens.
    QCOMPARE(ReadBack(path).Note.CommentLines, stored.first(stored.size() - remove));
  }

  // Opening goes the way of typing: fields, settings, note labels and chart as if typed.
  void OpenReplacesTheAssessmentAndTheNote() {
    TypeAssessment();
    const file::Assessment other = OtherAssessment();
    const QString path = Write(Path("other.orvalin"), file::WriteAssessment(other, SampleSaved()));
    // What was typed is given up at the question.
    MessageBox::QueueSaveAnswer(SaveAnswer::Discard);
    FileDialog::QueueAnswer(path);
    Keys(Qt::CTRL | Qt::Key_O);
    QCOMPARE(FileDialog::Recorded().size(), 1);
    QCOMPARE(FileDialog::Recorded()[0].caption, "เปิดการประเมิน");
    // One box in all, and it is the question: opening a good file reports nothing.
    QCOMPARE(MessageBox::Recorded().size(), 1);
    QCOMPARE(QuestionsAsked(), 1);
    // The parts are compared first so that a failure says which one differs; the comparison of the
    // whole below also takes in whatever these lines do not name.
    QCOMPARE(form->Document().Entries().FactorTexts, other.FactorTexts);
    QCOMPARE(form->Document().Entries().CountryArea, other.CountryArea);
    QCOMPARE(form->Document().Entries().RiskGroup, other.RiskGroup);
    QCOMPARE(form->Document().Entries().Note, other.Note);
    QVERIFY(form->Document().Entries() == other);
    for (int row = 1; row <= 10; ++row) QCOMPARE(Edit(row)->Text(), other.FactorTexts[row - 1]);
    QCOMPARE(Find<QComboBox>("ComboBox2")->currentText(), " ความเสี่ยงสูง");
    QCOMPARE(Find<QComboBox>("ComboBox1")->currentText(), " ความเสี่ยงต่ำ");
    QCOMPARE(Find<QLabel>("Label33")->text(), "สมศรี");
    QCOMPARE(Find<QLabel>("Label34")->text(), "HN 9");
    QCOMPARE(form->Document().Note(), other.Note);
    QCOMPARE(form->windowTitle(), "other.orvalin[*] -" + kTitle);
    QVERIFY(!form->isWindowModified());
    // The expected result is worked out from the entries alone, without a window, and then
    // compared with what opening the file left in the model.
    const std::optional<file::Percentages> expected = file::ShownResult(other);
    QVERIFY(expected);
    QCOMPARE(model::SectorPercentages(), *expected);
    QVERIFY(Find<QToolButton>("SpeedButton7")->isEnabled());
    // Kept as an image because the window that painted it is replaced before the comparison.
    const QImage opened = Chart();

    // The same entries typed by hand paint the same chart.
    form = std::make_unique<TForm1>(windows, kWideScreen);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Row 1 is entered with its spin button, so that this way of entry is compared too. This click
    // and the three in the loop are to end at the "3" checked below.
    QTest::mouseClick(Find<QWidget>("SpinButton1")->findChild<QToolButton*>("Up"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
      QTest::mouseClick(Find<QWidget>("SpinButton1")->findChild<QToolButton*>("Up"),
                        Qt::LeftButton);
    }
    for (int row = 2; row <= 10; ++row) {
      // An empty row is stored as a single space and is entered by clearing the field, not by
      // typing the space.
      if (other.FactorTexts[row - 1] == " ") {
        Clear(row);
      } else {
        Type(row, other.FactorTexts[row - 1]);
      }
    }
    for (const char* name : {"ComboBox2", "ComboBox1"}) {
      auto* box = Find<QComboBox>(name);
      box->setFocus();
      // As many presses as the number stored for the setting: 3 for the country or area, 2 for the
      // risk group.
      const int steps = QString(name) == "ComboBox2" ? 3 : 2;
      for (int i = 0; i < steps; ++i) QTest::keyClick(box, Qt::Key_Down);
    }
    QCOMPARE(Edit(1)->Text(), "3");
    QCOMPARE(model::SectorPercentages(), *expected);
    // Compares the pixels, so a difference in drawing fails even where the percentages agree.
    QCOMPARE(Chart(), opened);
  }

  void BadFileLeavesTheAssessmentAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");
    // The broken files are made from one good file, each with a single fault, so the reason named
    // in the box can be put down to that fault.
    const QByteArray good = file::WriteAssessment(OtherAssessment(), SampleSaved());
    QTest::newRow("not JSON") << QByteArray("hello") << "ไม่ใช่ข้อมูล JSON";
    QTest::newRow("truncated") << good.left(good.size() / 2) << "ไม่สมบูรณ์";
    QTest::newRow("empty") << QByteArray() << "ว่างเปล่า";
    QByteArray newer = good;
    // The replacements depend on the exact text the writer produces, down to the spaces. If that
    // layout changes, replace() finds nothing and changes nothing; the file stays good, and the
    // row fails because no error box appears.
    newer.replace("\"version\": 1", "\"version\": 7");
    QTest::newRow("newer version") << newer << "Orvalin รุ่นที่ใหม่กว่า";
    QByteArray range = good;
    // Turns the scores of the first two rows from "3", "2" into "3", "3". No other neighbouring
    // scores in the list read "3" and then "2", so nothing else in it changes.
    range.replace("\"3\",\n        \"2\"", "\"3\",\n        \"3\"");
    QTest::newRow("row 2 out of its range") << range << "ค่าที่ 2";
    QByteArray setting = good;
    setting.replace("\"low-risk\"", "\"medium\"");
    QTest::newRow("unknown setting") << setting << "\"settings.riskGroup\"";
    // The bytes are not used for this row; its expected word also tells the test to make a folder
    // in place of a file.
    QTest::newRow("a folder") << QByteArray() << "โฟลเดอร์";
  }

  void BadFileLeavesTheAssessmentAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    TypeAssessment();
    const QString saved = Path("current.orvalin");
    FileDialog::QueueAnswer(saved);
    Keys(Qt::CTRL | Qt::Key_S);
    // Leaves a change that is not saved, so the test can see that a failed open keeps the entries
    // and the modified mark even after the user agreed to give the changes up.
    Type(5, "0");
    const file::Assessment before = form->Document().Entries();
    const auto percentages = model::SectorPercentages();
    const QImage chart = Chart();
    const QString title = form->windowTitle();

    // The row's name is part of the file name, which also takes the open command through names
    // with spaces.
    QString bad = Path(QStringLiteral("bad %1.orvalin").arg(QTest::currentDataTag()));
    if (named == "โฟลเดอร์") {
      QVERIFY(QDir().mkpath(bad));
    } else {
      Write(bad, bytes);
    }
    MessageBox::ClearRecorded();
    if (named == "โฟลเดอร์") {
      // The open dialog goes into a folder rather than open it; the desktop may pass one.
      QVERIFY(!form->OpenFile(bad));
    } else {
      // The assessment has unsaved changes; the question is answered "do not save".
      MessageBox::QueueSaveAnswer(SaveAnswer::Discard);
      FileDialog::QueueAnswer(bad);
      Press("OpenButton");
      QCOMPARE(QuestionsAsked(), 1);
    }
    // The last box, because the question about unsaved changes comes before it, except in the
    // folder row.
    const MessageBox::Shown box = MessageBox::Recorded().last();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.text.startsWith("เปิดไฟล์การประเมินไม่ได้: "), qPrintable(box.text));
    QVERIFY2(box.text.contains(named), qPrintable(box.text));
    // From here on nothing may have moved: the entries, the model's percentages, the painted
    // chart, the title and the mark are the ones noted before the attempt.
    QVERIFY(form->Document().Entries() == before);
    QCOMPARE(model::SectorPercentages(), percentages);
    QCOMPARE(Chart(), chart);
    QCOMPARE(form->windowTitle(), title);
    QVERIFY(form->isWindowModified());
  }

  void SaveQuestion_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Held>("held");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    const std::pair<SaveAnswer, const char*> answers[] = {{SaveAnswer::Save, "save"},
                                                          {SaveAnswer::Discard, "do not save"},
                                                          {SaveAnswer::Cancel, "cancel"}};
    // Three commands with eight rows each, 24 in all: two where nothing would be lost, and three
    // answers for each of the two kinds of unsaved entries.
    for (const char* command : {"new", "open", "exit"}) {
      // The answer in this row and the next is a filler. It is not queued, since no question is
      // expected.
      QTest::addRow("%s, untouched", command)
          << command << Held::Untouched << SaveAnswer::Cancel << false << true << false;
      QTest::addRow("%s, saved", command)
          << command << Held::Saved << SaveAnswer::Cancel << false << true << false;
      for (const Held held : {Held::Typed, Held::OpenedAndChanged}) {
        for (const auto& [answer, name] : answers) {
          // Going on means any answer but cancel, and just the answer "save" may write a file: "do
          // not save" goes on with nothing written.
          QTest::addRow("%s, %s, %s", command, held == Held::Typed ? "typed" : "opened and changed",
                        name)
              << command << held << answer << true << (answer != SaveAnswer::Cancel)
              << (answer == SaveAnswer::Save);
        }
      }
    }
  }

  void SaveQuestion() {
    QFETCH(QString, command);
    QFETCH(Held, held);
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    const QString opened =
        Write(Path("question.orvalin"), file::WriteAssessment(SampleAssessment(), SampleSaved()));
    const QString next =
        Write(Path("next.orvalin"), file::WriteAssessment(OtherAssessment(), SampleSaved()));
    // Where the answer "save" puts an assessment that has no file yet.
    const QString typed = Path("typed.orvalin");
    if (held == Held::OpenedAndChanged) {
      QVERIFY(form->OpenFile(opened));
      Type(3, "0");
    }
    if (held == Held::Typed || held == Held::Saved) TypeAssessment();
    if (held == Held::Saved) {
      FileDialog::QueueAnswer(typed);
      Keys(Qt::CTRL | Qt::Key_S);
      // Takes the file away again, so that a file of this name at the end can only have come from
      // the answer "save". The window still counts as saved.
      QVERIFY(QFile::remove(typed));
    }
    // Noted before the command runs, to compare with the window after cancel and with the file
    // after save.
    const file::Assessment current = form->Document().Entries();
    MessageBox::ClearRecorded();
    FileDialog::ClearRecorded();
    // Answers are queued only for the boxes and dialogs that should show.
    if (asked) MessageBox::QueueSaveAnswer(answer);
    // Has to be queued before the file to open: the save asks for its name first and the open
    // dialog comes after it. Opened entries already have a file and need no name.
    if (saved && held == Held::Typed) FileDialog::QueueAnswer(typed);
    if (command == "open" && goesOn) FileDialog::QueueAnswer(next);

    if (command == "new") Press("SpeedButton4");
    if (command == "open") Press("OpenButton");
    if (command == "exit") Press("SpeedButton1");

    // Both counts are compared, so a box of another kind, such as an error from the save, fails
    // the test as well.
    QCOMPARE(QuestionsAsked(), int(asked));
    QCOMPARE(MessageBox::Recorded().size(), int(asked));
    if (asked) {
      const QString question = MessageBox::Recorded()[0].text;
      // Entries without a file are called "this assessment" in the question; opened ones are
      // called by their file's name.
      QVERIFY2(question.contains(held == Held::Typed ? "การประเมินนี้" : "question.orvalin"),
               qPrintable(question));
    }
    // Compares two truths, so it fails both when the change is missing from the file after "save"
    // and when it got there after another answer.
    QCOMPARE(ReadBack(opened).FactorTexts[2] == "0", saved && held == Held::OpenedAndChanged);
    QCOMPARE(QFile::exists(typed), saved && held == Held::Typed);
    if (QFile::exists(typed)) QVERIFY(ReadBack(typed) == current);
    if (!goesOn) {
      QVERIFY(form->isVisible());
      QVERIFY(form->Document().Entries() == current);
      // Cancel keeps the unsaved state as well as the entries, so the next exit would ask again.
      QVERIFY(form->Document().HoldsUnsavedEntries());
      return;
    }
    // Exit is left out: after "do not save" it closes the window with the unsaved entries still in
    // it.
    if (command != "exit") QVERIFY(!form->Document().HoldsUnsavedEntries());
    if (command == "new") QCOMPARE(Edit(3)->Text(), " ");
    if (command == "new") QCOMPARE(form->windowTitle(), kTitle);
    if (command == "open") QVERIFY(form->Document().Entries() == OtherAssessment());
    if (command == "exit") QVERIFY(!form->isVisible());
  }

  // Anything the user entered beyond the preset counts, and only that.
  void WhatExitAsksAbout_data() {
    QTest::addColumn<std::function<void(FileCommandsTest&)>>("entering");
    QTest::addColumn<bool>("asked");
    using Entering = std::function<void(FileCommandsTest&)>;
    // Each row brings the steps that enter something, run later against that row's own window, and
    // whether leaving would then ask.
    QTest::newRow("nothing") << Entering([](FileCommandsTest&) {}) << false;
    QTest::newRow("one factor") << Entering([](FileCommandsTest& t) { t.Type(4, "2"); }) << true;
    // Row 10 comes with a preset value in a new window, so this row tells a change of the preset
    // from the preset itself, which the row "nothing" covers.
    QTest::newRow("the preset judgement changed")
        << Entering([](FileCommandsTest& t) { t.Type(10, "3"); }) << true;
    // Ends with the same entries as a new window and so must not ask, although something was typed
    // on the way.
    QTest::newRow("a factor typed and taken back") << Entering([](FileCommandsTest& t) {
      t.Type(4, "2");
      t.Clear(4);
    }) << false;
    QTest::newRow("the country or area")
        << Entering([](FileCommandsTest& t) { t.ChooseLowRisk("ComboBox2"); }) << true;
    QTest::newRow("the risk group")
        << Entering([](FileCommandsTest& t) { t.ChooseLowRisk("ComboBox1"); }) << true;
    QTest::newRow("the examiner's name") << Entering([](FileCommandsTest& t) {
      t.EnterNote([](TPatientIdent& notes) {
        FindChild<QLineEdit>(notes, "Edit4")->setText("ทพ. สมหมาย");
      });
    }) << true;
    QTest::newRow("a comment") << Entering([](FileCommandsTest& t) {
      t.EnterNote([](TPatientIdent& notes) {
        FindChild<QPlainTextEdit>(notes, "SMemo1")->setPlainText("นัดตรวจซ้ำ");
      });
    }) << true;
    // New keeps the country or area; the window it leaves counts as untouched.
    QTest::newRow("cleared by new, the country kept") << Entering([](FileCommandsTest& t) {
      t.ChooseLowRisk("ComboBox2");
      t.TypeAssessment();
      MessageBox::QueueSaveAnswer(SaveAnswer::Discard);
      t.Press("SpeedButton4");
      // The question asked by the new command is dropped here, or it would be counted with those
      // of the exit.
      MessageBox::ClearRecorded();
    }) << false;
  }

  void WhatExitAsksAbout() {
    QFETCH(std::function<void(FileCommandsTest&)>, entering);
    QFETCH(bool, asked);
    entering(*this);
    // Checks the document's own answer before the command that relies on it, so a failure shows
    // which of the two is wrong.
    QCOMPARE(form->Document().HoldsUnsavedEntries(), asked);
    // Answers are queued only for the boxes that should show.
    if (asked) MessageBox::QueueSaveAnswer(SaveAnswer::Cancel);
    Press("SpeedButton1");
    QCOMPARE(QuestionsAsked(), int(asked));
    // When asked, the answer is cancel and the window stays; when not asked, it closes at once.
    QCOMPARE(form->isVisible(), asked);
    // Alt+F4 and the window's close button close the window as Exit does.
    if (asked) {
      MessageBox::QueueSaveAnswer(SaveAnswer::Cancel);
      // QWidget::close() returns false when the window refuses to close. The records were not
      // cleared in between, so the count below is 2: one question from Exit and one from here.
      QVERIFY(!form->close());
      QCOMPARE(QuestionsAsked(), 2);
      QVERIFY(form->isVisible());
    }
  }

  void SaveOverAFileChangedElsewhere_data() {
    QTest::addColumn<bool>("savedHere");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("asked");
    QTest::newRow("opened, untouched") << false << "nothing" << false << false;
    QTest::newRow("opened, replaced, overwrite") << false << "replaced" << true << true;
    QTest::newRow("opened, replaced, keep theirs") << false << "replaced" << false << true;
    QTest::newRow("saved here, replaced, overwrite") << true << "replaced" << true << true;
    // The same bytes with a new file time must not ask, so a later time alone is not taken for
    // someone else's change.
    QTest::newRow("saved here, rewritten the same") << true << "rewritten" << false << false;
    // With the file gone there is nothing of anyone else's to replace; the save makes it again
    // without asking.
    QTest::newRow("opened, removed") << false << "removed" << false << false;
  }

  // Two windows on one file, or two computers on a shared folder: Ctrl+S asks before it
  // replaces what the other one saved, and says when that was.
  void SaveOverAFileChangedElsewhere() {
    QFETCH(bool, savedHere);
    QFETCH(QString, meanwhile);
    QFETCH(bool, overwrite);
    QFETCH(bool, asked);
    const QString path = Path("shared.orvalin");
    if (savedHere) {
      TypeAssessment();
      FileDialog::QueueAnswer(path);
      Keys(Qt::CTRL | Qt::Key_S);
    } else {
      QVERIFY(
          form->OpenFile(Write(path, file::WriteAssessment(SampleAssessment(), SampleSaved()))));
    }
    QFile onDisk(path);
    QVERIFY(onDisk.open(QIODevice::ReadOnly));
    // Read from the disk, so that the rewritten row puts back exactly the bytes this window saved
    // or opened.
    const QByteArray ours = onDisk.readAll();
    onDisk.close();
    const QByteArray theirs = file::WriteAssessment(OtherAssessment(), SampleSaved());
    if (meanwhile == "replaced") Write(path, theirs);
    if (meanwhile == "rewritten") Write(path, ours);
    if (meanwhile == "removed") QVERIFY(QFile::remove(path));
    // A fixed local time, set on the file after it is written, so that the text of the question
    // can be compared word for word.
    const QDateTime changed(QDate(2026, 12, 24), QTime(10, 15));
    if (meanwhile == "replaced" || meanwhile == "rewritten") {
      QFile touched(path);
      // The file has to be open for its time to be set. ReadWrite keeps the contents, where
      // WriteOnly alone would empty the file.
      QVERIFY(touched.open(QIODevice::ReadWrite));
      QVERIFY(touched.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    Type(4, "0");
    // What the file must hold afterwards, unless the user chose to keep the other one's.
    const file::Assessment mine = form->Document().Entries();
    MessageBox::ClearRecorded();
    if (asked) MessageBox::QueueAnswer(overwrite);
    Keys(Qt::CTRL | Qt::Key_S);

    QCOMPARE(MessageBox::Recorded().size(), int(asked));
    if (asked) {
      const MessageBox::Shown question = MessageBox::Recorded()[0];
      QCOMPARE(question.caption, "ไฟล์ถูกเปลี่ยนแปลง");
      QVERIFY2(question.text.startsWith("shared.orvalin ถูกเปลี่ยนแปลงเมื่อ 2026-12-24 เวลา 10:15 น."),
               qPrintable(question.text));
    }
    const bool keptTheirs = asked && !overwrite;
    QVERIFY(ReadBack(path) == (keptTheirs ? OtherAssessment() : mine));
    // Declining the overwrite is no save: the window keeps its entries and still counts as
    // changed.
    QCOMPARE(form->isWindowModified(), keptTheirs);
    if (keptTheirs) return;
    // What this window saved is its own again: the next save asks nothing.
    Type(4, "1");
    MessageBox::ClearRecorded();
    Keys(Qt::CTRL | Qt::Key_S);
    QVERIFY(MessageBox::Recorded().isEmpty());
    QCOMPARE(ReadBack(path).FactorTexts[3], "1");
  }

  void CompareShowsTheEarlierVisitBesideTheResult() {
    TypeAssessment();
    // The sizes are noted before the comparison opens, to show that the window grows to make room
    // and the chart is not squeezed.
    const QRect chart = Find<QWidget>("PieFlytt1")->geometry();
    const QSize area = Find<QWidget>("Panel4")->size();
    const int width = form->width();
    file::Assessment earlier = OtherAssessment();
    // An empty note apart from the date: without a name or a code there is nothing to differ from
    // the present patient, so no warning is expected.
    earlier.Note = model::PatientNote();
    earlier.Note.ExamDate = "3 ก.ค. 2566";
    const QString path =
        Write(Path("earlier.orvalin"), file::WriteAssessment(earlier, SampleSaved()));
    FileDialog::QueueAnswer(path);
    Press("CompareButton");
    QCOMPARE(FileDialog::Recorded()[0].caption, "เปรียบเทียบกับการตรวจครั้งก่อน");
    QVERIFY(MessageBox::Recorded().isEmpty());

    auto* panel = Find<pie::TEarlierVisit>("EarlierVisit");
    QVERIFY(panel->isVisible());
    QCOMPARE(Find<QWidget>("Panel4")->size(), area);
    QCOMPARE(Find<QWidget>("PieFlytt1")->geometry(), chart);
    QCOMPARE(form->width(), width + panel->width());
    // Sized for the changes it shows, as it shows them.
    QCOMPARE(panel->width(), panel->sizeHint().width());
    // QRect::right() is the last column inside: a panel at 10 that is 100 wide ends at 109, and
    // its neighbour starts at 110. The two checks place the comparison between the two panels
    // without a gap.
    QCOMPARE(panel->x(), Find<QWidget>("Panel4")->geometry().right() + 1);
    QCOMPARE(panel->geometry().right() + 1, Find<QWidget>("Panel2")->x());
    QCOMPARE(Find<QLabel>("EarlierVisitDate")->text(), "วันที่ 3 ก.ค. 2566");

    const file::Percentages before = *file::ShownResult(earlier);
    // A copy, so the values stay those of this moment after the score is changed further down.
    const auto now = model::SectorPercentages();
    // Both visits are rounded before their change is put into words, so that the change agrees
    // with the whole percentages on screen: 40.4 and 41.6 are compared as 40 and 42.
    const auto changeText = [&](std::size_t sector) {
      return QString::fromStdString(model::ChangeText(platform::RoundHalfEven(before[sector]),
                                                      platform::RoundHalfEven(now[sector])));
    };
    // The sectors count from 0 and the labels from 1, so sector 0 is shown in EarlierPercent1 and
    // EarlierChange1.
    for (std::size_t i = 0; i < model::kSectorCount; ++i) {
      QCOMPARE(Find<QLabel>(QStringLiteral("EarlierPercent%1").arg(i + 1))->text(),
               QString::number(platform::RoundHalfEven(before[i])) + "%");
      QCOMPARE(Find<QLabel>(QStringLiteral("EarlierChange%1").arg(i + 1))->text(), changeText(i));
    }
    // As a screen reader finds it: by its name, with everything it shows in its description.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(readable != nullptr);
    QCOMPARE(readable->text(QAccessible::Name), "การตรวจครั้งก่อน");
    const QString description = readable->text(QAccessible::Description);
    QVERIFY2(description.contains("วันที่ 3 ก.ค. 2566"), qPrintable(description));
    QVERIFY2(description.contains("โอกาสเลี่ยงการเกิดฟันผุใหม่ ครั้งก่อน " +
                                  Find<QLabel>("EarlierPercent1")->text() + " เปลี่ยนแปลง " +
                                  changeText(model::Chance)),
             qPrintable(description));

    // A changed score changes the changes; a hidden result shows none.
    Type(5, "0");
    const int chanceNow = platform::RoundHalfEven(model::GetChance());
    // The new score has to move the rounded chance. If it did not, the label would be right even
    // if it were not updated, and the check below would show nothing.
    QVERIFY(chanceNow != platform::RoundHalfEven(now[model::Chance]));
    QCOMPARE(Find<QLabel>("EarlierChange1")->text(),
             QString::fromStdString(
                 model::ChangeText(platform::RoundHalfEven(before[model::Chance]), chanceNow)));
    for (int row : {3, 4, 5}) Clear(row);
    QCOMPARE(Find<QLabel>("EarlierChange1")->text(), "–");

    // The close button ends the comparison and gives the width back.
    QTest::mouseClick(Find<QPushButton>("CloseComparison"), Qt::LeftButton);
    // The panel is hidden and not destroyed, so the pointer to it is still good here.
    QVERIFY(!panel->isVisible());
    QCOMPARE(form->width(), width);
    QCOMPARE(Find<QWidget>("Panel4")->size(), area);
  }

  void CommandEndsTheComparison_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "new";
    QTest::newRow("open") << "open";
    // As the file given on the command line opens.
    QTest::newRow("open without the dialog") << "file";
  }

  // A comparison belongs to the patient on screen: another patient's file must not keep it,
  // on screen or on the printed page.
  void CommandEndsTheComparison() {
    QFETCH(QString, command);
    TypeAssessment();
    const int width = form->width();
    FileDialog::QueueAnswer(
        Write(Path("earlier.orvalin"), file::WriteAssessment(OtherAssessment(), SampleSaved())));
    Press("CompareButton");
    // Makes sure there is a comparison to end, or the checks below would pass without the command
    // doing anything.
    QVERIFY(Find<QWidget>("EarlierVisit")->isVisible());
    const QString other =
        Write(Path("other.orvalin"), file::WriteAssessment(SampleAssessment(), SampleSaved()));
    // The typed assessment is unsaved, so each of the three ways asks about it; "do not save" lets
    // the command go on.
    MessageBox::QueueSaveAnswer(SaveAnswer::Discard);
    if (command == "new") Press("SpeedButton4");
    if (command == "open") {
      FileDialog::QueueAnswer(other);
      Press("OpenButton");
    }
    // No file dialog opens on this way, so no answer is queued for one, but the question about
    // unsaved entries still comes.
    if (command == "file") form->OpenAfterAsking(other);
    QVERIFY(!Find<QWidget>("EarlierVisit")->isVisible());
    QCOMPARE(form->width(), width);
    if (command != "new") QVERIFY(form->Document().Entries() == SampleAssessment());
  }

  // The result page the print command saves as PDF carries the comparison.
  void PdfCarriesTheComparison() {
    // No scheduler answers: saving as PDF needs none.
    qputenv("CUPS_SERVER", Path("no-scheduler").toUtf8());
    TypeAssessment();
    file::Assessment earlier = OtherAssessment();
    earlier.Note.ExamDate = "3 ก.ค. 2566";
    FileDialog::QueueAnswer(
        Write(Path("earlier.orvalin"), file::WriteAssessment(earlier, SampleSaved())));
    Press("CompareButton");
    // Opening the comparison may warn that the patients differ. Clearing the records makes the
    // check after printing speak of the PDF alone.
    MessageBox::ClearRecorded();
    const QString pdf = Path("compared.pdf");
    FileDialog::QueueAnswer(pdf);
    // Set up before the print button is pressed, for the press does not return while the print
    // dialog is open.
    WhenOpen(windows.PrintDlg(), [this] {
      QTest::mouseClick(FindChild<QPushButton>(windows.PrintDlg(), "PdfBtn"), Qt::LeftButton);
    });
    Press("SpeedButton7");
    QVERIFY(MessageBox::Recorded().isEmpty());
    const QString text = PdfText(pdf, 1);
    QVERIFY2(text.contains("3 ก.ค. 2566"), qPrintable(text));
    // The chance of the earlier visit, not the present one, so the page must take it from the
    // comparison. For 40 the text looked for is "40% (".
    const int chance = platform::RoundHalfEven((*file::ShownResult(earlier))[model::Chance]);
    QVERIFY2(text.contains(QStringLiteral("%1% (").arg(chance)), qPrintable(text));
  }

  void CompareWarnsWhenThePatientDiffers_data() {
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("idCode");
    QTest::addColumn<QString>("warning");
    QTest::newRow("same patient") << "สมชาย"
                                  << "HN 2545-0173" << QString();
    QTest::newRow("other name") << "สมศรี"
                                << "HN 2545-0173"
                                << "ชื่อ-นามสกุล";
    QTest::newRow("other code") << "สมชาย"
                                << "HN 1"
                                << "รหัสประจำตัว";
    // A code missing on one side is not a difference, so an earlier file saved without one gives
    // no warning.
    QTest::newRow("earlier without a code") << "สมชาย"
                                            << "" << QString();
  }

  void CompareWarnsWhenThePatientDiffers() {
    QFETCH(QString, givenName);
    QFETCH(QString, idCode);
    QFETCH(QString, warning);
    QVERIFY(form->OpenFile(
        Write(Path("now.orvalin"), file::WriteAssessment(SampleAssessment(), SampleSaved()))));
    file::Assessment earlier = SampleAssessment();
    earlier.Note.GivenName = givenName;
    earlier.Note.IdCode = idCode;
    FileDialog::QueueAnswer(
        Write(Path("earlier.orvalin"), file::WriteAssessment(earlier, SampleSaved())));
    MessageBox::ClearRecorded();
    Press("CompareButton");
    // Checked before the two cases part: a difference is pointed out, but the comparison is shown
    // all the same.
    QVERIFY(Find<QWidget>("EarlierVisit")->isVisible());
    if (warning.isEmpty()) {
      QVERIFY(MessageBox::Recorded().isEmpty());
      return;
    }
    QCOMPARE(MessageBox::Recorded().size(), 1);
    QCOMPARE(MessageBox::Recorded()[0].icon, QMessageBox::Warning);
    QVERIFY(MessageBox::Recorded()[0].text.startsWith(warning));
  }

  void CompareRefusesAFileWithoutAResult() {
    file::Assessment earlier = SampleAssessment();
    // Empties four of the ten rows, which leaves six at most, below the seven scores that the
    // message says a result needs.
    for (int i = 0; i < 4; ++i) earlier.FactorTexts[i] = " ";
    FileDialog::QueueAnswer(
        Write(Path("early.orvalin"), file::WriteAssessment(earlier, SampleSaved())));
    Press("CompareButton");
    QCOMPARE(MessageBox::Recorded().size(), 1);
    QVERIFY(MessageBox::Recorded()[0].text.contains("ไม่ถึง 7 ค่า"));
    QVERIFY(!Find<QWidget>("EarlierVisit")->isVisible());
  }

  void ExportWritesOneTable_data() {
    QTest::addColumn<bool>("wholeFolder");
    QTest::addColumn<bool>("identifying");
    QTest::addColumn<QString>("studyKey");
    QTest::newRow("chosen files, de-identified") << false << false << QString();
    QTest::newRow("folder, with identification") << true << true << QString();
    // There is no row with both identification and a key: ticking the box in the dialog disables
    // the key field and empties it.
    QTest::newRow("folder, de-identified with a study key") << true << false << "กุญแจ study 2027";
  }

  void ExportWritesOneTable() {
    QFETCH(bool, wholeFolder);
    QFETCH(bool, identifying);
    QFETCH(QString, studyKey);
    // A folder apart from the one the table goes to, so the export of a whole folder finds these
    // three files and nothing else.
    QTemporaryDir visits;
    const QStringList paths{Write(visits.filePath("a.orvalin"),
                                  file::WriteAssessment(SampleAssessment(), SampleSaved())),
                            Write(visits.filePath("b.orvalin"),
                                  file::WriteAssessment(OtherAssessment(), SampleSaved())),
                            Write(visits.filePath("c.orvalin"), "{")};
    QTimer::singleShot(0, [identifying, wholeFolder, studyKey] {
      auto* dialog = qobject_cast<TExportDlg*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      // A failed check closes the dialog, so the test fails instead of waiting for ever.
      const auto close = qScopeGuard([dialog] {
        if (dialog->isVisible()) dialog->reject();
      });
      auto* box = FindChild<QCheckBox>(*dialog, "CheckBox1");
      QVERIFY(!box->isChecked());
      QVERIFY(box->text().contains("ชื่อ นามสกุล รหัสประจำตัว"));
      if (identifying) box->click();
      auto* key = FindChild<QLineEdit>(*dialog, "KeyEdit");
      QCOMPARE(key->echoMode(), QLineEdit::Password);
      QVERIFY(key->text().isEmpty());
      auto* choose = FindChild<QPushButton>(*dialog, wholeFolder ? "FolderBtn" : "FilesBtn");
      if (!studyKey.isEmpty()) {
        // The first five characters are not enough to enable the button and the whole key of 16
        // is, which shows that the button follows the length as it is typed.
        KeyIn(key, studyKey.left(5));
        QVERIFY2(!choose->isEnabled(), "a key that short is no protection");
        KeyIn(key, studyKey.mid(5));
        QCOMPARE(key->text(), studyKey);
      }
      QVERIFY(choose->isEnabled());
      choose->click();
    });
    if (wholeFolder) {
      // The first answer is a folder or a list of files, as the button pressed in the dialog asks;
      // the second, queued below, is the table's name.
      FileDialog::QueueAnswer(visits.path());
    } else {
      FileDialog::QueueAnswer(paths);
    }
    const QString table = Path("table.csv");
    FileDialog::QueueAnswer(table);
    Press("ExportButton");

    QCOMPARE(FileDialog::Recorded().size(), 2);
    QCOMPARE(FileDialog::Recorded()[1].caption, "ส่งออกเป็นตาราง");
    QFile csv(table);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The UTF-8 byte order mark, three bytes long, which is why the check of the first column
    // skips three.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // One heading line and two visits. The broken third file adds no row.
    QCOMPARE(bytes.count("\r\n"), 3);
    QCOMPARE(bytes.mid(3).startsWith("file,"), identifying);
    QCOMPARE(QString::fromUtf8(bytes).contains("สมชาย"), identifying);
    // These two columns appear with a study key and are missing without one, also when the table
    // identifies the patients.
    QCOMPARE(bytes.contains(",pseudonym,daysSinceFirstVisit,"), !studyKey.isEmpty());
    if (!studyKey.isEmpty()) {
      // Nowhere on disk: not in the table, not in a setting, not in any file the test's home
      // or folders hold.
      for (const QString& root : {home.path(), folder.path(), visits.path()}) {
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
          QFile written(files.next());
          QVERIFY(written.open(QIODevice::ReadOnly));
          QVERIFY2(!written.readAll().contains(studyKey.toUtf8()), qPrintable(written.fileName()));
        }
      }
    }
    QCOMPARE(MessageBox::Recorded().size(), 1);
    const MessageBox::Shown summary = MessageBox::Recorded()[0];
    // A warning and not an error: the table is written from the files that could be read, and the
    // box names the one that could not.
    QCOMPARE(summary.icon, QMessageBox::Warning);
    QVERIFY2(summary.text.contains("ส่งออกข้อมูล 2 แถว"), qPrintable(summary.text));
    QVERIFY2(summary.text.contains("c.orvalin: ไฟล์ไม่สมบูรณ์"), qPrintable(summary.text));
  }

  // In English every caption and message of these commands is English; the file names in them
  // are the user's.
  void CommandsSpeakEnglish_data() {
    QTest::addColumn<std::function<void(FileCommandsTest&)>>("command");
    QTest::addColumn<QStringList>("shown");
    // std::function takes its type from the lambda here, and that type has to be the one of the
    // column. A lambda that returned a value or took another parameter would no longer fit.
    QTest::newRow("new, typed") << std::function([](FileCommandsTest& test) {
      test.TypeAssessment();
      MessageBox::QueueSaveAnswer(SaveAnswer::Cancel);
      test.Press("SpeedButton4");
    }) << QStringList{"Save this assessment first?"};
    QTest::newRow("exit, opened and changed") << std::function([](FileCommandsTest& test) {
      QVERIFY(test.form->OpenFile(Write(test.Path("visit.orvalin"),
                                        file::WriteAssessment(SampleAssessment(), SampleSaved()))));
      test.Type(3, "0");
      MessageBox::QueueSaveAnswer(SaveAnswer::Cancel);
      test.Press("SpeedButton1");
    }) << QStringList{"Save the changes to visit.orvalin first?"};
    // No answer is queued: the caption is recorded when the dialog is asked for, and that is all
    // this row looks at.
    QTest::newRow("open") << std::function([](FileCommandsTest& test) { test.Press("OpenButton"); })
                          << QStringList{"Open assessment"};
    QTest::newRow("save as") << std::function([](FileCommandsTest& test) {
      test.TypeAssessment();
      test.Press("SaveAsButton");
    }) << QStringList{"Save assessment"};
    QTest::newRow("compare") << std::function([](FileCommandsTest& test) {
      test.Press("CompareButton");
    }) << QStringList{"Compare with an earlier visit"};
    QTest::newRow("export of chosen files")
        << std::function([](FileCommandsTest& test) {
             const QStringList paths{
                 Write(test.Path("a.orvalin"),
                       file::WriteAssessment(SampleAssessment(), SampleSaved())),
                 Write(test.Path("b.orvalin"),
                       file::WriteAssessment(OtherAssessment(), SampleSaved()))};
             test.Export("FilesBtn");
             FileDialog::QueueAnswer(paths);
             FileDialog::QueueAnswer(test.Path("table.csv"));
             test.Press("ExportButton");
             // The last dialog is the one for the table, so this checks the English name suggested
             // for it.
             QVERIFY(FileDialog::Recorded().back().suggestedPath.endsWith("/Assessment table.csv"));
           })
        << QStringList{"Choose assessment files", "Export as a table",
                       "Exported a table of 2 rows from 2 assessment files to"};
    QTest::newRow("export of an empty folder")
        << std::function([](FileCommandsTest& test) {
             test.Export("FolderBtn");
             // The test's own folder, with nothing saved in it yet, so the export finds no files
             // and says so.
             FileDialog::QueueAnswer(test.folder.path());
             test.Press("ExportButton");
           })
        << QStringList{"Choose the folder of the assessment files",
                       "This folder holds no .orvalin files"};
  }

  void CommandsSpeakEnglish() {
    QFETCH(std::function<void(FileCommandsTest&)>, command);
    QFETCH(QStringList, shown);
    // The window was made before the switch, so the commands have to take their words from the
    // language in force when they run.
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    command(*this);
    QStringList texts;
    for (const FileDialog::Shown& dialog : FileDialog::Recorded()) texts << dialog.caption;
    for (const MessageBox::Shown& box : MessageBox::Recorded()) texts << box.text << box.caption;
    // Joined into one text, so an expected phrase may come from a caption or from a box, and a
    // failure prints everything that was shown.
    const QString all = texts.join(u'\n');
    for (const QString& text : shown) QVERIFY2(all.contains(text), qPrintable(all));
    // The Thai block of Unicode. One Thai character anywhere fails the row, so the file names and
    // paths used in the rows must have none.
    static const QRegularExpression thai(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"));
    QVERIFY2(!all.contains(thai), qPrintable(all));
  }

  // The key is handed over once and gone from the field; an identifying table takes none; a
  // key too short to protect the codes cannot be used.
  void ExportDialogHandsTheKeyOverOnce() {
    // Shown directly and not through the export command, so the test can look at the dialog
    // between its steps without a callback.
    TExportDlg dialog(form.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* key = FindChild<QLineEdit>(dialog, "KeyEdit");
    auto* box = FindChild<QCheckBox>(dialog, "CheckBox1");
    auto* files = FindChild<QPushButton>(dialog, "FilesBtn");
    const QString studyKey = QString("k").repeated(file::kMinStudyKeyChars);

    // One character short of the minimum; the single "k" typed next reaches it exactly, so both
    // sides of the limit are tried.
    QTest::keyClicks(key, studyKey.chopped(1));
    QVERIFY(!files->isEnabled());
    QVERIFY(!FindChild<QPushButton>(dialog, "FolderBtn")->isEnabled());
    QTest::keyClicks(key, "k");
    QVERIFY(files->isEnabled());

    // Ticking the box empties the field and still leaves the buttons usable: the minimum length
    // counts for a key that is entered, and no key at all is accepted.
    box->click();
    QVERIFY(!key->isEnabled());
    QVERIFY(key->text().isEmpty());
    QVERIFY(files->isEnabled());
    QVERIFY(dialog.TakeStudyKey().isEmpty());
    box->click();
    QVERIFY(key->isEnabled());

    // Typed in full again, because the key did not come back when the box was unticked.
    QTest::keyClicks(key, studyKey);
    // Handed over as UTF-8 bytes. The call empties the field, so the second one finds nothing to
    // return.
    QCOMPARE(dialog.TakeStudyKey(), studyKey.toUtf8());
    QVERIFY(key->text().isEmpty());
    QVERIFY(dialog.TakeStudyKey().isEmpty());
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc file after it is included
// because a class with Q_OBJECT that is defined in a source file has its generated code compiled
// there.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
