/*
 * Checks that a RecoveryKeeper keeps a file with the unsaved entries of a TForm1, removes it when
 * they are saved or given up, and offers it back at the next start. Start builds form, copy and
 * keeper in that order, and they are taken down in reverse because the keeper works on the other
 * two. The cases enter text by key events and poll the file until it equals the document's
 * entries. Writes come with a delay, so a claim that nothing more is written is checked only after
 * twice kWriteDelayMs.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "file/assessment_file.h"
#include "file/file_stamp.h"
#include "file/recovery_copy.h"
#include "model/assessment.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "standalone_windows.h"
#include "tests/file/sample_files.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/main/recovery_keeper.h"
#include "ui/pie/pie_flytt.h"

using platform::FileDialog;
using platform::MessageBox;
using SaveAnswer = platform::MessageBox::SaveAnswer;

namespace {

const QString kTitle = QStringLiteral(" โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ - ประเมินความเสี่ยงต่อโรคฟันผุ");

// Gives nullopt when no assessment could be read. An empty optional equals no value, so a
// comparison with the window's entries is then simply false and can be polled.
std::optional<file::Assessment> CopyAt(const QString& path) {
  const file::ReadOutcome read = file::ReadAssessmentFile(path);
  if (!read.File) return std::nullopt;
  return read.File->Entries;
}

}  // namespace

// The main window with the recovery copy the program keeps of it.
class RecoveryKeeperTest : public QObject {
  Q_OBJECT

  QTemporaryDir home;
  // Members are destroyed in reverse order, so the keeper goes before the copy and the form, and
  // the form before the windows it was given.
  StandaloneWindows windows;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<file::RecoveryCopy> copy;
  std::unique_ptr<RecoveryKeeper> keeper;

  QString StateFolder() const { return home.filePath("state/Orvalin"); }
  TMaskEdit* Edit(int row) const {
    return FindChild<TMaskEdit>(*form, QStringLiteral("MaskEdit%1").arg(row));
  }
  // Sends each character as a key event to the focused field, so it passes the field's own key
  // handling as typing does.
  void Type(int row, const QString& text) {
    Edit(row)->setFocus();
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, Edit(row), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Row r takes texts[r - 2], so row 9 gets the last text, "2". Rows 1 and 10 keep their presets.
  void TypeAssessment() {
    const char* texts[] = {"1", "2", "2", "1", "3", "1", "1", "2"};
    for (int row = 2; row <= 9; ++row) Type(row, QString::fromLatin1(texts[row - 2]));
  }
  void Press(const char* button) {
    FindChild<QToolButton>(*form, QString::fromLatin1(button))->click();
  }
  // Starts the window as the program does, with the copy a program before it left, if any.
  void Start() {
    // The keeper goes first, as it was built on the form and the copy. Resetting an already empty
    // pointer does nothing, so a case may have taken some down before.
    keeper.reset();
    form.reset();
    copy.reset();
    // The model is shared by all forms of the process and would otherwise carry the last case's
    // entries into the new one.
    model::InitAssessment();
    form = std::make_unique<TForm1>(windows, DisplayFacts{32, 1280});
    form->show();
    // A failing QVERIFY leaves only Start; the calling case goes on.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    copy = std::make_unique<file::RecoveryCopy>(StateFolder());
    keeper = std::make_unique<RecoveryKeeper>(*form, *copy);
    MessageBox::ClearRecorded();
  }
  // Waits until the copy holds what the window holds.
  bool CopyFollows() {
    // Runs the event loop while it polls, which lets the delayed write happen, and gives up after
    // qWaitFor's default time.
    return QTest::qWaitFor([this] { return CopyAt(copy->Path()) == form->Document().Entries(); });
  }

 private slots:
  void initTestCase() {
    MessageBox::AnswerAutomatically();
    FileDialog::AnswerAutomatically();
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    // Points home and configuration into the temporary folder, away from the files of the user who
    // runs the tests.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
  }

  void init() {
    // Must come before Start, which would otherwise find the copy of the case before. Removing a
    // folder that does not exist counts as success.
    QVERIFY(QDir(StateFolder()).removeRecursively());
    Start();
  }

  void cleanup() {
    keeper.reset();
    form.reset();
    copy.reset();
  }

  void CopyGoesWhenNothingIsUnsaved_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("kept");
    QTest::newRow("saved") << "save" << false;
    QTest::newRow("new, do not save") << "new" << false;
    QTest::newRow("exit, do not save") << "exit" << false;
    // The only ending that keeps the copy: the user stays in the window and its entries are still
    // unsaved.
    QTest::newRow("exit, cancel") << "cancel" << true;
    QTest::newRow("typed back to the preset") << "back" << false;
  }

  // The copy follows the window while it holds unsaved entries, and goes as soon as it holds
  // none or the user gave them up.
  void CopyGoesWhenNothingIsUnsaved() {
    QFETCH(QString, ending);
    QFETCH(bool, kept);
    QVERIFY(!QFile::exists(copy->Path()));
    TypeAssessment();
    QVERIFY(CopyFollows());
    // FactorTexts counts from 0, so index 8 is row 9, the last one typed.
    QCOMPARE(CopyAt(copy->Path())->FactorTexts[8], "2");

    if (ending == "save") {
      // Answers are queued before the button is pressed, because the dialog asks for them during
      // the press.
      FileDialog::QueueAnswer(home.filePath("Documents/visit.orvalin"));
      Press("SaveButton");
    }
    if (ending == "new" || ending == "exit") MessageBox::QueueSaveAnswer(SaveAnswer::Discard);
    if (ending == "cancel") MessageBox::QueueSaveAnswer(SaveAnswer::Cancel);
    if (ending == "new") Press("SpeedButton4");
    if (ending == "exit" || ending == "cancel") Press("SpeedButton1");
    // Clearing rows 2 to 9 undoes all that was typed, so the document counts as unchanged although
    // it was edited.
    if (ending == "back") {
      for (int row = 2; row <= 9; ++row) {
        Edit(row)->setFocus();
        Edit(row)->selectAll();
        QTest::keyClick(Edit(row), Qt::Key_Backspace);
      }
      QVERIFY(!form->Document().HoldsUnsavedEntries());
    }
    // Checked without waiting: the copy must be gone as soon as the ending is over.
    QCOMPARE(QFile::exists(copy->Path()), kept);
    // Nothing written later brings it back.
    QTest::qWait(2 * RecoveryKeeper::kWriteDelayMs);
    QCOMPARE(QFile::exists(copy->Path()), kept);
    if (kept) QVERIFY(CopyAt(copy->Path()) == form->Document().Entries());
  }

  // Changes that come quickly after each other are all in the copy once they stop.
  void CopyHoldsTheLastOfQuickChanges() {
    // A first copy is written before the burst, so the case tests the update of an existing file.
    Type(2, "1");
    QVERIFY(CopyFollows());
    // Four digits go into row 5 with no wait between them. Each replaces the one before, so the
    // copy must end with "3" at index 4.
    for (const char* score : {"0", "1", "2", "3"}) Type(5, QString::fromLatin1(score));
    QVERIFY(CopyFollows());
    QCOMPARE(CopyAt(copy->Path())->FactorTexts[4], "3");
  }

  void OfferOfWhatWasLeft_data() {
    QTest::addColumn<bool>("recover");
    QTest::newRow("recover") << true;
    QTest::newRow("throw away") << false;
  }

  // After a program ended without saving, the next start offers its entries back and says from
  // when; they come back as typed, unsaved, or go for good.
  void OfferOfWhatWasLeft() {
    QFETCH(bool, recover);
    TypeAssessment();
    Type(10, "2");
    QVERIFY(CopyFollows());
    // Entries, chart and path are taken now, because Start replaces the form and the copy they
    // come from.
    const file::Assessment typed = form->Document().Entries();
    const QImage chart = FindChild<TPieFlytt>(*form, "PieFlytt1")->grab().toImage();
    const QString left = copy->Path();
    // Ended without removing its copy, as a crash leaves it.
    keeper.reset();
    // The form still holds unsaved entries here, but with the keeper gone its end in Start can no
    // longer touch the file.
    copy.reset();

    Start();
    QVERIFY(copy->Left());
    QVERIFY(!form->Document().HoldsUnsavedEntries());
    // Queued first, since the offer asks its question and acts on the answer within the one call.
    MessageBox::QueueAnswer(recover);
    keeper->OfferLeftAssessment();
    QCOMPARE(MessageBox::Recorded().size(), 1);
    const MessageBox::Shown offer = MessageBox::Recorded()[0];
    QCOMPARE(offer.icon, QMessageBox::Question);
    QVERIFY2(offer.text.contains(file::WhenText(copy->Left()->Saved)), qPrintable(offer.text));
    if (!recover) {
      QVERIFY(!QFile::exists(left));
      QVERIFY(!form->Document().HoldsUnsavedEntries());
      return;
    }
    QVERIFY(form->Document().Entries() == typed);
    QCOMPARE(FindChild<TPieFlytt>(*form, "PieFlytt1")->grab().toImage(), chart);
    QCOMPARE(form->windowTitle(), kTitle);
    QVERIFY(form->Document().HoldsUnsavedEntries());
    // The new copy uses the same path, so the recovered entries go on being kept in the file they
    // came from.
    QCOMPARE(copy->Path(), left);
    QVERIFY(CopyFollows());
  }

  // A copy that cannot be kept is told once, not at every change, as typing goes on.
  void FailureToKeepTheCopyIsToldOnce() {
    keeper.reset();
    copy.reset();
    QVERIFY(QDir(StateFolder()).removeRecursively());
    // An ordinary file in the place of the state folder makes every write of the copy fail.
    QFile blocker(StateFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    copy = std::make_unique<file::RecoveryCopy>(StateFolder());
    keeper = std::make_unique<RecoveryKeeper>(*form, *copy);
    Type(2, "1");
    QVERIFY(QTest::qWaitFor([] { return !MessageBox::Recorded().isEmpty(); }));
    // The second change comes after the first warning. Waiting twice the delay gives its write
    // time to fail too, and the count must still be 1.
    Type(3, "2");
    QTest::qWait(2 * RecoveryKeeper::kWriteDelayMs);
    QCOMPARE(MessageBox::Recorded().size(), 1);
    QCOMPARE(MessageBox::Recorded()[0].icon, QMessageBox::Warning);
    QVERIFY2(MessageBox::Recorded()[0].text.startsWith("สำรองการประเมินไว้ไม่สำเร็จ"),
             qPrintable(MessageBox::Recorded()[0].text));
    // The file would otherwise block the state folder for the next case.
    QVERIFY(QFile::remove(StateFolder()));
  }

  void NothingLeftNothingOffered() {
    // Start cleared the record and init removed the folder, so any box found here would come from
    // this call.
    keeper->OfferLeftAssessment();
    QVERIFY(MessageBox::Recorded().isEmpty());
  }
};

QTEST_MAIN(RecoveryKeeperTest)
#include "recovery_keeper_test.moc"
