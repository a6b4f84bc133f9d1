/*
 * Checks where the comments and the advice document put each text on paper, and how both continue
 * over further pages. A recording printer takes the place of a real one: the tests draw into it,
 * then read the recorded texts back in drawing order and compare page, position, font and wording.
 * Many checks find a text by its index, so they depend on the order in which a page's heading
 * parts and rows are drawn. Most positions are device pixels at a scale of 0.4, where a row is 122
 * pixels high.
 */
#include <QtTest>

#include "print/advice_document.h"
#include "print/comment_pages.h"
#include "recording_printer.h"
#include "sample_data.h"

// Expected top-left corners of some advice lines, by index.
using LinePoints = QMap<int, QPoint>;

namespace {

// A page is 12000 by 17220 units, so 4800 by 6888 pixels give 0.4 both ways; the left edge of 512
// pixels is 1280 units.
const print::PageScale kScale = print::PageScale::ForPage({4800, 6888});

// The comments drawn into an open document, as after the result page.
RecordedDocument Comments(const QStringList& lines) {
  // DrawComments neither opens nor closes a document, so BeginDoc and EndDoc go around it here.
  RecordingPrinter printer;
  printer.BeginDoc("Orvalin");
  print::DrawComments(printer, {"สมศักดิ์", "ใจดี", "HN 4711", "", "", lines}, kScale);
  printer.EndDoc();
  return printer.Documents()[0];
}

// Every line after the first gets its own number, so a lost or swapped line shows up in a
// comparison. A count of 0 gives an empty list, which is why the first entry is guarded.
QStringList Lines(int count, const QString& first) {
  QStringList lines(count);
  if (count > 0) lines[0] = first;
  for (int i = 1; i < count; ++i) lines[i] = QString("line %1").arg(i + 1);
  return lines;
}

}  // namespace

class CommentAdvicePagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs the slot ending in _data first, then the slot of the same name once for each row
  // it added.
  void commentsWithoutTextPrintOnlyThePageNumber_data();
  void commentsWithoutTextPrintOnlyThePageNumber();
  void commentPagination_data();
  void commentPagination();
  void longLinesWrapInsideTheFrame_data();
  void longLinesWrapInsideTheFrame();
  void advicePage_data();
  void advicePage();
  void emptyNoteLeavesTheHeaderBlank();
  void whatWouldHelpMostFollowsTheAdvice_data();
  void whatWouldHelpMostFollowsTheAdvice();
  void largePrintContinuesOverPages_data();
  void largePrintContinuesOverPages();
};

void CommentAdvicePagesTest::commentsWithoutTextPrintOnlyThePageNumber_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("no lines") << QStringList{};
  QTest::newRow("empty lines") << QStringList{"", "", ""};
  QTest::newRow("blanks and control characters") << QStringList{"   ", "\t", " \r ", "\x1f"};
}

void CommentAdvicePagesTest::commentsWithoutTextPrintOnlyThePageNumber() {
  QFETCH(QStringList, lines);
  const RecordedDocument document = Comments(lines);
  // The count takes in all recorded calls, not only texts, so the comments' heading and frame must
  // be missing too.
  QCOMPARE(document.calls.size(), 1);
  QCOMPARE(document.Texts()[0].text, QString("หน้า 1/1"));
  QCOMPARE(document.Texts()[0].TopLeft(), QPoint(4160, 120));
  QCOMPARE(document.pages, 1);
}

void CommentAdvicePagesTest::commentPagination_data() {
  QTest::addColumn<QStringList>("lines");
  // Line counts on the result page and on each continuation page.
  QTest::addColumn<QList<int>>("linesPerPage");

  // One letter anywhere is enough for the whole block to be drawn, its blank lines included.
  QTest::newRow("one letter and blanks") << QStringList{"a   ", " ", ""} << QList<int>{3};
  QTest::newRow("25 lines fill the result page") << Lines(25, "x") << QList<int>{25};
  QList<QString> thirty(30);
  thirty[0] = "ฟันผุ";
  // Empty lines at the end still take up rows: 30 lines fill the 25 rows of the result page and 5
  // of the next.
  QTest::newRow("30 lines, only the first with text") << QStringList(thirty) << QList<int>{25, 5};
  QTest::newRow("78 lines") << Lines(78, "x") << QList<int>{25, 53};
  QTest::newRow("79 lines") << Lines(79, "x") << QList<int>{25, 53, 1};
  // 25 lines on the result page, 93 full pages of 53 (4929 lines) and 46 on the last make 5000.
  QList<int> many = {25};
  for (int i = 0; i < 93; ++i) many.append(53);
  many.append(46);
  QTest::newRow("5000 lines") << Lines(5000, "x") << many;
}

