#include "print/result_page.h"

#include <QCoreApplication>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/sectors.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/model_text.h"
#include "platform/program_name.h"
#include "platform/rounding.h"
#include "print/printed_lines.h"

namespace print {
namespace {

using model::Sector;
using enum model::Sector;
using platform::Hatch;
using platform::PrintCanvas;
using platform::RoundHalfEven;

constexpr double kPi = std::numbers::pi;
// The thinnest rule that still prints clearly, 0.2 mm, in pixels of a 600 dpi printer.
constexpr int kRulePen = 5;
// The white a caption keeps before the column rule to its right, in page units: about 1 mm.
constexpr int kRuleClearance = 60;

void SetSectorBrush(PrintCanvas& canvas, Sector sector, ColourMode mode) {
  const model::SectorInfo& info = model::kSectors[sector];
  if (mode == ColourMode::Colour) {
    canvas.SetSolidBrush(platform::FromBgr(info.richColour));
    return;
  }
  switch (info.monochromeFill) {
    case model::MonochromeFill::White:
      canvas.SetSolidBrush(Qt::white);
      break;
    case model::MonochromeFill::Black:
      canvas.SetSolidBrush(Qt::black);
      break;
    case model::MonochromeFill::HorizontalHatch:
      canvas.SetHatchBrush(Hatch::Horizontal);
      break;
    case model::MonochromeFill::CrossHatch:
      canvas.SetHatchBrush(Hatch::Cross);
      break;
    case model::MonochromeFill::DiagonalCrossHatch:
      canvas.SetHatchBrush(Hatch::DiagonalCross);
      break;
  }
}

QString LabelText(const PrintData& data, Sector sector) {
  return PercentText(data.Percentages[sector]) + " " + "%";
}

// A point at `angle` on the circle of `radius` around (x, y), in device pixels.
QPoint RadialPoint(const PageScale& scale, double x, double y, double radius, double angle) {
  return {scale.Sx(std::cos(angle) * radius + x), scale.Sy(y - std::sin(angle) * radius)};
}

// A pie primitive reads a slice from its two rounded radial points only. For a sliver those
// can fall on one pixel, which means a whole ellipse to the primitive, or swap their order,
// which means almost the whole ellipse; such a slice is not drawn at all. The check uses the
// primitive's own centre (right and bottom exclusive), doubled to stay in whole numbers.
bool SliverLost(int left, int top, int right, int bottom, QPoint first, QPoint second,
                double sweep) {
  if (sweep >= kPi) return false;
  const std::int64_t cx = std::int64_t{left} + right - 1;
  const std::int64_t cy = std::int64_t{top} + bottom - 1;
  const std::int64_t ax = 2 * std::int64_t{first.x()} - cx;
  const std::int64_t ay = cy - 2 * std::int64_t{first.y()};
  const std::int64_t bx = 2 * std::int64_t{second.x()} - cx;
  const std::int64_t by = cy - 2 * std::int64_t{second.y()};
  return ax * by - ay * bx <= 0;
}

struct Slice {
  Sector sector;
  double centreX;
  double centreY;
  double from;
  double to;
};

// The chart stays round on a page of any proportion: its radius takes the smaller of the
// page's two scales.
double ChartRadiusPixels(const PageScale& scale) {
  return kChartRadius * std::min(scale.ScaleX, scale.ScaleY);
}

void DrawSlice(PrintCanvas& canvas, const PageScale& scale, const Slice& slice, ColourMode mode) {
  const double r = ChartRadiusPixels(scale);
  const double cx = slice.centreX * scale.ScaleX;
  const double cy = slice.centreY * scale.ScaleY;
  const int left = RoundHalfEven(cx - r);
  const int top = RoundHalfEven(cy - r);
  const int right = RoundHalfEven(cx + r);
  const int bottom = RoundHalfEven(cy + r);
  const auto radial = [&](double angle) {
    return QPoint(RoundHalfEven(cx + std::cos(angle) * r), RoundHalfEven(cy - std::sin(angle) * r));
  };
  const QPoint first = radial(slice.from);
  // The full turn ends exactly at 3 o'clock, where the first sector began.
  const QPoint second = radial(slice.to == 2 * kPi ? 0.0 : slice.to);
  if (SliverLost(left, top, right, bottom, first, second, slice.to - slice.from)) return;
  SetSectorBrush(canvas, slice.sector, mode);
  canvas.Pie(left, top, right, bottom, first, second);
}

// Where things stand on the result page, in page units: the title, the settings (and level
// with them the identification), the legend's first box and the factor table's first caption.
constexpr QPoint kTitle(5000, 200);
constexpr QPoint kSettings(9406, 1620);
constexpr int kIdentificationTop = kSettings.y();
constexpr QPoint kLegend(1420, 4500);
constexpr QPoint kTable(9453, 3647);
constexpr int kTableRowPitch = 350;
constexpr int kTableCaptionWidth = 1475;

// The legend's frame, in device pixels.
QRect LegendFrame(const PageScale& s) {
  const int fx = s.Sx(kLegend.x()) - s.Sx(140);
  const int fy = s.Sy(kLegend.y()) - s.Sy(180);
  return QRect(QPoint(fx, fy), QPoint(fx + s.Sx(2930) - s.Sx(420), fy + s.Sy(2730)));
}

// A caption's second line lies this many rows below its first, far enough for the tallest
// Thai stacks; the frame grows by what the two-line captions add.
constexpr double kSecondLine = 0.76;
// The table is wider than the factor column on screen: this caption stands on one line in it.
constexpr model::Factor kOneLineOnPaper = model::PlaqueAmount;

constexpr bool PrintedOnTwoLines(const model::FactorInfo& info) {
  return info.caption.secondLine[0] != '\0' && info.factor != kOneLineOnPaper;
}
constexpr int kTwoLineCaptions =
    int(std::count_if(model::kFactors.begin(), model::kFactors.end(), PrintedOnTwoLines));

// A factor's caption as the table prints it, on one line or two.
QStringList PrintedCaption(const model::FactorInfo& info) {
  if (!PrintedOnTwoLines(info)) return {platform::ModelCaption(info.caption)};
  return {platform::ModelText(info.caption.firstLine),
          platform::ModelText(info.caption.secondLine)};
}

// The factor table's frame, in device pixels.
QRect FactorTableFrame(const PageScale& s) {
  const int tx = s.Sx(kTable.x());
  const int ty = s.Sy(kTable.y());
  const int rp = s.Sy(kTableRowPitch);
  const int bottom =
      ty + RoundHalfEven(rp * (9.5 + kTwoLineCaptions * (kSecondLine - 0.6))) + s.Sy(1020);
  constexpr int kMargin = 110;
  return QRect(QPoint(tx - s.Sx(kMargin), ty - s.Sy(kMargin)),
               QPoint(tx + s.Sx(kTableCaptionWidth) + s.Sx(630), bottom));
}

// Where a label's box may not go, in device pixels: the frames, the settings above the table,
// the title, the labels placed before it and the two circles the slices are cut from.
struct LabelObstacles {
  const PageScale& scale;
  QRect page;
  QList<QRect> boxes;
  QList<QPointF> centres;  // page units, radius kChartRadius

