/*
 * Stands in for a printer by noting what a QPainter sends instead of drawing it. The painter
 * reports pen changes through updateState, and the draw functions then store each shape with the
 * pen and page current at that moment. Texts go to a list of their own.
 */
#include "recording_device.h"

#include <QPainterPath>
#include <QTextItem>
#include <limits>

// Measures the glyph outlines, not the font's line height, so marks and tails count as they really
// reach. Passing other text measures it in this item's font and place.
QRectF TextItem::Ink(const QString& shown) const {
  QPainterPath ink;
  ink.addText(baseline, font, shown.isEmpty() ? text : shown);
  return ink.boundingRect();
}

// The state's pen is valid only when its dirty flag is set, so the last one is kept for later
// shapes.
void RecordingEngine::updateState(const QPaintEngineState& state) {
  if (state.state() & DirtyPen) pen = state.pen();
}

// Shapes without a pen leave no stroke. The bounds follow the middle of the outline: a pen 6 wide
// reaches 3 beyond them.
void RecordingEngine::Add(Stroke::Kind kind, const QRectF& bounds) {
  if (pen.style() == Qt::NoPen) return;
  strokes.append({kind, bounds, pen.widthF(), page});
}

void RecordingEngine::drawRects(const QRectF* rects, int count) {
  for (int i = 0; i < count; ++i) Add(Stroke::Rectangle, rects[i]);
}

void RecordingEngine::drawRects(const QRect* rects, int count) {
  for (int i = 0; i < count; ++i) Add(Stroke::Rectangle, rects[i]);
}

void RecordingEngine::drawLines(const QLineF* lines, int count) {
  // A line drawn from right to left would otherwise give a negative width.
  for (int i = 0; i < count; ++i)
    Add(Stroke::Line, QRectF(lines[i].p1(), lines[i].p2()).normalized());
}

void RecordingEngine::drawLines(const QLine* lines, int count) {
  for (int i = 0; i < count; ++i) {
    const QLineF line(lines[i]);
    drawLines(&line, 1);
  }
}

void RecordingEngine::drawPath(const QPainterPath& path) {
  Add(Stroke::Path, path.boundingRect());
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
  Add(Stroke::Path, path.boundingRect());
}

void RecordingEngine::drawTextItem(const QPointF& p, const QTextItem& textItem) {
  texts.append({p, textItem.font(), textItem.text(), page});
}

// QPaintDevice takes width() and height() from here, so PageSize() depends on it as well.
int RecordingDevice::metric(PaintDeviceMetric metric) const {
  constexpr double kMillimetresPerInch = 25.4;
  switch (metric) {
    case PdmWidth:
      return size.width();
    case PdmHeight:
      return size.height();
    case PdmWidthMM:
      return qRound(size.width() * kMillimetresPerInch / dpi);
    case PdmHeightMM:
      return qRound(size.height() * kMillimetresPerInch / dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return dpi;
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return std::numeric_limits<int>::max();
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}

// Only the page number starts again; strokes and texts of an earlier document stay in the lists.
void RecordingDevicePrinter::BeginDoc(const QString&) {
  device.engine.page = 1;
  painter.emplace(&device);
  canvas.emplace(*painter);
}

// Takes down in reverse order, as the canvas was built on the painter.
void RecordingDevicePrinter::EndDoc() {
  canvas.reset();
  painter->end();
  painter.reset();
}
