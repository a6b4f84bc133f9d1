/*
 * Drives the main window with synthesized keys and clicks and checks the fields, focus, chart,
 * message boxes and layout that follow, along with the figures kept by the model. Before each test
 * init() resets the model, builds and activates a new window and empties the list of recorded
 * boxes, so counts start from nothing. Input goes through the form to the model and is read back
 * from the widgets and the model's free functions. Message boxes answer themselves, while a timer
 * closes other dialogs from inside their own event loops. Slots ending in _data supply the rows
 * for the slot of the same name.
 */
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "model/assessment.h"
#include "platform/message_box.h"
#include "standalone_windows.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/pie/pie_flytt.h"

namespace {

// The second figure is the screen width, which Layout() varies; 1280 is above 800, so the chart's
// larger limit of 525 applies.
constexpr DisplayFacts kWideScreen{32, 1280};
constexpr int kRows = TForm1::kRows;

// The first text answers a character that is no ASCII digit, the Thai digit ๑ included; the second
// answers a digit above the row's maximum, such as 3 in a 0-2 row.
const QString kNotANumber = QStringLiteral("ค่าที่ไม่ใช่ตัวเลข");
const QString kOutOfRange = QStringLiteral("ค่าของช่วงตัวเลข");

}  // namespace

// Qt Test runs the private slots as tests and calls init() and cleanup() around each data row too,
// so no row sees what another one typed. The helpers stay in the plain private section, where they
// are not taken for tests.
class Form1Test : public QObject {
  Q_OBJECT

 private:
  // Declared before the form, so it is built first and destroyed last; the form is handed this
  // object at construction.
  StandaloneWindows windows;
  std::unique_ptr<TForm1> form;

