/*
 * Checks the result area by what it puts out: text lines, pixels, geometry, hints and accessible
 * names. The legend and placeholder tests build just their piece under a bare window, while the
 * language tests build the whole area in Thai, switch the language and compare a flat list of
 * places and texts. Data slots feed the test slot of the same stem one row at a time. The model's
 * assessment and the current language outlive a test, so the model is initialised before factors
 * are entered and Thai is restored after each row.
 */
#include "ui/pie/result_display.h"

#include <QAccessible>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTest>
#include <memory>
#include <string>

#include "model/assessment.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/language.h"
#include "tests/find_child.h"
#include "tests/ui/shown_texts.h"
#include "ui/pie/earlier_visit.h"
#include "ui/pie/legend.h"
#include "ui/pie/pie_flytt.h"
#include "ui/pie/swatch.h"

namespace {

// Rows 1..10 as typed into the factor fields.
void EnterFactors(const std::string& rows, std::uint8_t countryArea, std::uint8_t riskGroup) {
  // The model is reached through free functions, so its state is shared by all rows; initialising
  // first keeps one row's factors out of the next.
  model::InitAssessment();
  model::SetCountryArea(countryArea);
  model::SetRiskGroup(riskGroup);
  for (std::uint8_t row = 1; row <= 10; ++row) {
    // Row 1 takes character 0 and row 10 character 9, so the text needs ten characters. With nine,
    // row 10 would get an empty view; with fewer, substr throws.
    model::EnterFactor(row, std::string_view(rows).substr(row - 1, 1));
  }
}

// The one colour every pixel of the widget shows, or an invalid colour if it shows several.
QColor SolidColour(QWidget& widget) {
  // Grabbing renders the widget into a pixmap, so it need not be shown on the screen first.
  const QImage image = widget.grab().toImage();
  const QColor first = image.pixelColor(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // One differing pixel, such as an outline or a blended edge, gives the invalid colour, which
      // equals none of the expected ones.
      if (image.pixelColor(x, y) != first) return {};
    }
  }
  return first;
}

// The main window's result area as it stands while comparing: the chart with a result, the
// legend, the placeholder and the earlier visit's panel.
struct ResultArea {
  // Both visits add up to 100 and lead with Chance, 46 now against 40 earlier. The "+6" and the
  // 46% and 40% in the expected texts come from these numbers.
  static constexpr pie::Percentages kResult{46, 10, 14, 20, 10};
  static constexpr pie::Percentages kEarlier{40, 12, 16, 20, 12};

  // The window owns the widgets below as their parent and deletes them, so the raw pointers need
  // no clean-up. It must be declared first, because their initialisers already use its address.
  QWidget window;
  TPieFlytt* chart = new TPieFlytt(&window);
  QFrame* legend = pie::CreateLegend(&window, 24);
  QFrame* placeholder = pie::CreatePlaceholder(&window);
  pie::TEarlierVisit* earlier = new pie::TEarlierVisit(&window);

  ResultArea() {
    chart->setObjectName("PieFlytt1");
    pie::ApplyChartFormSettings(*chart);
    chart->SetData(pie::ResultChartLines(kResult));
    earlier->ShowVisit("2026-12-01", kEarlier);
    earlier->SetCurrent(kResult);
    // Starts the panel to the right of the legend, which is 207 pixels wide, and leaves it 400
    // pixels of the window.
    earlier->move(220, 0);
    window.resize(220 + 400, 440);
  }