  bool Clear(const QRect& box) const {
    if (!page.contains(box)) return false;
    for (const QRect& other : boxes) {
      if (other.intersects(box)) return false;
    }
    for (const QPointF& centre : centres) {
      const double cx = centre.x() * scale.ScaleX;
      const double cy = centre.y() * scale.ScaleY;
      const double r = ChartRadiusPixels(scale);
      const double nearX = std::clamp(cx, double(box.left()), double(box.right() + 1));
      const double nearY = std::clamp(cy, double(box.top()), double(box.bottom() + 1));
      const double u = (nearX - cx) / r;
      const double v = (nearY - cy) / r;
      if (u * u + v * v <= kLabelClearance * kLabelClearance) return false;
    }
    return true;
  }

  // Circles a little larger than drawn, so the outline's own width stays clear.
  static constexpr double kLabelClearance = 1.015;
};

// The white between two chart labels, in page units: about 2 mm.
constexpr int kLabelGap = 120;

// The box nearest to `wanted` that keeps clear, moving in steps of about half a millimetre;
// `wanted` itself where it is clear already.
QRect NearestClearBox(const LabelObstacles& obstacles, QRect wanted) {
  if (obstacles.Clear(wanted)) return wanted;
  const int step = std::max(1, obstacles.scale.Sx(30));
  for (int ring = 1; ring <= 100; ++ring) {
    QRect best;
    double bestDistance = 0;
    const int reach = ring * step;
    for (int dy = -reach; dy <= reach; dy += step) {
      for (int dx = -reach; dx <= reach; dx += step) {
        if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
        const QRect candidate = wanted.translated(dx, dy);
        const double distance = std::hypot(dx, dy);
        if ((best.isNull() || distance < bestDistance) && obstacles.Clear(candidate)) {
          best = candidate;
          bestDistance = distance;
        }
      }
    }
    if (!best.isNull()) return best;
  }
  return wanted;
}

// The angles the sectors span in the chart order: the k-th from bounds[k] to bounds[k + 1].
std::array<double, model::kSectorCount + 1> SectorBounds(const ChartGeometry& chart) {
  return {0.0, chart.Angle1, chart.Angle2, chart.Angle3, chart.Angle4, 2 * kPi};
}

}  // namespace

ChartGeometry ChartGeometry::ForPercentages(
    const std::array<double, model::kSectorCount>& percentages) {
  const double chance = percentages[Chance];
  const double surroundings = percentages[Surroundings];
  const double susceptibility = percentages[Susceptibility];
  const double bacteria = percentages[Bacteria];
  const double r = kChartRadius;

  ChartGeometry chart;
  chart.Angle1 = chance * 2 * kPi / 100;
  chart.Angle2 = (chance + surroundings) * 2 * kPi / 100;
  chart.Angle3 = (chance + surroundings + susceptibility) * 2 * kPi / 100;
  chart.Angle4 = (chance + surroundings + susceptibility + bacteria) * 2 * kPi / 100;
  chart.ChanceCentreX = RoundHalfEven(std::cos(chart.Angle1 / 2) * (r * 0.2)) + kChartCentreX;
  chart.ChanceCentreY = kChartCentreY - RoundHalfEven(std::sin(chart.Angle1 / 2) * (r * 0.2));
  chart.LabelCentreX = kChartCentreX - RoundHalfEven(std::cos(kPi / 4) * (r * 0.3));
  chart.LabelCentreY = kChartCentreY - RoundHalfEven(std::sin(kPi / 4) * (r * 0.1));
  chart.LabelRadius = RoundHalfEven(r * 1.25);
  return chart;
}

void DrawTitle(PrintCanvas& canvas, const PageScale& scale) {
  canvas.SetFont(platform::Family(platform::Face::PrintText), 22, true);
  canvas.TextOut({scale.Sx(kTitle.x()), scale.Sy(kTitle.y())}, platform::ProgramName());
}

void DrawLegend(PrintCanvas& canvas, const PrintData& data, ColourMode mode) {
  const PageScale& s = data.Scale;
  const int x0 = s.Sx(kLegend.x());
  const int y0 = s.Sy(kLegend.y());
  constexpr int kBoxSide = 325;
  const int bw = s.Sx(kBoxSide);
  const int bh = s.Sy(kBoxSide);
  const int gap = s.Sy(150);
  const QRect frame = LegendFrame(s);

  canvas.SetPen(6);
  canvas.SetSolidBrush(Qt::white);
  canvas.Rectangle(frame.left(), frame.top(), frame.right(), frame.bottom());

  canvas.SetPen(kRulePen);
  const int ruleX = x0 + s.Sx(1720);
  canvas.Line(ruleX, frame.top(), ruleX, frame.bottom());

  const std::array<int, model::kSectorCount> boxTops = {
      y0, y0 + 2 * bh, y0 + 3 * bh + gap, y0 + 4 * bh + 2 * gap, y0 + 5 * bh + 3 * gap};
  // The legend lists the sectors in their own order.
  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    const auto sector = Sector(i);
    SetSectorBrush(canvas, sector, mode);
    canvas.Rectangle(x0, boxTops[sector], x0 + bw, boxTops[sector] + bh);
  }
  canvas.SetSolidBrush(Qt::white);

