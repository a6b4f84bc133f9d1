#pragma once

class TPieFlytt;

namespace pie {

// Lets screen readers read a chart: the chart is a chart object whose description lists its
// wedges, with one text child per wedge. Installed once by the first chart made.
void InstallPieFlyttAccessibility();

// Tells screen readers that the chart's wedges changed; `previousCount` wedges were shown before.
void NotifyPieFlyttWedgesChanged(TPieFlytt& chart, int previousCount);

}  // namespace pie