void CommentAdvicePagesTest::commentPagination() {
  QFETCH(QStringList, lines);
  QFETCH(QList<int>, linesPerPage);
  const RecordedDocument document = Comments(lines);
  QCOMPARE(document.pages, linesPerPage.size());

  const QList<DrawCall> texts = document.Texts();
  // A page number and a heading on every page; the patient's name and identification code on
  // every further one.
  QCOMPARE(texts.size(), lines.size() + linesPerPage.size() * 3 - 1);
  // One index walks through all recorded texts and the other through the input lines, neither
  // restarting on a new page, so the drawing order is checked along with the positions.
  qsizetype at = 0;
  qsizetype line = 0;
  for (int page = 1; page <= linesPerPage.size(); ++page) {
    const bool first = page == 1;
    if (!first) {
      const DrawCall& name = texts[at++];
      QCOMPARE(name.page, page);
      QCOMPARE(name.text, QString("สมศักดิ์ ใจดี   HN 4711"));
      QCOMPARE(name.TopLeft(), QPoint(512, 120));
      QCOMPARE(name.fontPoints, 14);
      QVERIFY(!name.bold);
    }
    const DrawCall& number = texts[at++];
    QCOMPARE(number.page, page);
    QCOMPARE(number.text, QString("หน้า %1/%2").arg(page).arg(linesPerPage.size()));
    QCOMPARE(number.TopLeft(), QPoint(4160, 120));
    QCOMPARE(number.fontPoints, 14);
    QVERIFY(!number.bold);
    const DrawCall& heading = texts[at++];
    QCOMPARE(heading.page, page);
    QCOMPARE(heading.text, first ? QString("ข้อคิดเห็น") : QString("ข้อคิดเห็น (ต่อ)"));
    QCOMPARE(heading.TopLeft(), first ? QPoint(512, 3298) : QPoint(512, 260));
    QCOMPARE(heading.fontPoints, first ? 18 : 14);
    QVERIFY(heading.bold);
    // The 25th row of the result page starts at 3468 + 122 * 24 = 6396, the 53rd of a further page
    // at 382 + 122 * 52 = 6726.
    for (int j = 0; j < linesPerPage[page - 1]; ++j) {
      const DrawCall& call = texts[at++];
      QCOMPARE(call.page, page);
      QCOMPARE(call.text, lines[line++]);
      // The counter restarts on every continuation page.
      // Continuation lines keep the result page's size and pitch.
      QCOMPARE(call.TopLeft(), first ? QPoint(512, 3468 + 122 * j) : QPoint(512, 382 + 122 * j));
      QCOMPARE(call.fontFamily, QString("AngsanaUPC"));
      QCOMPARE(call.fontPoints, 14);
      QVERIFY(!call.bold);
    }
  }
}

void CommentAdvicePagesTest::longLinesWrapInsideTheFrame_data() {
  // The line as the places where it may break, marked with a bar.
  QTest::addColumn<QString>("pieces");
  // The bar at the end lets the text be repeated with a break allowed between the copies;
  // chopped(1) then drops the last one.
  const QString brushing = "ควร|แปรง|ฟัน|ด้วย|ยาสีฟัน|ผสม|ฟลูออไรด์|วัน|ละ|สอง|ครั้ง|";
  // 264 characters, more than a comment line keeps, as the longest a file may hold.
  QTest::newRow("Thai words without blanks") << brushing.repeated(6).chopped(1);
  QTest::newRow("Latin words")
      << QString("Recall |in |six |months |for |fluoride |varnish ").repeated(6).chopped(1);
  // One word wider than the frame breaks between characters.
  QTest::newRow("one long word") << QString(400, QChar(u'ก'));
}

