#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// Hatch patterns print as black lines about a millimetre apart; the gaps stay transparent.
enum class Hatch { Horizontal, Cross, DiagonalCross };

// The page as it is laid out on a printable area of `printable` device pixels. An area wider
// than tall takes the page turned a quarter clockwise, so the page keeps the shape and size it
// has on that paper in portrait; the spooler turns it upright as the sheet is fed.
inline QSize UprightPage(QSize printable) {
  return printable.width() > printable.height() ? printable.transposed() : printable;
}

// The drawing surface of a printed page. Coordinates are device pixels on the upright page
// (see UprightPage) with the origin at its top-left corner in the printable area. Font, pen and
// brush persist until changed, also across pages of one document. The pen is always black. Text is
// placed by its top-left corner and drawn without a background.
class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;

  // Points are physical: the canvas converts them with the device's resolution along the
  // upright page's height. On a page less high than 264 mm, text shrinks with the page.
  virtual void SetFont(const QString& family, int points, bool bold) = 0;
  // In pixels of a 600 dpi printer: the canvas keeps their physical width at its resolution.
  virtual void SetPen(int width) = 0;
  virtual void SetSolidBrush(QColor colour) = 0;
  virtual void SetClearBrush() = 0;
  virtual void SetHatchBrush(Hatch hatch) = 0;

  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // A slice of the ellipse in the bounding box, counter-clockwise from the radius towards
  // `first` to the radius towards `second`.
  virtual void Pie(int left, int top, int right, int bottom, QPoint first, QPoint second) = 0;
  virtual void TextOut(QPoint topLeft, const QString& text) = 0;
  // Where the ink of `text` in the current font lies, relative to the top-left corner it is
  // drawn at.
  virtual QRect TextInk(const QString& text) = 0;
};

}  // namespace platform
