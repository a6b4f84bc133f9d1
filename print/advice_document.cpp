#include "print/advice_document.h"

#include "platform/fonts.h"
#include "platform/rounding.h"
#include "print/print_document.h"

namespace print {

void PrintAdviceDocument(platform::Printer& printer, const PrintData& data) {
  const PageScale s = PageScale::ForPage(printer.PageSize());
  PrintDocument(printer, kAdviceDocumentName, [&] {
    platform::PrintCanvas& canvas = printer.Canvas();

    // Large enough to read, with room for the tallest Thai stacks, and clear of the first
    // advice line.
    canvas.SetFont(platform::Family(platform::Face::PrintText), 11, false);
    for (std::size_t k = 0; k < model::kNoteFields; ++k) {
      canvas.TextOut({s.Sx(9090), s.Sy(60 + 242 * static_cast<double>(k))},
                     data.Note.*model::kNoteFieldOrder[k]);
    }

    canvas.SetFont(platform::Family(platform::Face::PrintText), 22, true);
    canvas.TextOut({s.Sx(3906), s.Sy(130)}, "การแปลผลและมาตรการที่แนะนำ");

    canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);
    const QStringList& lines = data.AdviceLines;
    const int x = s.Sx(1740);
    for (qsizetype j = 0; j < lines.size(); ++j) {
      // The offset is whole device pixels before the start is added. The pitch leaves the
      // tallest Thai stacks of one line clear of the next.
      const int offset = platform::RoundHalfEven(s.ScaleY * 305 * static_cast<double>(j));
      canvas.TextOut({x, platform::RoundHalfEven(offset + s.ScaleY * 1300)}, lines[j]);
    }
  });
}

}  // namespace print