void CommentAdvicePagesTest::longLinesWrapInsideTheFrame() {
  QFETCH(QString, pieces);
  const QString line = QString(pieces).remove('|');
  QSet<qsizetype> breaks;
  // Turns each bar's place into a place in the text without bars by taking off the bars before it.
  // In "Recall |in |six" the bars at 7 and 11 become 7 and 10, the lengths of "Recall " and
  // "Recall in ".
  for (qsizetype at = pieces.indexOf('|'), removed = 0; at >= 0; at = pieces.indexOf('|', at + 1))
    breaks.insert(at - removed++);
  const bool oneWord = breaks.isEmpty();

  RecordingPrinter printer;
  printer.BeginDoc("Orvalin");
  print::DrawComments(printer, {"สมศักดิ์", "ใจดี", "HN 4711", "", "", {line, "next"}}, kScale);
  printer.EndDoc();
  const QList<DrawCall> texts = printer.Documents()[0].Texts();
  // The page number, the heading and "next" make three texts, so more than four means the long
  // line was split at least once.
  QVERIFY(texts.size() > 4);

  // The frame ends where the margin on the right begins, as wide as the one on the left.
  const int frameRight = kScale.Sx(12000 - 1280);
  QString joined;
  // After the page number and the heading.
  for (qsizetype i = 2; i + 1 < texts.size(); ++i) {
    const DrawCall& wrapped = texts[i];
    // The ink is measured in the printer's current font, so the piece's own font has to be set
    // first.
    printer.SetFont(wrapped.fontFamily, wrapped.fontPoints, wrapped.bold);
    QVERIFY2(wrapped.left + printer.TextInk(wrapped.text).right() < frameRight,
             qPrintable(wrapped.text));
    joined += wrapped.text;
    // The length joined so far is the place of the break. The last piece is left out because it
    // ends with the line itself, where no bar was marked.
    if (!oneWord && i + 2 < texts.size())
      QVERIFY2(breaks.contains(joined.size()), qPrintable(joined));
  }
  // Nothing may be dropped at a break, not even the blank there.
  QCOMPARE(joined, line);
  // The next comment line follows the wrapped ones, a pitch below the last.
  const DrawCall& last = texts[texts.size() - 2];
  QCOMPARE(texts.last().text, QString("next"));
  QCOMPARE(texts.last().page, last.page);
  QVERIFY(texts.last().top > last.top);
}

void CommentAdvicePagesTest::advicePage_data() {
  QTest::addColumn<QSize>("page");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<int>("pages");
  QTest::addColumn<QList<QPoint>>("headerPoints");
  QTest::addColumn<QPoint>("heading");
  // Expected top-left corners of some lines, by index.
  QTest::addColumn<LinePoints>("linePoints");

  // The last row starts at 520 + 122 * 51 = 6742 pixels.
  QTest::newRow("scale 0.4, 52 lines fill the page")
      << QSize(4800, 6888) << 52 << 1
      << QList<QPoint>{{3636, 24}, {3636, 121}, {3636, 218}, {3636, 314}, {3636, 411}}
      << QPoint(1562, 52) << LinePoints{{0, {696, 520}}, {1, {696, 642}}, {51, {696, 6742}}};
  // Line 53 would start at 17160 units, at the printable area's bottom: it opens the next page.
  QTest::newRow("scale 0.4, 60 lines")
      << QSize(4800, 6888) << 60 << 2
      << QList<QPoint>{{3636, 24}, {3636, 121}, {3636, 218}, {3636, 314}, {3636, 411}}
      << QPoint(1562, 52) << LinePoints{{0, {696, 520}},  {1, {696, 642}},  {51, {696, 6742}},
                                        {52, {696, 520}}, {53, {696, 642}}, {59, {696, 1374}}};
  // The line offset is rounded before the start is added: 653, where rounding the sum once
  // would give 654.
  QTest::newRow("scale 0.41317 x 0.40726, 54 lines")
      << QSize(4958, 7013) << 54 << 2
      << QList<QPoint>{{3756, 24}, {3756, 123}, {3756, 222}, {3756, 320}, {3756, 419}}
      << QPoint(1614, 53)
      << LinePoints{
             {0, {719, 529}}, {1, {719, 653}}, {2, {719, 777}}, {52, {719, 529}}, {53, {719, 653}}};
}

