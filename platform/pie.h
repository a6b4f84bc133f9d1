#pragma once

#include <QPoint>

class QPainter;

namespace platform {

// Fills with the painter's brush the part of the ellipse inscribed in (left, top, right, bottom)
// that lies counter-clockwise on screen from the ray (centre -> first) to the ray
// (centre -> second), and outlines its arc and both radii with the painter's pen. When both
// points give the same ray the whole ellipse is drawn. Right and bottom are exclusive, so the
// figure covers the pixel columns left .. right - 1 and rows top .. bottom - 1. A wedge narrower
// at its rim than twice the pen's width is not drawn at all: its outline would be all of it.
void DrawPie(QPainter& painter, int left, int top, int right, int bottom, QPoint first,
             QPoint second);

}  // namespace platform
