#include "platform/print_painted_document.h"

#include <QPagedPaintDevice>

#include "platform/print_messages.h"
#include "platform/printer.h"

namespace platform {
namespace {

// Starts the painter before the canvas reads the device's resolution from it.
QPainter& Started(QPainter& painter, QPagedPaintDevice& device) {
  if (!painter.begin(&device)) throw PrintError(DocumentNotWrittenMessage().toStdString());
  return painter;
}

}  // namespace

PaintedDocument::PaintedDocument(QPagedPaintDevice& device)
    : device_(device), canvas_(Started(painter_, device)) {}

void PaintedDocument::NewPage() {
  if (!device_.newPage()) throw PrintError(DocumentNotWrittenMessage().toStdString());
}

void PaintedDocument::End() {
  if (!painter_.end()) throw PrintError(DocumentNotWrittenMessage().toStdString());
}

}  // namespace platform
