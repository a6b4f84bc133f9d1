/*
 * Runs the print command's PDF button end to end and inspects the files it writes: page count,
 * sheet size, text, fonts and rendered ink. A test queues the answers for the file dialog and the
 * message box, then calls RunSave, which works the options dialog from inside the running command;
 * afterwards it compares the recorded dialogs and the folder's contents. The dialogs' records and
 * the last used folder outlive a single test, so init clears the records and the first test
 * depends on its place. Three scope guards change the process's user, file size limit and paper
 * locale and put them back.
 */
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <clocale>
#include <csignal>
#include <optional>

#include "pdf_file_info.h"
#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "print/pdf_export.h"
#include "print/print_command.h"
#include "print_dlg_driver.h"
#include "recording_printer.h"
#include "rendered_pages.h"
#include "sample_data.h"

using platform::FileDialog;
using platform::MessageBox;

namespace {

// Qt writes the sheet in whole points.
const QSizeF kA4Points(595, 842);
const QSizeF kLetterPoints(612, 792);

// The sample with a Latin note, whose words a PDF reader finds, and a comment page.
print::PrintData Sources() {
  // The first comment is expected on the result page and the thirtieth on page 2, so the blank
  // lines between them are what pushes the text onto a continuation page.
  print::PrintData sources = SampleData();
  QStringList comments(30);
  comments[0] = "Recall in six months";
  comments[29] = "Fluoride varnish";
  sources.Note = {"Somchai", "Jaidee", "HN 4711", "12/01/2567", "Dr. Somying", comments};
  sources.AdviceLines = {"Brush twice a day", " ", "อาหาร แบคทีเรีย"};
  return sources;
}

// The slashes of the exam date 12/01/2567 become hyphens, since a slash would split the name into
// folders.
const QString kSuggested = "Somchai Jaidee 12-01-2567.pdf";

// A failing QVERIFY2 returns from this helper alone: the test is marked as failed, but its caller
// carries on with the next line.
void CheckPageSize(const QString& pdf, QSizeF points) {
  const QSizeF size = PdfPageSizePoints(pdf);
  QVERIFY2(
      qAbs(size.width() - points.width()) < 0.01 && qAbs(size.height() - points.height()) < 0.01,
      qPrintable(QString("%1 x %2 pt").arg(size.width()).arg(size.height())));
}

// Runs the print command and, in the options dialog, sets the choice and presses the PDF
// button. Returns whether the options dialog was still open after saving, which is then
// cancelled.
struct SaveRun {
  bool optionsStayedOpen = false;
  bool pdfButtonEnabled = false;
  // What the command said it did.
  QString done;
};
// Answers for the file dialog and the message box must be queued before this call, because the
// whole save happens inside it. Without a queued answer the file dialog counts as cancelled. The
// defaults choose both documents in black and white at standard size.
SaveRun RunSave(RecordingPrinter& printer, bool result = true, bool advice = true,
                bool colour = false, const print::PrintData& sources = Sources(),
                bool largePrint = false) {
  TPrintDlg dialog;
  SaveRun run;
  // Registered before the command starts, because RunPrintCommand opens the dialog itself and
  // returns after it has closed.
  WhenOpen(dialog, [&] {
    SetChoice(dialog, result, advice, colour);
    if (largePrint) Click(FindChild<QCheckBox>(dialog, "LargePrintCheck"));
    auto* pdf = FindChild<QPushButton>(dialog, "PdfBtn");
    // Read before the click, as a successful save closes the dialog. A click on a disabled button
    // has no effect, so no file dialog is recorded then.
    run.pdfButtonEnabled = pdf->isEnabled();
    QTest::mouseClick(pdf, Qt::LeftButton);
    // The save runs within the click, so its outcome is settled here: closed after a saved file,
    // still open after a cancel or a failure.
    run.optionsStayedOpen = dialog.isVisible();
    // Without this the command would keep waiting on the open dialog and the test would hang.
    if (dialog.isVisible()) dialog.reject();
  });
  run.done = print::RunPrintCommand(nullptr, sources, dialog, printer);
  return run;
}

// Hidden entries are included so that a leftover temporary file shows up in the comparisons. The
// list comes sorted by name, and a folder that does not exist gives an empty one.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A missing or unreadable file gives an empty array, which differs from the text the tests put
// into their earlier files.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates an existing file, and the contents are flushed when `file` goes out of
// scope, so they are on disk when the caller goes on.
void Write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

// Acts as an ordinary user for the guard's lifetime, since root may write into any folder.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    // The real and effective ids change while the saved id stays 0, and that saved id is what
    // permits the destructor to become root again. For a user other than root the guard does
    // nothing.
    if (getuid() == 0) active = setresuid(kNobody, kNobody, 0) == 0;
  }
  ~AsOrdinaryUser() {
    // Going on under the wrong user would distort every later test and the removal of the
    // temporary folders, so the run is aborted.
    if (active && setresuid(0, 0, 0) != 0) qFatal("could not return to root");
  }
  // A copy would switch the user back at the end of its own lifetime, while the first guard is
  // still meant to hold.
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool active = false;
};

