#include "platform/print_painter_canvas.h"

#include <QBitmap>
#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/pie.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kHatchSpacingMm = 1.0;
constexpr double kHatchLineMm = 0.15;

// One tile of the hatch at the device resolution, so the lines keep their physical spacing:
// a toolkit pattern repeats every 8 device pixels and prints as flat grey on a fine printer.
// Set bits are painted in the brush colour, clear bits leave what lies below.
QBitmap HatchTile(Hatch hatch, int dpi) {
  const int size = std::max(4, qRound(dpi * kHatchSpacingMm / kMillimetresPerInch));
  const int line = std::max(1, qRound(dpi * kHatchLineMm / kMillimetresPerInch));
  QImage tile(size, size, QImage::Format_Mono);
  tile.setColor(0, qRgb(255, 255, 255));
  tile.setColor(1, qRgb(0, 0, 0));
  tile.fill(0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool horizontal = y < line;
      const bool vertical = x < line;
      const bool rising = (x + y) % size < line;
      const bool falling = (x - y + size) % size < line;
      const bool set = hatch == Hatch::Horizontal ? horizontal
                       : hatch == Hatch::Cross    ? horizontal || vertical
                                                  : rising || falling;
      if (set) tile.setPixel(x, y, 1);
    }
  }
  return QBitmap::fromImage(tile);
}

// Down to this printable height the tallest stacks of one line keep 0.1 mm of white above the
// next line's (about the white they keep on a portrait Letter page inside quarter-inch margins).
// On a shorter page the lines come closer together than the text is tall, so the text shrinks
// with the page.
constexpr double kShortestPageMm = 264;

bool Turned(const QPaintDevice& device) {
  const QSize area(device.width(), device.height());
  return UprightPage(area) != area;
}

// The device's resolution along the upright page's height.
int UprightDpiY(const QPaintDevice& device) {
  return Turned(device) ? device.logicalDpiX() : device.logicalDpiY();
}

double TextScale(const QPaintDevice& device) {
  const int height = UprightPage({device.width(), device.height()}).height();
  const double heightMm = height * kMillimetresPerInch / UprightDpiY(device);
  return std::min(1.0, heightMm / kShortestPageMm);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter),
      dpiY_(UprightDpiY(*painter.device())),
      textScale_(TextScale(*painter.device())) {
  // The upright page's top runs down the device's right edge, each of the page's pixels on one
  // of the device's, as the painter puts a one-pixel line on the pixel below its coordinate.
  if (Turned(*painter.device())) {
    painter_.translate(painter.device()->width() - 1, 0);
    painter_.rotate(90);
  }
  SetPen(1);
  SetSolidBrush(Qt::white);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setBrushOrigin(0, 0);
}

void PainterCanvas::SetFont(const QString& family, int points, bool bold) {
  // Rounded as the point-to-pixel conversion of a printer driver: half a pixel goes up.
  constexpr int kPointsPerInch = 72;
  const int pixels = (points * dpiY_ + kPointsPerInch / 2) / kPointsPerInch;
  painter_.setFont(PaperFont(family, pixels * textScale_, bold));
}

void PainterCanvas::SetPen(int width) {
  painter_.setPen(
      QPen(Qt::black, PenPixels(width, dpiY_), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

int PenPixels(int width, int dpi) {
  constexpr int kPenDpi = 600;
  // Rounded up: a rule never prints thinner than it was drawn for.
  return std::max(1, (width * dpi + kPenDpi - 1) / kPenDpi);
}

void PainterCanvas::SetSolidBrush(QColor colour) {
  painter_.setBrush(colour);
}

void PainterCanvas::SetClearBrush() {
  painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::SetHatchBrush(Hatch hatch) {
  // The tile is square in pixels, which keeps the diagonals at 45 degrees.
  painter_.setBrush(QBrush(Qt::black, HatchTile(hatch, dpiY_)));
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  // Right and bottom are exclusive, as for the pie.
  painter_.drawRect(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
  painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::Pie(int left, int top, int right, int bottom, QPoint first, QPoint second) {
  DrawPie(painter_, left, top, right, bottom, first, second);
}

void PainterCanvas::TextOut(QPoint topLeft, const QString& text) {
  DrawTextTopLeft(painter_, topLeft, text);
}

QRect PainterCanvas::TextInk(const QString& text) {
  const QFontMetrics metrics = painter_.fontMetrics();
  return metrics.tightBoundingRect(text).translated(0, metrics.ascent());
}

}  // namespace platform