void CommentAdvicePagesTest::advicePage() {
  QFETCH(QSize, page);
  QFETCH(int, lineCount);
  QFETCH(int, pages);
  QFETCH(QList<QPoint>, headerPoints);
  QFETCH(QPoint, heading);
  QFETCH(LinePoints, linePoints);

  RecordingPrinter printer(page);
  print::PrintData data = SampleData();
  data.AdviceLines = Lines(lineCount, "คำแนะนำ");
  print::PrintAdviceDocument(printer, data);
  const model::PatientNote& note = data.Note;
  const QStringList& advice = data.AdviceLines;

  QCOMPARE(printer.Documents().size(), 1);
  const RecordedDocument& document = printer.Documents()[0];
  QCOMPARE(document.name, QString("Orvalin - การแปลผลและมาตรการที่แนะนำ"));
  QVERIFY(document.ended);
  QCOMPARE(document.pages, pages);

  // Every page opens with the identification, the heading, continued after the first, and the
  // page number.
  const QList<DrawCall> texts = document.Texts();
  // Five identification fields, the heading and the page number.
  const int headerTexts = 5 + 1 + 1;
  QCOMPARE(texts.size(), headerTexts * pages + lineCount);
  const QStringList header = {note.GivenName, note.Surname, note.IdCode, note.ExamDate,
                              note.Examiner};
  for (int on = 1; on <= pages; ++on) {
    // Index of the page's first text, which holds because every page before it is full: page 2
    // starts at 59, after 7 heading texts and 52 lines.
    const int first = (on - 1) * (headerTexts + 52);
    for (int k = 0; k < 5; ++k) {
      QCOMPARE(texts[first + k].text, header[k]);
      QCOMPARE(texts[first + k].TopLeft(), headerPoints[k]);
      QCOMPARE(texts[first + k].fontPoints, 11);
      QVERIFY(!texts[first + k].bold);
      QCOMPARE(texts[first + k].page, on);
    }
    const DrawCall& title = texts[first + 5];
    QCOMPARE(title.text, on == 1 ? QString("การแปลผลและมาตรการที่แนะนำ")
                                 : QString("การแปลผลและมาตรการที่แนะนำ (ต่อ)"));
    QCOMPARE(title.TopLeft(), heading);
    QCOMPARE(title.fontPoints, 22);
    QVERIFY(title.bold);
    const DrawCall& number = texts[first + 6];
    QCOMPARE(number.text, QString("หน้า %1/%2").arg(on).arg(pages));
    QCOMPARE(number.TopLeft(), QPoint(linePoints[0].x(), qRound(300 * page.height() / 17220.0)));
    QCOMPARE(number.fontPoints, 14);
  }
  for (auto it = linePoints.cbegin(); it != linePoints.cend(); ++it) {
    const int page = it.key() / 52 + 1;
    const DrawCall& line = texts[headerTexts * page + it.key()];
    QCOMPARE(line.page, page);
    QCOMPARE(line.text, advice[it.key()]);
    QCOMPARE(line.TopLeft(), it.value());
    QCOMPARE(line.fontFamily, QString("AngsanaUPC"));
    QCOMPARE(line.fontPoints, 14);
    QVERIFY(!line.bold);
  }
}

void CommentAdvicePagesTest::emptyNoteLeavesTheHeaderBlank() {
  RecordingPrinter printer;
  print::PrintData data;
  data.AdviceLines = {"คำแนะนำ"};
  print::PrintAdviceDocument(printer, data);
  const QList<DrawCall> texts = printer.Documents()[0].Texts();
  // The five identification texts are still drawn, only empty, so the indexes of the heading, the
  // number and the advice stay the same.
  QCOMPARE(texts.size(), 8);
  for (int k = 0; k < 5; ++k) QVERIFY(texts[k].text.isEmpty());
  QCOMPARE(texts[5].text, QString("การแปลผลและมาตรการที่แนะนำ"));
  QCOMPARE(texts[6].text, QString("หน้า 1/1"));
  QCOMPARE(texts[7].text, QString("คำแนะนำ"));
}

void CommentAdvicePagesTest::whatWouldHelpMostFollowsTheAdvice_data() {
  QTest::addColumn<int>("adviceLines");
  QTest::addColumn<int>("whatIfLines");
  QTest::addColumn<int>("pages");
  // The section heading's top at scale 0.4, one empty row below the advice or at the top row of
  // its own page.
  QTest::addColumn<int>("headingTop");

  // The heading's top is not looked at here, since the test returns before comparing it.
  QTest::newRow("no result, no section") << 20 << 0 << 1 << 0;
  // Advice takes rows 0 to 9, row 10 stays empty and the heading stands in row 11.
  QTest::newRow("short advice") << 10 << 6 << 1 << 520 + 122 * 11;
  // Rows 45 to 51: the last one is the page's last whole row.
  QTest::newRow("last row left") << 44 << 6 << 1 << 520 + 122 * 45;
  // The heading would stand in row 46 and the sixth line in row 52, one past the last. The whole
  // section then moves to a new page instead of being split.
  QTest::newRow("one row short") << 45 << 6 << 2 << 520;
  // 52 lines fill the first page and 8 the second, so after an empty row the heading stands in row
  // 9 there.
  QTest::newRow("advice onto a second page") << 60 << 6 << 2 << 520 + 122 * 9;
  // 45 lines are left for the second page, as in the "one row short" case, so the section opens a
  // third.
  QTest::newRow("second page full") << 52 + 45 << 6 << 3 << 520;
}