// Files grow no larger than `bytes` for the guard's lifetime; a longer write fails.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the code under test can report. This has to come before the
    // limit is set.
    std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered. The hard limit stays as it was, since an ordinary user could
    // not raise it again and the destructor could then not restore the old value.
    const rlimit limited{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved{};
};

// The paper of LC_PAPER set to `locale` for the guard's lifetime.
class PaperLocale {
 public:
  // Called with nullptr, setlocale returns the current name without changing it. The name is
  // copied into a QByteArray because a later setlocale call may overwrite the returned string.
  explicit PaperLocale(const char* locale) : saved(std::setlocale(LC_PAPER, nullptr)) {
    // A locale that is not installed makes setlocale return null and leaves LC_PAPER unchanged.
    // `set` then stays false, and the test must skip rather than check the wrong paper.
    set = std::setlocale(LC_PAPER, locale) != nullptr;
  }
  ~PaperLocale() { std::setlocale(LC_PAPER, saved.constData()); }
  PaperLocale(const PaperLocale&) = delete;
  PaperLocale& operator=(const PaperLocale&) = delete;
  bool set = false;

 private:
  QByteArray saved;
};

}  // namespace

// QFETCH and addColumn carry these types through the meta-type system. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(print::ColourMode)
Q_DECLARE_METATYPE(std::optional<QPageSize>)

class PdfExportTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once, before the other slots, while init and cleanup run around each data
  // row.
  void initTestCase();
  void init();
  // The expected texts are Thai except in savesInEnglish, whose language would otherwise carry
  // over into whatever runs after it.
  void cleanup() { platform::SetLanguage("th"); }
  // Slots run in the order of their declaration here, not of their definitions below. This one
  // must stay first, because any earlier save would already have moved the dialog away from
  // Documents.
  void opensOnTheNoteInTheLastFolder();
  void savesTheChosenDocuments_data();
  void savesTheChosenDocuments();
  void savesWithoutAPrinter();
  void savesTheAdviceInLargePrint_data();
  void savesTheAdviceInLargePrint();
  void paperIsThePrintersElseTheRegions_data();
  void paperIsThePrintersElseTheRegions();
  void inkKeepsClearOfTheSheetsEdge_data();
  void inkKeepsClearOfTheSheetsEdge();
  void pdfButtonNeedsADocument();
  void cancelReturnsToTheOptions();
  void replacesOnlyAfterConfirmation_data();
  void replacesOnlyAfterConfirmation();
  void refusalsLeaveNoFile_data();
  void refusalsLeaveNoFile();
  void suggestedName_data();
  void suggestedName();
  void longNameFitsFileSystems();
  void nameTooLongIsRefusedInThai_data();
  void nameTooLongIsRefusedInThai();
  void savesInEnglish();

 private:
  // Serves as the home folder for the whole run and is not emptied between tests.
  QTemporaryDir home;
  // Receives the PDFs. Its path stays the same, but init deletes and recreates the folder itself
  // before each row.
  QTemporaryDir folder;
};

void PdfExportTest::initTestCase() {
  // From here on both kinds of dialog take queued answers and record what they would have shown,
  // so no test waits for a person.
  MessageBox::AnswerAutomatically();
  FileDialog::AnswerAutomatically();
  // The dialog starts in Documents; the toolkit's dialog keeps its view settings in the home.
  QVERIFY(QDir(home.path()).mkdir("Documents"));
  // The environment must point to the temporary home before the first save, or the dialog would
  // start in the real user's folders.
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
  // An inherited value could name a documents folder other than the one just made in the temporary
  // home.
  qunsetenv("XDG_DOCUMENTS_DIR");
}

void PdfExportTest::init() {
  MessageBox::ClearRecorded();
  FileDialog::ClearRecorded();
  // removeRecursively deletes the folder too, so it has to be made again. That also drops the open
  // permissions which refusalsLeaveNoFile sets on it.
  QVERIFY(QDir(folder.path()).removeRecursively());
  QVERIFY(QDir().mkpath(folder.path()));
}

