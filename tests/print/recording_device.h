#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/print_painter_canvas.h"
#include "platform/printer.h"

// What a QPainter drew on a RecordingDevice: strokes with their pen width, text items with the
// font and baseline the painter used, all in the painter's coordinates (on the upright page).
struct Stroke {
  enum Kind { Rectangle, Line, Path } kind = Line;
  QRectF bounds;
  double penWidth = 0;
  int page = 1;
};

struct TextItem {
  QPointF baseline;
  QFont font;
  QString text;
  int page = 1;

  // Where the glyphs of `shown` (the item's own text unless given) put ink, in device pixels.
  QRectF Ink(const QString& shown = {}) const;
};

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  QList<Stroke> strokes;
  QList<TextItem> texts;
  int page = 1;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override;
  void drawRects(const QRectF* rects, int count) override;
  void drawRects(const QRect* rects, int count) override;
  void drawLines(const QLineF* lines, int count) override;
  void drawLines(const QLine* lines, int count) override;
  void drawPath(const QPainterPath& path) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& textItem) override;

 private:
  void Add(Stroke::Kind kind, const QRectF& bounds);
  QPen pen;
};

// A page of `size` device pixels at `dpi` that records what is painted on it.
class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice(QSize size, int dpi) : size(size), dpi(dpi) {}
  // Qt asks a const device for its engine and paints through it.
  mutable RecordingEngine engine;

  QPaintEngine* paintEngine() const override { return &engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size;
  int dpi;
};

// The program's own print canvas drawing on a RecordingDevice, as a printer.
class RecordingDevicePrinter : public platform::Printer {
 public:
  RecordingDevicePrinter(QSize printable, int dpi) : device(printable, dpi) {}

  RecordingEngine& Engine() { return device.engine; }

  QSize PageSize() override { return {device.width(), device.height()}; }
  // A sheet without margins.
  QPageSize Paper() override {
    return QPageSize(QSizeF(device.widthMM(), device.heightMM()), QPageSize::Millimeter);
  }
  void BeginDoc(const QString&) override;
  void NewPage() override { ++device.engine.page; }
  void EndDoc() override;
  platform::PrintCanvas& Canvas() override { return *canvas; }

 private:
  RecordingDevice device;
  std::optional<QPainter> painter;
  std::optional<platform::PainterCanvas> canvas;
};
