#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <functional>

// Draws one look of a picture at a size in device pixels.
using IconPainter = std::function<QPixmap(QSize pixels, QIcon::Mode mode)>;

// An icon whose pictures are drawn when they are first asked for, at the pixel size asked for,
// and kept: drawing every size and look up front costs start-up time for pictures that are
// mostly never shown. It lists `sizes` as its available sizes. `draw` makes the looks in
// `drawnModes` itself; the others are derived from the Normal look by the style, as they are
// for an icon built from pixmaps.
QIcon DrawnIcon(IconPainter draw, QList<QSize> sizes, QList<QIcon::Mode> drawnModes);
