#pragma once

#include <QBrush>
#include <QPainter>

#include "platform/print_canvas.h"

namespace platform {

// Pen widths are given in pixels of a 600 dpi printer; at `dpi` they keep at least that
// physical width.
int PenPixels(int width, int dpi);

// The print canvas on a QPainter that is active on a printer or a PDF writer. It starts with a
// black pen one pixel wide and a solid white brush, and on a device wider than tall with the
// page turned a quarter (see UprightPage).
class PainterCanvas : public PrintCanvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  void SetFont(const QString& family, int points, bool bold) override;
  void SetPen(int width) override;
  void SetSolidBrush(QColor colour) override;
  void SetClearBrush() override;
  void SetHatchBrush(Hatch hatch) override;

  void Rectangle(int left, int top, int right, int bottom) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Pie(int left, int top, int right, int bottom, QPoint first, QPoint second) override;
  void TextOut(QPoint topLeft, const QString& text) override;
  QRect TextInk(const QString& text) override;

 private:
  QPainter& painter_;
  // Along the upright page's height.
  int dpiY_;
  double textScale_;
};

}  // namespace platform