void CommentAdvicePagesTest::whatWouldHelpMostFollowsTheAdvice() {
  QFETCH(int, adviceLines);
  QFETCH(int, whatIfLines);
  QFETCH(int, pages);
  QFETCH(int, headingTop);

  RecordingPrinter printer;
  print::PrintData data;
  data.Note = {"สมชาย", "ใจดี", "HN 4711", "12 ม.ค. 2567", "ทพ. สมหญิง", {}};
  data.AdviceLines = Lines(adviceLines, "คำแนะนำ");
  for (int i = 0; i < whatIfLines; ++i) data.WhatIfLines << QString("ถ้า %1").arg(i + 1);
  print::PrintAdviceDocument(printer, data);

  const RecordedDocument& document = printer.Documents()[0];
  QCOMPARE(document.pages, pages);
  const QList<DrawCall> texts = document.Texts();
  const int header = 5 + 1 + 1;
  // The section is its heading and its lines, or nothing at all when there are no lines.
  const int section = whatIfLines == 0 ? 0 : 1 + whatIfLines;
  QCOMPARE(texts.size(), header * pages + adviceLines + section);
  // Every further page carries the patient's identification, the continued heading and its
  // number first.
  for (int page = 2; page <= pages; ++page) {
    // Finds the page's first text. The check after it makes sure that a whole set of heading texts
    // follows before they are read by index.
    const auto opening = std::find_if(texts.cbegin(), texts.cend(),
                                      [page](const DrawCall& call) { return call.page == page; });
    QVERIFY(texts.cend() - opening >= header);
    for (int k = 0; k < header; ++k) {
      const DrawCall& again = opening[k];
      // The first page serves as the pattern: the five fields repeat word for word, the heading
      // gains its continuation mark and the number counts on.
      const QString expected = k < 5    ? texts[k].text
                               : k == 5 ? texts[k].text + " (ต่อ)"
                                        : QString("หน้า %1/%2").arg(page).arg(pages);
      QCOMPARE(again.text, expected);
      QCOMPARE(again.TopLeft(), texts[k].TopLeft());
      QCOMPARE(again.fontPoints, texts[k].fontPoints);
    }
  }
  // The section is drawn last, so its start is counted back from the end.
  const int sectionStart = static_cast<int>(texts.size()) - section;
  const auto lastAdvice = std::find_if(texts.cbegin(), texts.cend(), [&](const DrawCall& call) {
    return call.text == data.AdviceLines.last();
  });
  // Fails as well when the last advice line was not printed: the search then ends at the list's
  // size, which is never below the section's start.
  QVERIFY(lastAdvice - texts.cbegin() < sectionStart);
  if (whatIfLines == 0) return;

  const DrawCall& heading = texts[sectionStart];
  QCOMPARE(heading.text, QString("สิ่งที่ช่วยได้มากที่สุด"));
  QCOMPARE(heading.TopLeft(), QPoint(696, headingTop));
  QCOMPARE(heading.fontPoints, 14);
  QVERIFY(heading.bold);
  QCOMPARE(heading.page, pages);
  for (int i = 0; i < whatIfLines; ++i) {
    const DrawCall& line = texts[sectionStart + 1 + i];
    QCOMPARE(line.text, data.WhatIfLines[i]);
    QCOMPARE(line.TopLeft(), QPoint(696, headingTop + 122 * (i + 1)));
    QCOMPARE(line.fontPoints, 14);
    QVERIFY(!line.bold);
    QCOMPARE(line.page, pages);
  }
}