  const QString face = platform::Family(platform::Face::PrintText);
  const int captionX = x0 + s.Sx(465);
  const int t = s.Sy(20);
  const auto caption = [](Sector sector, bool second) {
    const model::Caption& lines = model::kSectors[sector].caption;
    // The screen's label may end in a blank; the page prints the words.
    return platform::ModelText(second ? lines.secondLine : lines.firstLine).trimmed();
  };
  // The two lines of a caption stand far enough apart for the tallest Thai stacks.
  const struct {
    QString text;
    int y;
  } captions[] = {
      {caption(Chance, false), y0 - s.Sy(140)},
      {caption(Chance, true), y0 + s.Sy(125)},
      {caption(Diet, false), boxTops[Diet] + t - s.Sy(50)},
      {caption(Bacteria, false), boxTops[Bacteria] + t - s.Sy(50)},
      {caption(Susceptibility, false), boxTops[Susceptibility] + t - s.Sy(135) - s.Sy(50)},
      {caption(Susceptibility, true), boxTops[Susceptibility] + t + s.Sy(130) - s.Sy(50)},
      {caption(Surroundings, false), boxTops[Surroundings] + t - s.Sy(50)},
  };
  QStringList captionTexts;
  for (const auto& line : captions) captionTexts.append(line.text);
  SetFontToFit(canvas, face, 12, false, captionTexts, ruleX - s.Sx(kRuleClearance) - captionX);
  for (const auto& line : captions) canvas.TextOut({captionX, line.y}, line.text);
  canvas.SetFont(face, 12, false);

  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    const auto sector = Sector(i);
    // Single digits move right so the percentages line up on their last digit.
    const int shift = PercentText(data.Percentages[sector]).size() == 1 ? s.Sx(104) : 0;
    const int x = captionX + s.Sx(1775) + shift - s.Sx(390);
    const int y = sector == Chance ? y0 - s.Sy(50) : boxTops[sector] + t - s.Sy(50);
    canvas.TextOut({x, y}, LabelText(data, sector));
  }
}

