#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class TPieFlytt;

// The yellow of the Surroundings sector, the same at every colour depth (0xBBGGRR). The other
// sectors take the chart's depth palette: Chance colour1, Susceptibility colour3, Bacteria
// colour4, Diet colour5.
inline constexpr std::uint32_t kSurroundingsColour = 0x00FFFF;

// One chart line: the percentage with two decimals, a blank, the percentage rounded (halves to
// even) and "%". 45.678 gives "45.68 46%".
QString ChartLine(double percentage);

// The chart lines of the model's current result, counter-clockwise from 3 o'clock: Chance,
// Surroundings, Susceptibility, Bacteria, Diet. Chance is raised to at least 0.5 so that its
// wedge stays visible; the others are passed as they are.
QStringList ResultChartLines();

// The main window's settings of PieFlytt1: its colours (Colour3 last samples the colour depth)
// and its label font, black "MS Sans Serif" 19 pixels high; for screen readers its name and the
// sectors' names.
void ApplyChartFormSettings(TPieFlytt& chart);
