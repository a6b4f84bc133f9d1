#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace platform {

// Draws text with the top-left corner of its line cell at `topLeft` (Qt places text by its
// baseline), in the painter's current font and pen.
inline void DrawTextTopLeft(QPainter& painter, QPoint topLeft, const QString& text) {
  painter.drawText(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent(), text);
}

}  // namespace platform