  // What the area shows and says, the chart's wedges and the announcements included.
  QList<ShownText> Texts() {
    // As the main window does whenever the panel's texts change.
    earlier->adjustSize();
    window.show();
    // Delivers what is still queued, such as layout requests, so that texts and sizes are read in
    // their final state.
    QCoreApplication::sendPostedEvents();
    QList<ShownText> texts = ShownTexts(window);
    // ShownTexts walks widgets only, and the wedges are not widgets. They are read as children of
    // the chart's accessible interface, numbered from 0 in chart order: wedge 0 is Chance and
    // wedge 4 is Diet.
    QAccessibleInterface* chartReader = QAccessible::queryAccessibleInterface(chart);
    for (int i = 0; i < chartReader->childCount(); ++i)
      texts.append({QString("wedge %1").arg(i), chartReader->child(i)->text(QAccessible::Name)});
    // This and the next two texts are asked for by call, since they need not stand in any widget;
    // they come in the language current at the call.
    texts.append({"result announcement", pie::ResultAnnouncement(kResult)});
    texts.append({"comparison announcement", earlier->Announcement()});
    texts.append({"chance change", earlier->ChanceChange()});
    return texts;
  }
};

QString TextAt(const QList<ShownText>& texts, const QString& where) {
  for (const ShownText& text : texts) {
    if (text.where == where) return text.text;
  }
  // ShownTexts leaves out empty texts, so a missing widget and an empty text both end here. The
  // returned text names the place, which makes the failed comparison readable.
  return "(nothing at " + where + ")";
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies rows
// and cleanup runs after every test row, also after a failed one. A data slot must therefore keep
// the exact name of its test.
class ResultDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void ChartLineShowsTwoDecimalsAndTheEvenRoundedPercent_data();
  void ChartLineShowsTwoDecimalsAndTheEvenRoundedPercent();
  void ResultChartLinesFollowTheChartOrder_data();
  void ResultChartLinesFollowTheChartOrder();
  void FormSettingsColourTheChartAndSetItsFont();

  void LegendSwatchesMatchTheChartAtEachDepth_data();
  void LegendSwatchesMatchTheChartAtEachDepth();
  void LegendRowsHoldTheirSwatchAndCaptions_data();
  void LegendRowsHoldTheirSwatchAndCaptions();
  void OneLineCaptionStandsLevelWithItsSwatch();
  void LegendRowsCarryMultiLineHints_data();
  void LegendRowsCarryMultiLineHints();
  void PlaceholderCentresItsFiveLines_data();
  void PlaceholderCentresItsFiveLines();

  void EnglishAfterASwitch_data();
  void EnglishAfterASwitch();
  void SwitchingBackShowsTheSameThai();
  void cleanup();
};

void ResultDisplayTest::cleanup() {
  // Setting Thai also puts Qt's own texts into Thai, which the other tests do not expect.
  if (platform::CurrentLanguage() != "th") platform::SetLanguage("th");
}

// The two numbers of a line round ties differently. The decimals go away from zero, the percent
// goes to the even neighbour: 44.5 gives 44 and 45.5 gives 46.
void ResultDisplayTest::ChartLineShowsTwoDecimalsAndTheEvenRoundedPercent_data() {
  QTest::addColumn<double>("percentage");
  QTest::addColumn<QString>("line");

  QTest::newRow("45.678") << 45.678 << "45.68 46%";
  QTest::newRow("44.5 to even below") << 44.5 << "44.50 44%";
  QTest::newRow("45.5 to even above") << 45.5 << "45.50 46%";
  QTest::newRow("0.5 to zero") << 0.5 << "0.50 0%";
  QTest::newRow("zero") << 0.0 << "0.00 0%";
  QTest::newRow("hundred") << 100.0 << "100.00 100%";
  // 0.125 is exact in binary, so it is a true tie; rounding it to even would show 0.12.
  QTest::newRow("third decimal 5 away from zero") << 0.125 << "0.13 0%";
  // The decimals round up to 12.50 while the percent stays 12; rounding the shown 12.50 half up
  // would wrongly give 13.
  QTest::newRow("just below a half") << 12.4999 << "12.50 12%";
}

void ResultDisplayTest::ChartLineShowsTwoDecimalsAndTheEvenRoundedPercent() {
  QFETCH(double, percentage);
  QFETCH(QString, line);
  QCOMPARE(pie::ChartLine(percentage), line);
}

