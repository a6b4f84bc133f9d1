#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "model/assessment.h"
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
  start->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (int i = 0; i < 40; ++i) {
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box hands the focus to its edit field.
    if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget())) focused = box;
    if (i > 0 && focused == start) return visited;
    visited << focused->objectName();
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  return visited;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  StandaloneWindows windows;
  std::unique_ptr<TForm1> form;

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return FindChild<T>(*form, name);
  }
  TMaskEdit* Edit(int row) const { return Find<TMaskEdit>(QStringLiteral("MaskEdit%1").arg(row)); }
  QToolButton* Arrow(int row, const char* arrow) const {
    return FindChild<QToolButton>(*Find(QStringLiteral("SpinButton%1").arg(row)), arrow);
  }
  // Presses a button the way a screen reader does, through its accessible press action.
  void Press(QToolButton* button) const {
    Accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  // The worked example "2 1 2 2 2 2 2 1 1 1" with both settings standard, scored row by row
  // through the rows' accessible "เพิ่ม" buttons.
  void ScoreByScreenReader() const {
    const int scores[] = {2, 1, 2, 2, 2, 2, 2, 1, 1};
    for (int row = 1; row <= 9; ++row) {
      for (int press = 0; press <= scores[row - 1]; ++press) Press(Arrow(row, "Up"));
    }
  }

 private slots:
  void initTestCase() { platform::MessageBox::AnswerAutomatically(); }

  void init() {
    model::InitAssessment();
    form = std::make_unique<TForm1>(windows, kWideScreen);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QApplication::setActiveWindow(form.get());
  }

  void cleanup() { form.reset(); }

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
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), name);
    const QStringList description = field->text(QAccessible::Description).split(u'\n');
    QCOMPARE(description.size(), lines);
    QCOMPARE(description.front(), firstLine);
    QCOMPARE(description.back(), lastLine);
    for (const QString& line : description) {
      QVERIFY2(!line.contains(u'@') && line == line.simplified(), qPrintable(line));
    }

    const QString caption = name.left(name.lastIndexOf(QStringLiteral(", ")));
    QCOMPARE(Name(Arrow(row, "Up")), QStringLiteral("เพิ่ม ") + caption);
    QCOMPARE(Name(Arrow(row, "Down")), QStringLiteral("ลด ") + caption);
    QCOMPARE(Accessible(Arrow(row, "Up"))->role(), QAccessible::Button);
  }

  void TheArrowsPressedByAScreenReaderStepTheirRow() {
    Press(Arrow(1, "Up"));
    Press(Arrow(1, "Up"));
    QCOMPARE(Edit(1)->Text(), QStringLiteral("1"));
    Press(Arrow(1, "Down"));
    QCOMPARE(Edit(1)->Text(), QStringLiteral("0"));
    QCOMPARE(Accessible(Edit(1))->text(QAccessible::Value), QStringLiteral("0"));
  }

  void ToolbarButtonsAreNamedByTheirHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("exit") << "SpeedButton1"
                          << "จบการทำงาน";
    QTest::newRow("new") << "SpeedButton4"
                         << "สร้าง";
    QTest::newRow("about") << "SpeedButton2"
                           << "เกี่ยวกับ";
    QTest::newRow("help") << "SpeedButton3"
                          << "วิธีใช";
    QTest::newRow("notes") << "SpeedButton8"
                           << "หมายเหตุ";
    QTest::newRow("advice") << "SpeedButton5"
                            << "การแปลผลและมาตรการที่แนะนำ";
    QTest::newRow("print") << "SpeedButton7"
                           << "พิมพ์";
  }

  void ToolbarButtonsAreNamedByTheirHints() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QAccessibleInterface* iface = Accessible(Find(button));
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), QString());
  }

  void SettingBoxesAreLabelledByTheirCaptions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("country") << "ComboBox2"
                             << "Label21"
                             << "ผู้ตรวจ อาจต้องการOrvalin เพื่อแสดงค่าต่อเนื่องของ";
    QTest::newRow("group") << "ComboBox1"
                           << "Label22"
                           << "ผู้ป่วย อาจ อยู่ใน \"กลุ่ม\" ที่มี ความเสี่ยง ต่อโรคฟันผุ";
  }

  void SettingBoxesAreLabelledByTheirCaptions() {
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, firstLine);
    QAccessibleInterface* iface = Accessible(Find(box));
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Description).split(u'\n').front(), firstLine);
    // Linux names a combo box by its text and says its caption through the label relation.
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), Find(label));
    QCOMPARE(Find(box)->accessibleName(), Find<QLabel>(label)->text());
    QCOMPARE(Name(Find<QComboBox>(box)->lineEdit()), Find<QLabel>(label)->text());
  }

  void TheChartReadsTheResultAndThePlaceholderStandsInBeforeIt() {
    QAccessibleInterface* chart = Accessible(Find(QStringLiteral("PieFlytt1")));
    QAccessibleInterface* placeholder = Accessible(Find(QStringLiteral("Panel7")));
    QCOMPARE(
        placeholder->text(QAccessible::Name),
        QStringLiteral("Orvalinจะปรากฏบริเวณนี้ เมื่อท่านได้บันทึกข้อมูลอย่างน้อย 7 ค่าลงในกล่องข้อมูลทางด้านขวา"));
    QVERIFY(!placeholder->state().invisible);
    QVERIFY(chart->state().invisible);

    ScoreByScreenReader();
    QVERIFY(placeholder->state().invisible);
    QVERIFY(!chart->state().invisible);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("แผนภูมิผลการประเมิน"));
    const QStringList wedges{"โอกาสเลี่ยงการเกิดฟันผุใหม่, 36%", "สภาวะแวดล้อม, 9%",
                             "ความไวต่อการเกิดโรคฟันผุ, 18%", "แบคทีเรีย, 18%", "อาหาร, 18%"};
    QCOMPARE(chart->childCount(), 5);
    for (int i = 0; i < 5; ++i) QCOMPARE(chart->child(i)->text(QAccessible::Name), wedges[i]);
    QCOMPARE(chart->text(QAccessible::Description), wedges.join(u'\n'));

    // A changed score changes what the chart says.
    Press(Arrow(1, "Up"));
    QCOMPARE(chart->child(0)
                 ->text(QAccessible::Name)
                 .startsWith(QStringLiteral("โอกาสเลี่ยงการเกิดฟันผุใหม่, ")),
             true);
    QVERIFY(chart->text(QAccessible::Description) != wedges.join(u'\n'));
  }

  void TabWalksFieldsResultToolbarAndSettings_data() {
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<QStringList>("walk");
    const QStringList fields{"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5",
                             "MaskEdit6", "MaskEdit7", "MaskEdit8", "MaskEdit9", "MaskEdit10"};
    QTest::newRow("before a result: no chart, no advice, no print")
        << false
        << fields + QStringList{"SpeedButton1",  "SpeedButton4",  "SpeedButton2",  "SpeedButton3",
                                "SpeedButton8",  "SpeedButton9",  "SpeedButton10", "SpeedButton11",
                                "SpeedButton12", "SpeedButton13", "ComboBox2",     "ComboBox1"};
    QTest::newRow("with a result")
        << true
        << fields + QStringList{"PieFlytt1",     "SpeedButton1",  "SpeedButton4",  "SpeedButton2",
                                "SpeedButton3",  "SpeedButton8",  "SpeedButton5",  "SpeedButton7",
                                "SpeedButton9",  "SpeedButton10", "SpeedButton11", "SpeedButton12",
                                "SpeedButton13", "ComboBox2",     "ComboBox1"};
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
    QVERIFY(!form->isVisible());
  }

  void NotesFieldsSayTheirCaptions() {
    TPatientIdent dialog(nullptr);
    const std::pair<const char*, const char*> fields[] = {
        {"Edit1", "ชื่อ"},  {"Edit5", "นามสกุล"},  {"Edit2", "รหัสประจำตัว"},
        {"Edit3", "วันที่"}, {"Edit4", "ชื่อผู้ตรวจ"}, {"SMemo1", "ข้อคิดเห็น"},
    };
    for (const auto& [field, caption] : fields) {
      QWidget* control = FindChild<QWidget>(dialog, field);
      QCOMPARE(Name(control), QString::fromUtf8(caption));
      const auto labels = Accessible(control)->relations(QAccessible::Label);
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.front().first->text(QAccessible::Name), QString::fromUtf8(caption));
    }
  }

  void PrintOptionsSayTheirCaptions() {
    TPrintDlg dialog(nullptr);
    QCOMPARE(Accessible(FindChild<QWidget>(dialog, "CheckBox1"))->role(), QAccessible::CheckBox);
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
    QDialog& dialog = which == "Memo1" ? static_cast<QDialog&>(help) : advice;
    auto* memo = FindChild<QPlainTextEdit>(dialog, which);
    memo->setPlainText(QStringLiteral("บรรทัดหนึ่ง\nบรรทัดสอง"));
    QCOMPARE(Name(memo), name);
    dialog.show();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(memo->textCursor().blockNumber(), 1);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