void DrawSettings(PrintCanvas& canvas, const PrintData& data) {
  const PageScale& s = data.Scale;
  const int x = s.Sx(kSettings.x());
  const int y = s.Sy(kSettings.y());
  canvas.SetFont(platform::Family(platform::Face::PrintText), 12, false);
  canvas.TextOut({x, y}, QCoreApplication::translate("ResultPage", "ประเทศ/จังหวัด:"));
  canvas.TextOut({x + s.Sx(1345), y}, data.CountryText);
  canvas.TextOut({x, y + s.Sy(300)}, QCoreApplication::translate("ResultPage", "กลุ่ม:"));
  canvas.TextOut({x + s.Sx(1339), y + s.Sy(300)}, data.GroupText);
}

ChartGeometry DrawChart(PrintCanvas& canvas, const PrintData& data, ColourMode mode) {
  const ChartGeometry chart = ChartGeometry::ForPercentages(data.Percentages);
  const std::array bounds = SectorBounds(chart);
  canvas.SetPen(5);
  for (std::size_t k = 0; k < model::kSectorCount; ++k) {
    // The first sector is drawn pulled out, around its own centre.
    const bool first = k == 0;
    DrawSlice(canvas, data.Scale,
              {model::kChartOrder[k], first ? double(chart.ChanceCentreX) : kChartCentreX,
               first ? double(chart.ChanceCentreY) : kChartCentreY, bounds[k], bounds[k + 1]},
              mode);
  }
  canvas.SetClearBrush();
  return chart;
}