// Runs first, before any PDF of this run was saved.
void PdfExportTest::opensOnTheNoteInTheLastFolder() {
  RecordingPrinter printer;
  // Only the save that made a file says so, with the file's name.
  QCOMPARE(RunSave(printer).done, QString());
  // The four runs are, in order, a cancel, a save, a failed save into a folder that does not
  // exist, and another cancel. A file name is queued for the second and third alone.
  const QString saved = QDir(folder.path()).filePath("first.pdf");
  FileDialog::QueueAnswer(saved);
  QCOMPARE(RunSave(printer).done, QString("บันทึก PDF first.pdf แล้ว"));
  FileDialog::QueueAnswer(QDir(folder.path()).filePath("missing/second.pdf"));
  QCOMPARE(RunSave(printer).done, QString());
  QCOMPARE(RunSave(printer).done, QString());

  QCOMPARE(FileDialog::Recorded().size(), 4);
  QCOMPARE(FileDialog::Recorded()[0].caption, QString("บันทึกเป็น PDF"));
  QCOMPARE(FileDialog::Recorded()[0].suggestedPath, home.filePath("Documents/" + kSuggested));
  // A cancelled dialog changes nothing; a save moves the next opening to its folder, a failed
  // one does not.
  QCOMPARE(FileDialog::Recorded()[1].suggestedPath, home.filePath("Documents/" + kSuggested));
  // The third opening follows the good save, the fourth follows the failure in "missing", and both
  // start in the folder of the good save.
  QCOMPARE(FileDialog::Recorded()[2].suggestedPath, folder.filePath(kSuggested));
  QCOMPARE(FileDialog::Recorded()[3].suggestedPath, folder.filePath(kSuggested));
  // The one message box belongs to the failed save; a cancel and a success show none.
  QCOMPARE(MessageBox::Recorded().size(), 1);
  QVERIFY(QFile::exists(saved));
  QVERIFY(printer.Documents().isEmpty());
  // Nothing of the program's own is stored; the toolkit's dialog may keep its view settings.
  QStringList stored = Entries(home.path()) + Entries(home.filePath(".config"));
  // Both listings are joined in `stored`, so the settings folder and the toolkit's file in it are
  // taken out by name. Either may be absent, in which case removeAll changes nothing.
  stored.removeAll(".config");
  stored.removeAll("QtProject.conf");
  QCOMPARE(stored, QStringList{"Documents"});
  QVERIFY(Entries(home.filePath("Documents")).isEmpty());
}

void PdfExportTest::savesTheChosenDocuments_data() {
  QTest::addColumn<bool>("result");
  QTest::addColumn<bool>("advice");
  QTest::addColumn<print::ColourMode>("mode");
  QTest::addColumn<int>("pages");

  // The page counts add up from two pages for the result with its comment continuation and one for
  // the advice: 2 + 1 = 3.
  QTest::newRow("both, black and white") << true << true << print::ColourMode::BlackAndWhite << 3;
  QTest::newRow("both, colour") << true << true << print::ColourMode::Colour << 3;
  QTest::newRow("result only") << true << false << print::ColourMode::Colour << 2;
  QTest::newRow("advice only") << false << true << print::ColourMode::BlackAndWhite << 1;
}

void PdfExportTest::savesTheChosenDocuments() {
  QFETCH(bool, result);
  QFETCH(bool, advice);
  QFETCH(print::ColourMode, mode);
  QFETCH(int, pages);
  // Typed without its suffix, as people do.
  FileDialog::QueueAnswer(folder.filePath("Somchai"));
  RecordingPrinter printer;
  const SaveRun run = RunSave(printer, result, advice, mode == print::ColourMode::Colour);

  QVERIFY(!run.optionsStayedOpen);
  QVERIFY(printer.Documents().isEmpty());
  QVERIFY(MessageBox::Recorded().isEmpty());
  // An override cursor left behind would keep the hourglass over the whole application after the
  // save.
  QVERIFY(QApplication::overrideCursor() == nullptr);
  // The exact list proves two things at once: the suffix was added to the typed name, and no
  // temporary file stayed behind.
  QCOMPARE(Entries(folder.path()), QStringList{"Somchai.pdf"});
  const QString pdf = folder.filePath("Somchai.pdf");
  QCOMPARE(PdfPageCount(pdf), pages);
  CheckPageSize(pdf, kA4Points);
  const QStringList fonts = PdfFonts(pdf);
  QVERIFY(!fonts.isEmpty());
  // A font that is not embedded would be replaced on a computer without it, which can spoil the
  // stacked Thai marks.
  for (const QString& font : fonts) QVERIFY2(font.endsWith(": embedded"), qPrintable(font));

  // Pages in print order: the result page, its comment continuation, then the advice page.
  if (result) {
    const QString first = PdfText(pdf, 1);
    for (const char* word : {"Orvalin", "Somchai", "Jaidee", "HN 4711", "12/01/2567", "Dr. Somying",
                             "Recall in six months", "อาหาร"}) {
      QVERIFY2(first.contains(word), qPrintable(word));
    }
    QVERIFY(PdfText(pdf, 2).contains("Fluoride varnish"));
    // CheckResultPage needs the result page, which is page 1 whenever the result was chosen. It is
    // rendered at 100 dpi and compared within the area a saved PDF may use.
    CheckResultPage(RasterisePage(pdf, 1, 100), SavedPdfPrintable(kA4Points), mode,
                    Sources().Percentages);
  }
  if (advice) {
    // The advice comes last, so it is on page 3 after a result and on page 1 when saved alone.
    const QString last = PdfText(pdf, pages);
    for (const char* word : {"Somchai", "HN 4711", "Brush twice a day", "อาหาร"})
      QVERIFY2(last.contains(word), qPrintable(word));
    QVERIFY(!last.contains("Recall in six months"));
  }
}

