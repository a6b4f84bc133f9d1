#include <QPageLayout>
#include <QPageSize>
#include <QtTest>
#include <map>

#include "platform/language.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "recording_device.h"
#include "rendered_pages.h"
#include "sample_data.h"

namespace {

// Upper vowels with tone marks above tall consonants, lower vowels below them: the tallest
// ink a Thai line can have.
const QString kTallestStacks = "ปั้น ฟื้น ญู่ ฐู ฝุ่น ป่ะ";

constexpr int kDpi = 600;

// Both documents of the sample assessment, with comments long enough for a continuation page,
// as the print canvas draws them on a page of that paper, orientation and margins.
// One text as the canvas drew it; the painter may have split it into runs of one script.
struct Line {
  int page = 0;
  QPointF start;
  QString text;
  QRectF ink;
  // The ink the tallest stacks would have in the line's font and place.
  QRectF tallestInk;
};

struct PrintedPages {
  QList<Line> texts;
  QList<Stroke> strokes;

  PrintedPages(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation, double marginMm,
               const QString& language = "th") {
    const QPageLayout layout(QPageSize(paper), orientation,
                             QMarginsF(marginMm, marginMm, marginMm, marginMm),
                             QPageLayout::Millimeter);
    const QSize printable = layout.paintRectPixels(kDpi).size();
    const bool thai = language == "th";
    print::PrintData data = thai ? SampleData(printable) : EnglishSampleData(printable);
    // With the comparison with an earlier visit, whose names fill the band above the comments.
    data.Earlier = print::EarlierVisit{"3 ก.ค. 2566", {100, 0, 0, 0, 0}};
    for (int i = 0; i < 80; ++i)
      data.Note.CommentLines.append(
          QString("%1. %2 บรรทัดนี้ต้องอ่านได้ชัด").arg(i + 1).arg(kTallestStacks));
    if (thai) {
      data.AdviceLines = SampleAdviceLines() + SampleAdviceLines();
    } else {
      // Long enough for a continuation page, whose heading runs longest.
      const QStringList english = data.AdviceLines;
      for (int i = 1; i < 20; ++i) data.AdviceLines += english;
    }
    for (const int document : {0, 1, 2}) {
      RecordingDevicePrinter printer(printable, kDpi);
      if (document == 0)
        print::PrintResultDocument(printer, data, print::ColourMode::BlackAndWhite);
      if (document == 1) print::PrintAdviceDocument(printer, data);
      // In large print the advice runs on over a second page.
      if (document == 2) print::PrintAdviceDocument(printer, data, print::AdviceSize::Large);
      // Pages of the advice documents count on from the result's.
      const int pageOffset = 100 * document;
      for (const TextItem& item : printer.Engine().texts) {
        const int page = item.page + pageOffset;
        if (!texts.isEmpty() && texts.last().page == page &&
            texts.last().start.y() == item.baseline.y() &&
            qAbs(texts.last().ink.right() - item.Ink().left()) < item.font.pixelSize()) {
          texts.last().text += item.text;
          texts.last().ink |= item.Ink();
          continue;
        }
        texts.append({page, item.baseline, item.text, item.Ink(), item.Ink(kTallestStacks)});
      }
      for (Stroke stroke : printer.Engine().strokes) {
        stroke.page += pageOffset;
        strokes.append(stroke);
      }
    }
  }
};

QString Describe(const Line& line) {
  return QString("\"%1\" (page %2 at %3, %4)")
      .arg(line.text)
      .arg(line.page)
      .arg(line.start.x())
      .arg(line.start.y());
}

void AddPapers() {
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::addColumn<QPageLayout::Orientation>("orientation");
  QTest::addColumn<double>("margin");
  QTest::addColumn<QString>("language");
  const auto portrait = QPageLayout::Portrait;
  const auto landscape = QPageLayout::Landscape;
  QTest::newRow("A4") << QPageSize::A4 << portrait << 0.0 << "th";
  QTest::newRow("A4 with 4.2 mm margins") << QPageSize::A4 << portrait << 4.2 << "th";
  QTest::newRow("Letter") << QPageSize::Letter << portrait << 0.0 << "th";
  QTest::newRow("Letter with 6.35 mm margins") << QPageSize::Letter << portrait << 6.35 << "th";
  QTest::newRow("Letter with 10 mm margins") << QPageSize::Letter << portrait << 10.0 << "th";
  QTest::newRow("A4 landscape") << QPageSize::A4 << landscape << 0.0 << "th";
  QTest::newRow("Letter landscape with 6.35 mm margins")
      << QPageSize::Letter << landscape << 6.35 << "th";
  // English runs wider than Thai in places; the narrowest page holds it least easily.
  QTest::newRow("A4, English") << QPageSize::A4 << portrait << 0.0 << "en";
  QTest::newRow("Letter with 10 mm margins, English")
      << QPageSize::Letter << portrait << 10.0 << "en";
  QTest::newRow("Letter landscape with 6.35 mm margins, English")
      << QPageSize::Letter << landscape << 6.35 << "en";
}

// The pages of the row's paper in the row's language.
PrintedPages PagesOfRow() {
  QFETCH(QPageSize::PageSizeId, paper);
  QFETCH(QPageLayout::Orientation, orientation);
  QFETCH(double, margin);
  QFETCH(QString, language);
  [&] { QVERIFY(platform::SetLanguage(language)); }();
  return PrintedPages(paper, orientation, margin, language);
}

}  // namespace