  template <typename T>
  T* Find(const QString& name) const {
    // Searches below the current form, so one must exist, and a pointer obtained here is dead once
    // the form is replaced, as Layout() does.
    return FindChild<T>(*form, name);
  }
  TMaskEdit* Edit(int row) const { return Find<TMaskEdit>(QStringLiteral("MaskEdit%1").arg(row)); }
  // The arrows are called Up and Down in each row, so the search starts at the row's own
  // SpinButton; started at the form, it could return another row's arrow.
  QToolButton* Spin(int row, const char* arrow) const {
    return FindChild<QToolButton>(*Find<QWidget>(QStringLiteral("SpinButton%1").arg(row)),
                                  QString::fromLatin1(arrow));
  }
  // isVisible() is also false when the window itself is hidden, which is why the toolbar test,
  // where exit hides the window, asks isVisibleTo() instead.
  bool ResultShown() const { return Find<TPieFlytt>(QStringLiteral("PieFlytt1"))->isVisible(); }
  // Types like a keyboard, Thai characters included.
  void Type(int row, const QString& text) {
    // Focus moves first, so a refused text in another field reacts before any character arrives.
    // The characters then go to this row's widget directly, wherever the focus ended up.
    Edit(row)->setFocus();
    for (const QChar c : text) {
      // QTest::keyClicks() reduces characters to Latin-1 and would lose Thai ones, so the
      // character travels as the event's text and the key code stays unknown.
      QTest::sendKeyEvent(QTest::Click, Edit(row), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  // Rows 2 to 7 by typing; row 10 holds its preset "1": seven entries.
  void EnterSevenFactors() {
    for (int row = 2; row <= 7; ++row) Type(row, QStringLiteral("1"));
  }

 private slots:
  // A modal box waiting for a user would stall the run, so this has to be in place before the
  // first window can show one.
  void initTestCase() { platform::MessageBox::AnswerAutomatically(); }

  void init() {
    // The model is reached through free functions and outlasts the form; without this reset,
    // scores and settings from one test would carry over into the next.
    model::InitAssessment();
    form = std::make_unique<TForm1>(windows, kWideScreen);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Focus and keyboard checks need an active window: QApplication::focusWidget() is null without
    // one.
    QApplication::setActiveWindow(form.get());
    platform::MessageBox::ClearRecorded();
  }

  // Without this, the assignment in init() would build the new window while the old one was still
  // alive, because the old form is deleted only after the new one exists.
  void cleanup() { form.reset(); }

  void StartsWithNothingEnteredAndTheStandardSettings() {
    // A blank field reads as one space, not as an empty string; tests that expect a cleared field
    // compare with that space.
    for (int row = 1; row <= 9; ++row) QCOMPARE(Edit(row)->Text(), QStringLiteral(" "));
    QCOMPARE(Edit(10)->Text(), QStringLiteral("1"));
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
      auto* box = Find<QComboBox>(QString::fromLatin1(name));
      QCOMPARE(box->currentText(), QStringLiteral(" ค่ามาตรฐาน"));
      // The standard setting is shown as text in the box while no item is chosen, hence index -1
      // beside a model value of 1. Code that relied on the index alone would take this state for a
      // missing setting.
      QCOMPARE(box->currentIndex(), -1);
      QCOMPARE(box->count(), 3);
      QCOMPARE(box->itemText(2), QStringLiteral(" ความเสี่ยงสูง"));
    }
    QCOMPARE(model::GetCountryArea(), 1);
    QCOMPARE(model::GetRiskGroup(), 1);
    QVERIFY(!ResultShown());
    QVERIFY(Find<QWidget>(QStringLiteral("Panel7"))->isVisible());
    QVERIFY(!Find<QToolButton>(QStringLiteral("SpeedButton5"))->isEnabled());
    QVERIFY(!Find<QToolButton>(QStringLiteral("SpeedButton7"))->isEnabled());
    QCOMPARE(form->windowTitle(),
             QStringLiteral(" โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ - ประเมินความเสี่ยงต่อโรคฟันผุ"));
  }

  void SevenEntriesShowTheResultAndClearingOneHidesIt() {
    EnterSevenFactors();
    QVERIFY(ResultShown());
    QVERIFY(!Find<QWidget>(QStringLiteral("Panel7"))->isVisible());
    QVERIFY(Find<QToolButton>(QStringLiteral("SpeedButton5"))->isEnabled());
    QVERIFY(Find<QToolButton>(QStringLiteral("SpeedButton7"))->isEnabled());
    // The bound just under 100 leaves room for floating-point rounding in the total.
    QCOMPARE(Find<TPieFlytt>(QStringLiteral("PieFlytt1"))->Total() > 99.9, true);

    Edit(4)->setFocus();
    // Row 4 held "1", so erasing it takes the count from seven to six: the result goes away
    // quietly, with no message box.
    QTest::keyClick(Edit(4), Qt::Key_Backspace);
    QCOMPARE(Edit(4)->Text(), QStringLiteral(" "));
    QVERIFY(!ResultShown());
    QVERIFY(!Find<QToolButton>(QStringLiteral("SpeedButton7"))->isEnabled());
    QVERIFY(platform::MessageBox::Recorded().isEmpty());
  }

  void TypedTextOverAComboBoxHidesTheResult() {
    EnterSevenFactors();
    auto* box = Find<QComboBox>(QStringLiteral("ComboBox1"));
    box->setFocus();
    // The keys go to the box's inner line edit. A text that matches no item is stored as group 0,
    // and that alone hides the result although seven factors are still entered.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("x"));
    QCOMPARE(model::GetRiskGroup(), 0);
    QVERIFY(!ResultShown());
  }

  void PickingAnItemStoresItsSettingAndRecomputes() {
    EnterSevenFactors();
    const double standard = model::GetChance();
    auto* box = Find<QComboBox>(QStringLiteral("ComboBox2"));
    box->setFocus();
    // The box starts at index -1, so three presses are needed to reach index 2: -1, 0, 1, 2. The
    // model counts settings from 1, which makes index 2 its value 3.
    for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(model::GetCountryArea(), 3);
    QVERIFY(ResultShown());
    QVERIFY(model::GetChance() < standard);
  }

  // Row 1 is scored with Up and Down only: every key that would type into it or delete from it
  // is refused with a message, and the focus stays in it.
  void RowOneTakesStepsOnly_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("a digit") << int(Qt::Key_2) << int(Qt::NoModifier);
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
  }

  void RowOneTakesStepsOnly() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The clipboard holds a digit that row 1 could show, since its arrows reach 3. The paste is
    // therefore refused because of the row, not because of the text.
    QApplication::clipboard()->setText(QStringLiteral("3"));
    Edit(1)->setFocus();
    QTest::keyClick(Edit(1), Qt::Key_Up);
    QCOMPARE(Edit(1)->Text(), QStringLiteral("0"));
    // With the whole text selected, a digit or paste would replace it and delete or cut would
    // remove it. Without the selection, cut would have nothing to take and the unchanged "0" would
    // prove little.
    Edit(1)->selectAll();
    QTest::keyClick(Edit(1), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Edit(1)->Text(), QStringLiteral("0"));
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    const auto& shown = platform::MessageBox::Recorded().front();
    QCOMPARE(shown.text, QStringLiteral("ช่องนี้เปลี่ยนค่าได้ด้วยปุ่มลูกศรขึ้นและลงเท่านั้น"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(form->focusWidget(), Edit(1));
    // The refusal comes from the handling of keys and not from the line edit's read-only flag,
    // which stays off.
    QVERIFY(!Edit(1)->isReadOnly());
  }

  void RefusedTexts_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("range");
    // Row 3 allows 0 to 3, while rows 2 and 9 stop at 2, so the same "3" that other rows accept is
    // refused there.
    QTest::newRow("7 in a 0-3 row") << 3 << "7" << kOutOfRange << "0-3";
    QTest::newRow("3 in row 2") << 2 << "3" << kOutOfRange << "0-2";
    QTest::newRow("3 in row 9") << 9 << "3" << kOutOfRange << "0-2";
    QTest::newRow("a letter") << 5 << "k" << kNotANumber << "0-3";
    QTest::newRow("a Thai digit") << 6 << QStringLiteral("๑") << kNotANumber << "0-3";
  }

  void RefusedTexts() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, range);
    EnterSevenFactors();
    // A score of 2 beside the ones makes the figures differ from those of seven plain ones. It
    // goes to row 3, or to row 8 when row 3 is itself under test, so the refused text never lands
    // on it.
    Type(row == 3 ? 8 : 3, QStringLiteral("2"));
    const double chance = model::GetChance();