void PdfExportTest::savesTheAdviceInLargePrint_data() {
  QTest::addColumn<bool>("largePrint");
  QTest::addColumn<int>("pages");
  QTest::newRow("standard") << false << 1;
  QTest::newRow("large print") << true << 2;
}

// Large print saves as it prints: over more pages, every word still found in the text.
void PdfExportTest::savesTheAdviceInLargePrint() {
  QFETCH(bool, largePrint);
  QFETCH(int, pages);
  print::PrintData sources = Sources();
  sources.AdviceLines.clear();
  // Forty-five lines fill less than one page at standard size but run onto a second in large
  // print.
  for (int i = 1; i <= 45; ++i) sources.AdviceLines.append(QString("Brush twice a day %1").arg(i));
  FileDialog::QueueAnswer(folder.filePath("Somchai"));
  RecordingPrinter printer;
  QVERIFY(!RunSave(printer, false, true, false, sources, largePrint).optionsStayedOpen);
  const QString pdf = folder.filePath("Somchai.pdf");
  QCOMPARE(PdfPageCount(pdf), pages);
  QString text;
  // Each page must carry its own number, such as "1/2" and "2/2", and the patient's code, so that
  // loose sheets can be put together again. The texts are joined because a line may fall on either
  // page.
  for (int page = 1; page <= pages; ++page) {
    const QString onPage = PdfText(pdf, page);
    QVERIFY2(onPage.contains(QString("%1/%2").arg(page).arg(pages)), qPrintable(onPage));
    QVERIFY2(onPage.contains("HN 4711"), qPrintable(onPage));
    text += onPage;
  }
  for (const QString& line : sources.AdviceLines) QVERIFY2(text.contains(line), qPrintable(line));
}

void PdfExportTest::savesWithoutAPrinter() {
  FileDialog::QueueAnswer(folder.filePath("no printer.pdf"));
  RecordingPrinter printer;
  // With the printer's questions failing, the save must still find a paper and finish without an
  // error message.
  printer.FailQuestions();
  QVERIFY(!RunSave(printer).optionsStayedOpen);
  QVERIFY(MessageBox::Recorded().isEmpty());
  QCOMPARE(PdfPageCount(folder.filePath("no printer.pdf")), 3);
}

void PdfExportTest::paperIsThePrintersElseTheRegions_data() {
  // The default printer's paper, none without a printer (or one that does not answer).
  QTest::addColumn<std::optional<QPageSize>>("printerPaper");
  QTest::addColumn<QByteArray>("locale");
  QTest::addColumn<QSizeF>("points");
  // Distinct from the last row below: here there is no answer at all, there the printer answers
  // with an invalid QPageSize. In both cases the locale decides.
  const std::optional<QPageSize> none;
  const QPageSize a4(QPageSize::A4);
  const QPageSize letter(QPageSize::Letter);
  QTest::newRow("no printer, Thai: A4") << none << QByteArray("th_TH.UTF-8") << kA4Points;
  QTest::newRow("no printer, United States: Letter")
      << none << QByteArray("en_US.UTF-8") << kLetterPoints;
  QTest::newRow("no printer, Canada: Letter") << none << QByteArray("en_CA.UTF-8") << kLetterPoints;
  QTest::newRow("no printer, Germany: A4") << none << QByteArray("de_DE.UTF-8") << kA4Points;
  QTest::newRow("A4 printer, United States")
      << std::optional(a4) << QByteArray("en_US.UTF-8") << kA4Points;
  QTest::newRow("Letter printer, Thai")
      << std::optional(letter) << QByteArray("th_TH.UTF-8") << kLetterPoints;
  // Sizes are rounded to whole points: A5 is 148 x 210 mm, or 419.5 x 595.3 points, which becomes
  // 420 x 595. In the same way 100 x 150 mm gives 283 x 425.
  QTest::newRow("A5 printer, Thai")
      << std::optional(QPageSize(QPageSize::A5)) << QByteArray("th_TH.UTF-8") << QSizeF(420, 595);
  // A sheet of the printer's own, 100 x 150 mm.
  QTest::newRow("custom sheet, United States")
      << std::optional(QPageSize(QSizeF(100, 150), QPageSize::Millimeter))
      << QByteArray("en_US.UTF-8") << QSizeF(283, 425);
  QTest::newRow("printer without a sheet, Canada")
      << std::optional(QPageSize()) << QByteArray("en_CA.UTF-8") << kLetterPoints;
}

