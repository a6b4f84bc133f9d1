#include "print/advice_document.h"

#include "advice/what_if_text.h"
#include "platform/fonts.h"
#include "platform/rounding.h"
#include "print/print_document.h"
#include "print/printed_lines.h"

namespace print {
namespace {

const QString kAdviceHeading = QString::fromUtf8(advice::kAdviceHeading);
constexpr int kFirstRowTop = 1300;
// The pitch leaves the tallest Thai stacks of one line clear of the next.
constexpr int kRowPitch = 305;
// Rows of advice that stand wholly on the page, a pitch each.
constexpr qsizetype kVisibleRows = (kPageHeightUnits - kFirstRowTop) / kRowPitch;

}  // namespace

void PrintAdviceDocument(platform::Printer& printer, const PrintData& data) {
  PrintDocument(printer, kAdviceDocumentName, [&](const PageScale& s) {
    platform::PrintCanvas& canvas = printer.Canvas();

    const auto drawIdentification = [&] {
      // Large enough to read, with room for the tallest Thai stacks, and clear of the first
      // advice line.
      canvas.SetFont(platform::Family(platform::Face::PrintText), 11, false);
      for (std::size_t k = 0; k < model::kNoteFields; ++k) {
        canvas.TextOut({s.Sx(9090), s.Sy(60 + 242 * static_cast<double>(k))},
                       data.Note.*model::kNoteFieldOrder[k]);
      }
    };
    const auto drawHeading = [&](const QString& heading) {
      canvas.SetFont(platform::Family(platform::Face::PrintText), 22, true);
      canvas.TextOut({s.Sx(3906), s.Sy(130)}, heading);
    };
    drawIdentification();
    drawHeading(kAdviceHeading);

    const int x = s.Sx(1740);
    qsizetype row = 0;
    // A row below the printable area opens a page of its own, which says whose it is and where
    // it belongs, so no line is lost.
    const auto continueOnNewPage = [&] {
      printer.NewPage();
      drawIdentification();
      drawHeading(kAdviceHeading + QStringLiteral(" (ต่อ)"));
      row = 0;
    };
    // Each line wraps inside margins as wide on the right as on the left.
    const int width = s.Sx(kPageWidthUnits - 1740) - x;
    const auto wrapped = [&](const QStringList& lines, bool bold) {
      canvas.SetFont(platform::Family(platform::Face::PrintText), 14, bold);
      QStringList rows;
      for (const QString& line : lines) rows += PrintedLines(canvas, line, width);
      return rows;
    };
    const auto drawRows = [&](const QStringList& rows, bool bold) {
      for (const QString& text : rows) {
        if (row == kVisibleRows) continueOnNewPage();
        canvas.SetFont(platform::Family(platform::Face::PrintText), 14, bold);
        // The offset is whole device pixels before the start is added.
        const int offset = platform::RoundHalfEven(s.ScaleY * kRowPitch * static_cast<double>(row));
        canvas.TextOut({x, platform::RoundHalfEven(offset + s.ScaleY * kFirstRowTop)}, text);
        ++row;
      }
    };
    drawRows(wrapped(data.AdviceLines, false), false);

    // What would help most follows one empty row below the advice, and is kept on one page.
    if (data.WhatIfLines.isEmpty()) return;
    const QStringList heading = wrapped({advice::kWhatIfHeading}, true);
    const QStringList whatIfs = wrapped(data.WhatIfLines, false);
    if (row + 1 + heading.size() + whatIfs.size() > kVisibleRows) {
      continueOnNewPage();
    } else {
      ++row;
    }
    drawRows(heading, true);
    drawRows(whatIfs, false);
  });
}

}  // namespace print