// Printed Thai must read as written: no line's marks among the next line's, no text over
// another or across a rule, on the usual papers either way round, with and without margins.
class PrintMetricsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void tallestStacksClearTheNextLine();
  void tallestStacksClearTheNextLine_data() { AddPapers(); }
  void textsKeepApart();
  void textsKeepApart_data() { AddPapers(); }
  void noTextCrossesARule();
  void noTextCrossesARule_data() { AddPapers(); }
  void textsStayOnThePage();
  void textsStayOnThePage_data() { AddPapers(); }
  void cleanup() { platform::SetLanguage("th"); }
};

void PrintMetricsTest::initTestCase() {
  // The page's texts are the ones drawn; a missing Thai face would make them boxes.
  const PrintedPages pages(QPageSize::A4, QPageLayout::Portrait, 0);
  QVERIFY(pages.texts.size() > 100);
}

void PrintMetricsTest::tallestStacksClearTheNextLine() {
  const PrintedPages pages = PagesOfRow();
  // Lines that start at the same x on a page form a column, read from the top.
  std::map<std::pair<int, int>, QList<Line>> columns;
  for (const Line& line : pages.texts) columns[{line.page, qRound(line.start.x())}].append(line);
  int pairs = 0;
  for (auto& [where, column] : columns) {
    std::sort(column.begin(), column.end(),
              [](const Line& a, const Line& b) { return a.start.y() < b.start.y(); });
    for (qsizetype i = 1; i < column.size(); ++i) {
      const double lowestAbove = column[i - 1].tallestInk.bottom();
      const double highestBelow = column[i].tallestInk.top();
      QVERIFY2(lowestAbove < highestBelow,
               qPrintable(Describe(column[i - 1]) + " reaches " + Describe(column[i])));
      ++pairs;
    }
  }
  // Comment lines, advice lines, captions, identification rows: most texts have one above.
  QVERIFY2(pairs > pages.texts.size() * 3 / 4,
           qPrintable(QString("%1 pairs of %2 texts").arg(pairs).arg(pages.texts.size())));
}

void PrintMetricsTest::textsKeepApart() {
  const PrintedPages pages = PagesOfRow();
  for (qsizetype i = 0; i < pages.texts.size(); ++i) {
    const Line& a = pages.texts[i];
    if (a.text.trimmed().isEmpty()) continue;
    for (qsizetype j = i + 1; j < pages.texts.size(); ++j) {
      const Line& b = pages.texts[j];
      if (a.page != b.page || b.text.trimmed().isEmpty()) continue;
      QVERIFY2(!a.ink.intersects(b.ink), qPrintable(Describe(a) + " runs into " + Describe(b)));
    }
  }
}

void PrintMetricsTest::noTextCrossesARule() {
  const PrintedPages pages = PagesOfRow();
  int rules = 0;
  for (const Stroke& stroke : pages.strokes) {
    if (stroke.kind == Stroke::Path) continue;
    ++rules;
    const double half = stroke.penWidth / 2;
    const QRectF outer = stroke.bounds.adjusted(-half, -half, half, half);
    const QRectF inner = stroke.bounds.adjusted(half, half, -half, -half);
    for (const Line& line : pages.texts) {
      if (line.page != stroke.page || line.text.trimmed().isEmpty()) continue;
      const QRectF& ink = line.ink;
      // A caption may lie inside a frame or outside it, never on its edge.
      const bool clear =
          !ink.intersects(outer) || (stroke.kind == Stroke::Rectangle && inner.contains(ink));
      QVERIFY2(clear, qPrintable(Describe(line) + " crosses a rule"));
    }
  }
  // Both frames, both column rules, the five legend boxes and the five comparison boxes.
  QCOMPARE(rules, 14);
}

// Every text's ink, its marks above and below included, inside the printable area.
void PrintMetricsTest::textsStayOnThePage() {
  const PrintedPages pages = PagesOfRow();
  QFETCH(QPageSize::PageSizeId, paper);
  QFETCH(QPageLayout::Orientation, orientation);
  QFETCH(double, margin);
  const QPageLayout layout(QPageSize(paper), orientation, QMarginsF(margin, margin, margin, margin),
                           QPageLayout::Millimeter);
  const QSize page = platform::UprightPage(layout.paintRectPixels(kDpi).size());
  for (const Line& line : pages.texts) {
    if (line.text.trimmed().isEmpty()) continue;
    QVERIFY2(line.ink.left() >= 0 && line.ink.right() <= page.width(),
             qPrintable(Describe(line) + " runs off the page's side"));
    QVERIFY2(line.ink.top() >= 0 && line.ink.bottom() <= page.height(),
             qPrintable(Describe(line) + " runs off the page's top or bottom"));
  }
}

QTEST_MAIN(PrintMetricsTest)
#include "print_metrics_test.moc"
