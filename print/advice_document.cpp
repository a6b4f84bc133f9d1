#include "print/advice_document.h"

#include "advice/what_if_text.h"
#include "platform/fonts.h"
#include "platform/rounding.h"
#include "print/print_document.h"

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
    const auto drawRow = [&](qsizetype j, const QString& text) {
      // The offset is whole device pixels before the start is added.
      const int offset = platform::RoundHalfEven(s.ScaleY * kRowPitch * static_cast<double>(j));
      canvas.TextOut({x, platform::RoundHalfEven(offset + s.ScaleY * kFirstRowTop)}, text);
    };
    canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);
    const QStringList& lines = data.AdviceLines;
    for (qsizetype j = 0; j < lines.size(); ++j) drawRow(j, lines[j]);

    // What would help most follows one empty row below the advice. Where it would run off the
    // page it opens a page of its own, which says whose it is and where it belongs, so none of it
    // is lost.
    const QStringList& whatIfs = data.WhatIfLines;
    if (whatIfs.isEmpty()) return;
    qsizetype j = lines.size() + 1;
    if (j + whatIfs.size() >= kVisibleRows) {
      printer.NewPage();
      drawIdentification();
      drawHeading(kAdviceHeading + QStringLiteral(" (ต่อ)"));
      j = 0;
    }
    canvas.SetFont(platform::Family(platform::Face::PrintText), 14, true);
    drawRow(j++, advice::kWhatIfHeading);
    canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);
    for (const QString& line : whatIfs) drawRow(j++, line);
  });
}

}  // namespace print
