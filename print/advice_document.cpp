#include "print/advice_document.h"

#include "advice/what_if_text.h"
#include "platform/fonts.h"
#include "platform/rounding.h"
#include "print/print_document.h"
#include "print/printed_lines.h"

namespace print {
namespace {

const QString kAdviceHeading = QString::fromUtf8(advice::kAdviceHeading);
constexpr int kRowLeft = 1740;
constexpr int kFirstRowTop = 1300;
// The pitch leaves the tallest Thai stacks of one line clear of the next.
constexpr int kRowPitch = 305;
// Rows of advice that stand wholly on the page, a pitch each.
constexpr qsizetype kVisibleRows = (kPageHeightUnits - kFirstRowTop) / kRowPitch;

}  // namespace

void PrintAdviceDocument(platform::Printer& printer, const PrintData& data) {
  PrintDocument(printer, kAdviceDocumentName, [&](const PageScale& s) {
    platform::PrintCanvas& canvas = printer.Canvas();
    const QString face = platform::Family(platform::Face::PrintText);
    const int x = s.Sx(kRowLeft);

    // Each line wraps inside margins as wide on the right as on the left.
    const int width = s.Sx(kPageWidthUnits - kRowLeft) - x;
    const auto wrapped = [&](const QStringList& lines, bool bold) {
      canvas.SetFont(face, 14, bold);
      QStringList rows;
      for (const QString& line : lines) rows += PrintedLines(canvas, line, width);
      return rows;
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
        if (slot == kVisibleRows) nextPage();
        rows.append({page, slot++, text, bold});
      }
    };
    place(wrapped(data.AdviceLines, false), false);
    // What would help most follows one empty row below the advice, and is kept on one page.
    if (!data.WhatIfLines.isEmpty()) {
      const QStringList heading = wrapped({advice::kWhatIfHeading}, true);
      const QStringList whatIfs = wrapped(data.WhatIfLines, false);
      if (slot + 1 + heading.size() + whatIfs.size() > kVisibleRows) {
        nextPage();
      } else {
        ++slot;
      }
      place(heading, true);
      place(whatIfs, false);
    }
    const int pages = page;

    // Every page says whose it is and where it belongs.
    const auto drawHeader = [&](int on) {
      // Large enough to read, with room for the tallest Thai stacks, and clear of the first
      // advice line.
      canvas.SetFont(face, 11, false);
      for (std::size_t k = 0; k < model::kNoteFields; ++k) {
        canvas.TextOut({s.Sx(9090), s.Sy(60 + 242 * static_cast<double>(k))},
                       data.Note.*model::kNoteFieldOrder[k]);
      }
      canvas.SetFont(face, 22, true);
      canvas.TextOut({s.Sx(3906), s.Sy(130)},
                     on == 1 ? kAdviceHeading : kAdviceHeading + QStringLiteral(" (ต่อ)"));
      canvas.SetFont(face, 14, false);
      canvas.TextOut({x, s.Sy(300)}, PageNumberText(on, pages));
    };
    drawHeader(1);
    int drawnPage = 1;
    for (const Row& row : rows) {
      if (row.page != drawnPage) {
        printer.NewPage();
        drawHeader(drawnPage = row.page);
      }
      canvas.SetFont(face, 14, row.bold);
      // The offset is whole device pixels before the start is added.
      const int offset =
          platform::RoundHalfEven(s.ScaleY * kRowPitch * static_cast<double>(row.slot));
      canvas.TextOut({x, platform::RoundHalfEven(offset + s.ScaleY * kFirstRowTop)}, row.text);
    }
  });
}

}  // namespace print
