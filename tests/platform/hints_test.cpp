/*
 * Checks the hints of platform/hints.h from the outside: a test sets a hint on a widget, sends the
 * event a resting pointer would cause, and reads what QToolTip then shows. An @ in a hint stands
 * for a line break and the rest is literal text. The hints are installed once on the application
 * before the first case, and the tip is cleared after each case because QToolTip is shared by the
 * whole process. The last test reads the accessible description instead, which needs no tip.
 */
#include "platform/hints.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

// Asks `widget` for its tooltip as the pointer resting on it would.
void RestPointerOn(QWidget* widget) {
  const QPoint local(2, 2);
  QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
  // sendEvent delivers at once, so the caller can look at the tip on the next line without waiting
  // for the usual hover delay.
  QApplication::sendEvent(widget, &event);
}

// The lines the shown tooltip reads as on screen.
QStringList ShownLines() {
  QTextDocument document;
  // Reading the text back through a document undoes the markup and escapes, so the tests compare
  // what a person would read and not how the HTML was written.
  document.setHtml(QToolTip::text());
  // A break inside a paragraph is held as U+2028 and the end of a paragraph reads as a newline;
  // either one counts as a new line here.
  return document.toPlainText().split(QRegularExpression("[\\n\\x{2028}]"));
}

// QToolTip gives no access to its window, so this looks for Qt's internal class by name. Hidden
// ones are passed over, and the result is null when no tip is showing.
QWidget* ShownTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

}  // namespace

class HintsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void ShowsEveryAtAsALineBreakAndTheRestLiterally_data();
  void ShowsEveryAtAsALineBreakAndTheRestLiterally();
  void ShowsInYellow();
  void LettersKeepClearOfTheBorder();
  void LabelWithoutHintShowsItsPanelsHint();
  void WidgetWithoutHintKeepsItsOwnToolTip();
  void EmptyTextRemovesTheHint();
  void ScreenReadersReadTheHintLineByLine_data();
  void ScreenReadersReadTheHintLineByLine();
};

// Runs once, before the first case. QTEST_MAIN has created the application by then, so qApp is
// valid.
void HintsTest::initTestCase() {
  platform::InstallHints(*qApp);
}

void HintsTest::cleanup() {
  // The tip goes after a delay; the next case starts without one on every platform.
  QToolTip::hideText();
  QTRY_VERIFY(!QToolTip::isVisible() && QToolTip::text().isEmpty());
}

void HintsTest::ShowsEveryAtAsALineBreakAndTheRestLiterally_data() {
  QTest::addColumn<QString>("hintText");
  QTest::addColumn<QStringList>("lines");

  QTest::newRow("no @") << "จบการทำงาน" << QStringList{"จบการทำงาน"};
  QTest::newRow("three @ give four lines")
      << "0 = ไม่มี@1 =  ดีกว่าปกติ@2 =  ปกติ @3 =  แย่กว่าปกติ"
      << QStringList{"0 = ไม่มี", "1 =  ดีกว่าปกติ", "2 =  ปกติ ", "3 =  แย่กว่าปกติ"};
  QTest::newRow("markup shown as written") << "น้อยกว่า <0.5 ml/min@<b>1</b> & \"2\""
                                           << QStringList{"น้อยกว่า <0.5 ml/min", "<b>1</b> & \"2\""};
  // HTML normally folds runs of blanks and drops leading ones; here both have to survive.
  QTest::newRow("leading and doubled blanks kept")
      << " ฟันผุ@ เนื่องจาก@ =  \"3\"" << QStringList{" ฟันผุ", " เนื่องจาก", " =  \"3\""};
  // Two @ make three parts, and the empty first and last ones stay as empty lines.
  QTest::newRow("@ at the ends") << "@middle@" << QStringList{"", "middle", ""};
}

void HintsTest::ShowsEveryAtAsALineBreakAndTheRestLiterally() {
  QFETCH(QString, hintText);
  QFETCH(QStringList, lines);

  QWidget widget;
  platform::SetHint(&widget, hintText);
  widget.show();
  RestPointerOn(&widget);

  QVERIFY(QToolTip::isVisible());
  QCOMPARE(ShownLines(), lines);
  // The stored hint is still the text as it was set, with its @ signs and without markup.
  QCOMPARE(platform::Hint(&widget), hintText);
}

