#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The program names its fonts by their Windows families ("AngsanaUPC", "MS Sans Serif",
// "Times New Roman"). Where a family is not installed, the first installed stand-in with
// Thai glyphs takes its place, so Thai text never falls back to a font without them.
QString InstalledFamily(const QString& family);

QFont PixelFont(const QString& family, int pixelSize, bool bold = false);
QFont PointFont(const QString& family, qreal pointSize, bool bold = false);

}  // namespace platform
