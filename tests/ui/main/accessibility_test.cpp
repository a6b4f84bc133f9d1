/*
 * Drives the main window and several dialogs the way a screen reader and a keyboard user would,
 * and checks the names, values, roles, relations and announcements they give back. Qt Test builds
 * a new form in init() for every data row and destroys it in cleanup(), so a test starts with no
 * result on screen and scores rows through the arrows' press actions when it needs one. What is
 * spoken is collected by an event filter on the announcer widget, which hears only what follows
 * its creation; tests therefore create or clear it right before the step they judge.
 */
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "file/assessment_file.h"
#include "model/assessment.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "print/print_dlg.h"
#include "standalone_windows.h"
#include "tests/find_child.h"
#include "ui/advice/tadvice.h"
#include "ui/main/form1.h"
#include "ui/main/help_box.h"
#include "ui/main/mask_edit.h"
#include "ui/notes/patient_ident.h"
#include "ui/pie/pie_flytt.h"

namespace {

constexpr DisplayFacts kWideScreen{32, 1280};

// Ends the program if there is no interface, so callers use the result without a null check. Qt
// keeps and owns the interface; nobody here deletes it.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
  return iface;
}

QString Name(QObject* object) {
  return Accessible(object)->text(QAccessible::Name);
}

// The object names of the controls Tab visits from `start` until it comes back there.
QStringList TabWalk(QWidget* start) {
  // Tab moves the focus only inside an active window, so init() must have activated the form
  // first; otherwise focusWidget() below would be null and the loop dereferences it.
  start->setFocus(Qt::TabFocusReason);
  QStringList visited;
  // The limit ends the walk when the focus never comes back to `start`. It must stay above the
  // longest expected walk, which has 26 stops; a walk that runs to 40 names then fails the
  // caller's comparison.
  for (int i = 0; i < 40; ++i) {
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box hands the focus to its edit field.
    if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget())) focused = box;
    // The first pass is always at `start` itself, so only later passes count as having come round.
    if (i > 0 && focused == start) return visited;
    visited << focused->objectName();
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  return visited;
}