void ResultDisplayTest::ResultChartLinesFollowTheChartOrder_data() {
  QTest::addColumn<QString>("rows");
  QTest::addColumn<bool>("chanceRaised");

  // Top scores and a clinical judgement of 3 leave Chance far below 0.5.
  QTest::newRow("Chance below 0.5") << "3232332323" << true;
  QTest::newRow("Chance 12") << "2123123121" << false;
  QTest::newRow("Chance 94") << "1021010110" << false;
}

void ResultDisplayTest::ResultChartLinesFollowTheChartOrder() {
  QFETCH(QString, rows);
  QFETCH(bool, chanceRaised);

  EnterFactors(rows.toStdString(), 1, 1);
  // Confirms that the factors really produce the case the row claims, so a change in the model
  // cannot quietly leave the low Chance case untested.
  QCOMPARE(model::GetChance() < 0.5, chanceRaised);
  const QList<double> sectors{model::GetSurroundings(), model::GetSusceptibility(),
                              model::GetBacteria(), model::GetDiet()};
  // Distinct values, so that a wrong order cannot pass.
  for (qsizetype i = 0; i < sectors.size(); ++i) {
    for (qsizetype j = i + 1; j < sectors.size(); ++j) QVERIFY(sectors[i] != sectors[j]);
  }

  // The low Chance is lifted on the way to the chart: the model's own value is below 0.5, yet the
  // line reads as for 0.5, whose percent rounds to the even 0.
  const QStringList lines = pie::ResultChartLines(model::SectorPercentages());
  // A failed QCOMPARE leaves the test, so the indexing below stays within five lines.
  QCOMPARE(lines.size(), 5);
  QCOMPARE(lines[0], chanceRaised ? QString("0.50 0%") : pie::ChartLine(model::GetChance()));
  for (qsizetype i = 0; i < sectors.size(); ++i) QCOMPARE(lines[i + 1], pie::ChartLine(sectors[i]));
}

void ResultDisplayTest::FormSettingsColourTheChartAndSetItsFont() {
  TPieFlytt chart;
  pie::ApplyChartFormSettings(chart);

  // These values hold blue in the high byte, then green, then red. 0x32A964 is blue 50, green 169,
  // red 100, the same colour as the Chance swatch {100, 169, 50}. Colours 1 to 5 match the
  // swatches of Chance, Surroundings, Susceptibility, Bacteria and Diet, so a change here must be
  // made in the legend too.
  QCOMPARE(chart.Colour1(), 0x32A964u);
  QCOMPARE(chart.Colour2(), 0x00FFFFu);
  QCOMPARE(chart.Colour3(), 0xF9DB75u);
  QCOMPARE(chart.Colour4(), 0x6666FFu);
  QCOMPARE(chart.Colour5(), 0xFF6666u);
  QCOMPARE(chart.Colour6(), 0xFFE0FFu);
  // The depth follows the screen the test runs on, so it is compared with that screen and not with
  // a fixed number.
  QCOMPARE(chart.BitsPerPixel(), chart.screen()->depth());
  QCOMPARE(chart.font().pixelSize(), 19);
  QCOMPARE(chart.font().family(), platform::InstalledFamily("MS Sans Serif"));
}

