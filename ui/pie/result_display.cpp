#include "ui/pie/result_display.h"

#include <algorithm>

#include "model/assessment.h"
#include "platform/fonts.h"
#include "platform/rounding.h"
#include "ui/pie/legend.h"
#include "ui/pie/pie_flytt.h"

namespace {

constexpr double kLeastChance = 0.5;
// No sixth line is ever given; the colour only completes the set.
constexpr std::uint32_t kUnusedSixthColour = 0xFFE0FF;
constexpr int kLabelPixelSize = 19;

}  // namespace

QString ChartLine(double percentage) {
  return QString::fromStdString(platform::FormatFixed2(percentage)) + u' ' +
         QString::number(platform::RoundHalfEven(percentage)) + u'%';
}

QStringList ResultChartLines() {
  return {ChartLine(std::max(model::GetChance(), kLeastChance)),
          ChartLine(model::GetSurroundings()), ChartLine(model::GetSusceptibility()),
          ChartLine(model::GetBacteria()), ChartLine(model::GetDiet())};
}

void ApplyChartFormSettings(TPieFlytt& chart) {
  chart.SetColour1(kRichPalette.colour1);
  chart.SetColour2(kSurroundingsColour);
  chart.SetColour3(kRichPalette.colour3);
  chart.SetColour4(kRichPalette.colour4);
  chart.SetColour5(kRichPalette.colour5);
  chart.SetColour6(kUnusedSixthColour);
  chart.setFont(platform::PixelFont("MS Sans Serif", kLabelPixelSize));
  chart.setAccessibleName(QStringLiteral("แผนภูมิผลการประเมิน"));
  chart.SetWedgeNames(SectorNames());
}
