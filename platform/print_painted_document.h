#pragma once

#include <QPainter>

#include "platform/print_painter_canvas.h"

class QPagedPaintDevice;

namespace platform {

// One open document on a paged device (a printer or a PDF writer): the painter and the canvas
// the pages are drawn on. Throws PrintError when the device refuses to start.
class PaintedDocument {
 public:
  explicit PaintedDocument(QPagedPaintDevice& device);

  PrintCanvas& Canvas() { return canvas_; }
  void NewPage();
  // Sends the pages to the device.
  void End();

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  PainterCanvas canvas_;
};

}  // namespace platform
