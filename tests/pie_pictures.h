#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <numbers>

// Helpers for tests that look at drawn pies.

// The point `distance` pixels from `centre`, `degrees` counter-clockwise from 3 o'clock.
inline QPoint Polar(QPoint centre, double degrees, double distance) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {centre.x() + static_cast<int>(std::lround(distance * std::cos(a))),
          centre.y() - static_cast<int>(std::lround(distance * std::sin(a)))};
}

// The smallest rectangle holding every pixel that is not `background`.
inline QRect PaintedArea(const QImage& image, QColor background) {
  QRect painted;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != background) painted |= QRect(x, y, 1, 1);
    }
  }
  return painted;
}