void PdfExportTest::paperIsThePrintersElseTheRegions() {
  QFETCH(std::optional<QPageSize>, printerPaper);
  QFETCH(QByteArray, locale);
  QFETCH(QSizeF, points);
  // Held to the end of the function, so that LC_PAPER is still set when the command chooses the
  // paper.
  const PaperLocale paper(locale.constData());
  if (!paper.set) QSKIP("the locale is not installed (Debian: locales-all)");
  FileDialog::QueueAnswer(folder.filePath("paper.pdf"));
  RecordingPrinter printer;
  if (printerPaper) {
    printer.SetPaper(*printerPaper);
  } else {
    printer.FailQuestions();
  }
  // The result is saved without the advice and in colour, to match the page and the colour mode
  // checked at the end.
  RunSave(printer, true, false, true);
  QVERIFY(MessageBox::Recorded().isEmpty());

  const QString pdf = folder.filePath("paper.pdf");
  CheckPageSize(pdf, points);
  // The layout fills the sheet inside its border as on a printer of that paper.
  CheckResultPage(RasterisePage(pdf, 1, 100), SavedPdfPrintable(points), print::ColourMode::Colour,
                  Sources().Percentages);
}

void PdfExportTest::inkKeepsClearOfTheSheetsEdge_data() {
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::newRow("A4") << QPageSize::A4;
  QTest::newRow("Letter") << QPageSize::Letter;
}

void PdfExportTest::inkKeepsClearOfTheSheetsEdge() {
  QFETCH(QPageSize::PageSizeId, paper);
  // More advice than one page holds, in the tallest stacks, and comments to a continuation page.
  print::PrintData sources = Sources();
  // The last of the sixty lines is replaced by a Latin one that can be searched for in the PDF's
  // text, which shows that the advice was not cut off.
  sources.AdviceLines = QStringList(60, "ปู่ญี่ปุ่นฎีกาฟั้นป็ๅ์ฬ้ำ");
  sources.AdviceLines.last() = "Last advice line";
  sources.WhatIfLines = {"What would help", "ถ้าคะแนนปัจจัยดีขึ้น"};
  sources.Note.CommentLines = QStringList(81, "ปู่ญี่ปุ่นฎีกาฟั้น");
  FileDialog::QueueAnswer(folder.filePath("edge.pdf"));
  RecordingPrinter printer;
  printer.SetPaper(QPageSize(paper));
  RunSave(printer, true, true, true, sources);
  QVERIFY(MessageBox::Recorded().isEmpty());

  const QString pdf = folder.filePath("edge.pdf");
  // The result page, two comment continuation pages, two advice pages.
  QCOMPARE(PdfPageCount(pdf), 5);
  const QString lastPage = PdfText(pdf, 5);
  QVERIFY(lastPage.contains("Last advice line"));
  QVERIFY(lastPage.contains("What would help"));
  constexpr int dpi = 150;
  for (int page = 1; page <= 5; ++page) {
    // At 150 dpi a pixel is 25.4 / 150 = 0.17 mm, so ink may begin no nearer to the edge than
    // about 4.83 mm.
    const double edge = InkFromEdgeMm(RasterisePage(pdf, page, dpi), dpi);
    // Within a pixel of the 5 mm border.
    QVERIFY2(edge >= 5 - 25.4 / dpi, qPrintable(QString("page %1: %2 mm").arg(page).arg(edge)));
  }
}

void PdfExportTest::pdfButtonNeedsADocument() {
  RecordingPrinter printer;
  QVERIFY(!RunSave(printer, false, false).pdfButtonEnabled);
  QVERIFY(RunSave(printer, true, false).pdfButtonEnabled);
  QVERIFY(RunSave(printer, false, true).pdfButtonEnabled);
  // Two file dialogs for three runs: the click on the disabled button in the first run opened
  // none.
  QCOMPARE(FileDialog::Recorded().size(), 2);
}

