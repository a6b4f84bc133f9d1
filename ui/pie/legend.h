#pragma once

#include <QStringList>

class QFrame;
class QWidget;

namespace pie {

// The main window's legend Panel6 (207 x 217, lowered bevel): one row panel per sector, Chance
// then Diet, Bacteria, Susceptibility and Surroundings, each with its swatch (Shape1 ..
// Shape5), caption labels and multi-line hint. The swatches match the chart at the display's
// colour depth: from 16 bits per pixel the pastel palette, below it the pure colours.
QFrame* CreateLegend(QWidget* parent, int bitsPerPixel);

// The sectors' names as the legend's captions show them, each on one line, in the chart's wedge
// order: Chance, Surroundings, Susceptibility, Bacteria, Diet.
QStringList SectorNames();

// The placeholder Panel7 (200 x 151, borderless) shown instead of the chart while there is no
// result: five centred lines, Label28 .. Label32, in black 24-pixel "AngsanaUPC". Its
// accessible name is the whole message, so a screen reader reads it as one sentence.
QFrame* CreatePlaceholder(QWidget* parent);

// Shows the placeholder's five lines, or, when `settingMessage` is not empty, that message
// alone: the factors are enough and what is missing is a setting.
void ShowPlaceholderReason(QFrame& placeholder, const QString& settingMessage);

}  // namespace pie