    Type(row, text);
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    const auto& shown = platform::MessageBox::Recorded().front();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.caption, QString());
    QCOMPARE(shown.icon, QMessageBox::Critical);
    // A screen reader hears which field it is and what it allows.
    QCOMPARE(shown.description, Edit(row)->accessibleName());
    QVERIFY2(shown.description.endsWith(range), qPrintable(shown.description));
    QCOMPARE(form->focusWidget(), Edit(row));
    QCOMPARE(Edit(row)->Text(), text);
    // The field goes on showing the refused text, but the model keeps its last good figures and
    // the chart stays up. A refused text is thus not treated like a blank, which would lower the
    // count and hide the result.
    QCOMPARE(model::GetChance(), chance);
    QVERIFY(ResultShown());

    // Every attempt to leave the field reports again, once. The main window becomes active
    // again when the box closes, as a window manager does it.
    QApplication::setActiveWindow(form.get());
    // Activation arrives through the event loop, so it is waited for. Coming back to the window
    // must not count as leaving the field, hence still one box.
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    platform::MessageBox::ClearRecorded();
    QTest::mouseClick(Edit(10), Qt::LeftButton);
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    QCOMPARE(form->focusWidget(), Edit(row));
    QApplication::setActiveWindow(form.get());
    QTRY_VERIFY(form->isActiveWindow());
    // The list was not cleared after the mouse click, so the Tab attempt brings it to two: one box
    // for each attempt, and the focus stays both times.
    QTest::keyClick(Edit(row), Qt::Key_Tab);
    QCOMPARE(platform::MessageBox::Recorded().size(), 2);
    QCOMPARE(form->focusWidget(), Edit(row));
    QCOMPARE(model::GetChance(), chance);
  }

  void Spin_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("after");
    // Blank is the step below 0: Up turns blank into 0 and Down turns 0 into blank. Up at the
    // row's maximum changes nothing, 3 in row 3 and 2 in row 2, and a step in either direction
    // from a letter clears the field.
    QTest::newRow("up on blank") << 3 << " "
                                 << "Up"
                                 << "0";
    QTest::newRow("up on 1") << 3 << "1"
                             << "Up"
                             << "2";
    QTest::newRow("up on 3 of 0-3") << 3 << "3"
                                    << "Up"
                                    << "3";
    QTest::newRow("up on 2 of 0-2") << 2 << "2"
                                    << "Up"
                                    << "2";
    QTest::newRow("up on a letter") << 4 << "b"
                                    << "Up"
                                    << " ";
    QTest::newRow("down on 2") << 3 << "2"
                               << "Down"
                               << "1";
    QTest::newRow("down on 0") << 3 << "0"
                               << "Down"
                               << " ";
    QTest::newRow("down on blank") << 3 << " "
                                   << "Down"
                                   << " ";
    QTest::newRow("down on a letter") << 4 << "b"
                                      << "Down"
                                      << " ";
    QTest::newRow("up on read-only row 1") << 1 << " "
                                           << "Up"
                                           << "0";
  }

  void Spin() {
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(QString, arrow);
    QFETCH(QString, after);
    Edit(row)->SetText(before);
    // Cleared after SetText(), which can place a letter the field would refuse, so that only boxes
    // caused by the click are counted.
    platform::MessageBox::ClearRecorded();
    QTest::mouseClick(Spin(row, qPrintable(arrow)), Qt::LeftButton);
    QCOMPARE(Edit(row)->Text(), after);
    // Nothing here set the focus beforehand; the click on the arrow has to bring it into the row's
    // field.
    QCOMPARE(form->focusWidget(), Edit(row));
    QVERIFY(platform::MessageBox::Recorded().isEmpty());
  }

  void ArrowKeysStepAsTheSpinButtonDoes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up on blank read-only row 1") << 1 << " " << int(Qt::Key_Up) << "0";
    QTest::newRow("up on 2 of row 1") << 1 << "2" << int(Qt::Key_Up) << "3";
    QTest::newRow("down on 1 of row 1") << 1 << "1" << int(Qt::Key_Down) << "0";
    // Row 9 stops at 2 while row 1 goes on from 2 to 3: the keys obey the same limit for each row
    // as the arrows do.
    QTest::newRow("up on 2 of 0-2") << 9 << "2" << int(Qt::Key_Up) << "2";
    QTest::newRow("down on 0") << 5 << "0" << int(Qt::Key_Down) << " ";
    QTest::newRow("up on a letter") << 4 << "b" << int(Qt::Key_Up) << " ";
  }

  void ArrowKeysStepAsTheSpinButtonDoes() {
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    Edit(row)->SetText(before);
    platform::MessageBox::ClearRecorded();
    // A key needs the focus in the field first, unlike the click in Spin(). Taking the focus must
    // not raise a box either, since the list was emptied just before.
    Edit(row)->setFocus();
    QTest::keyClick(Edit(row), Qt::Key(key));
    QCOMPARE(Edit(row)->Text(), after);
    QCOMPARE(form->focusWidget(), Edit(row));
    QVERIFY(platform::MessageBox::Recorded().isEmpty());
  }

  void StartsInTheFirstFactorAndTabWalksTheFactorsDown() {
    QCOMPARE(QApplication::focusWidget(), Edit(1));
    // The first keystroke a new user makes goes to no setting box: row 1 refuses it and says
    // how it is scored.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_2);
    QCOMPARE(Find<QComboBox>(QStringLiteral("ComboBox2"))->currentText(),
             QStringLiteral(" ค่ามาตรฐาน"));
    QCOMPARE(model::GetCountryArea(), 1);
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    QCOMPARE(Edit(1)->Text(), QStringLiteral(" "));
    platform::MessageBox::ClearRecorded();
    QApplication::setActiveWindow(form.get());
    QTRY_COMPARE(QApplication::focusWidget(), Edit(1));
    // The keyboard alone scores rows 1 to 6, which with row 10's preset shows the result.
    for (int row = 1; row <= kRows; ++row) {
      QCOMPARE(QApplication::focusWidget(), Edit(row));
      // A null widget sends the key to whatever holds the focus, so a wrong tab order would score
      // the wrong row. Up turns each of the six blanks into 0; rows 7 to 9 are only passed
      // through, which shows that a blank field can be left without a message.
      if (row <= 6) QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Up);
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    }
    for (int row = 1; row <= 6; ++row) QCOMPARE(Edit(row)->Text(), QStringLiteral("0"));
    QVERIFY(ResultShown());
    QVERIFY(platform::MessageBox::Recorded().isEmpty());
  }

  // A press held past the repeat delay, each box answered while the arrow is still down.
  void HeldArrowNeverLoopsBoxes_data() {
    QTest::addColumn<int>("refusedRow");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("heldRow");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("refusedAfter");
    QTest::addColumn<QString>("heldAfter");
    QTest::addColumn<QStringList>("boxes");
    // Row 8 stays blank because the focus cannot leave the refused field, and the arrow does not
    // step a row whose field could not take the focus.
    QTest::newRow("letter, other row up") << 4 << "a" << 8 << "Up"
                                          << "a"
                                          << " " << QStringList{kNotANumber};
    // Down on a blank leaves a blank anyway, so in this row the list of boxes and the focus carry
    // the check.
    QTest::newRow("letter, other row down") << 4 << "a" << 8 << "Down"
                                            << "a"
                                            << " " << QStringList{kNotANumber};
    QTest::newRow("7, other row up") << 3 << "7" << 8 << "Up"
                                     << "7"
                                     << " " << QStringList{kOutOfRange};
    // One step down from 7 gives 6, itself refused: one box and the arrow stops there.
    QTest::newRow("7, own row down") << 3 << "7" << 3 << "Down"
                                     << "6"
                                     << "6" << QStringList{kOutOfRange};
    // Up on a number at or above the maximum changes nothing, so nothing reports.
    QTest::newRow("7, own row up") << 3 << "7" << 3 << "Up"
                                   << "7"
                                   << "7" << QStringList{};
  }

  void HeldArrowNeverLoopsBoxes() {
    QFETCH(int, refusedRow);
    QFETCH(QString, refused);
    QFETCH(int, heldRow);
    QFETCH(QString, arrow);
    QFETCH(QString, refusedAfter);
    QFETCH(QString, heldAfter);
    QFETCH(QStringList, boxes);
    // Typing the refused text raises the first box by itself. It is counted here and then cleared,
    // so the expected list covers the held press alone.
    Type(refusedRow, refused);
    QCOMPARE(platform::MessageBox::Recorded().size(), 1);
    QApplication::setActiveWindow(form.get());
    QTRY_VERIFY(form->isActiveWindow());
    platform::MessageBox::ClearRecorded();

    QToolButton* held = Spin(heldRow, qPrintable(arrow));
    // The toolkit's repeat, only faster than a hand would notice: three delays and five
    // intervals give several repeats, as a second's hold does.
    held->setAutoRepeatDelay(30);
    held->setAutoRepeatInterval(10);
    QTest::mousePress(held, Qt::LeftButton);
    // The wait is 3 x 30 + 5 x 10 = 140 ms. The first repeat is due after 30 ms and further ones
    // every 10 ms, so about ten could fire, yet the rows allow one box at most.
    QTest::qWait(3 * held->autoRepeatDelay() + 5 * held->autoRepeatInterval());
    QTest::mouseRelease(held, Qt::LeftButton);
    QStringList shown;
    for (const auto& box : platform::MessageBox::Recorded()) shown << box.text;
    QCOMPARE(shown, boxes);
    // An auto-repeating button goes on clicking for as long as it counts as down, so it must be up
    // after the release even if a box came between.
    QVERIFY(!held->isDown());
    QCOMPARE(Edit(refusedRow)->Text(), refusedAfter);
    QCOMPARE(Edit(heldRow)->Text(), heldAfter);
    QCOMPARE(form->focusWidget(), Edit(refusedRow));

    // Afterwards the window is fully usable: the field takes a good digit, the arrows step.
    QApplication::setActiveWindow(form.get());
    QTRY_VERIFY(form->isActiveWindow());
    platform::MessageBox::ClearRecorded();
    // The good digit takes the place of the refused text and so frees the focus; only then can the
    // arrow of row 8 take it and step its blank to 0.
    Type(refusedRow, QStringLiteral("1"));
    QTest::mouseClick(Spin(8, "Up"), Qt::LeftButton);
    QCOMPARE(Edit(8)->Text(), QStringLiteral("0"));
    QCOMPARE(form->focusWidget(), Edit(8));
    QVERIFY(platform::MessageBox::Recorded().isEmpty());
  }

  void SpinningReachesTheModel() {
    for (int row = 1; row <= 6; ++row) QTest::mouseClick(Spin(row, "Up"), Qt::LeftButton);
    QVERIFY(ResultShown());
    const double allZero = model::GetChance();
    // Row 1 goes from 0 to 1. A higher score is a worse one, so the chance of avoiding new caries
    // must fall.
    QTest::mouseClick(Spin(1, "Up"), Qt::LeftButton);
    QCOMPARE(Edit(1)->Text(), QStringLiteral("1"));
    QVERIFY(model::GetChance() < allZero);
  }

  void Layout_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("screenWidth");
    // In these rows t is Panel4's width less 202 and the side is 15/16 of t, up to the cap: 641 -
    // 202 = 439, and 439 x 0.9375 = 411.5625. At 1000 wide, t = 798 would give about 748, so the
    // cap decides.
    QTest::addColumn<QRect>("chart");
    // The left edge is the rounded t / 2 plus 107: 220 + 107 = 327, 228 + 107 = 335 and 399 + 107
    // = 506.
    QTest::addColumn<QPoint>("placeholder");
    // The legend hangs from the bottom of Panel4, its top 224 above that edge: 574 - 224 = 350,
    // 658 - 224 = 434 and 530 - 224 = 306.
    QTest::addColumn<QPoint>("legend");
    // The toolbar's file and language buttons make the window at least 893 wide. Panel4
    // 641 x 574: t = 439, side 411.5625 rounded to 412; t / 2 = 219.5 rounds to the even 220 for
    // the placeholder.
    QTest::newRow("least width, design height")
        << QSize(893, 616) << 1280 << QRect(218, 82, 412, 412) << QPoint(327, 213)
        << QPoint(8, 350);
    // t = 441: side 413, whose half makes the top 80.5, rounded to the even 80; t / 2 = 220.5
    // rounds to 220 for the placeholder.
    QTest::newRow("t 441") << QSize(895, 616) << 1280 << QRect(219, 81, 413, 413)
                           << QPoint(327, 213) << QPoint(8, 350);
    // t = 456 gives 427.5 and the even 428.
    QTest::newRow("t 456") << QSize(910, 616) << 1280 << QRect(218, 74, 428, 428)
                           << QPoint(335, 213) << QPoint(8, 350);
    // Wide panels: 525 on a screen wider than 800, 400 on one 800 wide.
    QTest::newRow("cap 525") << QSize(1252, 700) << 1280 << QRect(341, 67, 525, 525)
                             << QPoint(506, 255) << QPoint(8, 434);
    // The client size is that of the row before, so only the screen width differs; placeholder and
    // legend stay put while the chart shrinks about the same centre.
    QTest::newRow("cap 400") << QSize(1252, 700) << 800 << QRect(403, 130, 400, 400)
                             << QPoint(506, 255) << QPoint(8, 434);
    // The smallest window: Panel4 641 x 530; the placeholder's top 189.5 goes to the even 190.
    QTest::newRow("minimum size") << QSize(893, 572) << 1280 << QRect(218, 60, 412, 412)
                                  << QPoint(327, 191) << QPoint(8, 306);
  }

  void Layout() {
    QFETCH(QSize, client);
    QFETCH(int, screenWidth);
    QFETCH(QRect, chart);
    QFETCH(QPoint, placeholder);
    QFETCH(QPoint, legend);
    // The screen width is fixed at construction, so the form from init() cannot be reused. It
    // lives until this assignment has built its successor.
    form = std::make_unique<TForm1>(windows, DisplayFacts{32, screenWidth});
    form->resize(client);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(Find<QWidget>(QStringLiteral("Panel2"))->width(), 252);
    QCOMPARE(Find<QWidget>(QStringLiteral("Panel4"))->size(),
             QSize(client.width() - 252, client.height() - 42));
    QCOMPARE(Find<QWidget>(QStringLiteral("PieFlytt1"))->geometry(), chart);
    QCOMPARE(Find<QWidget>(QStringLiteral("Panel7"))->pos(), placeholder);
    QCOMPARE(Find<QWidget>(QStringLiteral("Panel6"))->pos(), legend);
  }

  // At its smallest the window still shows every control whole and uncovered, and the size
  // is the least at which that holds: the setting panel touches the last toolbar button and
  // the factor column ends right below row 10.
  void SmallestWindowKeepsEveryControlClear() {
    // The request is far below the minimum, so resize() stops at the least size the window allows.
    form->resize(300, 200);
    QCOMPARE(form->size(), QSize(893, 572));
    auto* panel5 = Find<QWidget>(QStringLiteral("Panel5"));
    const QRect lastButton = Find<QWidget>(QStringLiteral("LanguageButton"))->geometry();
    // QRect::right() is the last pixel inside the rectangle, so one more is the first free one.
    // Equality, not just a lower bound, shows that no width is wasted.
    QCOMPARE(panel5->x(), lastButton.right() + 1);
    auto* panel2 = Find<QFrame>(QStringLiteral("Panel2"));
    QCOMPARE(panel2->childrenRect().bottom(), panel2->contentsRect().bottom());

    QList<QWidget*> controls;
    for (const char* name :
         {"SpeedButton1", "SpeedButton4", "SpeedButton2", "SpeedButton3", "SpeedButton8",
          "SpeedButton5", "SpeedButton7", "ComboBox2", "ComboBox1"})
      controls << Find<QWidget>(QString::fromLatin1(name));
    for (int row = 1; row <= kRows; ++row) {
      controls << Edit(row) << Spin(row, "Up") << Spin(row, "Down")
               << Find<QWidget>(QStringLiteral("Range%1").arg(row));
    }
    for (QWidget* control : controls) {
      const QPoint centre = control->mapTo(form.get(), control->rect().center());
      // childAt() returns the innermost visible child at the point, so a sibling lying on top
      // would be found instead. A hit on a part of the control itself, such as the line edit
      // inside a combo box, also counts.
      QWidget* hit = form->childAt(centre);
      QVERIFY2(hit == control || control->isAncestorOf(hit), qPrintable(control->objectName()));
      QVERIFY2(form->rect().contains(control->mapTo(form.get(), control->rect().bottomRight())),
               qPrintable(control->objectName()));
    }

    // geometry() is relative to the parent, so comparing these rectangles makes sense only while
    // the three share one.
    const QRect summary = Find<QWidget>(QStringLiteral("Bevel1"))->geometry();
    const QRect legend = Find<QWidget>(QStringLiteral("Panel6"))->geometry();
    const QRect placeholder = Find<QWidget>(QStringLiteral("Panel7"))->geometry();
    QVERIFY(!legend.intersects(summary));
    QVERIFY(!placeholder.intersects(summary));
    QVERIFY(!placeholder.intersects(legend));
    QVERIFY(Find<QWidget>(QStringLiteral("Panel4"))->rect().contains(legend));
  }

  // Built without the rest of the program, the main window runs every toolbar command: each
  // opens its own dialog, or none.
  void EveryToolbarButtonRunsItsCommand_data() {
    // The dialog's object name; empty for a command that opens none.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("resultKept");
    // Exit and new first ask whether to save the factors entered; the answer here gives them up.
    QTest::addColumn<bool>("asksToSave");
    QTest::newRow("exit") << "SpeedButton1" << QString() << true << true;
    // Only this command empties the factors and so loses the result; exit closes the window and
    // leaves them as they are.
    QTest::newRow("new") << "SpeedButton4" << QString() << false << true;
    QTest::newRow("about") << "SpeedButton2"
                           << "AboutBox" << true << false;
    QTest::newRow("help") << "SpeedButton3"
                          << "HelpBox1" << true << false;
    QTest::newRow("notes") << "SpeedButton8"
                           << "PatientIdent" << true << false;
    QTest::newRow("advice") << "SpeedButton5"
                            << "Advice" << true << false;
    QTest::newRow("print") << "SpeedButton7"
                           << "PrintDlg" << true << false;
  }

  void EveryToolbarButtonRunsItsCommand() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(bool, resultKept);
    QFETCH(bool, asksToSave);
    EnterSevenFactors();
    if (asksToSave)
      platform::MessageBox::QueueSaveAnswer(platform::MessageBox::SaveAnswer::Discard);
    auto* pressed = Find<QToolButton>(button);
    // The advice and print buttons are disabled until there is a result, which is why the seven
    // factors are entered first.
    QVERIFY(pressed->isEnabled());

    QStringList opened;
    QTimer answer;
    answer.callOnTimeout([&opened] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // A message box answers itself.
      if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr) return;
      opened << modal->objectName();
      modal->reject();
    });
    // A modal dialog keeps the click from returning, so the timer has to run before it. Its ticks
    // are served by the dialog's own event loop, where the handler notes the name and rejects the
    // dialog.
    answer.start(0);
    QTest::mouseClick(pressed, Qt::LeftButton);
    answer.stop();

    QCOMPARE(opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QCOMPARE(form->isVisible(), button != u"SpeedButton1");
    QCOMPARE(Find<TPieFlytt>(QStringLiteral("PieFlytt1"))->isVisibleTo(form.get()), resultKept);
    if (dialog == u"Advice") QVERIFY(!windows.Advice().Memo().toPlainText().isEmpty());
    QCOMPARE(platform::MessageBox::Recorded().size(), int(asksToSave));
    if (asksToSave) QCOMPARE(platform::MessageBox::Recorded()[0].icon, QMessageBox::Question);
  }

  // The interpretation dialog opens with what would help most for the result on the screen:
  // rows 1, 8 and 9 blank count with their fallbacks, Chance 85.41 (the model's tests work the
  // figures out); the model's result stays as it was.
  void TheAdviceShowsWhatWouldHelpMost() {
    EnterSevenFactors();
    const double chance = model::GetChance();
    bool sectionShown = false;
    QTimer answer;
    answer.callOnTimeout([&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (modal == nullptr) return;
      // Visibility has to be read while the dialog is open, because after reject() its children
      // count as hidden too.
      sectionShown = modal->findChild<QWidget*>(QStringLiteral("WhatIfBox"))->isVisible();
      modal->reject();
    });
    answer.start(0);
    QTest::mouseClick(Find<QToolButton>(QStringLiteral("SpeedButton5")), Qt::LeftButton);
    answer.stop();

    QVERIFY(sectionShown);
    // The largest gain comes first, and the whole points agree with the rounded percentages: 85 +
    // 4 = 89 and 85 + 2 = 87. Blank factors get no figure but a request to assess them first.
    QCOMPARE(
        windows.Advice().WhatIfLines(),
        (QStringList{
            QStringLiteral("ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 85%"),
            QStringLiteral(
                "1. ถ้าคะแนนปัจจัย \"ปริมาณคราบจุลินทรีย์\" ดีขึ้นจาก 1 เป็น 0 โอกาสจะเพิ่มเป็น 89% (เพิ่มขึ้น 4 จุด)"),
            QStringLiteral(
                "2. ถ้าคะแนนปัจจัย \"ลักษณะอาหาร\" ดีขึ้นจาก 1 เป็น 0 โอกาสจะเพิ่มเป็น 87% (เพิ่มขึ้น 2 จุด)"),
            QStringLiteral("3. ถ้าคะแนนปัจจัย \"ความถี่ในการบริโภคอาหาร\" ดีขึ้นจาก 1 เป็น 0 โอกาสจะเพิ่มเป็น "
                           "87% (เพิ่มขึ้น 2 จุด)"),
            QStringLiteral("ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 93%"),
            QStringLiteral("ปัจจัย \"การหลั่งของน้ำลาย\" ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน "
                           "จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด"),
            QStringLiteral("ปัจจัย \"ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย\" ยังไม่ได้ประเมิน "
                           "ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด"),
            QStringLiteral("ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล"),
        }));
    // Trying out better scores must leave the model's own result untouched.
    QCOMPARE(model::GetChance(), chance);
  }
};

// Supplies main() with a QApplication. The .moc include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