void ResultDisplayTest::LegendSwatchesMatchTheChartAtEachDepth_data() {
  QTest::addColumn<int>("bitsPerPixel");
  QTest::addColumn<QString>("swatch");
  QTest::addColumn<QColor>("colour");

  // "rich" is expected at 32 and 16 bits, "pure" at 8 bits, which makes three rows a swatch and
  // fifteen in all. Shape5 has the same yellow in both.
  const struct {
    const char* swatch;
    QColor rich;
    QColor pure;
  } swatches[] = {
      {"Shape1", {100, 169, 50}, {0, 128, 0}},     // Chance
      {"Shape2", {102, 102, 255}, {0, 0, 255}},    // Diet
      {"Shape3", {255, 102, 102}, {255, 0, 0}},    // Bacteria
      {"Shape4", {117, 219, 249}, {0, 128, 255}},  // Susceptibility
      {"Shape5", {255, 255, 0}, {255, 255, 0}},    // Surroundings
  };
  for (const auto& s : swatches) {
    QTest::addRow("%s at 32 bits", s.swatch) << 32 << s.swatch << s.rich;
    QTest::addRow("%s at 16 bits", s.swatch) << 16 << s.swatch << s.rich;
    QTest::addRow("%s at 8 bits", s.swatch) << 8 << s.swatch << s.pure;
  }
}

void ResultDisplayTest::LegendSwatchesMatchTheChartAtEachDepth() {
  QFETCH(int, bitsPerPixel);
  QFETCH(QString, swatch);
  QFETCH(QColor, colour);

  QWidget window;
  // The depth is passed in, so the 8-bit colours can be checked on any screen.
  pie::CreateLegend(&window, bitsPerPixel);
  auto* shape = FindChild<Swatch>(window, swatch);
  QCOMPARE(shape->size(), QSize(21, 21));
  QCOMPARE(SolidColour(*shape), colour);
}

// "labels", "labelYs" and "captions" run in parallel: entry i of each describes the same label.
// Trailing blanks in a caption are part of the expected text.
void ResultDisplayTest::LegendRowsHoldTheirSwatchAndCaptions_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<QRect>("panelGeometry");
  QTest::addColumn<QString>("swatch");
  QTest::addColumn<int>("swatchY");
  QTest::addColumn<QStringList>("labels");
  QTest::addColumn<QList<int>>("labelYs");
  QTest::addColumn<QStringList>("captions");

  QTest::newRow("Chance") << "Panel1" << QRect(6, 6, 195, 51) << "Shape1" << 15
                          << QStringList{"Label23", "Label38"} << QList<int>{6, 26}
                          << QStringList{"โอกาสเลี่ยง", "การเกิดฟันผุใหม่ "};
  QTest::newRow("Diet") << "Panel8" << QRect(6, 70, 195, 29) << "Shape2" << 2
                        << QStringList{"Label24"} << QList<int>{2} << QStringList{"อาหาร"};
  QTest::newRow("Bacteria") << "Panel9" << QRect(6, 105, 195, 28) << "Shape3" << 2
                            << QStringList{"Label25"} << QList<int>{3} << QStringList{"แบคทีเรีย"};
  QTest::newRow("Susceptibility") << "Panel10" << QRect(6, 134, 195, 47) << "Shape4" << 10
                                  << QStringList{"Label26", "Label39"} << QList<int>{3, 22}
                                  << QStringList{"ความไวต่อ", "การเกิดโรคฟันผุ"};
  // The rows must fit the 207 by 217 legend: this one starts where Panel10 ends, 134 + 47 = 181,
  // and ends at 181 + 33 = 214.
  QTest::newRow("Surroundings") << "Panel11" << QRect(6, 181, 195, 33) << "Shape5" << 2
                                << QStringList{"Label27"} << QList<int>{2}
                                << QStringList{"สภาวะแวดล้อม"};
}

