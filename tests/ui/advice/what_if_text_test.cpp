#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "advice/what_if_text.h"
#include "model/what_if.h"
#include "ui/advice/tadvice.h"

using namespace Qt::StringLiterals;

namespace {

using Rows = std::array<char, model::kFactorCount>;

// Both settings standard unless said otherwise.
model::Assessment Standard(const Rows& rows) {
  return {rows, 1, 1};
}

QStringList LinesFor(const model::Assessment& assessment) {
  return advice::WhatIfLines(model::ComputeWhatIfs(assessment));
}

QStringList LinesFor(const Rows& rows) {
  return LinesFor(Standard(rows));
}

const QString kEstimate = u"ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล"_s;
const Rows kFallbacks{'2', '1', '2', '2', '2', '2', '2', '1', '1', '1'};
// The three longest names, with two-digit figures.
const Rows kLongestLines{'2', '1', '1', '2', '0', '2', '1', '1', '2', '1'};

}  // namespace

class WhatIfTextTest : public QObject {
  Q_OBJECT

 private slots:
  void linesForThePatient_data();
  void linesForThePatient();
  void dialogShowsTheSectionBesideTheAdvice_data() { linesForThePatient_data(); }
  void dialogShowsTheSectionBesideTheAdvice();
  void tallerTextGrowsTheSection_data();
  void tallerTextGrowsTheSection();
  void noLinesNoSection();
  void screenReaderReadsTheSection();
};