void HintsTest::ShowsInYellow() {
  QWidget widget;
  platform::SetHint(&widget, "a@b");
  widget.show();
  RestPointerOn(&widget);

  QWidget* tip = ShownTip();
  QVERIFY(tip);
  // Asks for the role the tip paints its background with, so the test does not assume which
  // palette entry that is.
  QCOMPARE(tip->palette().color(tip->backgroundRole()), QColor(255, 255, 0));
}

// A line that starts with a letter, not a blank, still has room on both sides.
void HintsTest::LettersKeepClearOfTheBorder() {
  QWidget widget;
  platform::SetHint(&widget, "พื้นที่ส่วนสีเขียว@มีพื้นที่");
  widget.show();
  RestPointerOn(&widget);

  QWidget* tip = ShownTip();
  QVERIFY(tip);
  const QImage image = tip->grab().toImage();
  constexpr int kRoom = 4;
  // Inside the one-pixel border.
  for (int y = 1; y < image.height() - 1; ++y) {
    // Checks the four columns next to the border on each side. In an image 100 wide these are
    // columns 1 to 4 and 98 down to 95.
    for (int x = 1; x <= kRoom; ++x) {
      // Pure yellow has a qGray of 215 and passes, while dark ink falls below 128. The check
      // therefore relies on the light background.
      QVERIFY2(qGray(image.pixel(x, y)) > 128, qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
      QVERIFY2(qGray(image.pixel(image.width() - 1 - x, y)) > 128,
               qPrintable(QString("ink at %1, %2 from the right").arg(x).arg(y)));
    }
  }
}

// The event goes to the label, which has no hint of its own, and the hint of its parent must
// appear.
void HintsTest::LabelWithoutHintShowsItsPanelsHint() {
  QWidget panel;
  auto* label = new QLabel("อาหาร", &panel);
  platform::SetHint(&panel, "panel@hint");
  panel.show();
  RestPointerOn(label);

  QVERIFY(QToolTip::isVisible());
  QCOMPARE(ShownLines(), (QStringList{"panel", "hint"}));
}

// With hints installed, a widget that uses only Qt's tooltip must still show it, with the text
// unchanged.
void HintsTest::WidgetWithoutHintKeepsItsOwnToolTip() {
  QWidget widget;
  widget.setToolTip("plain tooltip");
  widget.show();
  RestPointerOn(&widget);

  QVERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QString("plain tooltip"));
}

// Setting an empty text over an earlier hint must leave neither a stored hint nor a tip. The
// second check depends on cleanup() having cleared the tip of the case before.
void HintsTest::EmptyTextRemovesTheHint() {
  QWidget widget;
  platform::SetHint(&widget, "gone");
  platform::SetHint(&widget, "");
  widget.show();
  RestPointerOn(&widget);

  QVERIFY(platform::Hint(&widget).isEmpty());
  QVERIFY(QToolTip::text().isEmpty());
}

void HintsTest::ScreenReadersReadTheHintLineByLine_data() {
  QTest::addColumn<QString>("hintText");
  QTest::addColumn<QString>("description");

  QTest::newRow("no @") << "จบการทำงาน"
                        << "จบการทำงาน";
  QTest::newRow("every @ a line") << "0 = ไม่มี@1 = ดีกว่าปกติ@2 = ปกติ"
                                  << "0 = ไม่มี\n1 = ดีกว่าปกติ\n2 = ปกติ";
  // Blanks at the ends of a line are dropped and inner runs shrink to one, unlike in the tip,
  // where they are kept.
  QTest::newRow("blanks that only placed the text go") << " ฟันผุ@ เนื่องจาก@ =  \"3\"  ถึง "
                                                       << "ฟันผุ\nเนื่องจาก\n= \"3\" ถึง";
  // The five @ make six parts, of which three are empty and one is a single blank. Only the two
  // with letters are read out.
  QTest::newRow("no empty lines") << "@ก@@ @ข@"
                                  << "ก\nข";
  QTest::newRow("markup stays text") << "<0.5 มล./นาที@<b>"
                                     << "<0.5 มล./นาที\n<b>";
  QTest::newRow("no hint") << ""
                           << "";
}

// The widget is not shown and no event is sent: the description has to be there as soon as the
// hint is set.
void HintsTest::ScreenReadersReadTheHintLineByLine() {
  QFETCH(QString, hintText);
  QFETCH(QString, description);

  QWidget widget;
  platform::SetHint(&widget, hintText);
  QCOMPARE(QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description),
           description);
}

QTEST_MAIN(HintsTest)
#include "hints_test.moc"