void ResultDisplayTest::LegendRowsHoldTheirSwatchAndCaptions() {
  QFETCH(QString, panel);
  QFETCH(QRect, panelGeometry);
  QFETCH(QString, swatch);
  QFETCH(int, swatchY);
  QFETCH(QStringList, labels);
  QFETCH(QList<int>, labelYs);
  QFETCH(QStringList, captions);

  QWidget window;
  QFrame* legend = pie::CreateLegend(&window, 32);
  QCOMPARE(legend->objectName(), QString("Panel6"));
  QCOMPARE(legend->size(), QSize(207, 217));
  QCOMPARE(legend->frameShadow(), QFrame::Sunken);

  auto* row = FindChild<QFrame>(*legend, qPrintable(panel));
  // The geometry checked next is relative to the parent, so it means something only if the row
  // lies directly in the legend.
  QCOMPARE(row->parentWidget(), legend);
  QCOMPARE(row->geometry(), panelGeometry);
  QCOMPARE(row->frameShape(), QFrame::NoFrame);
  QCOMPARE(FindChild<Swatch>(*row, qPrintable(swatch))->geometry(), QRect(3, swatchY, 21, 21));
  // Label 0 is the base for the vertical check. In the Chance row, Label38 must stand 26 - 6 = 20
  // pixels below Label23, wherever the pair has moved.
  for (qsizetype i = 0; i < labels.size(); ++i) {
    auto* label = FindChild<QLabel>(*row, qPrintable(labels[i]));
    QCOMPARE(label->text(), captions[i]);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A stand-in font moves the captions of a row together, keeping the design's line pitch.
    QCOMPARE(label->y() - FindChild<QLabel>(*row, qPrintable(labels[0]))->y(),
             labelYs[i] - labelYs[0]);
    // The swatch covers x 3 to 23, so the captions begin 11 or 12 pixels after it.
    QVERIFY(label->x() == 35 || label->x() == 36);
    QCOMPARE(label->font().pixelSize(), 16);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The hint belongs to the row panel, where LegendRowsCarryMultiLineHints reads it; its
    // captions and swatch must carry none of their own.
    QVERIFY(platform::Hint(label).isEmpty());
  }
  QVERIFY(platform::Hint(FindChild<Swatch>(*row, qPrintable(swatch))).isEmpty());
}

// "อาหาร" has no marks above or below its letters, so its ink is just their body.
void ResultDisplayTest::OneLineCaptionStandsLevelWithItsSwatch() {
  QWidget window;
  QFrame* legend = pie::CreateLegend(&window, 32);
  auto* row = FindChild<QFrame>(*legend, "Panel8");
  const QImage image = row->grab().toImage();
  // Scanning from the caption's left edge keeps the swatch, which stands further left, out of the
  // ink.
  const int captionX = FindChild<QLabel>(*row, "Label24")->x();
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = captionX; x < image.width(); ++x) {
      // Counts only the darker half of the grey scale as ink, so pale smoothed edges do not
      // stretch the letters' extent.
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  // Without any dark pixel top stays -1; stopping here reports missing ink instead of a misplaced
  // caption.
  QVERIFY(top >= 0);
  const QRect swatch = FindChild<Swatch>(*row, "Shape2")->geometry();
  // Compares the sums of top and bottom, which are twice the centres, so 2 allows one pixel of
  // offset without halving. The swatch spans 2 to 22, sum 24: letters at 8 to 18, sum 26, pass,
  // and at 9 to 18, sum 27, fail.
  QVERIFY2(std::abs((top + bottom) - (swatch.top() + swatch.bottom())) <= 2,
           qPrintable(QStringLiteral("letters %1..%2, swatch %3..%4")
                          .arg(top)
                          .arg(bottom)
                          .arg(swatch.top())
                          .arg(swatch.bottom())));
}

void ResultDisplayTest::LegendRowsCarryMultiLineHints_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<int>("lines");
  QTest::addColumn<QString>("quoted");  // the sector name the hint quotes, if any

  QTest::newRow("Chance") << "Panel1" << 4 << "";
  QTest::newRow("Diet") << "Panel8" << 3 << "\"อาหาร\"";
  QTest::newRow("Bacteria") << "Panel9" << 3 << "\"แบคทีเรีย\"";
  QTest::newRow("Susceptibility") << "Panel10" << 4 << "\"ความไวต่อการเกิดโรคฟันผุ\"";
  QTest::newRow("Surroundings") << "Panel11" << 3 << "\"สภาวะแวดล้อม\"";
}

