#pragma once

class QFrame;
class QWidget;

// The main window's legend Panel6 (207 x 217, lowered bevel): one row panel per sector, Chance
// then Diet, Bacteria, Susceptibility and Surroundings, each with its swatch (Shape1 ..
// Shape5), caption labels and multi-line hint. The swatches match the chart at the display's
// colour depth: from 16 bits per pixel the pastel palette, below it the pure colours.
QFrame* CreateLegend(QWidget* parent, int bitsPerPixel);

// The placeholder Panel7 (200 x 151, borderless) shown instead of the chart while there is no
// result: five centred lines, Label28 .. Label32, in black 24-pixel "AngsanaUPC".
QFrame* CreatePlaceholder(QWidget* parent);