void CommentAdvicePagesTest::largePrintContinuesOverPages_data() {
  QTest::addColumn<QSize>("page");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<int>("standardPages");
  QTest::addColumn<int>("largePages");
  // Each advice line of the sample, one long line among them that wraps, and what would help
  // most at the end.
  QTest::newRow("A4 at scale 0.4, 20 lines") << QSize(4800, 6888) << 20 << 1 << 1;
  QTest::newRow("A4 at scale 0.4, 40 lines") << QSize(4800, 6888) << 40 << 1 << 2;
  QTest::newRow("A4 at scale 0.4, 100 lines") << QSize(4800, 6888) << 100 << 2 << 4;
  QTest::newRow("Letter at 600 dpi, 40 lines") << QSize(5100, 6600) << 40 << 1 << 2;
}

// Large print takes as many pages as its rows need, each headed like the others: the heading,
// continued after the first page, the identification and the page number, every text in at
// least 20 points and every line inside the page's margins.
void CommentAdvicePagesTest::largePrintContinuesOverPages() {
  QFETCH(QSize, page);
  QFETCH(int, lineCount);
  QFETCH(int, standardPages);
  QFETCH(int, largePages);
  print::PrintData data = SampleData(page);
  data.AdviceLines = Lines(lineCount, "คำแนะนำ");
  // The long text replaces a line in the middle, so short rows stand both before and after the
  // wrapped ones.
  data.AdviceLines[lineCount / 2] =
      QString("ควรแปรงฟันด้วยยาสีฟันผสมฟลูออไรด์วันละสองครั้ง และ ").repeated(4);
  data.WhatIfLines = {"ถ้าคะแนนปัจจัย \"ลักษณะอาหาร\" ดีขึ้นจาก 2 เป็น 0 โอกาสจะเพิ่มเป็น 97%"};
  // Prints the same data on a fresh printer each time. value(0) gives an empty record when nothing
  // was printed, where an index would run out of range.
  const auto printed = [&](print::AdviceSize size) {
    RecordingPrinter printer(page);
    print::PrintAdviceDocument(printer, data, size);
    return printer.Documents().value(0);
  };
  QCOMPARE(printed(print::AdviceSize::Standard).pages, standardPages);
  RecordingPrinter printer(page);
  print::PrintAdviceDocument(printer, data, print::AdviceSize::Large);
  const RecordedDocument document = printer.Documents().value(0);
  QCOMPARE(document.pages, largePages);

  const print::PageScale& s = data.Scale;
  // QRect's corner points belong to the rectangle, so the last row of pixels is the height less 1.
  // At scale 0.4 the frame runs from 696 to 4104 across.
  const QRect frame(QPoint(s.Sx(1740), 0), QPoint(s.Sx(12000 - 1740), page.height() - 1));
  QList<QStringList> pageTexts(largePages);
  for (const DrawCall& text : document.Texts()) {
    QVERIFY2(text.fontPoints >= 20, qPrintable(text.text));
    printer.SetFont(text.fontFamily, text.fontPoints, text.bold);
    const QRect ink = printer.TextInk(text.text).translated(text.TopLeft());
    // Empty texts have no ink that could lie inside the frame.
    QVERIFY2(text.text.isEmpty() || frame.contains(ink), qPrintable(text.text));
    pageTexts[text.page - 1].append(text.text);
  }
  QString rows;
  for (int on = 1; on <= largePages; ++on) {
    const QStringList& texts = pageTexts[on - 1];
    // Four heading texts and at least one row: a page may not be opened without anything to put on
    // it.
    QVERIFY(texts.size() > 4);
    // Large print puts the identification into two joined texts, where standard print draws five
    // fields.
    QCOMPARE(texts.mid(0, 4), (QStringList{on == 1 ? QString("การแปลผลและมาตรการที่แนะนำ")
                                                   : QString("การแปลผลและมาตรการที่แนะนำ (ต่อ)"),
                                           "สมชาย ใจดี   HN 4711", "12 ม.ค. 2567   ทพ. สมหญิง",
                                           QString("หน้า %1/%2").arg(on).arg(largePages)}));
    // Joined without separators, so the comparison below holds wherever the long line wraps, as
    // long as its pieces keep their blanks and come in order.
    rows += texts.mid(4).join("");
  }
  // No row is lost on the way.
  QCOMPARE(rows, data.AdviceLines.join("") + "สิ่งที่ช่วยได้มากที่สุด" + data.WhatIfLines.join(""));
}

QTEST_MAIN(CommentAdvicePagesTest)
#include "comment_advice_pages_test.moc"