void ResultDisplayTest::LegendRowsCarryMultiLineHints() {
  QFETCH(QString, panel);
  QFETCH(int, lines);
  QFETCH(QString, quoted);

  QWidget window;
  QFrame* legend = pie::CreateLegend(&window, 32);
  const QString hint = platform::Hint(FindChild<QFrame>(*legend, qPrintable(panel)));
  // '@' separates the lines of a hint, so a hint of four lines holds three of them.
  QCOMPARE(hint.split(u'@').size(), lines);
  QVERIFY(hint.startsWith("พื้นที่ส่วน"));
  QCOMPARE(hint.contains(quoted), true);
}

void ResultDisplayTest::PlaceholderCentresItsFiveLines_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("nextTop");  // the next line's top, or the panel's bottom edge

  // Each "nextTop" repeats the next row's y, and the last one is the panel height of 151, so
  // moving a line means changing two rows. The labels differ in width but share roughly one
  // centre: 23 + 149 / 2 = 97.5 here, 69 + 56 / 2 = 97 below.
  QTest::newRow("Label28") << "Label28" << 23 << 0 << 149 << " Orvalinจะปรากฏ" << 29;
  QTest::newRow("Label29") << "Label29" << 69 << 29 << 56 << "บริเวณนี้" << 58;
  QTest::newRow("Label30") << "Label30" << 19 << 58 << 156 << " เมื่อท่านได้บันทึกข้อมูล" << 88;
  QTest::newRow("Label31") << "Label31" << 35 << 88 << 129 << "อย่างน้อย 7 ค่าลงใน" << 115;
  QTest::newRow("Label32") << "Label32" << 19 << 115 << 156 << "กล่องข้อมูลทางด้านขวา" << 151;
}

