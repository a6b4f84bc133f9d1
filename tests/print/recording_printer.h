#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/printer.h"

// What a brush would paint, for comparing fills.
struct RecordedBrush {
  enum Kind { Solid, Clear, Hatched } kind = Solid;
  QColor colour = Qt::white;
  platform::Hatch hatch = platform::Hatch::Horizontal;

  static RecordedBrush SolidOf(QColor colour) { return {Solid, colour, {}}; }
  static RecordedBrush ClearBrush() { return {Clear, {}, {}}; }
  static RecordedBrush HatchOf(platform::Hatch hatch) { return {Hatched, {}, hatch}; }
  friend bool operator==(const RecordedBrush& a, const RecordedBrush& b) {
    return a.kind == b.kind && (a.kind != Solid || a.colour == b.colour) &&
           (a.kind != Hatched || a.hatch == b.hatch);
  }
};

// One drawing call with the canvas state it was drawn in.
struct DrawCall {
  enum Kind { Rectangle, Line, Pie, Text } kind = Text;
  int left = 0;  // for a line its first point, for text its top-left corner
  int top = 0;
  int right = 0;  // for a line its second point
  int bottom = 0;
  QPoint first;
  QPoint second;
  QString text;
  QString fontFamily;
  int fontPoints = 0;
  bool bold = false;
  int penWidth = 0;
  RecordedBrush brush;
  int page = 0;
  bool busyCursor = false;

  QPoint TopLeft() const { return {left, top}; }
  QRect Box() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
};

struct RecordedDocument {
  QString name;
  int pages = 1;
  bool ended = false;
  QList<DrawCall> calls;

  QList<DrawCall> Texts() const;
  // The call that drew `text`; the test fails when there is none.
  const DrawCall& TextCall(const QString& text) const;
  QList<DrawCall> OfKind(DrawCall::Kind kind) const;
};

// A printer and canvas that record what the pages would show, on A4 unless told otherwise. It
// can fail at a chosen operation (counting every canvas and document operation from 1) or at
// the page size and paper questions.
class RecordingPrinter : public platform::Printer, public platform::PrintCanvas {
 public:
  explicit RecordingPrinter(QSize page = {4800, 6888}) : page(page) {}

  void FailAtOperation(int operation) { failAt = operation; }
  // Another paper from now on, as when the default printer changes.
  void SetPage(QSize size) { page = size; }
  void SetPaper(const QPageSize& sheet) { paper = sheet; }
  // The page size and paper questions fail as without a default printer.
  void FailQuestions() { noPrinter = true; }
  // The `document`th document (from 1) is refused when it begins or when it is handed over;
  // with `answerLost` it was handed over whole but no answer came.
  void FailBeginning(int document) { refuseBeginning = document; }
  void FailEnding(int document, bool answerLost = false) {
    refuseEnding = document;
    loseAnswer = answerLost;
  }
  int Operations() const { return operations; }
  bool AskedWhileBusy() const { return askedWhileBusy; }
  const QList<RecordedDocument>& Documents() const { return documents; }

  QSize PageSize() override;
  QPageSize Paper() override;
  void BeginDoc(const QString& name) override;
  void NewPage() override;
  void EndDoc() override;
  PrintCanvas& Canvas() override;

  void SetFont(const QString& family, int points, bool bold) override;
  void SetPen(int width) override;
  void SetSolidBrush(QColor colour) override;
  void SetClearBrush() override;
  void SetHatchBrush(platform::Hatch hatch) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Pie(int left, int top, int right, int bottom, QPoint first, QPoint second) override;
  void TextOut(QPoint topLeft, const QString& text) override;
  // Measured in the paper font as a 600 dpi printer would have it.
  QRect TextInk(const QString& text) override;

 private:
  void Count();
  // Throws when there is no printer to answer.
  void Ask();
  void Record(DrawCall::Kind kind, QRect box, QPoint first, QPoint second, const QString& text);
  RecordedDocument& Open();

  QSize page;
  QPageSize paper{QPageSize::A4};
  bool noPrinter = false;
  bool askedWhileBusy = true;
  std::optional<int> failAt;
  std::optional<int> refuseBeginning;
  std::optional<int> refuseEnding;
  bool loseAnswer = false;
  int operations = 0;
  QList<RecordedDocument> documents;
  bool open = false;
  DrawCall state;
};
