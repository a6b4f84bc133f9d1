/*
 * Paints a colour sample, the fill first and the outline over it. The setters store their values
 * and schedule a repaint, so several calls in a row can share one.
 */
#include "ui/pie/swatch.h"

#include <QPainter>
#include <algorithm>

#include "platform/colour.h"

Swatch::Swatch(QWidget* parent) : QWidget(parent) {}

void Swatch::SetFill(std::uint32_t colour) {
  fill_ = colour;
  update();
}

void Swatch::SetPen(std::uint32_t colour, int penWidth) {
  penColour_ = colour;
  penWidth_ = penWidth;
  update();
}

void Swatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect square = rect();
  painter.fillRect(square, platform::FromBgr(fill_));
  // The outline as four bands inside the edge: exact at every width, with no half pixels.
  const int band = std::max(penWidth_, 1);
  const QColor pen = platform::FromBgr(penColour_);
  painter.fillRect(QRect(0, 0, square.width(), band), pen);
  painter.fillRect(QRect(0, square.height() - band, square.width(), band), pen);
  painter.fillRect(QRect(0, 0, band, square.height()), pen);
  painter.fillRect(QRect(square.width() - band, 0, band, square.height()), pen);
}
