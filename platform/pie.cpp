#include "platform/pie.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

// Direction of `point` from the ellipse centre in doubled coordinates, so that a centre on a
// half pixel stays exact.
struct Direction {
  std::int64_t x;
  std::int64_t y;
};

Direction DirectionOf(QPoint point, int left, int top, int right, int bottom) {
  // The ellipse's centre, doubled; see DrawPie for where its path runs.
  return {2 * std::int64_t{point.x()} - (std::int64_t{left} + right - 1),
          2 * std::int64_t{point.y()} - (std::int64_t{top} + bottom - 1)};
}

bool SameRay(Direction a, Direction b) {
  return a.x * b.y - a.y * b.x == 0 && a.x * b.x + a.y * b.y > 0;
}

// Angle in degrees, counter-clockwise on screen, in the ellipse's own terms: the ray meets the
// ellipse at the point whose parameter this is, which is how QPainterPath::arcTo reads angles.
double EllipseAngle(Direction d, double radiusX, double radiusY) {
  return std::atan2(-static_cast<double>(d.y) * radiusX, static_cast<double>(d.x) * radiusY) *
         180.0 / std::numbers::pi;
}

// A wedge whose rim is narrower than its two radii's outlines shows no fill, only a line, and
// that line runs on past a pulled-out neighbour or out of a circle it was pulled out of.
bool NarrowerThanItsOutline(const QRectF& ellipse, double start, double sweep, const QPen& pen) {
  if (sweep >= 180.0) return false;
  const auto rim = [&](double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    return QPointF(ellipse.width() / 2 * std::cos(t), -ellipse.height() / 2 * std::sin(t));
  };
  const QPointF chord = rim(start + sweep) - rim(start);
  // A cosmetic pen of width 0 is one pixel wide.
  const double outline = std::max(1.0, pen.widthF());
  return std::hypot(chord.x(), chord.y()) < 2 * outline;
}

}  // namespace

void DrawPie(QPainter& painter, int left, int top, int right, int bottom, QPoint first,
             QPoint second) {
  if (right <= left || bottom <= top) return;
  // The path runs through the centres of the outermost pixels, so a one-pixel aliased pen
  // covers exactly the columns left .. right - 1 and the rows top .. bottom - 1.
  const QRectF ellipse(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
  const Direction from = DirectionOf(first, left, top, right, bottom);
  const Direction to = DirectionOf(second, left, top, right, bottom);

  QPainterPath path;
  if (SameRay(from, to)) {
    path.addEllipse(ellipse);
  } else {
    const double rx = ellipse.width() / 2;
    const double ry = ellipse.height() / 2;
    const double start = EllipseAngle(from, rx, ry);
    const double sweep = std::fmod(EllipseAngle(to, rx, ry) - start + 360.0, 360.0);
    if (NarrowerThanItsOutline(ellipse, start, sweep, painter.pen())) return;
    path.moveTo(ellipse.center());
    path.arcTo(ellipse, start, sweep);
    path.closeSubpath();
  }
  painter.drawPath(path);
}

}  // namespace platform
