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

// A stand-in can run wider than the font a place was made for: `font` condensed just enough
// for `text` (its trailing blanks not counted) to keep within `width`, in its own family and
// size. Unchanged when the text fits.
QFont CondensedToFit(const QFont& font, const QString& text, int width);

// A stand-in's Thai glyphs can stand much taller than those of the font a place was made for:
// `font` at the largest pixel size, at most its own, whose line height (ascent and descent)
// keeps within `height`.
QFont WithinLineHeight(const QFont& font, int height);

}  // namespace platform
