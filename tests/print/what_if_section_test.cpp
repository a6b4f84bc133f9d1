#include <QDir>
#include <QtTest>

#include "advice/advice_lines.h"
#include "advice/advice_page_set.h"
#include "advice/build_advice_text.h"
#include "advice/what_if_text.h"
#include "model/what_if.h"
#include "pdf_file_info.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "print/pdf_export.h"
#include "rendered_pages.h"

using platform::FileDialog;

namespace {

using Rows = std::array<char, model::kFactorCount>;

// pdftotext gives back the base letters, digits and Latin of Thai lines in order, but its
// layout analysis sets some marks above and below them apart, even onto the next line, writes
// sara am as its two parts and splits words with blanks; so both sides are compared as what keeps
// its place.
QString Skeleton(const QString& text) {
  QString kept;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool mark = u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) || (u >= 0x0E47 && u <= 0x0E4E);
    if (c.isSpace() || mark || c.category() == QChar::Other_PrivateUse) continue;
    // Sara am is nikhahit, a mark, and sara aa.
    kept += u == 0x0E33 ? QChar(0x0E32) : c;
  }
  return kept;
}

}  // namespace

// The advice page saved as PDF, as the print command's PDF button saves it, read back with
// pdftotext: the section follows the advice text, or is not there without a result.
class WhatIfSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void savedAdvicePage_data();
  void savedAdvicePage();

 private:
  QTemporaryDir folder;
  advice::AdvicePageSet dlg0020{0};
  advice::AdvicePageSet dlg2040{1};
  advice::AdvicePageSet dlg4060{2};
  advice::AdvicePageSet dlg6080{3};
  advice::AdvicePageSet dlg80100{4};
  advice::AdvicePageSets sets{&dlg0020, &dlg2040, &dlg4060, &dlg6080, &dlg80100};
};

void WhatIfSectionTest::initTestCase() {
  platform::MessageBox::AnswerAutomatically();
  FileDialog::AnswerAutomatically();
}

void WhatIfSectionTest::savedAdvicePage_data() {
  QTest::addColumn<Rows>("rows");
  QTest::addColumn<QStringList>("section");
  QTest::addColumn<int>("pages");

  // The fallback scores, Chance 36.2391; the figures are worked out in the model's tests.
  QTest::newRow("three changes")
      << Rows{'2', '1', '2', '2', '2', '2', '2', '1', '1', '1'}
      << QStringList{
             "สิ่งที่ช่วยได้มากที่สุด",
             "ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 36%",
             "1. ถ้าคะแนนปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 62% (เพิ่มขึ้น 26 จุด)",
             "2. ถ้าคะแนนปัจจัย \"Mutans streptococci\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 57% (เพิ่มขึ้น 21 จุด)",
             "3. ถ้าคะแนนปัจจัย \"ความถี่ในการบริโภคอาหาร\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 56% (เพิ่มขึ้น 20 จุด)",
             "ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 99%",
             "ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล",
         }
      << 1;
  // Judgement 3 holds the Chance at 0 whatever one factor does; its long advice leaves the
  // section no room on the first page.
  QTest::newRow("no change shows")
      << Rows{'3', '2', '3', '3', '3', '3', '3', '3', '2', '3'}
      << QStringList{
             "สิ่งที่ช่วยได้มากที่สุด",
             "ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 0%",
             "การปรับปัจจัยใดปัจจัยหนึ่งเพียงปัจจัยเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น",
             "ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 2%",
             "ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล",
         }
      << 2;
  // Chance 37.28 takes nearly every page of its set: the advice fills the first page, so the
  // section has the second to itself.
  QTest::newRow("section on its own page")
      << Rows{'0', '0', '2', '2', '2', '2', '1', '3', '2', '2'}
      << QStringList{
             "สิ่งที่ช่วยได้มากที่สุด",
             "ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 37%",
             "1. ถ้าคะแนนปัจจัย \"การหลั่งของน้ำลาย\" ดีขึ้นจาก 3 เป็น 0 โอกาสจะเพิ่มเป็น 73% (เพิ่มขึ้น 36 จุด)",
             "2. ถ้าคะแนนปัจจัย \"ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 52% (เพิ่มขึ้น 15 จุด)",
             "3. ถ้าคะแนนปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ดีขึ้นจาก 1 เป็น 0 โอกาสจะเพิ่มเป็น 48% (เพิ่มขึ้น 11 จุด)",
             "ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 100%",
             "ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล",
         }
      << 2;
  // The most lines a section holds, with the longest names of a top change and a blank row.
  QTest::newRow("three blank rows named")
      << Rows{'2', '1', ' ', '2', '2', '2', ' ', '1', ' ', '1'}
      << QStringList{
             "สิ่งที่ช่วยได้มากที่สุด",
             "ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 36%",
             "1. ถ้าคะแนนปัจจัย \"Mutans streptococci\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 57% (เพิ่มขึ้น 21 จุด)",
             "2. ถ้าคะแนนปัจจัย \"ความถี่ในการบริโภคอาหาร\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 56% (เพิ่มขึ้น 20 จุด)",
             "3. ถ้าคะแนนปัจจัย \"ปริมาณคราบจุลินทรีย์\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 55% (เพิ่มขึ้น 19 จุด)",
             "ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น 80%",
             "ปัจจัย \"ลักษณะอาหาร\" ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด",
             "ปัจจัย \"ประวัติการได้รับฟลูโอไรด์\" ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด",
             "ปัจจัย \"ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย\" ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด",
             "ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล",
         }
      << 1;
  // Fluoride program 1 to 0 lowers the Chance: all three factors no one changes are named.
  QTest::newRow("fixed factors named")
      << Rows{'1', '2', '0', '0', '0', '0', '1', '0', '0', '2'}
      << QStringList{
             "สิ่งที่ช่วยได้มากที่สุด",
             "ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ 97%",
             "การปรับปัจจัยที่ปรับเปลี่ยนได้ ไม่ว่าปัจจัยเดียวหรือหลายปัจจัยพร้อมกัน ก็ไม่ทำให้โอกาสเพิ่มขึ้น",
             "โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ \"ฟันผุที่มี\" \"โรคที่เกี่ยวข้อง\" และ \"ข้อพิจารณาทางคลินิกของผู้ตรวจ\"",
             "ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล",
         }
      << 1;
  QTest::newRow("no result") << Rows{' ', ' ', ' ', ' ', '1', '1', '1', '1', '1', '1'}
                             << QStringList{} << 1;
}

