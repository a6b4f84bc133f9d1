/*
 * Runs a whole Program in each case and drives it through the toolbar of Form1, whose buttons and
 * fields are found by object name. init builds the program and fetches its windows, and cleanup
 * destroys it, so no state held in the program passes from one case to the next. A command that
 * opens a modal dialog does not return from the click until the dialog closes, so its answer must
 * be scheduled before the click. Message boxes are recorded instead, and the cases clear that
 * record just before the step they want to judge.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "advice/advice_page_set.h"
#include "model/assessment.h"
#include "platform/message_box.h"
#include "print/print_dlg.h"
#include "standalone_windows.h"
#include "tests/context_menu.h"
#include "tests/find_child.h"
#include "ui/advice/tadvice.h"
#include "ui/main/about_box.h"
#include "ui/main/form1.h"
#include "ui/main/help_box.h"
#include "ui/main/mask_edit.h"
#include "ui/main/program.h"
#include "ui/main/splash_form.h"
#include "ui/notes/patient_ident.h"

// The program as start-up creates it, driven through the main window's toolbar.
class ProgramTest : public QObject {
  Q_OBJECT

 private:
  // The program of the running case, and its windows by their names.
  std::unique_ptr<Program> program;
  // Borrowed from `program`: init sets these again for each case, and they dangle once cleanup has
  // run.
  TForm1* Form1 = nullptr;
  TAboutBox* AboutBox = nullptr;
  THelpBox1* HelpBox1 = nullptr;
  TPatientIdent* PatientIdent = nullptr;
  advice::TAdvice* Advice = nullptr;
  TPrintDlg* PrintDlg = nullptr;

  TMaskEdit* Edit(int row) const {
    return FindChild<TMaskEdit>(*Form1, QStringLiteral("MaskEdit%1").arg(row));
  }
  // Returns only after the command has finished, including any modal dialog it ran, so the checks
  // after it see the final state.
  void Click(const char* button) const {
    QTest::mouseClick(FindChild<QToolButton>(*Form1, QString::fromLatin1(button)), Qt::LeftButton);
  }
  // Row r takes scores[r - 1], so row 8 gets "3" and row 9 gets "1". Row 10 is left as it is.
  void EnterAssessment() const {
    const char* scores[] = {"2", "1", "2", "3", "1", "2", "0", "3", "1"};
    for (int row = 1; row <= 9; ++row) Edit(row)->SetText(QString::fromLatin1(scores[row - 1]));
  }
  // Answers the next modal dialog `window` with `button` as soon as it runs.
  static void AnswerNext(QWidget* window, const char* button, std::function<void()> before = {}) {
    // The zero timer fires in the next event loop that runs, which is the dialog's own loop when
    // the click follows directly. `before` is copied into the timer, but what it captures by
    // reference must live until the dialog has closed.
    QTimer::singleShot(0, window, [window, button, before] {
      if (before) before();
      QTest::mouseClick(FindChild<QPushButton>(*window, QString::fromLatin1(button)),
                        Qt::LeftButton);
    });
  }

 private slots:
  void initTestCase() { platform::MessageBox::AnswerAutomatically(); }

  void init() {
    program = std::make_unique<Program>();
    // Set before any command runs, so printing asks this factory and gets a fresh NoPrinter.
    program->UsePrinters([] { return std::make_unique<NoPrinter>(); });
    Form1 = &program->Form1();
    AboutBox = &program->AboutBox();
    HelpBox1 = &program->HelpBox1();
    PatientIdent = &program->PatientIdent();
    Advice = &program->Advice();
    PrintDlg = &program->PrintDlg();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }

  void cleanup() { program.reset(); }

  void CreatesEveryWindowHiddenButTheMainOne() {
    for (QWidget* window :
         std::initializer_list<QWidget*>{AboutBox, HelpBox1, PatientIdent, Advice, PrintDlg}) {
      QVERIFY(!window->isVisible());
    }
    for (const advice::AdvicePageSet* set : program->PageSets()) QVERIFY(set != nullptr);
    // init shows only Form1, so a visible splash form must have been shown by the program itself.
    QVERIFY(program->SplashForm().isVisible());
  }

  void InterpretationShowsTheAdviceForTheResult() {
    EnterAssessment();
    // Visibility has to be noted while the dialog runs: when Click returns, OKBtn has already
    // closed it.
    bool shown = false;
    AnswerNext(Advice, "OKBtn", [this, &shown] { shown = Advice->isVisible(); });
    Click("SpeedButton5");
    QVERIFY(shown);
    // split keeps empty parts and gives at least one element, so front() is valid even for an
    // empty memo. lines[1] relies on the size check before it.
    const QStringList lines = Advice->Memo().toPlainText().split(u'\n');
    QVERIFY(lines.front().startsWith(
        QStringLiteral("  โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ บ่งชี้ให้เห็นถึงความเสี่ยงต่อการเกิดโรคฟันผุ")));
    // Saliva secretion 3 with fluoride program 0: the heading of very low secretion.
    QCOMPARE(lines.size() > 10, true);
    QCOMPARE(lines[1].startsWith(QStringLiteral("  ซึ่งควร")), true);

    // A letter the factor entry refused stays in its field: the conversion error, no dialog.
    const QString before = Advice->Memo().toPlainText();
    // The record is cleared after this entry, so the single box counted below comes from the
    // command and not from the field.
    Edit(3)->SetText(QStringLiteral("x"));
    platform::MessageBox::ClearRecorded();
    Click("SpeedButton5");
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    QCOMPARE(platform::MessageBox::Recorded().front().text,
             QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(platform::MessageBox::Recorded().front().icon, QMessageBox::Critical);
    QCOMPARE(Advice->Memo().toPlainText(), before);
  }

  // A digit the factor entry refused never reaches the advice or the printout, which would
  // then disagree with the chart: the command reports the field and does nothing else.
  void RefusedDigitStopsAdviceAndPrinting_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("digit");
    QTest::newRow("advice, 7 in a 0-3 row") << "SpeedButton5" << 8 << "7";
    QTest::newRow("print, 7 in a 0-3 row") << "SpeedButton7" << 8 << "7";
    // 3 is the first digit above 0-2 yet valid in a 0-3 row, so these two cases fail if one limit
    // is used for all rows.
    QTest::newRow("advice, 3 in a 0-2 row") << "SpeedButton5" << 9 << "3";
    QTest::newRow("print, 3 in a 0-2 row") << "SpeedButton7" << 2 << "3";
  }

  void RefusedDigitStopsAdviceAndPrinting() {
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QString, digit);
    EnterAssessment();
    platform::MessageBox::ClearRecorded();
    Edit(row)->SetText(digit);
    // The field reports the refused digit once by itself. Clearing that box lets the later count
    // of 1 stand for the command alone.
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    platform::MessageBox::ClearRecorded();
    const QString advice = Advice->Memo().toPlainText();

    // No dialog is expected here, so AnswerNext does not fit. This repeating timer also fires
    // inside a modal loop, where it notes a dialog that opened and rejects it, so that a failing
    // case ends instead of hanging in Click.
    bool dialogShown = false;
    QTimer watch;
    watch.callOnTimeout([this, &dialogShown] {
      for (QDialog* dialog : std::initializer_list<QDialog*>{Advice, PrintDlg}) {
        if (!dialog->isVisible()) continue;
        dialogShown = true;
        dialog->reject();
      }
    });
    watch.start(0);
    Click(qPrintable(command));
    // Gives the timer a pass of the event loop even when the command ran none.
    QCoreApplication::processEvents();
    watch.stop();

    QVERIFY(!dialogShown);
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    QCOMPARE(platform::MessageBox::Recorded().front().text, QStringLiteral("ค่าของช่วงตัวเลข"));
    QCOMPARE(platform::MessageBox::Recorded().front().caption, QString());
    // The case itself never focuses a field, so the program must have moved the focus to the
    // refused one.
    QCOMPARE(Form1->focusWidget(), Edit(row));
    QCOMPARE(Advice->Memo().toPlainText(), advice);
  }

  void NewEmptiesTheAssessmentAndTheNoteButKeepsTheCountry() {
    EnterAssessment();
    auto* country = FindChild<QComboBox>(*Form1, QStringLiteral("ComboBox2"));
    auto* group = FindChild<QComboBox>(*Form1, QStringLiteral("ComboBox1"));
    // Key presses take the path of a user's choice, with the activated signal that a plain
    // setCurrentIndex call does not emit.
    for (QComboBox* box : {country, group}) {
      box->setFocus();
      for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Down);
    }
    QCOMPARE(model::GetCountryArea(), 3);
    QCOMPARE(model::GetRiskGroup(), 3);

    // A long comment and a name, stored through the notes dialog.
    AnswerNext(PatientIdent, "OKBtn", [this] {
      FindChild<QLineEdit>(*PatientIdent, QStringLiteral("Edit1"))->setText(QStringLiteral("สมศรี"));
      FindChild<QPlainTextEdit>(*PatientIdent, QStringLiteral("SMemo1"))
          ->setPlainText(QStringList(90, QStringLiteral("ข้อคิดเห็น")).join(u'\n'));
      // setPlainText leaves the cursor at the start. Ctrl+End takes it to the last of the 90
      // lines, for which the page label must read 3 of 3.
      QTest::keyClick(FindChild<QPlainTextEdit>(*PatientIdent, QStringLiteral("SMemo1")),
                      Qt::Key_End, Qt::ControlModifier);
    });
    Click("SpeedButton8");
    QCOMPARE(Form1->Document().Note().CommentLines.size(), 90);
    QCOMPARE(FindChild<QLabel>(*Form1, QStringLiteral("Label33"))->text(), QStringLiteral("สมศรี"));
    QCOMPARE(FindChild<QLabel>(*PatientIdent, QStringLiteral("Label6"))->text(),
             QStringLiteral("หน้า 3/3"));

    // New asks first whether to save what was entered; the answer gives it up.
    platform::MessageBox::QueueSaveAnswer(platform::MessageBox::SaveAnswer::Discard);
    Click("SpeedButton4");
    // An emptied row reads as one blank, not as an empty string, while row 10 returns to its
    // preset "1".
    for (int row = 1; row <= 9; ++row) QCOMPARE(Edit(row)->Text(), QStringLiteral(" "));
    QCOMPARE(Edit(10)->Text(), QStringLiteral("1"));
    QCOMPARE(group->currentText(), QStringLiteral(" ค่ามาตรฐาน"));
    // Both boxes stood at 3 before New: the group falls back to 1 and the country below stays at
    // 3.
    QCOMPARE(model::GetRiskGroup(), 1);
    QCOMPARE(country->currentText(), QStringLiteral(" ความเสี่ยงสูง"));
    QCOMPARE(model::GetCountryArea(), 3);
    QVERIFY(!FindChild<QWidget>(*Form1, QStringLiteral("PieFlytt1"))->isVisible());
    QVERIFY(!FindChild<QToolButton>(*Form1, QStringLiteral("SpeedButton5"))->isEnabled());
    QCOMPARE(Form1->Document().Note(), model::PatientNote());
    QCOMPARE(FindChild<QLabel>(*Form1, QStringLiteral("Label33"))->text(), QStringLiteral("ชื่อ"));
    // The page label must be reset by New itself, as the dialog has not been opened again yet.
    QCOMPARE(FindChild<QLabel>(*PatientIdent, QStringLiteral("Label6"))->text(),
             QStringLiteral("หน้า 1/1"));

    // The notes dialog opens on the emptied note.
    QString comments = QStringLiteral("unchanged");
    AnswerNext(PatientIdent, "Cancel", [this, &comments] {
      comments = FindChild<QPlainTextEdit>(*PatientIdent, QStringLiteral("SMemo1"))->toPlainText();
    });
    Click("SpeedButton8");
    // `comments` started as "unchanged", so an empty result proves that the callback ran and found
    // the memo empty.
    QCOMPARE(comments, QString());
  }

  void AboutAndHelpOpenModallyAndCloseWithOk() {
    const std::pair<const char*, QDialog*> commands[] = {{"SpeedButton2", AboutBox},
                                                         {"SpeedButton3", HelpBox1}};
    for (const auto& command : commands) {
      QDialog* window = command.second;
      bool modal = false;
      // These two dialogs name their button OKButton, unlike the OKBtn of the others. Modality is
      // read before the button closes the window.
      AnswerNext(window, "OKButton",
                 [window, &modal] { modal = QApplication::activeModalWidget() == window; });
      Click(command.first);
      QVERIFY(modal);
      QVERIFY(!window->isVisible());
    }
  }

  void QtsOwnTextsAreThai() {
    // The lists are compared whole, so order and number count too. A text without a translation
    // would show up in Qt's English and fail.
    const QStringList editing = {"เลิกทำ", "ทำซ้ำ", "ตัด", "คัดลอก", "วาง", "ลบ", "เลือกทั้งหมด"};
    QStringList field;
    QStringList comments;
    // Both menus are read while the dialog is open. The memo is a scroll area, whose viewport is
    // the widget that receives the mouse and context menu events.
    AnswerNext(PatientIdent, "Cancel", [this, &field, &comments] {
      field = ContextMenuOf(*FindChild<QLineEdit>(*PatientIdent, QStringLiteral("Edit1")));
      comments = ContextMenuOf(
          *FindChild<QPlainTextEdit>(*PatientIdent, QStringLiteral("SMemo1"))->viewport());
    });
    Click("SpeedButton8");
    QCOMPARE(field, editing);
    QCOMPARE(comments, editing);
  }

  void ExitClosesTheMainWindow() {
    // Nothing was entered, so the window is expected to close without an answer being queued.
    Click("SpeedButton1");
    QVERIFY(!Form1->isVisible());
  }
};

// Supplies main with a QApplication and runs the private slots. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProgramTest)
#include "program_test.moc"
