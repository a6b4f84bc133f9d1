#pragma once

#include "platform/print_canvas.h"
#include "print/result_print_data.h"

namespace print {

// The left edge of the identification, the comparison and the comments, in page units.
inline constexpr int kLeftColumn = 1280;

// The chart's fixed circle, in page units.
inline constexpr int kChartCentreX = 6939;
inline constexpr int kChartCentreY = 4670;
inline constexpr int kChartRadius = 1510;

// Where the sectors of one result lie, in page units and radians counter-clockwise from
// 3 o'clock. The Chance sector is pulled out along its bisector by a fifth of the radius.
struct ChartGeometry {
  double Angle1 = 0;  // end of Chance
  double Angle2 = 0;  // end of Surroundings
  double Angle3 = 0;  // end of Susceptibility
  double Angle4 = 0;  // end of Bacteria; Diet runs on to a full turn
  int ChanceCentreX = 0;
  int ChanceCentreY = 0;
  // The circle the percentage labels lie on: up and to the left of the chart's centre.
  int LabelCentreX = 0;
  int LabelCentreY = 0;
  int LabelRadius = 0;

  static ChartGeometry ForPercentages(const std::array<double, model::kSectorCount>& percentages);
};

// The result page, drawn by these steps in this order. Each step sets the font, pen and brush
// it needs; DrawChart leaves the brush clear for the labels and the table.
void DrawTitle(platform::PrintCanvas& canvas, const PageScale& scale);
void DrawLegend(platform::PrintCanvas& canvas, const PrintData& data, ColourMode mode);
void DrawSettings(platform::PrintCanvas& canvas, const PrintData& data);
ChartGeometry DrawChart(platform::PrintCanvas& canvas, const PrintData& data, ColourMode mode);
void DrawChartLabels(platform::PrintCanvas& canvas, const PrintData& data,
                     const ChartGeometry& chart);
void DrawFactorTable(platform::PrintCanvas& canvas, const PrintData& data);
void DrawIdentification(platform::PrintCanvas& canvas, const PrintData& data);
// With an earlier visit: its date, then per sector its name over a box filled as in the legend
// with the earlier percentage and the change, in the free band between the legend and the
// comments.
void DrawComparison(platform::PrintCanvas& canvas, const PrintData& data, ColourMode mode);

}  // namespace print