void ResultDisplayTest::PlaceholderCentresItsFiveLines() {
  QFETCH(QString, label);
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(int, width);
  QFETCH(QString, caption);
  QFETCH(int, nextTop);

  QWidget window;
  QFrame* placeholder = pie::CreatePlaceholder(&window);
  QCOMPARE(placeholder->objectName(), QString("Panel7"));
  QCOMPARE(placeholder->size(), QSize(200, 151));
  QCOMPARE(placeholder->frameShape(), QFrame::NoFrame);

  auto* line = FindChild<QLabel>(*placeholder, qPrintable(label));
  QCOMPARE(line->text(), caption);
  QCOMPARE(line->textFormat(), Qt::PlainText);
  QCOMPARE(line->pos(), QPoint(x, y));
  QCOMPARE(line->width(), width);
  // Tests only the horizontal bit, so the vertical alignment is left open.
  QVERIFY(line->alignment() & Qt::AlignHCenter);
  QCOMPARE(line->font().family(), platform::InstalledFamily("AngsanaUPC"));
  // Angsana itself at 24 pixels; a taller stand-in smaller, so that no line runs into the next
  // or out of the panel.
  if (line->font().family() == "AngsanaUPC") QCOMPARE(line->font().pixelSize(), 24);
  QVERIFY(line->font().pixelSize() <= 24);
  // The room differs from line to line; Label31 is the tightest, with 115 - 88 = 27 pixels for the
  // font's height.
  QVERIFY(line->y() + QFontMetrics(line->font()).height() <= nextTop);
  // Clearing the next line is not enough: a label lower than its font would cut the text itself.
  QVERIFY(line->height() >= QFontMetrics(line->font()).height());
  // A wider stand-in font is condensed rather than cut off at the line's edges.
  QVERIFY(QFontMetrics(line->font()).horizontalAdvance(caption.trimmed()) <= width);
  QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void ResultDisplayTest::EnglishAfterASwitch_data() {
  QTest::addColumn<QString>("where");
  QTest::addColumn<QString>("english");
  // The place serves as row name and as search key, so it must match what ResultArea::Texts
  // builds: object name, blank and kind of text, or one of its added names such as "wedge 0".
  const auto row = [](const char* where, const char* english) {
    QTest::newRow(where) << where << english;
  };
  row("Label23 text", "Chance to avoid");
  row("Label38 text", "new cavities ");
  row("Label26 text", "Susceptibility");
  row("Label27 text", "Surroundings");
  row("Panel8 hint",
      "The blue area shows the assessment of \"Diet\",@the sum of the factors diet contents "
      "and diet frequency.@The smaller the blue area, the better for the teeth.");
  row("Label28 text", "Orvalin will appear");
  row("Panel7 accessible name",
      "Orvalin will appear here once you have entered at least 7 values in the boxes on the "
      "right");
  row("PieFlytt1 accessible name", "Assessment result chart");
  row("wedge 0", "Chance to avoid new cavities, 46%");
  row("wedge 4", "Diet, 10%");
  row("result announcement", "Chance to avoid new cavities 46%");
  row("EarlierVisitTitle text", "Earlier visit");
  row("EarlierVisitDate text", "Date 2026-12-01");
  row("EarlierHeading text", "Earlier visit");
  row("EarlierName4 text", "Susceptibility to caries");
  row("EarlierChange1 text", "+6");
  row("CloseComparison text", "Close the comparison");
  row("comparison announcement",
      "Earlier visit Date 2026-12-01: Chance to avoid new cavities 40% today 46%, Change +6");
  row("chance change", "Earlier visit 40% Change +6");
}

void ResultDisplayTest::EnglishAfterASwitch() {
  QFETCH(QString, where);
  QFETCH(QString, english);
  // Built before the switch, while cleanup has left Thai current, so the widgets must change their
  // texts themselves and not merely start in English.
  ResultArea area;
  QVERIFY(platform::SetLanguage("en"));
  const QList<ShownText> texts = area.Texts();
  QCOMPARE(TextAt(texts, where), english);
  // Looks at the whole list, so a text left in Thai fails even if no row names its place.
  for (const ShownText& text : texts) QVERIFY2(!HasThaiLetter(text.text), qPrintable(text.where));
  // Joining the labels makes a failure print which ones are cut. English captions may need more
  // width than the Thai ones the layout was made for.
  QCOMPARE(CutLabels(area.window).join(" | "), QString());
  QCOMPARE(area.earlier->accessibleDescription().split(u'\n').value(1),
           "Chance to avoid new cavities Earlier visit 40% Change +6");
}

void ResultDisplayTest::SwitchingBackShowsTheSameThai() {
  ResultArea area;
  const QList<ShownText> thai = area.Texts();
  const QStringList lines = area.chart->Labels();
  // Makes sure the baseline really is Thai; otherwise the comparison below could pass with both
  // lists in another language.
  QCOMPARE(TextAt(thai, "wedge 0"), "โอกาสเลี่ยงการเกิดฟันผุใหม่, 46%");
  QVERIFY(platform::SetLanguage("en"));
  QVERIFY(platform::SetLanguage("th"));
  const QList<ShownText> again = area.Texts();
  // Equal sizes come first because the loop indexes both lists. The places are compared as well,
  // so the order of the widgets must also survive the switch.
  QCOMPARE(again.size(), thai.size());
  for (qsizetype i = 0; i < thai.size(); ++i) {
    QCOMPARE(again[i].where, thai[i].where);
    QCOMPARE(again[i].text, thai[i].text);
  }
  // The chart got its data once, in the constructor, so its lines must outlast both switches
  // without another SetData.
  QCOMPARE(area.chart->Labels(), lines);
  // The Thai lines stand where the design put them again.
  QCOMPARE(FindChild<QLabel>(*area.placeholder, "Label28")->geometry().x(), 23);
}

// Supplies a main that creates the QApplication the widgets need and runs the slots. The .moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ResultDisplayTest)
#include "result_display_test.moc"