void WhatIfSectionTest::savedAdvicePage() {
  QFETCH(Rows, rows);
  QFETCH(QStringList, section);
  QFETCH(int, pages);
  const model::Assessment assessment{rows, 1, 1};
  const std::optional<model::WhatIfs> whatIfs = model::ComputeWhatIfs(assessment);

  // The advice as the program builds it for the same scores, wrapped as its memo shows it.
  std::array<QString, model::kFactorCount> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = QString(QChar::fromLatin1(rows[i]));
  QStringList adviceText;
  QCOMPARE(advice::BuildAdviceText(fields, whatIfs ? whatIfs->chance : 50, sets, adviceText),
           std::nullopt);

  print::PrintData data;
  data.AdviceLines = advice::AdviceLines(adviceText);
  data.WhatIfLines = advice::WhatIfLines(whatIfs);
  const QString pdf = QDir(folder.path()).filePath(QString("%1.pdf").arg(QTest::currentDataTag()));
  FileDialog::QueueAnswer(pdf);
  QCOMPARE(print::SaveAsPdf(nullptr, data, {false, true, print::ColourMode::BlackAndWhite},
                            QPageSize(QPageSize::A4)),
           pdf);

  QCOMPARE(PdfPageCount(pdf), pages);
  // A page of its own opens with its number and the continued heading.
  const QString printed =
      (pages == 2 ? QString("หน้า 2/2การแปลผลและมาตรการที่แนะนำ (ต่อ)") : QString()) +
      section.join(QString());
  if (pages == 2) QCOMPARE(Skeleton(PdfText(pdf, 2)), Skeleton(printed));
  // The advice, then the section, and nothing after it.
  const QString text = Skeleton(PdfText(pdf));
  const QString advice = Skeleton(data.AdviceLines.join(QString()));
  QVERIFY(!advice.isEmpty());
  QVERIFY2(text.endsWith(advice + Skeleton(printed)), qPrintable(text));
  if (section.isEmpty()) QVERIFY(!text.contains(Skeleton(advice::kWhatIfHeading)));
}

QTEST_MAIN(WhatIfSectionTest)
#include "what_if_section_test.moc"
