/*
 * Drives the print command through its real dialog and checks what reached a recording printer,
 * which message box came up and what the dialog offers afterwards. A test hands its user input to
 * WhenOpen before it calls RunPrintCommand, because that call returns only once the dialog has
 * been answered. Results are then read from the recorded documents, the returned text, the
 * recorded boxes and the dialog itself. The recorded boxes and the language are shared by the
 * whole run, so init empties the former and cleanup puts the latter back to Thai. Data(), built on
 * the sample, is what the tests print, and later checks rely on its exact lines.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <functional>

#include "cursor_at_boxes.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "print/print_command.h"
#include "print/print_dlg.h"
#include "print_dlg_driver.h"
#include "recording_printer.h"
#include "sample_data.h"
#include "tests/event_count.h"
#include "tests/find_child.h"

using platform::MessageBox;

namespace {

// Looks for a character of the Unicode Thai block, U+0E00 to U+0E7F. The block lies below U+10000,
// so one QChar holds a whole character and no surrogate pair has to be joined. An empty text holds
// none, so a control without an accessible description passes.
bool HoldsThai(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F; });
}

// The sample with a comment page and a short advice text.
print::PrintData Data() {
  print::PrintData data = SampleData();
  // Makes 30 empty lines, of which the first alone gets text. The number matters:
  // choicesDecideTheDocuments expects the result to run to two pages because of it.
  data.Note.CommentLines = QStringList(30);
  data.Note.CommentLines[0] = "ควรตรวจซ้ำใน 6 เดือน";
  // The middle line is a single space. The last line is looked up by its text in
  // largePrintOnlyWhenChosen and expected as the last text of the advice in
  // choicesDecideTheDocuments, so a change here must be made there too.
  data.AdviceLines = {"คำแนะนำที่ 1", " ", "คำแนะนำที่ 2"};
  return data;
}

// Qt keeps override cursors on a stack and answers null once it is empty, so this also catches a
// busy cursor that was set twice and restored once.
bool CursorIsNormal() {
  return QApplication::overrideCursor() == nullptr;
}

}  // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills the table
// for the slot named before the suffix, which then runs once for each row, with init before and
// cleanup after every row.
class PrintCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void dialogControls_data();
  void dialogControls();
  void dialogWindow();
  void dialogOpensWithOkFocused();
  void choicesDecideTheDocuments_data();
  void choicesDecideTheDocuments();
  void dialogKeepsTheLastChoice();
  void largePrintOnlyWhenChosen_data();
  void largePrintOnlyWhenChosen();
  void largePrintSpeaksTheLanguage();
  void cancelPrintsNothing_data();
  void cancelPrintsNothing();
  void noDefaultPrinterFailsOnlyWhenPrinting();
  void refusedJobIsReportedAndEndsTheCommand_data();
  void refusedJobIsReportedAndEndsTheCommand();
  void printerFailureEndsTheDocument_data();
  void printerFailureEndsTheDocument();
  void eachDocumentIsLaidOutForItsPrinter();
  void percentTextsRoundTiesToEven_data();
  void percentTextsRoundTiesToEven();
  void dialogInEnglish_data();
  void dialogInEnglish();
  void messagesInEnglish_data();
  void messagesInEnglish();
  // Runs after a failed check as well, so a test that stops while the language is English does not
  // spoil the Thai captions the next one expects. messagesInEnglish relies on this and does not
  // switch back itself.
  void cleanup() { platform::SetLanguage("th"); }
};

void PrintCommandTest::initTestCase() {
  MessageBox::AnswerAutomatically();
}

void PrintCommandTest::init() {
  // The tests count boxes, for example exactly one after a refused job, so boxes left by an
  // earlier row would break the count.
  MessageBox::ClearRecorded();
}

// Rectangles are x, y, width and height in the coordinates of the control's parent. The
// large-print box fits its row exactly: CheckBox2 ends at 52 + 29 = 81 where it starts, and it
// ends at 81 + 24 = 105, just above RadioButton2 at 106. The PDF button runs from the left of OK,
// 87, to the right of Cancel, 205 + 95 = 300, which gives its width of 213.
void PrintCommandTest::dialogControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("className");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<bool>("checked");

  // The group box is no button, so the last value of this row is not compared.
  QTest::newRow("GroupBox1") << "GroupBox1"
                             << "QGroupBox"
                             << "เลือกแบบการพิมพ์" << QRect(14, 13, 356, 140) << false;
  // The space at the start belongs to the caption and is compared with it, as in the other
  // captions of the check boxes and radio buttons in this group.
  QTest::newRow("CheckBox1") << "CheckBox1"
                             << "QCheckBox"
                             << " โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น" << QRect(17, 24, 330, 27)
                             << true;
  QTest::newRow("CheckBox2") << "CheckBox2"
                             << "QCheckBox"
                             << " การแปลผลและมาตรการที่แนะนำ" << QRect(17, 52, 325, 29) << true;
  QTest::newRow("RadioButton1") << "RadioButton1"
                                << "QRadioButton"
                                << " ขาว-ดำ" << QRect(149, 108, 78, 17) << true;
  QTest::newRow("RadioButton2") << "RadioButton2"
                                << "QRadioButton"
                                << " สี" << QRect(276, 106, 53, 25) << false;
  QTest::newRow("OKBtn") << "OKBtn"
                         << "QPushButton"
                         << "ตกลง" << QRect(87, 171, 95, 32) << false;
  QTest::newRow("CancelBtn") << "CancelBtn"
                             << "QPushButton"
                             << "ยกเลิก" << QRect(205, 171, 95, 32) << false;
  // Under the advice it enlarges, in the free row above the colour choice.
  QTest::newRow("LargePrintCheck") << "LargePrintCheck"
                                   << "QCheckBox"
                                   << "ตัวอักษรขนาดใหญ่" << QRect(37, 81, 250, 24) << false;
  // Below OK and Cancel, so the designed places stay as they are.
  QTest::newRow("PdfBtn") << "PdfBtn"
                          << "QPushButton"
                          << "บันทึกเป็น PDF…" << QRect(87, 215, 213, 32) << false;
}

void PrintCommandTest::dialogControls() {
  QFETCH(QString, name);
  QFETCH(QString, className);
  QFETCH(QString, caption);
  QFETCH(QRect, geometry);
  QFETCH(bool, checked);
  TPrintDlg dialog;
  QWidget* control = FindChild<QWidget>(dialog, name);
  // Compares the exact class, so a subclass with its own Q_OBJECT would fail here even though the
  // cast below would accept it.
  QCOMPARE(QString(control->metaObject()->className()), className);
  QCOMPARE(control->geometry(), geometry);
  // pixelSize() is -1 for a font set in points, so this also requires the size to be given in
  // pixels.
  QCOMPARE(control->font().pixelSize(), 16);
  // Push buttons, check boxes and radio buttons share this base, so one branch reads caption and
  // state for all three. A push button that cannot be checked answers false, as its rows expect.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isChecked(), checked);
  } else {
    QCOMPARE(qobject_cast<QGroupBox*>(control)->title(), caption);
  }
}

void PrintCommandTest::dialogWindow() {
  TPrintDlg dialog;
  QCOMPARE(dialog.objectName(), QString("PrintDlg"));
  QCOMPARE(dialog.windowTitle(), QString("พิมพ์"));
  QCOMPARE(dialog.size(), QSize(385, 262));
  // Equal limits mean the user cannot resize the window.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  // The dialog's own font is smaller than the 16 pixels dialogControls requires of its controls,
  // so the controls cannot simply inherit it.
  QCOMPARE(dialog.font().pixelSize(), 11);
  QVERIFY(FindChild<QPushButton>(dialog, "OKBtn")->isDefault());
  // The buttons show the style's OK and Cancel icons once the dialog is on screen.
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  for (const auto& [name, icon] : {std::pair{"OKBtn", QStyle::SP_DialogOkButton},
                                   std::pair{"CancelBtn", QStyle::SP_DialogCancelButton},
                                   std::pair{"PdfBtn", QStyle::SP_DialogSaveButton}}) {
    // A missing icon on both sides would give two equal empty images, so the icon must be shown to
    // exist before the comparison says anything.
    const QIcon shown = FindChild<QPushButton>(dialog, name)->icon();
    QVERIFY2(!shown.isNull(), name);
    // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and their images
    // compared.
    QCOMPARE(shown.pixmap(16).toImage(), dialog.style()->standardIcon(icon).pixmap(16).toImage());
  }
  dialog.hide();
  // The check boxes' state is what the command reads.
  QVERIFY(dialog.PrintsResult());
  QVERIFY(dialog.PrintsAdvice());
  QCOMPARE(dialog.Mode(), print::ColourMode::BlackAndWhite);
}

void PrintCommandTest::dialogOpensWithOkFocused() {
  TPrintDlg dialog;
  RecordingPrinter printer;
  // The same dialog object is opened twice. The second round shows that the focus is set at each
  // opening and not just when the dialog is built.
  for (int opening = 0; opening < 2; ++opening) {
    WhenOpen(dialog, [&dialog] {
      QCOMPARE(QApplication::focusWidget(), FindChild<QPushButton>(dialog, "OKBtn"));
      // Move the focus away; the next opening starts on OK again.
      FindChild<QCheckBox>(dialog, "CheckBox2")->setFocus();
      // Esc closes the dialog without printing, which is why no document may be recorded after
      // both rounds.
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    print::RunPrintCommand(nullptr, Data(), dialog, printer);
  }
  QVERIFY(printer.Documents().isEmpty());
}

void PrintCommandTest::largePrintOnlyWhenChosen_data() {
  QTest::addColumn<bool>("tick");
  QTest::addColumn<int>("points");
  QTest::newRow("off, as the dialog opens") << false << 14;
  QTest::newRow("ticked") << true << 20;
}

// The large-print box enlarges the advice it stands under, and can be ticked only while the
// advice is chosen.
void PrintCommandTest::largePrintOnlyWhenChosen() {
  QFETCH(bool, tick);
  QFETCH(int, points);
  TPrintDlg dialog;
  RecordingPrinter printer;
  WhenOpen(dialog, [&] {
    auto* large = FindChild<QCheckBox>(dialog, "LargePrintCheck");
    QVERIFY(!large->isChecked());
    QVERIFY(large->isEnabled());
    // The choices are given in the order result, advice, colour. Taking the advice out must
    // disable the box, and choosing it again must enable it.
    SetChoice(dialog, true, false, false);
    QVERIFY(!large->isEnabled());
    SetChoice(dialog, true, true, false);
    QVERIFY(large->isEnabled());
    // The tick comes last, once the advice is chosen again, because a disabled check box does not
    // react to clicks.
    if (tick) Click(large);
    PressOk(dialog);
  });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);
  // Must come before the lines that index the documents: a failed QCOMPARE leaves the test, so a
  // missing document is reported instead of being read past the end of the list.
  QCOMPARE(printer.Documents().size(), 2);
  // The result document keeps its sizes; the advice lines take the chosen one.
  QCOMPARE(printer.Documents()[0].TextCall("ควรตรวจซ้ำใน 6 เดือน").fontPoints, 14);
  // Follows the tick: 14 points without it, 20 with it.
  QCOMPARE(printer.Documents()[1].TextCall("คำแนะนำที่ 2").fontPoints, points);
}

void PrintCommandTest::largePrintSpeaksTheLanguage() {
  TPrintDlg dialog;
  auto* large = FindChild<QCheckBox>(dialog, "LargePrintCheck");
  large->setChecked(true);
  QVERIFY(platform::SetLanguage("en"));
  // Kept in a variable because text() answers in Thai again after the next switch.
  const QString english = large->text();
  QVERIFY(platform::SetLanguage("th"));
  QCOMPARE(english, QString("Large print"));
  QCOMPARE(large->text(), QString("ตัวอักษรขนาดใหญ่"));
  // The choice stays across a switch.
  QVERIFY(large->isChecked());
}

void PrintCommandTest::choicesDecideTheDocuments_data() {
  QTest::addColumn<bool>("result");
  QTest::addColumn<bool>("advice");
  QTest::addColumn<bool>("colour");
  // The names of the documents in printing order, the result before the advice.
  QTest::addColumn<QStringList>("documents");
  // The text the command returns once everything was handed over. It names just the documents that
  // were sent and is empty when neither was chosen.
  QTest::addColumn<QString>("done");

  const QStringList both = {"Orvalin", "Orvalin - การแปลผลและมาตรการที่แนะนำ"};
  const QString sentBoth =
      "ส่ง \"โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น\" และ "
      "\"การแปลผลและมาตรการที่แนะนำ\" ไปยังเครื่องพิมพ์แล้ว";
  QTest::newRow("both, black and white") << true << true << false << both << sentBoth;
  QTest::newRow("both, colour") << true << true << true << both << sentBoth;
  QTest::newRow("result only") << true << false << false << QStringList{"Orvalin"}
                               << "ส่ง \"โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น\" "
                                  "ไปยังเครื่องพิมพ์แล้ว";
  QTest::newRow("advice only") << false << true << true
                               << QStringList{"Orvalin - การแปลผลและมาตรการที่แนะนำ"}
                               << "ส่ง \"การแปลผลและมาตรการที่แนะนำ\" ไปยังเครื่องพิมพ์แล้ว";
  // Pressing OK with nothing chosen is no error: no document, no returned text and no message box.
  QTest::newRow("neither") << false << false << false << QStringList{} << QString();
}

void PrintCommandTest::choicesDecideTheDocuments() {
  QFETCH(bool, result);
  QFETCH(bool, advice);
  QFETCH(bool, colour);
  QFETCH(QStringList, documents);
  QFETCH(QString, done);
  TPrintDlg dialog;
  RecordingPrinter printer;
  WhenOpen(dialog, [&] {
    SetChoice(dialog, result, advice, colour);
    PressOk(dialog);
  });
  QCOMPARE(print::RunPrintCommand(nullptr, Data(), dialog, printer), done);

  QStringList printed;
  for (const RecordedDocument& document : printer.Documents()) {
    printed.append(document.name);
    QVERIFY(document.ended);
    // The busy cursor has to cover every drawing, while the check after the loop makes sure it is
    // gone once the command returns.
    for (const DrawCall& call : document.calls) QVERIFY(call.busyCursor);
  }
  QCOMPARE(printed, documents);
  QVERIFY(CursorIsNormal());
  QVERIFY(MessageBox::Recorded().isEmpty());

  if (result) {
    const RecordedDocument& page = printer.Documents()[0];
    // The 30 comment lines take a continuation page.
    QCOMPARE(page.pages, 2);
    // value(0) gives a default DrawCall if no pie was drawn, where an index would read past the
    // end of the list.
    const DrawCall chance = page.OfKind(DrawCall::Pie).value(0);
    // In black and white the segment is still drawn, but filled with white instead of the green.
    QCOMPARE(chance.brush, colour ? RecordedBrush::SolidOf(QColor(100, 169, 50))
                                  : RecordedBrush::SolidOf(Qt::white));
    // A factor not entered prints its blank; a refused digit prints as it stands.
    QCOMPARE(page.TextCall(" ").left, 4537);
    QCOMPARE(page.TextCall("7").top, 3145);
  }
  if (advice) {
    // The advice is the second document when both are printed and the first when it is alone, so
    // last() fits either case.
    const RecordedDocument& page = printer.Documents().last();
    QCOMPARE(page.pages, 1);
    QCOMPARE(page.Texts().last().text, QString("คำแนะนำที่ 2"));
    QCOMPARE(page.Texts().first().text, QString("สมชาย"));
  }
}

void PrintCommandTest::dialogKeepsTheLastChoice() {
  TPrintDlg dialog;
  RecordingPrinter printer;
  WhenOpen(dialog, [&] {
    // Result alone and in colour differs from the state a new dialog opens with, which is both
    // documents in black and white. The second opening can therefore not pass by falling back to
    // that state.
    SetChoice(dialog, true, false, true);
    PressOk(dialog);
  });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);

  WhenOpen(dialog, [&] {
    QVERIFY(FindChild<QCheckBox>(dialog, "CheckBox1")->isChecked());
    QVERIFY(!FindChild<QCheckBox>(dialog, "CheckBox2")->isChecked());
    QVERIFY(!FindChild<QRadioButton>(dialog, "RadioButton1")->isChecked());
    QVERIFY(FindChild<QRadioButton>(dialog, "RadioButton2")->isChecked());
    // Return presses the default button, which is OK, so the second print uses the kept choice
    // untouched.
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);

  // One document from each of the two runs. A forgotten choice would have added the advice and
  // made the number larger.
  QCOMPARE(printer.Documents().size(), 2);
  for (const RecordedDocument& document : printer.Documents()) {
    QCOMPARE(document.name, QString("Orvalin"));
    QCOMPARE(document.OfKind(DrawCall::Pie).value(0).brush,
             RecordedBrush::SolidOf(QColor(100, 169, 50)));
  }
}

void PrintCommandTest::cancelPrintsNothing_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Cancel button") << false;
  QTest::newRow("Esc key") << true;
}

void PrintCommandTest::cancelPrintsNothing() {
  QFETCH(bool, escape);
  TPrintDlg dialog;
  RecordingPrinter printer;
  WhenOpen(dialog, [&] {
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      QTest::mouseClick(FindChild<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
    }
  });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);
  QVERIFY(!dialog.isVisible());
  QVERIFY(printer.Documents().isEmpty());
  QVERIFY(MessageBox::Recorded().isEmpty());
  QVERIFY(CursorIsNormal());
}

void PrintCommandTest::noDefaultPrinterFailsOnlyWhenPrinting() {
  TPrintDlg dialog;
  // Has to exist before the command runs to see the Show event. A count of 1 proves that the
  // options came up although the printer answers no question.
  const EventCount shows(&dialog, QEvent::Show);
  RecordingPrinter printer;
  printer.FailQuestions();
  // The options open, since saving as PDF needs no printer; OK reports the missing one.
  WhenOpen(dialog, [&dialog] { PressOk(dialog); });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);
  QCOMPARE(shows.count, 1);
  QVERIFY(printer.Documents().isEmpty());
  QCOMPARE(MessageBox::Recorded().size(), 1);
  QCOMPARE(MessageBox::Recorded()[0].text, QString("No default printer is installed."));
  QCOMPARE(MessageBox::Recorded()[0].icon, QMessageBox::Critical);
  QVERIFY(CursorIsNormal());

  // Cancel says nothing.
  MessageBox::ClearRecorded();
  // Uses the printer that still fails, so the silence comes from cancelling and not from a printer
  // that works again.
  WhenOpen(dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);
  QVERIFY(MessageBox::Recorded().isEmpty());
}

namespace {

// The same words as the captions of the two check boxes, without their leading space, so the user
// can match a message to the box it speaks of.
const QString kResultTitle = "โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น";
const QString kAdviceTitle = "การแปลผลและมาตรการที่แนะนำ";

// The message once the result document came out and the advice did not.
QString AfterResultPrinted(const QString& failure) {
  // Puts the printer's own failure text in a paragraph between what was and was not printed and
  // what the next print will offer.
  return "พิมพ์ \"" + kResultTitle + "\" แล้ว\nยังไม่ได้พิมพ์ \"" + kAdviceTitle + "\"\n\n" + failure +
         "\n\nเมื่อสั่งพิมพ์อีกครั้ง หน้าต่างพิมพ์จะเลือกไว้เฉพาะเอกสารที่ยังไม่ได้พิมพ์ "
         "เพื่อไม่ให้ \"" +
         kResultTitle + "\" พิมพ์ซ้ำ";
}

}  // namespace

void PrintCommandTest::refusedJobIsReportedAndEndsTheCommand_data() {
  // Names the step that fails and, at its end, the number of the document it fails on: "begin 2"
  // refuses the second document as it begins.
  QTest::addColumn<QString>("failure");
  // A document refused as it begins is not recorded, one refused when handed over is. So "begin 2"
  // lists one name and "end 2" lists two.
  QTest::addColumn<QStringList>("documents");
  QTest::addColumn<QString>("message");
  // What the options offer for the next print.
  QTest::addColumn<bool>("resultTicked");
  // The choice left in the dialog after the failure. A document known to be printed loses its
  // tick, while one that may have been printed keeps it and leaves the decision to the user.
  QTest::addColumn<bool>("adviceTicked");

  const QString rejecting = "The printer is not accepting jobs.";
  const QString refused = "The job was refused.";
  // The service is asked before the options are shown; OK then reports it and prints nothing.
  const QString adviceName = "Orvalin - การแปลผลและมาตรการที่แนะนำ";
  QTest::newRow("no answer to the page size")
      << "page size" << QStringList{} << "No default printer is installed." << true << true;
  // A queue that is stopped or rejecting refuses the document as it begins.
  QTest::newRow("result refused as it begins")
      << "begin 1" << QStringList{} << rejecting << true << true;
  // The spooler turns the submitted job down, or cannot write its spool file.
  QTest::newRow("result refused when handed over")
      << "end 1" << QStringList{"Orvalin"} << refused << true << true;
  // Once the result came out, the message says so and the next print offers only the advice.
  QTest::newRow("advice refused as it begins")
      << "begin 2" << QStringList{"Orvalin"} << AfterResultPrinted(rejecting) << false << true;
  QTest::newRow("advice refused when handed over") << "end 2" << QStringList{"Orvalin", adviceName}
                                                   << AfterResultPrinted(refused) << false << true;
  // The result went over whole but its answer was lost: it may have come out, and printing
  // again would repeat it unless the user takes it out.
  QTest::newRow("answer to the result lost")
      << "lost 1" << QStringList{"Orvalin"}
      << "\"" + kResultTitle + "\" อาจพิมพ์ออกมาแล้ว\nยังไม่ได้พิมพ์ \"" + kAdviceTitle +
             "\"\n\nNo answer came.\n\nหาก \"" + kResultTitle +
             "\" พิมพ์ออกมาแล้ว กรุณาเอาเครื่องหมายถูกที่ช่อง \"" + kResultTitle +
             "\" ออกก่อนสั่งพิมพ์อีกครั้ง "
             "มิฉะนั้นจะพิมพ์ซ้ำ"
      << true << true;
}

void PrintCommandTest::refusedJobIsReportedAndEndsTheCommand() {
  QFETCH(QString, failure);
  QFETCH(QStringList, documents);
  QFETCH(QString, message);
  QFETCH(bool, resultTicked);
  QFETCH(bool, adviceTicked);
  TPrintDlg dialog;
  RecordingPrinter printer;
  // Takes the number from the last character, so "end 1" gives 1. "page size" ends in a letter and
  // gives -1, which is not used, as that row makes the questions fail and no document.
  const int document = failure.back().digitValue();
  if (failure == "page size") printer.FailQuestions();
  if (failure.startsWith("begin")) printer.FailBeginning(document);
  if (failure.startsWith("end")) printer.FailEnding(document);
  // Fails at the same step as "end", but the second argument marks the answer as lost, which leads
  // to the message that the document may have come out.
  if (failure.startsWith("lost")) printer.FailEnding(document, true);
  WhenOpen(dialog, [&dialog] { PressOk(dialog); });
  // Notes the cursor at the moment a box appears. It must be created before the command runs,
  // since the cursor is normal again afterwards in any case.
  const CursorAtBoxes boxes;
  print::RunPrintCommand(nullptr, Data(), dialog, printer);

  QStringList attempted;
  for (const RecordedDocument& printed : printer.Documents()) {
    attempted.append(printed.name);
    QVERIFY(printed.ended);
  }
  // No job after the refused one is tried.
  QCOMPARE(attempted, documents);
  // The service was asked under the busy cursor, the box came after it.
  QVERIFY(printer.AskedWhileBusy());
  QCOMPARE(MessageBox::Recorded().size(), 1);
  QCOMPARE(MessageBox::Recorded()[0].text, message);
  QCOMPARE(MessageBox::Recorded()[0].icon, QMessageBox::Critical);
  // One entry for the one box, and the cursor was already normal then. A box shown under the busy
  // cursor would give false here.
  QCOMPARE(boxes.normal, QList<bool>{true});
  QVERIFY(CursorIsNormal());
  // Read after the command returned, so this is the choice the next opening would start from.
  // After "begin 2" it is the advice alone.
  QCOMPARE(dialog.PrintsResult(), resultTicked);
  QCOMPARE(dialog.PrintsAdvice(), adviceTicked);
}

void PrintCommandTest::printerFailureEndsTheDocument_data() {
  QTest::addColumn<bool>("inAdvice");
  QTest::addColumn<bool>("atLastOperation");

  QTest::newRow("first drawing of the result") << false << false;
  QTest::newRow("last comment line of the result") << false << true;
  QTest::newRow("first drawing of the advice") << true << false;
  QTest::newRow("last advice line") << true << true;
}

// Places a failure at an exact operation without fixed numbers. Two undisturbed runs are counted
// first, one with both documents and one with the result alone, and the third run then fails at a
// position worked out from them. Changes to the layout or the sample therefore need no new numbers
// here.
void PrintCommandTest::printerFailureEndsTheDocument() {
  QFETCH(bool, inAdvice);
  QFETCH(bool, atLastOperation);

  // Count the operations of an undisturbed run to place the failure.
  RecordingPrinter dryRun;
  {
    TPrintDlg dialog;
    WhenOpen(dialog, [&dialog] { PressOk(dialog); });
    print::RunPrintCommand(nullptr, Data(), dialog, dryRun);
  }
  const int total = dryRun.Operations();
  // The result is the first document, so its count alone tells where the advice starts within the
  // total.
  RecordingPrinter countResult;
  {
    TPrintDlg dialog;
    WhenOpen(dialog, [&dialog] {
      SetChoice(dialog, true, false, false);
      PressOk(dialog);
    });
    print::RunPrintCommand(nullptr, Data(), dialog, countResult);
  }
  // Suppose the result takes 50 operations and both documents take 70. The four rows then fail at
  // 2, 50, 52 and 70: operation 51 begins the advice and 52 is its first drawing. Handing a
  // document over is not counted, or the last operation would not be a drawing.
  const int resultOperations = countResult.Operations();
  // Operation 1 of each document is its beginning.
  const int failAt = inAdvice ? (atLastOperation ? total : resultOperations + 2)
                              : (atLastOperation ? resultOperations : 2);

  // A new dialog, as the failure positions hold just for the choice of both documents that a
  // dialog opens with.
  TPrintDlg dialog;
  RecordingPrinter printer;
  printer.FailAtOperation(failAt);
  WhenOpen(dialog, [&dialog] { PressOk(dialog); });
  print::RunPrintCommand(nullptr, Data(), dialog, printer);

  // A failure in the result keeps the advice from being started, while one in the advice leaves
  // two documents. Both must be ended even though one was cut short.
  QCOMPARE(printer.Documents().size(), inAdvice ? 2 : 1);
  for (const RecordedDocument& document : printer.Documents()) QVERIFY(document.ended);
  // What was drawn before the failure is kept.
  const RecordedDocument& failed = printer.Documents().last();
  const RecordedDocument& undisturbed = dryRun.Documents()[inAdvice ? 1 : 0];
  // The drawing that failed is not recorded, so even a failure at the last operation leaves fewer
  // calls than the undisturbed run.
  QCOMPARE(failed.calls.size() < undisturbed.calls.size(), true);
  // The result has two pages and its last operation falls on the second, so that row expects 2. A
  // failure at the first drawing, or in the one-page advice, expects 1.
  QCOMPARE(failed.pages, undisturbed.pages == 2 && atLastOperation ? 2 : 1);
  // The result came before the failing advice and must be complete.
  if (inAdvice) QCOMPARE(printer.Documents()[0].calls.size(), dryRun.Documents()[0].calls.size());

  QCOMPARE(MessageBox::Recorded().size(), 1);
  const QString failure = "The printer ran out of memory.";
  QCOMPARE(MessageBox::Recorded()[0].text, inAdvice ? AfterResultPrinted(failure) : failure);
  QVERIFY(CursorIsNormal());
}

void PrintCommandTest::eachDocumentIsLaidOutForItsPrinter() {
  // The default printer changes to wider paper while the options are open.
  RecordingPrinter changed;
  {
    TPrintDlg dialog;
    WhenOpen(dialog, [&] {
      // Changes the paper after the dialog opened but before OK. A layout based on a page size
      // read at the opening would differ from the run on paper that was wide from the start.
      changed.SetPage({6000, 6888});
      PressOk(dialog);
    });
    print::RunPrintCommand(nullptr, Data(), dialog, changed);
  }
  RecordingPrinter wide({6000, 6888});
  {
    TPrintDlg dialog;
    WhenOpen(dialog, [&dialog] { PressOk(dialog); });
    print::RunPrintCommand(nullptr, Data(), dialog, wide);
  }
  QCOMPARE(changed.Documents().size(), 2);
  QCOMPARE(wide.Documents().size(), 2);
  for (int document = 0; document < 2; ++document) {
    const QList<DrawCall>& drawn = changed.Documents()[document].calls;
    const QList<DrawCall>& expected = wide.Documents()[document].calls;
    QCOMPARE(drawn.size(), expected.size());
    // The sizes were compared above, so the index is valid in both lists. Boxes are compared in
    // drawing order, which shows a shifted or resized element at its place.
    for (qsizetype i = 0; i < drawn.size(); ++i) QCOMPARE(drawn[i].Box(), expected[i].Box());
  }
  QVERIFY(MessageBox::Recorded().isEmpty());
}

// 4.5, 5.5 and 45.5 are exact in binary, so they are true ties and go to the even neighbour: 4, 6
// and 46. Rounding halves up would give 5, 6 and 46, so the first row is the one that tells the
// two rules apart. The other rows lie beside a tie and round to the nearest whole number.
void PrintCommandTest::percentTextsRoundTiesToEven_data() {
  QTest::addColumn<double>("percentage");
  QTest::addColumn<QString>("text");
  QTest::newRow("4.5") << 4.5 << "4";
  QTest::newRow("5.5") << 5.5 << "6";
  QTest::newRow("45.5") << 45.5 << "46";
  QTest::newRow("99.8555") << 99.8555 << "100";
  QTest::newRow("0.0361") << 0.0361 << "0";
  QTest::newRow("7.49") << 7.49 << "7";
}

void PrintCommandTest::percentTextsRoundTiesToEven() {
  QFETCH(double, percentage);
  QFETCH(QString, text);
  QCOMPARE(print::PercentText(percentage), text);
}

void PrintCommandTest::dialogInEnglish_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::newRow("GroupBox1") << "GroupBox1"
                             << "Choose what to print";
  QTest::newRow("CheckBox1") << "CheckBox1"
                             << " Caries risk assessment and comments";
  QTest::newRow("CheckBox2") << "CheckBox2"
                             << " Interpretation and recommended measures";
  QTest::newRow("RadioButton1") << "RadioButton1"
                                << " Black and white";
  QTest::newRow("RadioButton2") << "RadioButton2"
                                << " Colour";
  QTest::newRow("OKBtn") << "OKBtn"
                         << "OK";
  QTest::newRow("CancelBtn") << "CancelBtn"
                             << "Cancel";
  QTest::newRow("PdfBtn") << "PdfBtn"
                          << "Save as PDF…";
}

// The dialog, made in Thai, speaks English once the language changes, every caption whole
// inside the dialog and clear of the others; back in Thai it is as it was, the choice kept.
void PrintCommandTest::dialogInEnglish() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  TPrintDlg dialog;
  auto* control = FindChild<QWidget>(dialog, name);
  // Reads the caption at the time of the call, from a button or from the group box, so the same
  // check serves before, during and after the switch.
  const auto shown = [control] {
    auto* button = qobject_cast<QAbstractButton*>(control);
    return button ? button->text() : qobject_cast<QGroupBox*>(control)->title();
  };
  const QString thai = shown();
  // Kept because the layout may move or resize controls for the English captions, and switching
  // back must restore this rectangle exactly.
  const QRect designed = control->geometry();
  // Takes the result out and keeps the advice. With colour on the next line this differs from a
  // new dialog's choice, so the last checks show that it outlived two language switches.
  dialog.Choose(false, true);
  FindChild<QRadioButton>(dialog, "RadioButton2")->setChecked(true);

  QVERIFY(platform::SetLanguage("en"));
  QCOMPARE(dialog.windowTitle(), QString("Print"));
  QCOMPARE(shown(), caption);
  for (const QString& text :
       {shown(), control->accessibleName(), control->accessibleDescription(), dialog.windowTitle()})
    QVERIFY2(!HoldsThai(text), qPrintable(text));
  // Whole: the caption's ink beside its indicator fits the control, the control its parent.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    // The size hint includes the style's margins and may be wider than the control although the
    // words still fit. In that case the width of the text without its leading space, plus the
    // indicator, decides.
    QVERIFY2(button->sizeHint().width() <= button->width() ||
                 QFontMetrics(button->font()).horizontalAdvance(caption.trimmed()) +
                         button->style()->pixelMetric(QStyle::PM_IndicatorWidth) <=
                     button->width(),
             qPrintable(QString("%1 in %2").arg(button->sizeHint().width()).arg(button->width())));
  }
  // geometry() is in the parent's coordinates and so is the parent's rect(), so the two can be
  // compared directly.
  QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
           qPrintable(QString("%1,%2 %3x%4")
                          .arg(control->x())
                          .arg(control->y())
                          .arg(control->width())
                          .arg(control->height())));
  for (QWidget* other :
       control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Skips the control itself and siblings that are hidden or have no name. The dialog is not
    // shown in this test, so isVisible() would be false throughout; isVisibleTo() tells whether a
    // sibling would appear with the dialog.
    if (other != control && other->isVisibleTo(&dialog) && !other->objectName().isEmpty())
      QVERIFY2(!other->geometry().intersects(control->geometry()), qPrintable(other->objectName()));
  }

  QVERIFY(platform::SetLanguage("th"));
  QCOMPARE(shown(), thai);
  QCOMPARE(control->geometry(), designed);
  QCOMPARE(dialog.windowTitle(), QString("พิมพ์"));
  QVERIFY(!dialog.PrintsResult());
  QVERIFY(dialog.PrintsAdvice());
  QCOMPARE(dialog.Mode(), print::ColourMode::Colour);
}

void PrintCommandTest::messagesInEnglish_data() {
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("message");
  const QString result = "\"Caries risk assessment and comments\"";
  const QString advice = "\"Interpretation and recommended measures\"";
  // An empty failure stands for an undisturbed print. It starts with neither "begin" nor "lost",
  // so no failure is set up for it.
  QTest::newRow("both sent") << QString()
                             << "Sent " + result + " and " + advice + " to the printer";
  QTest::newRow("advice refused")
      << "begin 2"
      << result + " has been printed.\n" + advice +
             " has not been printed.\n\nThe printer is not accepting jobs.\n\nWhen you print "
             "again, the print options will tick only the documents not yet printed, so that " +
             result + " is not printed twice.";
  QTest::newRow("answer to the result lost")
      << "lost 1"
      << result + " may have been printed.\n" + advice +
             " has not been printed.\n\nNo answer came.\n\nIf " + result +
             " has come out, please untick it before you print again; otherwise it will be "
             "printed twice.";
}

// What the print command says after printing, in English.
void PrintCommandTest::messagesInEnglish() {
  QFETCH(QString, failure);
  QFETCH(QString, message);
  // Set before the dialog is made, so this covers a dialog built in English, while dialogInEnglish
  // covers one that changes later.
  QVERIFY(platform::SetLanguage("en"));
  TPrintDlg dialog;
  RecordingPrinter printer;
  // The numbers are fixed because there is one row of each kind: the advice, document 2, is
  // refused as it begins, and the answer to the result, document 1, is lost.
  if (failure.startsWith("begin")) printer.FailBeginning(2);
  if (failure.startsWith("lost")) printer.FailEnding(1, true);
  WhenOpen(dialog, [&dialog] { PressOk(dialog); });
  const QString said = print::RunPrintCommand(nullptr, Data(), dialog, printer);
  if (failure.isEmpty()) {
    QCOMPARE(said, message);
    QVERIFY(MessageBox::Recorded().isEmpty());
    // The print queue names the documents in English as well.
    QCOMPARE(printer.Documents().back().name,
             QString("Orvalin - Interpretation and recommended measures"));
    // Success is told through the returned text and failure through a message box, so the checks
    // below do not apply to this row.
    return;
  }
  QCOMPARE(MessageBox::Recorded().size(), 1);
  QCOMPARE(MessageBox::Recorded()[0].text, message);
}

QTEST_MAIN(PrintCommandTest)
#include "print_command_test.moc"