// The announcements a screen reader hears: the text of the announcer each time it appears.
class Announcements : public QObject {
 public:
  // Filtering starts here, so anything announced earlier is not in `said`. QObject drops the
  // filter by itself when this object is destroyed at the end of a test.
  explicit Announcements(QWidget* announcer) { announcer->installEventFilter(this); }
  QStringList said;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the Show event as the widget appears, so the announcer must have its new
    // accessible name before it is shown. A name changed while it stays visible adds nothing. The
    // cast holds because the constructor takes only a QWidget.
    if (event->type() == QEvent::Show) said << static_cast<QWidget*>(watched)->accessibleName();
    // Returning false lets the event go on to the announcer, which would otherwise not handle its
    // own showing.
    return false;
  }
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  // Handed to each form's constructor. Declared before `form`, so it is destroyed after it.
  StandaloneWindows windows;
  std::unique_ptr<TForm1> form;

  // Searches below the current form, so it can be used only between init() and cleanup().
  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return FindChild<T>(*form, name);
  }
  // Rows count from 1 to 10, as in the object names, while arrays of scores count from 0.
  TMaskEdit* Edit(int row) const { return Find<TMaskEdit>(QStringLiteral("MaskEdit%1").arg(row)); }
  // Each row has arrows called "Up" and "Down", so the row's SpinButton is looked up first and the
  // arrow is then searched inside it alone.
  QToolButton* Arrow(int row, const char* arrow) const {
    return FindChild<QToolButton>(*Find(QStringLiteral("SpinButton%1").arg(row)), arrow);
  }
  // Presses a button the way a screen reader does, through its accessible press action.
  void Press(QToolButton* button) const {
    // The tests read the result straight after this call, so they count on the press taking effect
    // before it returns.
    Accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  // The worked example "2 1 2 2 2 2 2 1 1 1" with both settings standard, scored row by row
  // through the rows' accessible "เพิ่ม" buttons.
  void ScoreByScreenReader() const {
    // Only nine scores are entered. Row 10 already counts in a new assessment, which is why six
    // more values are asked for when seven are needed, and it supplies the example's last 1.
    const int scores[] = {2, 1, 2, 2, 2, 2, 2, 1, 1};
    for (int row = 1; row <= 9; ++row) {
      // A score takes one press more than its number, because the first press goes from not
      // entered to 0. Score 2 takes three presses: 0, 1, 2.
      for (int press = 0; press <= scores[row - 1]; ++press) Press(Arrow(row, "Up"));
    }
  }

 private slots:
  // Runs once, before the first form exists. A test that needs a particular answer queues it just
  // before the press that raises the question.
  void initTestCase() {
    platform::MessageBox::AnswerAutomatically();
    platform::FileDialog::AnswerAutomatically();
  }

  void init() {
    // Comes before the form is built, so that the form starts from a new assessment and not from
    // the scores the previous data row left.
    model::InitAssessment();
    form = std::make_unique<TForm1>(windows, kWideScreen);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Keyboard focus needs an active window, and there may be no window manager to activate it
    // during a test run.
    QApplication::setActiveWindow(form.get());
  }

  // Qt Test calls this after a failed test too, so no form is carried over into the next data row.
  void cleanup() { form.reset(); }

  // `name` is the caption, a comma and the range; `lines` counts all lines of the description,
  // with the first and the last included.
  void FactorFieldsSayTheirCaptionRangeAndHints_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("lines");

    QTest::newRow("row 1, a hint with leading and doubled blanks")
        << 1 << "ฟันผุที่มี, 0-3"
        << "ฟันผุที่มี หมายถึง ฟันผุ ฟันที่อุดแล้วและ ฟันที่ถูกถอน"
        << "3 = แย่กว่าปกติ" << 8;
    QTest::newRow("row 2, 0-2") << 2 << "โรคที่เกี่ยวข้อง, 0-2"
                                << "โรคหรือสภาวะโดยทั่วไปที่"
                                << "2 = มีโรคหรือสภาวะในระดับรุนแรงและเรื้อรัง" << 5;
    QTest::newRow("row 4, a two-line caption") << 4 << "ความถี่ในการบริโภคอาหาร, 0-3"
                                               << "การประมาณค่าความถี่ในการบริโภคอาหารและ"
                                               << "Score 3: มากกว่า 7 มื้อ" << 7;
    QTest::newRow("row 6, Latin letters") << 6 << "Mutans streptococci, 0-3"
                                          << "การประมาณค่าระดับของ Mutans streptococci"
                                          << "3 = Strip mutans ระดับ 3" << 7;
    QTest::newRow("row 9, a two-line caption with blanks")
        << 9 << "ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย, 0-2"
        << "การประมาณประสิทธิภาพ การปรับสภาวะ"
        << "2 = ต่ำ, Dentobuff ให้ค่าเป็นสีเหลือง" << 5;
    QTest::newRow("row 10, one caption hint line")
        << 10 << "ข้อพิจารณาทางคลินิกของผู้ตรวจ, 0-3"
        << "ความคิดเห็นของผู้ตรวจ, 'ลักษณะที่พบทางคลินิก'"
        << "3 = มีความเสี่ยงต่อการเกิดโรคฟันผุมากกว่าผลการประเมินมาก" << 5;
  }

  void FactorFieldsSayTheirCaptionRangeAndHints() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(int, lines);

    QAccessibleInterface* field = Accessible(Edit(row));
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Name), name);
    // Row 1 refuses typing, yet it must not be reported as read-only, since its arrows still
    // change it.
    QVERIFY(!field->state().readOnly);
    const QStringList description = field->text(QAccessible::Description).split(u'\n');
    QCOMPARE(description.size(), lines);
    QCOMPARE(description.front(), firstLine);
    QCOMPARE(description.back(), lastLine);
    // A line that equals its simplified() form has no leading, trailing or doubled blanks: "a  b"
    // would become "a b" and fail.
    for (const QString& line : description) {
      QVERIFY2(!line.contains(u'@') && line == line.simplified(), qPrintable(line));
    }

    // Cut at the last comma, so that only the range goes and a caption with a comma of its own
    // would stay whole: "Mutans streptococci, 0-3" gives "Mutans streptococci".
    const QString caption = name.left(name.lastIndexOf(QStringLiteral(", ")));
    QCOMPARE(Name(Arrow(row, "Up")), QStringLiteral("เพิ่มคะแนน ") + caption);
    QCOMPARE(Name(Arrow(row, "Down")), QStringLiteral("ลดคะแนน ") + caption);
    QCOMPARE(Accessible(Arrow(row, "Up"))->role(), QAccessible::Button);
  }

  // A field's value is its score within its row's range; a field not entered says so and
  // holds no score, so every step, down to not entered, changes its value.
  void FieldsAreSpinFieldsSteppedByTheirArrows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("maximum");
    QTest::newRow("row 1, typing refused") << 1 << 3;
    QTest::newRow("row 2, 0-2") << 2 << 2;
    QTest::newRow("row 9, 0-2") << 9 << 2;
  }

  void FieldsAreSpinFieldsSteppedByTheirArrows() {
    QFETCH(int, row);
    QFETCH(int, maximum);
    QAccessibleInterface* field = Accessible(Edit(row));
    QAccessibleValueInterface* value = field->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("ไม่ได้ป้อน"));
    // A screen reader may read the field as a value or as text, so both ways have to say that
    // nothing was entered.
    QCOMPARE(field->textInterface()->text(0, -1), QStringLiteral("ไม่ได้ป้อน"));
    // The exact number is left open. It only has to lie below the minimum of 0 and be the same
    // again once the field is stepped back down to not entered.
    const int blankValue = value->currentValue().toInt();
    QVERIFY(blankValue < 0);

    // This makes maximum + 2 presses, one more than needed, to show that the field stops at its
    // maximum. With maximum 3, five presses give 0, 1, 2, 3 and 3 again.
    for (int step = 0; step <= maximum + 1; ++step) Press(Arrow(row, "Up"));
    QCOMPARE(Edit(row)->Text(), QString::number(maximum));
    QCOMPARE(value->currentValue().toInt(), maximum);
    QCOMPARE(field->text(QAccessible::Value), QString::number(maximum));
    // maximum + 1 presses lead from the maximum past 0 to not entered. With maximum 3 they give 2,
    // 1, 0 and then not entered.
    for (int step = 0; step <= maximum; ++step) Press(Arrow(row, "Down"));
    QCOMPARE(value->currentValue().toInt(), blankValue);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("ไม่ได้ป้อน"));
  }

  void ToolbarButtonsAreNamedByTheirHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("exit") << "SpeedButton1"
                          << "จบการทำงาน" << QString();
    QTest::newRow("new") << "SpeedButton4"
                         << "สร้าง" << QString();
    QTest::newRow("about") << "SpeedButton2"
                           << "เกี่ยวกับ" << QString();
    QTest::newRow("help") << "SpeedButton3"
                          << "วิธีใช้" << QString();
    QTest::newRow("notes") << "SpeedButton8"
                           << "หมายเหตุ" << QString();
    QTest::newRow("advice") << "SpeedButton5"
                            << "การแปลผลและมาตรการที่แนะนำ" << QString();
    QTest::newRow("print") << "SpeedButton7"
                           << "พิมพ์" << QString();
    QTest::newRow("open") << "OpenButton"
                          << "เปิด"
                          << "ปุ่มลัด Ctrl+O";
    QTest::newRow("save") << "SaveButton"
                          << "บันทึก"
                          << "ปุ่มลัด Ctrl+S";
    QTest::newRow("save as") << "SaveAsButton"
                             << "บันทึกเป็น…"
                             << "ปุ่มลัด Ctrl+Shift+S";
  }

  // Named by its hint; a button with a shortcut says it as its description.
  void ToolbarButtonsAreNamedByTheirHints() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, shortcut);
    QAccessibleInterface* iface = Accessible(Find(button));
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), shortcut);
  }

  void SettingBoxesAreLabelledByTheirCaptions_data() {
    QTest::addColumn<QString>("box");
    // `label` holds the object name of the caption's QLabel; the text expected as the box's name
    // is read from that label in the test.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("country") << "ComboBox2"
                             << "CountryAreaCaption"
                             << "ผู้ตรวจ อาจต้องการ Orvalin เพื่อแสดงค่าต่อเนื่องของ";
    QTest::newRow("group") << "ComboBox1"
                           << "RiskGroupCaption"
                           << "ผู้ป่วย อาจ อยู่ใน \"กลุ่ม\" ที่มี ความเสี่ยง ต่อโรคฟันผุ";
  }

  void SettingBoxesAreLabelledByTheirCaptions() {
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, firstLine);
    QAccessibleInterface* iface = Accessible(Find(box));
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Description).split(u'\n').front(), firstLine);
    // Named by its caption, whatever it shows; the shown text is its value.
    const QString caption = Find<QLabel>(label)->text();
    QCOMPARE(iface->text(QAccessible::Name), caption);
    // The leading blank belongs to the item's text, and the comparison is exact.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral(" ค่ามาตรฐาน"));
    const auto labels = iface->relations(QAccessible::Label);
    // Ends the test before front() could be called on an empty list.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), Find(label));
    // A combo box, not an editable one: the box reads its shown text, its edit field is hidden.
    auto* combo = Find<QComboBox>(box);
    // The list is the only child. The edit field must not be counted, or a screen reader would
    // come upon the same text twice.
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), combo->view());
    QVERIFY(!iface->state().editable);
    QVERIFY(Accessible(combo->lineEdit())->state().invisible);
    QAccessibleTextInterface* shown = iface->textInterface();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(0, shown->characterCount()), QStringLiteral(" ค่ามาตรฐาน"));
    QCOMPARE(shown->selectionCount(), 0);

    // Chosen from the list with the keyboard: the value follows, the name stays, and once the
    // list has closed none of its items is still marked focused.
    combo->setFocus();
    // Alt+Down goes to the edit field, since that is where the focus of an editable combo box
    // lies. The list opens through the event loop, hence the wait below.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY(iface->state().expanded);
    // Down moves from the standard setting to the next item and Return takes it. In both boxes the
    // second item has the same text, so one expected value serves both data rows.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(iface->text(QAccessible::Name), caption);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral(" ความเสี่ยงต่ำ"));
    QCOMPARE(shown->text(0, shown->characterCount()), QStringLiteral(" ความเสี่ยงต่ำ"));
    QVERIFY(iface->state().collapsed);
    QAccessibleInterface* list = iface->child(0);
    QVERIFY(list->childCount() > 0);
    const auto anyItemFocused = [list] {
      for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->state().focused) return true;
      }
      return false;
    };
    // The items may lose their focused state only some time after the list has closed, so this
    // waits for it.
    QTRY_VERIFY(!anyItemFocused());
    // Checked again because the wait ran the event loop: clearing the item's focus must not have
    // changed the box's value.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral(" ความเสี่ยงต่ำ"));
  }

  void TheChartReadsTheResultAndThePlaceholderStandsInBeforeIt() {
    QAccessibleInterface* chart = Accessible(Find(QStringLiteral("PieFlytt1")));
    QAccessibleInterface* placeholder = Accessible(Find(QStringLiteral("Panel7")));
    QCOMPARE(
        placeholder->text(QAccessible::Name),
        QStringLiteral("Orvalin จะปรากฏบริเวณนี้ เมื่อท่านได้บันทึกข้อมูลอย่างน้อย 7 ค่าลงในกล่องข้อมูลทางด้านขวา"));
    // Placeholder and chart take turns: exactly one of them is visible to a screen reader, before
    // the result and after it.
    QVERIFY(!placeholder->state().invisible);
    QVERIFY(chart->state().invisible);

    ScoreByScreenReader();
    QVERIFY(placeholder->state().invisible);
    QVERIFY(!chart->state().invisible);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("แผนภูมิผลการประเมิน"));
    // The order is that of the chart's children. The whole percents add up to 36 + 9 + 18 + 18 +
    // 18 = 99, so a check for a sum of 100 would fail.
    const QStringList wedges{"โอกาสเลี่ยงการเกิดฟันผุใหม่, 36%", "สภาวะแวดล้อม, 9%",
                             "ความไวต่อการเกิดโรคฟันผุ, 18%", "แบคทีเรีย, 18%", "อาหาร, 18%"};
    QCOMPARE(chart->childCount(), 5);
    for (int i = 0; i < 5; ++i) QCOMPARE(chart->child(i)->text(QAccessible::Name), wedges[i]);
    QCOMPARE(chart->text(QAccessible::Description), wedges.join(u'\n'));

    // A changed score changes what the chart says.
    Press(Arrow(1, "Up"));
    // Row 1 has gone from 2 to 3. Only the caption of the first wedge is fixed here; that the
    // figures moved is shown by the changed description below.
    QCOMPARE(chart->child(0)
                 ->text(QAccessible::Name)
                 .startsWith(QStringLiteral("โอกาสเลี่ยงการเกิดฟันผุใหม่, ")),
             true);
    QVERIFY(chart->text(QAccessible::Description) != wedges.join(u'\n'));
  }

  // A result that appears or changes is announced once, briefly; a recompute that changes
  // nothing, as at every Tab out of a field, says nothing; a result that goes says why.
  void TheResultIsAnnouncedOnceWhenItAppearsChangesOrGoes() {
    Announcements announcements(Find(QStringLiteral("Announcer")));
    // Row 10 alone gives no result either before or after these presses, so there is nothing to
    // announce.
    Press(Arrow(10, "Up"));
    Press(Arrow(10, "Down"));
    QCOMPARE(announcements.said, QStringList());

    ScoreByScreenReader();
    // Also guards back() below. The result appears while row 6 is being entered, as the seventh
    // value with row 10, and changes on the way, so several announcements are expected and only
    // the last one is fixed.
    QVERIFY(!announcements.said.isEmpty());
    QCOMPARE(announcements.said.back(), QStringLiteral("โอกาสเลี่ยงการเกิดฟันผุใหม่ 36%"));
    // Only neighbours are compared: a chance may come back later, but the same words twice in a
    // row would mean that a recompute without a change was spoken.
    for (qsizetype i = 1; i < announcements.said.size(); ++i)
      QVERIFY2(announcements.said[i] != announcements.said[i - 1],
               qPrintable(announcements.said[i]));

    announcements.said.clear();
    // The walk leaves every field once, and each time the result is recomputed from the same
    // scores.
    TabWalk(Edit(1));
    QCOMPARE(announcements.said, QStringList());

    Press(Arrow(10, "Up"));
    // Row 10 goes from 1 to 2, which lowers the chance from 36% to 14%.
    QCOMPARE(announcements.said, QStringList{QStringLiteral("โอกาสเลี่ยงการเกิดฟันผุใหม่ 14%")});
  }

  // A new assessment and an opened file each say once where the assessment now stands, whatever
  // the screen showed before, and not once for every field they change.
  void NewAndOpenAreEachAnnouncedOnce_data() {
    QTest::addColumn<bool>("scoredBefore");
    QTest::addColumn<QStringList>("factors");
    QTest::addColumn<QString>("opened");
    const QStringList complete{"2", "1", "2", "2", "2", "2", "2", "1", "1", "1"};
    // A blank stands for a factor not entered. Five values are given here and seven are needed, so
    // the announcement asks for 2 more.
    const QStringList few{"1", " ", "2", " ", " ", "2", " ", "1", " ", "1"};
    QTest::newRow("a result, then one") << true << complete << "โอกาสเลี่ยงการเกิดฟันผุใหม่ 36%";
    QTest::newRow("none, then a result") << false << complete << "โอกาสเลี่ยงการเกิดฟันผุใหม่ 36%";
    QTest::newRow("a result, then none") << true << few << "ไม่มีผลการประเมิน: ป้อนข้อมูลอีก 2 ค่า";
    QTest::newRow("none, then none") << false << few << "ไม่มีผลการประเมิน: ป้อนข้อมูลอีก 2 ค่า";
  }

  void NewAndOpenAreEachAnnouncedOnce() {
    QFETCH(bool, scoredBefore);
    QFETCH(QStringList, factors);
    QFETCH(QString, opened);
    if (scoredBefore) ScoreByScreenReader();
    QCOMPARE(Find(QStringLiteral("PieFlytt1"))->isVisible(), scoredBefore);
    Announcements announcements(Find(QStringLiteral("Announcer")));
    // New asks first whether to save what was scored; the answer gives it up.
    if (scoredBefore)
      platform::MessageBox::QueueSaveAnswer(platform::MessageBox::SaveAnswer::Discard);
    // The answer must already be queued at this point, because the question comes up during the
    // press.
    Press(Find<QToolButton>(QStringLiteral("SpeedButton4")));
    // The question took the window's activation, which a window manager gives back as it closes;
    // the announcement waits for it, so that the focus is not spoken over it.
    if (scoredBefore) {
      QCOMPARE(announcements.said, QStringList());
      QApplication::setActiveWindow(form.get());
    }
    // Row 10 counts in a new assessment, so 7 - 1 = 6 values are missing.
    QTRY_COMPARE(announcements.said, QStringList{QStringLiteral("ไม่มีผลการประเมิน: ป้อนข้อมูลอีก 6 ค่า")});

    // The folder and the file in it are removed when the test function ends, also when a check
    // fails.
    QTemporaryDir folder;
    file::Assessment entries;
    for (int i = 0; i < TForm1::kRows; ++i) entries.FactorTexts[i] = factors[i];
    QFile out(folder.filePath(QStringLiteral("visit.orvalin")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file::WriteAssessment(entries, QDateTime::currentDateTime()));
    // Closing writes out what is still buffered, so that OpenFile() finds the whole file.
    out.close();
    announcements.said.clear();
    // Opened directly, without a file dialog. The window stays active, so the announcement is
    // expected at once and needs no wait.
    QVERIFY(form->OpenFile(out.fileName()));
    QCOMPARE(announcements.said, QStringList{opened});
  }

  // The comparison is told once as it appears, the chance's change with each new result, and a
  // save by the file's name; each after a file dialog has given the window back.
  void TheComparisonAndASaveAreAnnounced() {
    ScoreByScreenReader();
    QTemporaryDir folder;
    file::Assessment earlier;
    // Differs from today's scores in rows 1 and 3, which are 3 here and 2 today. That gives 25%
    // against today's 36%.
    const QStringList factors{"3", "1", "3", "2", "2", "2", "2", "1", "1", "1"};
    for (int i = 0; i < TForm1::kRows; ++i) earlier.FactorTexts[i] = factors[i];
    // The date is spoken as part of the comparison, exactly as written here.
    earlier.Note.ExamDate = QStringLiteral("3 ก.ค. 2566");
    QFile out(folder.filePath(QStringLiteral("earlier.orvalin")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file::WriteAssessment(earlier, QDateTime::currentDateTime()));
    out.close();

    Announcements announcements(Find(QStringLiteral("Announcer")));
    // Stands in for the window manager by giving the activation back, waits for the one
    // announcement held until then, and empties the list for the next step.
    const auto afterDialog = [this, &announcements](const QString& said) {
      QApplication::setActiveWindow(form.get());
      QTRY_COMPARE(announcements.said, QStringList{said});
      announcements.said.clear();
    };
    platform::FileDialog::QueueAnswer(out.fileName());
    Press(Find<QToolButton>(QStringLiteral("CompareButton")));
    afterDialog(
        QStringLiteral("การตรวจครั้งก่อน วันที่ 3 ก.ค. 2566: โอกาสเลี่ยงการเกิดฟันผุใหม่ 25% "
                       "วันนี้ 36% เปลี่ยนแปลง +11"));

    Press(Arrow(10, "Up"));
    // 14 - 25 = -11. The sign in the text is the character U+2212, not the hyphen on the keyboard,
    // while a gain is written with a plain plus.
    QCOMPARE(
        announcements.said,
        QStringList{QStringLiteral("โอกาสเลี่ยงการเกิดฟันผุใหม่ 14%, ครั้งก่อน 25% เปลี่ยนแปลง \u221211")});
    announcements.said.clear();
    // Back to 1, and so to 36% and 36 - 25 = +11. The comparison stays in force for every new
    // result until the test ends.
    Press(Arrow(10, "Down"));
    QCOMPARE(announcements.said,
             QStringList{QStringLiteral("โอกาสเลี่ยงการเกิดฟันผุใหม่ 36%, ครั้งก่อน 25% เปลี่ยนแปลง +11")});
    announcements.said.clear();

    platform::FileDialog::QueueAnswer(folder.filePath(QStringLiteral("visit.orvalin")));
    Press(Find<QToolButton>(QStringLiteral("SaveAsButton")));
    // Only the file's name is spoken, without its folder.
    afterDialog(QStringLiteral("บันทึก visit.orvalin แล้ว"));
  }

  void AGoneResultSaysWhatIsMissing_data() {
    // An empty `box` picks the case where a factor is cleared; otherwise it names the combo box
    // that is typed over.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("said");
    QTest::newRow("a factor cleared") << QString() << "ไม่มีผลการประเมิน: ป้อนข้อมูลอีก 1 ค่า";
    QTest::newRow("a country typed over") << "ComboBox2"
                                          << "ไม่มีผลการประเมิน: เลือก \"ประเทศ/จังหวัด\" จากรายการ";
    QTest::newRow("a group typed over") << "ComboBox1"
                                        << "ไม่มีผลการประเมิน: เลือก \"กลุ่ม\" จากรายการ";
  }

  void AGoneResultSaysWhatIsMissing() {
    QFETCH(QString, box);
    QFETCH(QString, said);
    ScoreByScreenReader();
    // Three factors not entered and row 5 at 0: the result still shows.
    for (int row = 2; row <= 4; ++row) {
      // Row 3 goes from 2 to 1, 0 and not entered. Row 2 starts at 1 and is there after two
      // presses, so its third press must leave it so.
      for (int press = 0; press < 3; ++press) Press(Arrow(row, "Down"));
    }
    for (int press = 0; press < 2; ++press) Press(Arrow(5, "Down"));
    // Exactly seven values are left: rows 1 and 5 to 10. A 0 counts as entered, and one value less
    // takes the result away.
    QVERIFY(Find(QStringLiteral("PieFlytt1"))->isVisible());
    // Created only now, so that the announcements made while scoring and stepping down are not
    // counted.
    Announcements announcements(Find(QStringLiteral("Announcer")));
    auto* placeholder = Find(QStringLiteral("Panel7"));
    if (box.isEmpty()) {
      // Takes row 5 from 0 to not entered. Six values are left, so one is missing.
      Press(Arrow(5, "Down"));
    } else {
      QLineEdit* edit = Find<QComboBox>(box)->lineEdit();
      edit->setFocus();
      // The added letter leaves a text that matches no item of the list, so the setting is no
      // longer a chosen one although all needed values are there.
      QTest::keyClicks(edit, QStringLiteral("x"));
    }
    QCOMPARE(announcements.said, QStringList{said});
    QVERIFY(placeholder->isVisible());
    // The placeholder asks for values only while values are missing.
    const QString setting = said.section(QStringLiteral(": "), 1);
    // Label31 and SettingReason exclude each other. `setting` is what follows the first ": " of
    // the announcement, so label, placeholder name and speech have to use the same words.
    QCOMPARE(Find<QLabel>(QStringLiteral("Label31"))->isVisible(), box.isEmpty());
    QCOMPARE(Find<QLabel>(QStringLiteral("SettingReason"))->isVisible(), !box.isEmpty());
    if (!box.isEmpty()) {
      QCOMPARE(Find<QLabel>(QStringLiteral("SettingReason"))->text(), setting);
      QCOMPARE(Name(placeholder), setting);
    }
  }

  // A message box is named by its message: the error box's caption is only the program's name.
  void MessageBoxesAreNamedByTheirMessages_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("a refused input") << false;
    QTest::newRow("a printer's error") << true;
  }

  void MessageBoxesAreNamedByTheirMessages() {
    QFETCH(bool, error);
    const QString message = QStringLiteral("เครื่องพิมพ์ \"PDF\" ไม่รับงานพิมพ์นี้");
    QString name;
    // Has to be scheduled before the box opens, because the call below does not return while the
    // box is up. The timer fires inside the box's own event loop, reads the name and closes the
    // box, which lets the test go on.
    QTimer::singleShot(0, [&name] {
      QWidget* box = QApplication::activeModalWidget();
      name = Name(box);
      box->close();
    });
    if (error) {
      platform::MessageBox::Error(form.get(), message);
    } else {
      platform::MessageBox::Stop(form.get(), message);
    }
    // Compared out here and not in the timer, where a failed check would leave only the lambda and
    // the box would stay open.
    QCOMPARE(name, message);
  }

  // F1 in a factor field shows, below it, what each of its scores means.
  void FOneShowsWhatTheScoresMean_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("row 1, typing refused") << 1 << "0 = ไม่มีฟันผุ และ ไม่มีฟันที่อุด";
    // The three blanks are those of the tip's text; the announcement is compared with them reduced
    // to one.
    QTest::newRow("row 4, scores as meals") << 4 << "Score 3:   มากกว่า 7 มื้อ";
    QTest::newRow("row 9, 0-2") << 9 << "2 = ต่ำ, Dentobuff ให้ค่าเป็นสีเหลือง";
  }

  void FOneShowsWhatTheScoresMean() {
    QFETCH(int, row);
    QFETCH(QString, meaning);
    // A tip left by an earlier data row could otherwise pass for the one F1 is to show.
    QToolTip::hideText();
    // Empties the record, so that the check at the end speaks for this key press alone.
    platform::MessageBox::ClearRecorded();
    Edit(row)->setFocus();
    const QString before = Edit(row)->Text();
    Announcements announcements(Find(QStringLiteral("Announcer")));
    QTest::keyClick(Edit(row), Qt::Key_F1);
    QTRY_VERIFY(QToolTip::isVisible());
    // A screen reader hears the meanings as they appear, as it reads them in the description.
    QCOMPARE(announcements.said.size(), 1);
    // The announcement must be the tail of the description, so both have to be built from the same
    // lines about the scores.
    QVERIFY(Accessible(Edit(row))->text(QAccessible::Description).endsWith(announcements.said[0]));
    QVERIFY2(announcements.said[0].contains(meaning.simplified()),
             qPrintable(announcements.said[0]));
    QVERIFY2(QToolTip::text().contains(meaning), qPrintable(QToolTip::text()));
    QVERIFY(!QToolTip::text().contains(u'@'));
    // F1 only explains: it must neither change the score nor be treated as refused input that
    // brings up a message box.
    QCOMPARE(Edit(row)->Text(), before);
    QVERIFY(platform::MessageBox::Recorded().isEmpty());
  }

  void TabWalksFieldsResultToolbarAndSettings_data() {
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<QStringList>("walk");
    // The ten fields come first in both walks. The arrow buttons are not Tab stops, since Up and
    // Down belong to their field.
    const QStringList fields{"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5",
                             "MaskEdit6", "MaskEdit7", "MaskEdit8", "MaskEdit9", "MaskEdit10"};
    QTest::newRow("before a result: no chart, no advice, no print")
        << false
        << fields + QStringList{"SpeedButton1",  "SpeedButton4", "SpeedButton2",   "SpeedButton3",
                                "SpeedButton8",  "OpenButton",   "SaveButton",     "SaveAsButton",
                                "CompareButton", "ExportButton", "LanguageButton", "ComboBox2",
                                "ComboBox1"};
    // Three stops more than without a result, 26 instead of 23: the chart after the last field,
    // and the advice and print buttons among the toolbar's.
    QTest::newRow("with a result")
        << true
        << fields + QStringList{"PieFlytt1",    "SpeedButton1",   "SpeedButton4", "SpeedButton2",
                                "SpeedButton3", "SpeedButton8",   "SpeedButton5", "SpeedButton7",
                                "OpenButton",   "SaveButton",     "SaveAsButton", "CompareButton",
                                "ExportButton", "LanguageButton", "ComboBox2",    "ComboBox1"};
  }

  void TabWalksFieldsResultToolbarAndSettings() {
    QFETCH(bool, withResult);
    QFETCH(QStringList, walk);
    if (withResult) ScoreByScreenReader();
    QCOMPARE(TabWalk(Edit(1)), walk);
  }

  void ToolbarCommandsWorkFromTheKeyboard() {
    auto* exit = Find<QToolButton>(QStringLiteral("SpeedButton1"));
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Space);
    // The form is closed but must still exist here, since `form` owns it until cleanup().
    QVERIFY(!form->isVisible());
  }

  void NotesFieldsSayTheirCaptions() {
    // Never shown: names and relations have to be in place as soon as the dialog is built.
    TPatientIdent dialog(nullptr);
    const std::pair<const char*, const char*> fields[] = {
        {"Edit1", "ชื่อ"},  {"Edit5", "นามสกุล"},  {"Edit2", "รหัสประจำตัว"},
        {"Edit3", "วันที่"}, {"Edit4", "ชื่อผู้ตรวจ"}, {"SMemo1", "ข้อคิดเห็น"},
    };
    for (const auto& [field, caption] : fields) {
      QWidget* control = FindChild<QWidget>(dialog, field);
      QCOMPARE(Name(control), QString::fromUtf8(caption));
      const auto labels = Accessible(control)->relations(QAccessible::Label);
      // One label for each field, checked before front() is used. The label's own name must match
      // as well, since a screen reader can follow the relation to it.
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.front().first->text(QAccessible::Name), QString::fromUtf8(caption));
    }
  }

  void PrintOptionsSayTheirCaptions() {
    TPrintDlg dialog(nullptr);
    QCOMPARE(Accessible(FindChild<QWidget>(dialog, "CheckBox1"))->role(), QAccessible::CheckBox);
    // Trimmed, because blanks around these captions do not matter here. The OK button below is
    // compared exactly.
    QCOMPARE(Name(FindChild<QWidget>(dialog, "CheckBox2")).trimmed(),
             QStringLiteral("การแปลผลและมาตรการที่แนะนำ"));
    QCOMPARE(Accessible(FindChild<QWidget>(dialog, "RadioButton1"))->role(),
             QAccessible::RadioButton);
    QCOMPARE(Name(FindChild<QWidget>(dialog, "RadioButton2")).trimmed(), QStringLiteral("สี"));
    QCOMPARE(Name(FindChild<QWidget>(dialog, "OKBtn")), QStringLiteral("ตกลง"));
  }

  // The read-only texts are named after their windows and can be read line by line.
  void ReadOnlyTextsAreNamedAndTakeACaret_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::newRow("advice") << "MemoAdvice"
                            << "การแปลผลและมาตรการที่แนะนำ";
    QTest::newRow("help") << "Memo1"
                          << "วิธีใช้";
  }

  void ReadOnlyTextsAreNamedAndTakeACaret() {
    QFETCH(QString, which);
    QFETCH(QString, name);
    advice::TAdvice advice(nullptr);
    THelpBox1 help(nullptr);
    // The cast gives both branches the common type QDialog&; the two dialog classes would not
    // convert to each other. Both dialogs are built in each data row, but only the chosen one is
    // shown.
    QDialog& dialog = which == "Memo1" ? static_cast<QDialog&>(help) : advice;
    auto* memo = FindChild<QPlainTextEdit>(dialog, which);
    // A text of two short lines, so that the caret check does not depend on what the dialog would
    // show by itself.
    memo->setPlainText(QStringLiteral("บรรทัดหนึ่ง\nบรรทัดสอง"));
    QCOMPARE(Name(memo), name);
    dialog.show();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Down);
    // Blocks count from 0, so 1 is the second line. A read-only text without a caret would stay at
    // 0.
    QCOMPARE(memo->textCursor().blockNumber(), 1);
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
