#include "platform/print_painted_document.h"

#include <QPagedPaintDevice>

#include "platform/printer.h"

namespace platform {
namespace {

// Starts the painter before the canvas reads the device's resolution from it.
QPainter& Started(QPainter& painter, QPagedPaintDevice& device) {
  if (!painter.begin(&device)) throw PrintError("The printer could not start the document.");
  return painter;
}

}  // namespace

PaintedDocument::PaintedDocument(QPagedPaintDevice& device)
    : device(device), canvas(Started(painter, device)) {}

void PaintedDocument::NewPage() {
  if (!device.newPage()) throw PrintError("The printer could not start a new page.");
}

void PaintedDocument::End() {
  if (!painter.end()) throw PrintError("The printer could not finish the document.");
}

}  // namespace platform