// The Chances are the model's, worked out in its tests; shown as the chart rounds them.
void WhatIfTextTest::linesForThePatient_data() {
  QTest::addColumn<model::Assessment>("assessment");
  QTest::addColumn<QStringList>("lines");

  QTest::newRow("three changes")
      << Standard(kFallbacks)
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 36%"_s,
             u"1. ถ้าคะแนนปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 62% (เพิ่มขึ้น 26 จุด)"_s,
             u"2. ถ้าคะแนนปัจจัย \"Mutans streptococci\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 57% (เพิ่มขึ้น 21 จุด)"_s,
             u"3. ถ้าคะแนนปัจจัย \"ความถี่ในการบริโภคอาหาร\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 56% (เพิ่มขึ้น 20 จุด)"_s,
             u"ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 99%"_s,
             kEstimate,
         };
  QTest::newRow("longest lines")
      << Standard(kLongestLines)
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 66%"_s,
             u"1. ถ้าคะแนนปัจจัย \"ความถี่ในการบริโภคอาหาร\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 76% (เพิ่มขึ้น 10 จุด)"_s,
             u"2. ถ้าคะแนนปัจจัย \"Mutans streptococci\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 76% (เพิ่มขึ้น 10 จุด)"_s,
             u"3. ถ้าคะแนนปัจจัย \"ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 76% (เพิ่มขึ้น 10 จุด)"_s,
             u"ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 99%"_s,
             kEstimate,
         };
  // Only two rises show as whole points; the blank rows count with their fallbacks, and the
  // blank saliva secretion is said to need assessing.
  QTest::newRow("two changes")
      << Standard({' ', ' ', '1', '1', '1', '1', '1', ' ', '0', '1'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 91%"_s,
             u"1. ถ้าคะแนนปัจจัย \"ปริมาณคราบจุลินทรีย์\" ดีขึ้นจาก 1 เป็น 0 โอกาสจะเพิ่มเป็น 94% (เพิ่มขึ้น 3 จุด)"_s,
             u"2. ถ้าคะแนนปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ดีขึ้นจาก 1 เป็น 0 โอกาสจะเพิ่มเป็น 92% (เพิ่มขึ้น 1 จุด)"_s,
             u"ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 96%"_s,
             u"ปัจจัย \"การหลั่งของน้ำลาย\" ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด"_s,
             kEstimate,
         };
  // Mutans streptococci and plaque show the most at 1, not at 0.
  QTest::newRow("middle scores")
      << model::Assessment{{'0', '0', '0', '3', '3', '3', '1', '3', '2', '0'}, 3, 1}
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 37%"_s,
             u"1. ถ้าคะแนนปัจจัย \"การหลั่งของน้ำลาย\" ดีขึ้นจาก 3 เป็น 0 โอกาสจะเพิ่มเป็น 71% (เพิ่มขึ้น 34 จุด)"_s,
             u"2. ถ้าคะแนนปัจจัย \"Mutans streptococci\" ดีขึ้นจาก 3 เป็น 1 โอกาสจะเพิ่มเป็น 61% (เพิ่มขึ้น 24 จุด)"_s,
             u"3. ถ้าคะแนนปัจจัย \"ปริมาณคราบจุลินทรีย์\" ดีขึ้นจาก 3 เป็น 1 โอกาสจะเพิ่มเป็น 56% (เพิ่มขึ้น 19 จุด)"_s,
             u"ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 100%"_s,
             kEstimate,
         };
  // One step down shows as much as going to 0, so the smaller change is offered.
  QTest::newRow("one step is enough")
      << Standard({'3', '2', '3', '3', '3', '3', '3', '3', '2', '2'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 1%"_s,
             u"1. ถ้าคะแนนปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ดีขึ้นจาก 3 เป็น 0 โอกาสจะเพิ่มเป็น 3% (เพิ่มขึ้น 2 จุด)"_s,
             u"2. ถ้าคะแนนปัจจัย \"การหลั่งของน้ำลาย\" ดีขึ้นจาก 3 เป็น 2 โอกาสจะเพิ่มเป็น 2% (เพิ่มขึ้น 1 จุด)"_s,
             u"ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 96%"_s,
             kEstimate,
         };
  QTest::newRow("no single change shows")
      << Standard({'3', '2', '3', '3', '3', '3', '3', '3', '2', '3'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 0%"_s,
             u"การปรับปัจจัยใดปัจจัยหนึ่งเพียงปัจจัยเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น"_s,
             u"ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 2%"_s,
             kEstimate,
         };
  // Caries experience 0 and judgement 0 would each show 100.
  QTest::newRow("already at best")
      << Standard({'2', '1', '0', '0', '0', '0', '0', '0', '0', '1'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 99%"_s,
             u"ทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุดแล้ว"_s,
             u"โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ \"ฟันผุที่มี\" และ \"ข้อพิจารณาทางคลินิกของผู้ตรวจ\""_s,
             kEstimate,
         };
  QTest::newRow("nothing left at all")
      << Standard({'0', '0', '0', '0', '0', '0', '0', '0', '0', '0'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 100%"_s,
             u"ทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุดแล้ว"_s,
             kEstimate,
         };
  // The entered changeable factors are at 0, but not the blank diet contents.
  QTest::newRow("blank diet row")
      << Standard({'2', '1', ' ', '0', '0', '0', '0', '0', '0', '1'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 93%"_s,
             u"ทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุดแล้ว"_s,
             u"ปัจจัย \"ลักษณะอาหาร\" ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด"_s,
             u"โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ \"ฟันผุที่มี\" \"โรคที่เกี่ยวข้อง\" และ \"ข้อพิจารณาทางคลินิกของผู้ตรวจ\""_s,
             kEstimate,
         };
  // Judgement 3 holds the Chance at 4 whatever buffer capacity does.
  QTest::newRow("nothing changeable helps")
      << Standard({'0', '0', '0', '0', '0', '0', '0', '0', '1', '3'})
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 4%"_s,
             u"การปรับปัจจัยที่ปรับเปลี่ยนได้ ไม่ว่าปัจจัยเดียวหรือหลายปัจจัยพร้อมกัน ก็ไม่ทำให้โอกาสเพิ่มขึ้น"_s,
             u"โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ \"ข้อพิจารณาทางคลินิกของผู้ตรวจ\""_s,
             kEstimate,
         };
  // Fluoride program 1 to 0 lowers the Chance, and all at 0 would show 93: nothing is offered.
  QTest::newRow("all at 0 below today")
      << model::Assessment{{'1', '2', '0', '0', '0', '0', '1', '0', '0', '2'}, 3, 3}
      << QStringList{
             u"ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 94%"_s,
             u"การปรับปัจจัยที่ปรับเปลี่ยนได้ ไม่ว่าปัจจัยเดียวหรือหลายปัจจัยพร้อมกัน ก็ไม่ทำให้โอกาสเพิ่มขึ้น"_s,
             u"โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ \"ฟันผุที่มี\" \"โรคที่เกี่ยวข้อง\" และ \"ข้อพิจารณาทางคลินิกของผู้ตรวจ\""_s,
             kEstimate,
         };
  QTest::newRow("no result") << Standard({' ', ' ', ' ', ' ', '1', '1', '1', '1', '1', '1'})
                             << QStringList{};
}

void WhatIfTextTest::linesForThePatient() {
  QFETCH(model::Assessment, assessment);
  QFETCH(QStringList, lines);
  QCOMPARE(LinesFor(assessment), lines);
}

namespace {

// The section stands beside the memo and OK, which keep their places, and holds every line
// whole: it keeps its own height where the wrapped lines fit and grows down, with the dialog,
// just as far as they need where they do not.
void CheckSection(const advice::TAdvice& dialog, const QStringList& lines) {
  auto* box = dialog.findChild<QGroupBox*>(u"WhatIfBox"_s);
  const int boxHeight = std::max(488, box->heightForWidth(320));
  QCOMPARE(box->geometry(), QRect(630, 22, 320, boxHeight));
  QCOMPARE(dialog.size(), QSize(968, 22 + boxHeight + 10));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  const auto* memo = dialog.findChild<QPlainTextEdit*>(u"MemoAdvice"_s);
  const auto* ok = dialog.findChild<QPushButton*>(u"OKBtn"_s);
  QCOMPARE(memo->geometry(), QRect(18, 30, 594, 387));
  QCOMPARE(ok->geometry(), QRect(265, 434, 103, 39));

  QVERIFY(box->isVisible());
  QCOMPARE(box->title(), u"สิ่งที่ช่วยได้มากที่สุด"_s);
  QVERIFY(!box->geometry().intersects(memo->geometry()));
  QVERIFY(!box->geometry().intersects(ok->geometry()));
  QVERIFY(dialog.rect().contains(box->geometry()));

  // Every line stands whole, wrapped within the section in the memo's font, one below the other.
  const QList<QLabel*> labels = box->findChildren<QLabel*>();
  QStringList shown;
  int lastBottom = -1;
  for (const QLabel* label : labels) {
    shown << label->text();
    QCOMPARE(label->font(), memo->font());
    // No piece the line cannot break runs out of the section at the side.
    QVERIFY2(label->minimumSizeHint().width() <= label->width(), qPrintable(label->text()));
    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
    QVERIFY(box->contentsRect().contains(label->geometry()));
    QVERIFY(label->geometry().top() > lastBottom);
    lastBottom = label->geometry().bottom();
  }
  QCOMPARE(shown, lines);
  QCOMPARE(dialog.WhatIfLines(), lines);
}

}  // namespace

void WhatIfTextTest::dialogShowsTheSectionBesideTheAdvice() {
  QFETCH(QStringList, lines);
  advice::TAdvice dialog;
  dialog.SetWhatIfLines(lines);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  if (lines.isEmpty()) {
    QVERIFY(!dialog.findChild<QGroupBox*>(u"WhatIfBox"_s)->isVisible());
    QCOMPARE(dialog.size(), QSize(629, 490));
    return;
  }
  CheckSection(dialog, lines);
}

// Fonts whose wrapped lines stand taller than the section's own height, as other systems' font
// metrics can make them.
void WhatIfTextTest::tallerTextGrowsTheSection_data() {
  QTest::addColumn<int>("pixels");
  QTest::newRow("18 pixels") << 18;
  QTest::newRow("20 pixels") << 20;
  QTest::newRow("26 pixels") << 26;
}

void WhatIfTextTest::tallerTextGrowsTheSection() {
  QFETCH(int, pixels);
  advice::TAdvice dialog;
  QFont font = dialog.Memo().font();
  font.setPixelSize(pixels);
  dialog.Memo().setFont(font);
  const QStringList lines = LinesFor(kLongestLines);
  dialog.SetWhatIfLines(lines);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QVERIFY(dialog.findChild<QGroupBox*>(u"WhatIfBox"_s)->heightForWidth(320) > 488);
  CheckSection(dialog, lines);
  if (QTest::currentTestFailed()) return;

  // Back to fewer lines, the section takes its own height again.
  dialog.SetWhatIfLines({kEstimate});
  QApplication::processEvents();
  CheckSection(dialog, {kEstimate});
}

// Without a result the dialog is as it always was, also after showing a section once.
void WhatIfTextTest::noLinesNoSection() {
  advice::TAdvice dialog;
  auto* box = dialog.findChild<QGroupBox*>(u"WhatIfBox"_s);
  QVERIFY(box->isHidden());
  QCOMPARE(dialog.size(), QSize(629, 490));

  dialog.SetWhatIfLines(LinesFor(kFallbacks));
  QVERIFY(!box->isHidden());
  dialog.SetWhatIfLines({});
  QVERIFY(box->isHidden());
  QVERIFY(box->findChildren<QLabel*>().isEmpty());
  QCOMPARE(dialog.size(), QSize(629, 490));
  QVERIFY(dialog.WhatIfLines().isEmpty());
}

void WhatIfTextTest::screenReaderReadsTheSection() {
  advice::TAdvice dialog;
  const QStringList lines = LinesFor(kFallbacks);
  dialog.SetWhatIfLines(lines);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));

  QAccessibleInterface* box =
      QAccessible::queryAccessibleInterface(dialog.findChild<QGroupBox*>(u"WhatIfBox"_s));
  QVERIFY(box != nullptr);
  QCOMPARE(box->text(QAccessible::Name), u"สิ่งที่ช่วยได้มากที่สุด"_s);
  QCOMPARE(box->text(QAccessible::Description), lines.join(u'\n'));
  // Stepping through the section gives the lines one by one, in order.
  QStringList children;
  for (int i = 0; i < box->childCount(); ++i) {
    if (box->child(i)->role() == QAccessible::StaticText)
      children << box->child(i)->text(QAccessible::Name);
  }
  QCOMPARE(children, lines);

  // Tab from OK, where the dialog opens, reaches the section, which a reader then reads out.
  QApplication::setActiveWindow(&dialog);
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* ok = dialog.findChild<QPushButton*>(u"OKBtn"_s);
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), dialog.findChild<QGroupBox*>(u"WhatIfBox"_s));
}

QTEST_MAIN(WhatIfTextTest)
#include "what_if_text_test.moc"