void DrawChartLabels(PrintCanvas& canvas, const PrintData& data, const ChartGeometry& chart) {
  const std::array bounds = SectorBounds(chart);
  const PageScale& s = data.Scale;
  const int margin = s.Sx(40);
  const int labelGapX = s.Sx(kLabelGap);
  const int labelGapY = s.Sy(kLabelGap);
  const auto inflated = [margin](QRect box) {
    return box.adjusted(-margin, -margin, margin, margin);
  };
  LabelObstacles obstacles{
      s,
      QRect(0, 0, s.Sx(kPageWidthUnits), s.Sy(kPageHeightUnits)),
      {inflated(LegendFrame(s)), inflated(FactorTableFrame(s)),
       // The title and the two settings lines.
       inflated(QRect(QPoint(s.Sx(kTitle.x()), s.Sy(kTitle.y())), QPoint(s.Sx(7400), s.Sy(700)))),
       inflated(QRect(QPoint(s.Sx(kSettings.x()), s.Sy(kSettings.y())),
                      QPoint(s.Sx(kPageWidthUnits), s.Sy(2320))))},
      {QPointF(kChartCentreX, kChartCentreY), QPointF(chart.ChanceCentreX, chart.ChanceCentreY)}};
  canvas.SetFont(platform::Family(platform::Face::ChartLabels), 14, true);
  for (std::size_t k = 0; k < model::kSectorCount; ++k) {
    // Each label sits halfway along its sector, the pulled-out first one farther out. Where it
    // would touch the chart's outline, a frame or another label, it moves to the nearest place
    // clear of them all.
    const double angle = (bounds[k + 1] - bounds[k]) / 2 + bounds[k];
    const double distance = k == 0 ? chart.LabelRadius * 1.2 : double(chart.LabelRadius);
    const QString text = LabelText(data, model::kChartOrder[k]);
    const QPoint wanted = RadialPoint(s, chart.LabelCentreX, chart.LabelCentreY, distance, angle);
    const QRect ink = canvas.TextInk(text);
    const QRect box = NearestClearBox(obstacles, ink.translated(wanted));
    canvas.TextOut(box.topLeft() - ink.topLeft(), text);
    // Labels keep a wider gap between each other than from the frames, so that labels of
    // sectors that meet in one place still read as separate figures.
    obstacles.boxes.append(box.adjusted(-labelGapX, -labelGapY, labelGapX, labelGapY));
  }
}

void DrawFactorTable(PrintCanvas& canvas, const PrintData& data) {
  const PageScale& s = data.Scale;
  const int tx = s.Sx(kTable.x());
  const int ty = s.Sy(kTable.y());
  const int rp = s.Sy(kTableRowPitch);
  const int cw = s.Sx(kTableCaptionWidth);
  const QRect frame = FactorTableFrame(s);

  canvas.SetPen(6);
  canvas.SetClearBrush();
  canvas.Rectangle(frame.left(), frame.top(), frame.right(), frame.bottom());
  canvas.SetPen(kRulePen);
  const int ruleX = tx + cw + s.Sx(320);
  canvas.Line(ruleX, frame.top(), ruleX, frame.bottom());

  QStringList captions;
  for (const model::FactorInfo& info : model::kFactors) captions += PrintedCaption(info);
  SetFontToFit(canvas, platform::Family(platform::Face::PrintText), 12, false, captions,
               ruleX - s.Sx(kRuleClearance) - tx);
  const int scoreX = tx + cw + s.Sx(415);
  // Whole rows are exact multiples of the converted pitch, so rounding leaves them alone.
  const auto rowY = [&](double rows) { return ty + RoundHalfEven(rp * rows); };
  int secondLines = 0;
  for (const model::FactorInfo& info : model::kFactors) {
    const QStringList lines = PrintedCaption(info);
    const int row = info.factor;
    int y = rowY(row + secondLines * kSecondLine);
    canvas.TextOut({tx, y}, lines.front());
    // A two-line caption carries its score on its second line.
    if (lines.size() == 2) {
      y = rowY(row + ++secondLines * kSecondLine);
      canvas.TextOut({tx, y}, lines.back());
    }
    canvas.TextOut({scoreX, y}, data.ScoreTexts[info.factor]);
  }
}

