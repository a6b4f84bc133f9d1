#include "print/advice_document.h"

#include <QCoreApplication>
#include <algorithm>

#include "advice/advice_heading.h"
#include "advice/what_if_text.h"
#include "platform/fonts.h"
#include "platform/program_name.h"
#include "platform/rounding.h"
#include "print/print_document.h"
#include "print/printed_lines.h"

namespace print {
namespace {

constexpr int kRowLeft = 1740;
// The heading's place and the identification's left edge in the top right corner.
constexpr int kHeadingLeft = 3906;
constexpr int kHeadingTop = 130;
constexpr int kIdentificationLeft = 9090;
// The least white beside the heading: about 2 mm.
constexpr int kHeadingGap = 120;

// The rows of advice: their text size, the pitch that leaves the tallest Thai stacks of one row
// clear of the next, and where the first row stands below the header.
struct RowLayout {
  int points;
  int pitch;
  int firstTop;

  // Rows of advice that stand wholly on the page, a pitch each.
  qsizetype VisibleRows() const { return (kPageHeightUnits - firstTop) / pitch; }
};

constexpr RowLayout kStandardRows{14, 305, 1300};
// In large print the identification lines start below the heading, a row each, then the page
// number; half a row below it the advice begins.
constexpr int kLargePoints = 20;
constexpr int kLargePitch = 440;
constexpr int kLargeHeaderTop = 650;

// The identification as a loose page's header gives it: the name and the code, then the date
// and the examiner.
QStringList IdentificationLines(const model::PatientNote& note) {
  const QString name = (note.GivenName + " " + note.Surname).trimmed();
  return {(name + "   " + note.IdCode).trimmed(),
          (note.ExamDate + "   " + note.Examiner).trimmed()};
}

}  // namespace

QString AdviceDocumentName() {
  return platform::ProgramName() + QStringLiteral(" - ") + advice::AdviceHeading();
}

void PrintAdviceDocument(platform::Printer& printer, const PrintData& data, AdviceSize size) {
  PrintDocument(printer, AdviceDocumentName(), [&](const PageScale& s) {
    platform::PrintCanvas& canvas = printer.Canvas();
    const QString face = platform::Family(platform::Face::PrintText);
    const int x = s.Sx(kRowLeft);
    const bool large = size == AdviceSize::Large;
    const QString heading = advice::AdviceHeading();

    // Each line wraps inside margins as wide on the right as on the left.
    const int width = s.Sx(kPageWidthUnits - kRowLeft) - x;
    const auto wrappedAt = [&](int points, const QStringList& lines, bool bold) {
      canvas.SetFont(face, points, bold);
      QStringList rows;
      for (const QString& line : lines) rows += PrintedLines(canvas, line, width);
      return rows;
    };
    const QStringList identification =
        large ? wrappedAt(kLargePoints, IdentificationLines(data.Note), false) : QStringList();
    const RowLayout layout =
        large ? RowLayout{kLargePoints, kLargePitch,
                          kLargeHeaderTop + kLargePitch * int(identification.size() + 1) +
                              kLargePitch / 2}
              : kStandardRows;
    const qsizetype visibleRows = layout.VisibleRows();
    const auto wrapped = [&](const QStringList& lines, bool bold) {
      return wrappedAt(layout.points, lines, bold);
    };

    // Where each row goes. A row below the printable area opens a page of its own, so no line
    // is lost.
    struct Row {
      int page;
      qsizetype slot;
      QString text;
      bool bold;
    };
    QList<Row> rows;
    int page = 1;
    qsizetype slot = 0;
    const auto nextPage = [&] {
      ++page;
      slot = 0;
    };
    const auto place = [&](const QStringList& texts, bool bold) {
      for (const QString& text : texts) {
        if (slot == visibleRows) nextPage();
        rows.append({page, slot++, text, bold});
      }
    };
    place(wrapped(data.AdviceLines, false), false);
    // What would help most follows one empty row below the advice, and is kept on one page.
    if (!data.WhatIfLines.isEmpty()) {
      const QStringList whatIfHeading = wrapped({advice::WhatIfHeading()}, true);
      const QStringList whatIfs = wrapped(data.WhatIfLines, false);
      if (slot + 1 + whatIfHeading.size() + whatIfs.size() > visibleRows) {
        nextPage();
      } else {
        ++slot;
      }
      place(whatIfHeading, true);
      place(whatIfs, false);
    }
    const int pages = page;

    // Every page says whose it is and where it belongs.
    const auto headingOf = [&](int on) {
      return on == 1 ? heading : heading + QCoreApplication::translate("AdviceDocument", " (ต่อ)");
    };
    const auto drawHeader = [&](int on) {
      const QString pageNumber = PageNumberText(on, pages);
      if (large) {
        canvas.SetFont(face, 22, true);
        canvas.TextOut({x, s.Sy(kHeadingTop)}, headingOf(on));
        canvas.SetFont(face, kLargePoints, false);
        int row = 0;
        for (const QString& line : identification)
          canvas.TextOut({x, s.Sy(kLargeHeaderTop + kLargePitch * row++)}, line);
        canvas.TextOut({x, s.Sy(kLargeHeaderTop + kLargePitch * row)}, pageNumber);
        return;
      }
      // Large enough to read, with room for the tallest Thai stacks, and clear of the first
      // advice line.
      canvas.SetFont(face, 11, false);
      for (std::size_t k = 0; k < model::kNoteFields; ++k) {
        canvas.TextOut({s.Sx(kIdentificationLeft), s.Sy(60 + 242 * static_cast<double>(k))},
                       data.Note.*model::kNoteFieldOrder[k]);
      }
      // The heading stands where it was made for the Thai; a longer one moves left towards
      // the page number, and only one that still does not fit between the page number and the
      // identification gets smaller letters.
      canvas.SetFont(face, 14, false);
      const int headingLeftmost = x + canvas.TextInk(pageNumber).right() + s.Sx(kHeadingGap);
      const int headingRight = s.Sx(kIdentificationLeft - kHeadingGap);
      const QString headingText = headingOf(on);
      SetFontToFit(canvas, face, 22, true, {headingText}, headingRight - headingLeftmost);
      const int headingX = std::max(
          headingLeftmost,
          std::min(s.Sx(kHeadingLeft), headingRight - canvas.TextInk(headingText).right()));
      canvas.TextOut({headingX, s.Sy(kHeadingTop)}, headingText);
      canvas.SetFont(face, 14, false);
      canvas.TextOut({x, s.Sy(300)}, pageNumber);
    };
    drawHeader(1);
    int drawnPage = 1;
    for (const Row& row : rows) {
      if (row.page != drawnPage) {
        printer.NewPage();
        drawHeader(drawnPage = row.page);
      }
      canvas.SetFont(face, layout.points, row.bold);
      // The offset is whole device pixels before the start is added.
      const int offset =
          platform::RoundHalfEven(s.ScaleY * layout.pitch * static_cast<double>(row.slot));
      canvas.TextOut({x, platform::RoundHalfEven(offset + s.ScaleY * layout.firstTop)}, row.text);
    }
  });
}

}  // namespace print
