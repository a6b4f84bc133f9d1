#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/sectors.h"

#include "ui/pie/pie_flytt.h"

namespace pie {

// One chart line: the percentage with two decimals, a blank, the percentage rounded (halves to
// even) and "%". 45.678 gives "45.68 46%".
QString ChartLine(double percentage);

// The chart lines of a result's percentages (sector order), in the chart order. Chance is
// raised to at least 0.5 so that its wedge stays visible; the others are passed as they are.
QStringList ResultChartLines(const std::array<double, model::kSectorCount>& percentages);

// What a screen reader says when a result appears or changes: the chance to avoid new caries
// as the chart labels it, "โอกาสเลี่ยงการเกิดฟันผุใหม่ 36%", in the program's language.
QString ResultAnnouncement(const std::array<double, model::kSectorCount>& percentages);

// The colours a result chart's display depth decides: the sectors' screen colours in the chart's
// first, third, fourth and fifth places; the second and sixth keep their properties.
TPieFlytt::DepthPalette ResultDepthPalette();

// The main window's settings of PieFlytt1: the sectors' rich colours in the chart order (Colour3
// samples the colour depth) and the result's depth palette, its label font, black "MS Sans
// Serif" 19 pixels high, and for screen readers its name and the sectors' names, said again in
// the new language whenever the program's language changes.
void ApplyChartFormSettings(TPieFlytt& chart);

}  // namespace pie