void DrawIdentification(PrintCanvas& canvas, const PrintData& data) {
  const PageScale& s = data.Scale;
  const auto rowY = [&s](std::size_t row) {
    return s.Sy(kIdentificationTop + 400 * static_cast<double>(row));
  };
  // In the note's field order.
  const char* const labels[] = {
      QT_TRANSLATE_NOOP("ResultPage", "ชื่อ:"), QT_TRANSLATE_NOOP("ResultPage", "นามสกุล:"),
      QT_TRANSLATE_NOOP("ResultPage", "รหัสประจำตัว:"), QT_TRANSLATE_NOOP("ResultPage", "วันที่:"),
      QT_TRANSLATE_NOOP("ResultPage", "ชื่อผู้ตรวจ:")};
  static_assert(std::size(labels) == model::kNoteFields);

  canvas.SetFont(platform::Family(platform::Face::PrintText), 12, true);
  for (std::size_t row = 0; row < model::kNoteFields; ++row)
    canvas.TextOut({s.Sx(kLeftColumn), rowY(row)},
                   QCoreApplication::translate("ResultPage", labels[row]));
  canvas.SetFont(platform::Family(platform::Face::PrintText), 12, false);
  for (std::size_t row = 0; row < model::kNoteFields; ++row)
    canvas.TextOut({s.Sx(kLeftColumn + 1434), rowY(row)}, data.Note.*model::kNoteFieldOrder[row]);
}

void DrawComparison(PrintCanvas& canvas, const PrintData& data, ColourMode mode) {
  if (!data.Earlier) return;
  const PageScale& s = data.Scale;
  // Below the legend's frame (to y 7050) and the chart's lowest labels, above the comments'
  // heading at y 8245, left of the factor table's frame at x 9343. Four lines of 14-point text
  // whose tallest stacks keep clear of each other also on Letter: the title, two for the
  // sectors' names and the boxes with their figures.
  constexpr int kTitleY = 7055;
  constexpr int kLinePitch = 300;
  constexpr int kRowY = kTitleY + 3 * kLinePitch;
  // Level with the figures' digits.
  constexpr int kBoxTop = kRowY + 60;
  constexpr int kBox = 200;
  constexpr int kFigureX = kBox + 80;
  // Each sector's column is this wide at least, and wider where its texts need it.
  constexpr int kColumn = 1400;
  constexpr int kColumnGap = 100;
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, true);
  // Each box reads as the screen's two columns, under the same headings.
  canvas.TextOut(
      {s.Sx(kLeftColumn), s.Sy(kTitleY)},
      QCoreApplication::translate("ResultPage", "เปรียบเทียบกับการตรวจครั้งก่อน วันที่ %1: %2 (%3)")
          .arg(data.Earlier->Date, platform::ModelText(model::kEarlierHeading),
               platform::ModelText(model::kChangeHeading)));
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);
  canvas.SetPen(kRulePen);
  int x = s.Sx(kLeftColumn);
  for (const Sector sector : {Chance, Diet, Bacteria, Susceptibility, Surroundings}) {
    // The sector's name above its box, on the legend's lines, so no figure reads as today's.
    const model::Caption& caption = model::kSectors[sector].caption;
    const QString names[] = {platform::ModelText(caption.firstLine).trimmed(),
                             platform::ModelText(caption.secondLine).trimmed()};
    const int earlier = RoundHalfEven(data.Earlier->Percentages[sector]);
    const int current = RoundHalfEven(data.Percentages[sector]);
    const QString figure = QString::number(earlier) + "% (" +
                           QString::fromStdString(model::ChangeText(earlier, current)) + ")";
    int widest = s.Sx(kFigureX) + canvas.TextInk(figure).right();
    for (std::size_t line = 0; line < std::size(names); ++line) {
      if (names[line].isEmpty()) continue;
      canvas.TextOut({x, s.Sy(kTitleY + kLinePitch * (1 + int(line)))}, names[line]);
      widest = std::max(widest, canvas.TextInk(names[line]).right());
    }
    SetSectorBrush(canvas, sector, mode);
    canvas.Rectangle(x, s.Sy(kBoxTop), x + s.Sx(kBox), s.Sy(kBoxTop + kBox));
    canvas.TextOut({x + s.Sx(kFigureX), s.Sy(kRowY)}, figure);
    x += std::max(s.Sx(kColumn), widest + s.Sx(kColumnGap));
  }
  // The comment lines that follow are drawn in the canvas state the page leaves.
  canvas.SetClearBrush();
}

}  // namespace print
