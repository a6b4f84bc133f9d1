#include "platform/print_combined_pdf_printer.h"

#include <QPageLayout>

#include "platform/pdf_drawn_text.h"
#include "platform/pdf_text_map.h"
#include "platform/program_name.h"

namespace platform {
namespace {

constexpr int kResolution = 1200;
// A saved page printed at actual size keeps all of its ink inside the printable area of a
// typical office printer, which leaves a border of up to about 5 mm unprinted.
constexpr double kPrinterBorderMm = 5;

// The document's canvas, noting each text drawn on it.
class NotingCanvas : public PrintCanvas {
 public:
  NotingCanvas(PrintCanvas& canvas, QStringList& drawn) : canvas_(canvas), drawn_(drawn) {}

  void SetFont(const QString& family, int points, bool bold) override {
    canvas_.SetFont(family, points, bold);
  }
  void SetPen(int width) override { canvas_.SetPen(width); }
  void SetSolidBrush(QColor colour) override { canvas_.SetSolidBrush(colour); }
  void SetClearBrush() override { canvas_.SetClearBrush(); }
  void SetHatchBrush(Hatch hatch) override { canvas_.SetHatchBrush(hatch); }
  void Rectangle(int left, int top, int right, int bottom) override {
    canvas_.Rectangle(left, top, right, bottom);
  }
  void Line(int x1, int y1, int x2, int y2) override { canvas_.Line(x1, y1, x2, y2); }
  void Pie(int left, int top, int right, int bottom, QPoint first, QPoint second) override {
    canvas_.Pie(left, top, right, bottom, first, second);
  }
  void TextOut(QPoint topLeft, const QString& text) override {
    drawn_.append(text);
    canvas_.TextOut(topLeft, text);
  }
  QRect TextInk(const QString& text) override { return canvas_.TextInk(text); }

 private:
  PrintCanvas& canvas_;
  QStringList& drawn_;
};

}  // namespace

CombinedPdfPrinter::CombinedPdfPrinter(QIODevice& device, const QPageSize& paper)
    : device_(device), writer_(&pdf_) {
  pdf_.open(QIODevice::WriteOnly);
  writer_.setResolution(kResolution);
  writer_.setPageLayout(
      QPageLayout(paper, QPageLayout::Portrait,
                  QMarginsF(kPrinterBorderMm, kPrinterBorderMm, kPrinterBorderMm, kPrinterBorderMm),
                  QPageLayout::Millimeter));
  writer_.setCreator(ProgramName());
}

CombinedPdfPrinter::~CombinedPdfPrinter() = default;

QSize CombinedPdfPrinter::PageSize() {
  return writer_.pageLayout().paintRectPixels(kResolution).size();
}

void CombinedPdfPrinter::BeginDoc(const QString& name) {
  if (document_) {
    document_->NewPage();
    return;
  }
  writer_.setTitle(name);
  document_ = std::make_unique<PaintedDocument>(writer_);
  canvas_ = std::make_unique<NotingCanvas>(document_->Canvas(), drawn_);
}

void CombinedPdfPrinter::NewPage() {
  document_->NewPage();
}

PrintCanvas& CombinedPdfPrinter::Canvas() {
  return *canvas_;
}

void CombinedPdfPrinter::Finish() {
  canvas_.reset();
  const std::unique_ptr<PaintedDocument> ending = std::move(document_);
  if (!ending) return;
  ending->End();
  // A failure is the device's to report, as a full disk is; the rest of a short write is tried
  // again so that the device meets the failure itself.
  const QByteArray pdf = WithDrawnText(WithStandardThaiText(pdf_.data()), drawn_);
  for (qint64 written = 0, part = 0; written < pdf.size(); written += part) {
    part = device_.write(pdf.constData() + written, pdf.size() - written);
    if (part <= 0) return;
  }
}

}  // namespace platform