void PdfExportTest::cancelReturnsToTheOptions() {
  TPrintDlg dialog;
  RecordingPrinter printer;
  // No file name is queued, so the click on the PDF button ends in a cancelled file dialog, and
  // the same options dialog is then used to print.
  WhenOpen(dialog, [&dialog] {
    QTest::mouseClick(FindChild<QPushButton>(dialog, "PdfBtn"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // Printing is still one click away.
    PressOk(dialog);
  });
  print::RunPrintCommand(nullptr, Sources(), dialog, printer);
  QCOMPARE(FileDialog::Recorded().size(), 1);
  QCOMPARE(printer.Documents().size(), 2);
  QVERIFY(Entries(folder.path()).isEmpty());
}

void PdfExportTest::replacesOnlyAfterConfirmation_data() {
  QTest::addColumn<bool>("replace");
  // Typed into the dialog that opens again after the replacement was declined.
  QTest::addColumn<QString>("otherName");
  QTest::newRow("confirmed") << true << QString();
  QTest::newRow("declined, then cancelled") << false << QString();
  QTest::newRow("declined, then another name") << false << "other.pdf";
}

void PdfExportTest::replacesOnlyAfterConfirmation() {
  QFETCH(bool, replace);
  QFETCH(QString, otherName);
  const QString existing = folder.filePath("existing.pdf");
  Write(existing, "an earlier file");
  FileDialog::QueueAnswer(existing);
  // The second answer is used when the dialog opens again after a no. If it is missing, that
  // second dialog is cancelled and nothing is saved.
  if (!otherName.isEmpty()) FileDialog::QueueAnswer(folder.filePath(otherName));
  MessageBox::QueueAnswer(replace);
  RecordingPrinter printer;
  const SaveRun run = RunSave(printer);

  QCOMPARE(MessageBox::Recorded().size(), 1);
  QCOMPARE(MessageBox::Recorded()[0].text, QString("มีไฟล์ existing.pdf อยู่แล้ว ต้องการแทนที่หรือไม่"));
  QCOMPARE(MessageBox::Recorded()[0].caption, QString("บันทึกเป็น PDF"));
  QCOMPARE(MessageBox::Recorded()[0].icon, QMessageBox::Warning);
  // Declining goes back to the dialog.
  QCOMPARE(FileDialog::Recorded().size(), replace ? 1 : 2);
  const bool saved = replace || !otherName.isEmpty();
  // The options close exactly when a file was written, under either name.
  QCOMPARE(run.optionsStayedOpen, !saved);
  if (replace) {
    QCOMPARE(PdfPageCount(existing), 3);
  } else {
    QCOMPARE(Contents(existing), QByteArray("an earlier file"));
  }
  if (!otherName.isEmpty()) {
    // The parentheses keep the comma inside the braces from being taken by the preprocessor as a
    // separator between macro arguments.
    QCOMPARE(Entries(folder.path()), (QStringList{"existing.pdf", otherName}));
    QCOMPARE(PdfPageCount(folder.filePath(otherName)), 3);
  } else {
    QCOMPARE(Entries(folder.path()), QStringList{"existing.pdf"});
  }
}

void PdfExportTest::refusalsLeaveNoFile_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reason");
  // The system's own words under their label, the common ones in Thai; %1 is the file.
  QTest::addColumn<QString>("detail");

  QTest::newRow("read-only folder") << "read-only/x.pdf"
                                    << "ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้"
                                    << "ไม่มีสิทธิ์เข้าถึง";
  QTest::newRow("missing folder") << "missing/x.pdf"
                                  << "ไม่พบโฟลเดอร์ที่เลือก"
                                  << "ไม่พบไฟล์หรือโฟลเดอร์นี้";
  QTest::newRow("write-protected file") << "protected.pdf"
                                        << "มีไฟล์ชื่อนี้อยู่แล้วและเป็นแบบอ่านอย่างเดียว จึงเขียนทับไม่ได้"
                                        << "ไม่มีสิทธิ์เข้าถึง";
  // This reason comes from the system in English, the text for EFBIG, while the other rows expect
  // a Thai wording.
  QTest::newRow("write fails midway") << "existing.pdf"
                                      << "เขียนไฟล์ไม่สำเร็จ"
                                      << "File too large";
}

void PdfExportTest::refusalsLeaveNoFile() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  QFETCH(QString, detail);
  QDir dir(folder.path());
  // Open to everyone, so that an ordinary user meets only the refusal of each row.
  QVERIFY(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
  QVERIFY(dir.mkdir("read-only"));
  // Qt's permission values have one hex digit each for owner, user, group and others, with 4 for
  // read, 2 for write and 1 for execute. 5 therefore lets the folder be entered and listed, but no
  // file be created in it.
  QVERIFY(QFile::setPermissions(dir.filePath("read-only"), QFile::Permissions(0x5555)));
  Write(dir.filePath("existing.pdf"), "an earlier file");
  QVERIFY(QFile::setPermissions(dir.filePath("existing.pdf"), QFile::Permissions(0x6666)));
  Write(dir.filePath("protected.pdf"), "an earlier file");
  // The folder around it is writable, so the file's own mode must be the cause of the refusal.
  // Replacing the file by renaming would otherwise succeed.
  QVERIFY(QFile::setPermissions(dir.filePath("protected.pdf"), QFile::Permissions(0x4444)));
  // Taken after the whole setup, so that any later difference comes from the save.
  const QStringList before = Entries(folder.path());
  const QString path = dir.filePath(name);
  FileDialog::QueueAnswer(path);
  // An earlier file is replaced only after a yes.
  const bool replacing = QFileInfo::exists(path);
  if (replacing) MessageBox::QueueAnswer(true);

  RecordingPrinter printer;
  // Declared outside the block, so that the result survives while the guards end before the
  // checks. The size limit applies to the whole process and must not hit anything but the save.
  SaveRun run;
  {
    const AsOrdinaryUser user;
    // The PDF is far larger than this, and the earlier file must survive the failed write.
    std::optional<FileSizeLimit> limit;
    // Emplaced in this row alone. Being declared after `user`, the limit is lifted before the user
    // changes back.
    if (QTest::currentDataTag() == QString("write fails midway")) limit.emplace(4096);
    run = RunSave(printer);
  }

  QVERIFY(run.optionsStayedOpen);
  // An existing file brings the replacement question first and the error second; for a new name
  // there is just the error.
  QCOMPARE(MessageBox::Recorded().size(), replacing ? 2 : 1);
  const QString shown = MessageBox::Recorded().last().text;
  QVERIFY2(shown.startsWith("บันทึกเป็น PDF ไม่สำเร็จ: " + reason), qPrintable(shown));
  QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
  QCOMPARE(shown.split('\n').last(), "รายละเอียดทางเทคนิค: " + detail.arg(path));
  QCOMPARE(MessageBox::Recorded().last().icon, QMessageBox::Critical);
  QVERIFY(QApplication::overrideCursor() == nullptr);
  // Unchanged names and contents together show that a failed save removes its partial file and
  // leaves the earlier ones as they were.
  QCOMPARE(Entries(folder.path()), before);
  QVERIFY(Entries(dir.filePath("read-only")).isEmpty());
  QCOMPARE(Contents(dir.filePath("existing.pdf")), QByteArray("an earlier file"));
  QCOMPARE(Contents(dir.filePath("protected.pdf")), QByteArray("an earlier file"));
  QVERIFY(printer.Documents().isEmpty());
}

// File names are commonly limited to 255 bytes. The Latin name has 296 + 4 = 300. The Thai one has
// 5 x 20 = 100 letters of three bytes each, so 304 bytes with the suffix, though just 104
// characters.
void PdfExportTest::nameTooLongIsRefusedInThai_data() {
  QTest::addColumn<QString>("name");
  // More characters than the toolkit's dialog takes: it would only grey out Save.
  QTest::newRow("300 Latin letters") << QString("x").repeated(296) + ".pdf";
  // Few enough characters for the dialog, too many bytes for the file system.
  QTest::newRow("100 Thai letters") << QString("ฟันผุ").repeated(20) + ".pdf";
}

void PdfExportTest::nameTooLongIsRefusedInThai() {
  QFETCH(QString, name);
  const QStringList before = Entries(folder.path());
  FileDialog::QueueAnswer(QDir(folder.path()).filePath(name));
  RecordingPrinter printer;
  const SaveRun run = RunSave(printer);

  QVERIFY(run.optionsStayedOpen);
  QCOMPARE(MessageBox::Recorded().size(), 1);
  QCOMPARE(MessageBox::Recorded()[0].text, QString("ชื่อไฟล์นี้ยาวเกินไป จึงบันทึกไม่ได้\n"
                                                   "กรุณาตั้งชื่อไฟล์ให้สั้นลง แล้วบันทึกอีกครั้ง"));
  QCOMPARE(Entries(folder.path()), before);
}

void PdfExportTest::suggestedName_data() {
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("family");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("name");

  QTest::newRow("Latin") << "Somchai"
                         << "Jaidee"
                         << "12/01/2567" << kSuggested;
  QTest::newRow("Thai") << "สมชาย"
                        << "ใจดี"
                        << "12 ม.ค. 2567"
                        << "สมชาย ใจดี 12 ม.ค. 2567.pdf";
  // Each refused character becomes one hyphen, even at the end of a part: "e\"f|g?h*" gives
  // "e-f-g-h-".
  QTest::newRow("refused characters") << "a<b>c:d"
                                      << "e\"f|g?h*"
                                      << "1\\2"
                                      << "a-b-c-d e-f-g-h- 1-2.pdf";
  QTest::newRow("control characters") << "Som\tchai"
                                      << "Jai\ndee"
                                      << ""
                                      << "Som-chai Jai-dee.pdf";
  QTest::newRow("given name only") << "Somchai"
                                   << ""
                                   << ""
                                   << "Somchai.pdf";
  // Blanks around a part are dropped, and an empty part adds no separating space.
  QTest::newRow("date only, blanks around") << " "
                                            << "  "
                                            << " 12.1.2567 "
                                            << "12.1.2567.pdf";
  // Leading dots would hide the file on Unix, and a dot at the end of the date would stand doubled
  // before the suffix.
  QTest::newRow("hiding and vanishing dots") << "..hidden"
                                             << ""
                                             << "2567."
                                             << "hidden 2567.pdf";
  QTest::newRow("empty note") << ""
                              << ""
                              << ""
                              << "Orvalin.pdf";
  QTest::newRow("blanks only") << " "
                               << "   "
                               << " "
                               << "Orvalin.pdf";
  // Once dots and blanks are stripped nothing remains, so the program's name is used as for an
  // empty note.
  QTest::newRow("dots only") << "..."
                             << ""
                             << "."
                             << "Orvalin.pdf";
}

void PdfExportTest::suggestedName() {
  QFETCH(QString, given);
  QFETCH(QString, family);
  QFETCH(QString, date);
  QFETCH(QString, name);
  model::PatientNote note;
  note.GivenName = given;
  note.Surname = family;
  // Set in every row and expected in none of the names: the patient's code must not reach the file
  // name.
  note.IdCode = "HN/4711";
  note.ExamDate = date;
  QCOMPARE(print::SuggestedPdfName(note), name);
}

void PdfExportTest::longNameFitsFileSystems() {
  // Every field at its kept length in Thai, three bytes a letter in UTF-8.
  model::PatientNote note;
  // The full name would be 31 + 31 + 23 = 85 letters of three bytes, two spaces and the four of
  // ".pdf", 261 bytes in all. It therefore has to be shortened to fit 255.
  note.GivenName = QString(31, QChar(0x0e01));
  note.Surname = QString(31, QChar(0x0e02));
  note.ExamDate = QString(23, QChar(0x0e03));
  const QString name = print::SuggestedPdfName(note);
  QVERIFY(name.toUtf8().size() <= 255);
  QVERIFY(name.endsWith(".pdf"));
  // Without its suffix the name must be a plain beginning of the full text, so the cut takes from
  // the end and leaves no damaged letter.
  QVERIFY((note.GivenName + ' ' + note.Surname + ' ' + note.ExamDate).startsWith(name.chopped(4)));
  // Creating the file checks the length against the real file system as well as against the
  // computed limit.
  QFile file(folder.filePath(name));
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
}

// The dialog's caption, the confirmation and a failed save's first words in English.
void PdfExportTest::savesInEnglish() {
  // Fails if the language cannot be loaded; cleanup switches back to Thai afterwards.
  QVERIFY(platform::SetLanguage("en"));
  RecordingPrinter printer;
  FileDialog::QueueAnswer(QDir(folder.path()).filePath("english.pdf"));
  QCOMPARE(RunSave(printer).done, QString("Saved the PDF english.pdf"));
  QCOMPARE(FileDialog::Recorded().size(), 1);
  QCOMPARE(FileDialog::Recorded()[0].caption, QString("Save as PDF"));
  FileDialog::QueueAnswer(QDir(folder.path()).filePath("missing/english.pdf"));
  QCOMPARE(RunSave(printer).done, QString());
  // The successful save showed no message, so the one recorded is the refusal for the missing
  // folder.
  QCOMPARE(MessageBox::Recorded().size(), 1);
  const QString refusal = MessageBox::Recorded()[0].text;
  QVERIFY2(refusal.startsWith("Could not save as PDF: "), qPrintable(refusal));
}

// Supplies main with a QApplication, which the dialogs need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(PdfExportTest)
#include "pdf_export_test.moc"
