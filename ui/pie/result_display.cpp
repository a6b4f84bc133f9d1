/*
 * Turns a result's percentages into the text lines a TPieFlytt parses, and gives such a chart its
 * colours, font and spoken names. Percentages come in indexed by sector and go out in
 * model::kChartOrder, which the colours follow too, so wedge and colour meet by position. The
 * announcement raises and rounds Chance as the chart line does, so both give the same figure.
 */
#include "ui/pie/result_display.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/sectors.h"
#include "platform/fonts.h"
#include "platform/rounding.h"
#include "ui/pie/legend.h"

namespace pie {

namespace {

constexpr double kLeastChance = 0.5;
// No sixth line is ever given; the colour only completes the set.
constexpr std::uint32_t kUnusedSixthColour = 0xFFE0FF;
constexpr int kLabelPixelSize = 19;
constexpr std::array<std::size_t, 4> kDepthColouredPlaces{0, 2, 3, 4};

// The other shares are not reduced to make up for the raise. A chance of 0.2 becomes 0.5 and its
// line reads "0.50 0%", because the half rounds to the even 0.
double ChartValue(model::Sector sector, double percentage) {
  return sector == model::Chance ? std::max(percentage, kLeastChance) : percentage;
}

// The label a chart line carries after its number: the percentage rounded, halves to even.
QString PercentLabel(double percentage) {
  return QString::number(platform::RoundHalfEven(percentage)) + u'%';
}

// What a screen reader calls the chart and its wedges, in the program's language.
void NameChart(TPieFlytt& chart) {
  chart.setAccessibleName(QCoreApplication::translate("ResultDisplay", "แผนภูมิผลการประเมิน"));
  chart.SetWedgeNames(SectorNames());
}

// Names the chart again when the program's language changes.
class ChartNamer : public QObject {
 public:
  // The chart is the parent, so it deletes the namer with itself.
  explicit ChartNamer(TPieFlytt& chart) : QObject(&chart) { chart.installEventFilter(this); }

 protected:
  // The cast holds because the filter is installed on the chart alone; returning false lets the
  // chart still handle the event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) NameChart(*static_cast<TPieFlytt*>(watched));
    return false;
  }
};

}  // namespace

QString ChartLine(double percentage) {
  return QString::fromStdString(platform::FormatFixed2(percentage)) + u' ' +
         PercentLabel(percentage);
}

QStringList ResultChartLines(const std::array<double, model::kSectorCount>& percentages) {
  QStringList lines;
  for (const model::Sector sector : model::kChartOrder)
    lines << ChartLine(ChartValue(sector, percentages[sector]));
  return lines;
}

QString ResultAnnouncement(const std::array<double, model::kSectorCount>& percentages) {
  return SectorNames().front() + u' ' +
         PercentLabel(ChartValue(model::Chance, percentages[model::Chance]));
}

TPieFlytt::DepthPalette ResultDepthPalette() {
  return [](std::size_t place, int bitsPerPixel) -> std::optional<std::uint32_t> {
    // The chart asks for all six positions, so this test comes before the kChartOrder lookup and
    // keeps the sixth out of it.
    if (std::find(kDepthColouredPlaces.begin(), kDepthColouredPlaces.end(), place) ==
        kDepthColouredPlaces.end())
      return std::nullopt;
    return model::ScreenColour(model::kChartOrder[place], bitsPerPixel);
  };
}

void ApplyChartFormSettings(TPieFlytt& chart) {
  const auto rich = [](std::size_t position) {
    return model::kSectors[model::kChartOrder[position]].richColour;
  };
  chart.SetColour1(rich(0));
  chart.SetColour2(rich(1));
  // The depth is read from the chart's screen at this moment; moving the chart later does not read
  // it again.
  chart.SetColour3(rich(2));
  chart.SetColour4(rich(3));
  chart.SetColour5(rich(4));
  chart.SetColour6(kUnusedSixthColour);
  chart.SetDepthPalette(ResultDepthPalette());
  chart.setFont(platform::PixelFont(platform::Face::ChartLabels, kLabelPixelSize));
  NameChart(chart);
  new ChartNamer(chart);
}

}  // namespace pie
