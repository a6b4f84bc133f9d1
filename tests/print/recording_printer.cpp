/*
 * Stands in for a printer by writing down what is drawn on it. The setters change the current
 * font, pen and brush in state, and each drawing call goes to Record, which copies that state into
 * a DrawCall of the open document. BeginDoc has to come first, NewPage advances the page number
 * that later calls carry, and EndDoc closes the document. BeginDoc, NewPage, the setters and the
 * drawing calls run Count before anything else, so a chosen one can be made to throw.
 */
#include "recording_printer.h"

#include <QApplication>
#include <QtTest>

#include "platform/fonts.h"

QList<DrawCall> RecordedDocument::Texts() const {
  return OfKind(DrawCall::Text);
}

// Gives the first match, so a text drawn twice, as a percentage in the legend and the chart, needs
// Texts() to reach the second.
const DrawCall& RecordedDocument::TextCall(const QString& text) const {
  for (const DrawCall& call : calls) {
    if (call.kind == DrawCall::Text && call.text == text) return call;
  }
  qFatal("no text \"%s\" was drawn", qPrintable(text));
}

QList<DrawCall> RecordedDocument::OfKind(DrawCall::Kind kind) const {
  QList<DrawCall> found;
  for (const DrawCall& call : calls) {
    if (call.kind == kind) found.append(call);
  }
  return found;
}

namespace {

bool CursorIsBusy() {
  return QApplication::overrideCursor() != nullptr &&
         QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

}  // namespace

void RecordingPrinter::Count() {
  // The count goes up before the comparison and keeps rising, so FailAtOperation(3) lets two
  // operations through and fails just the third.
  ++operations;
  if (failAt && operations == *failAt) throw platform::PrintError("The printer ran out of memory.");
}

RecordedDocument& RecordingPrinter::Open() {
  if (!open) qFatal("drawn outside a document");
  return documents.last();
}

// A failing operation leaves no call behind, because Count throws before anything is stored. QRect
// keeps the two corners as given, so a line drawn from right to left keeps its direction.
void RecordingPrinter::Record(DrawCall::Kind kind, QRect box, QPoint first, QPoint second,
                              const QString& text) {
  Count();
  RecordedDocument& document = Open();
  DrawCall call;
  call.kind = kind;
  call.left = box.left();
  call.top = box.top();
  call.right = box.right();
  call.bottom = box.bottom();
  call.first = first;
  call.second = second;
  call.text = text;
  call.fontFamily = state.fontFamily;
  call.fontPoints = state.fontPoints;
  call.bold = state.bold;
  call.penWidth = state.penWidth;
  call.brush = state.brush;
  call.page = document.pages;
  call.busyCursor = CursorIsBusy();
  document.calls.append(call);
}

void RecordingPrinter::Ask() {
  // One question asked without the wait cursor makes this false for good, even if the question
  // then fails.
  askedWhileBusy = askedWhileBusy && CursorIsBusy();
  if (noPrinter) throw platform::PrintError("No default printer is installed.");
}

QSize RecordingPrinter::PageSize() {
  Ask();
  return page;
}

QPageSize RecordingPrinter::Paper() {
  Ask();
  return paper;
}

void RecordingPrinter::BeginDoc(const QString& name) {
  Count();
  if (open) qFatal("a document began inside another");
  if (refuseBeginning == documents.size() + 1) {
    // A refused document is not appended, so the next attempt would get the same number and be
    // refused again without this reset.
    refuseBeginning.reset();
    throw platform::PrintError("The printer is not accepting jobs.");
  }
  documents.append({name, 1, false, {}});
  open = true;
  // A new document starts with the device's initial canvas state.
  state = DrawCall{};
  state.penWidth = 1;
  state.brush = RecordedBrush::SolidOf(Qt::white);
}

void RecordingPrinter::NewPage() {
  Count();
  ++Open().pages;
}

void RecordingPrinter::EndDoc() {
  // The document is marked ended and closed before any refusal is thrown, so another can begin
  // afterwards.
  Open().ended = true;
  open = false;
  if (refuseEnding != documents.size()) return;
  if (loseAnswer) throw platform::PrintError::MayHavePrinted("No answer came.");
  throw platform::PrintError("The job was refused.");
}

platform::PrintCanvas& RecordingPrinter::Canvas() {
  return *this;
}

void RecordingPrinter::SetFont(const QString& family, int points, bool bold) {
  Count();
  state.fontFamily = family;
  state.fontPoints = points;
  state.bold = bold;
}

void RecordingPrinter::SetPen(int width) {
  Count();
  state.penWidth = width;
}

void RecordingPrinter::SetSolidBrush(QColor colour) {
  Count();
  state.brush = RecordedBrush::SolidOf(colour);
}

void RecordingPrinter::SetClearBrush() {
  Count();
  state.brush = RecordedBrush::ClearBrush();
}

void RecordingPrinter::SetHatchBrush(platform::Hatch hatch) {
  Count();
  state.brush = RecordedBrush::HatchOf(hatch);
}

void RecordingPrinter::Rectangle(int left, int top, int right, int bottom) {
  Record(DrawCall::Rectangle, QRect(QPoint(left, top), QPoint(right, bottom)), {}, {}, {});
}

void RecordingPrinter::Line(int x1, int y1, int x2, int y2) {
  Record(DrawCall::Line, QRect(QPoint(x1, y1), QPoint(x2, y2)), {}, {}, {});
}

void RecordingPrinter::Pie(int left, int top, int right, int bottom, QPoint first, QPoint second) {
  Record(DrawCall::Pie, QRect(QPoint(left, top), QPoint(right, bottom)), first, second, {});
}

void RecordingPrinter::TextOut(QPoint topLeft, const QString& text) {
  Record(DrawCall::Text, QRect(topLeft, topLeft), {}, {}, text);
}

QRect RecordingPrinter::TextInk(const QString& text) {
  constexpr double kPixelsPerPoint = 600.0 / 72;
  const QFontMetrics metrics(
      platform::PaperFont(state.fontFamily, state.fontPoints * kPixelsPerPoint, state.bold));
  // The ink rectangle is relative to the baseline; adding the ascent makes it relative to the
  // top-left corner that TextOut takes. At 600 dpi, 12 points are 100 pixels.
  return metrics.tightBoundingRect(text).translated(0, metrics.ascent());
}
