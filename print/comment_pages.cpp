#include "print/comment_pages.h"

#include <QCoreApplication>
#include <algorithm>

#include "model/patient_note.h"
#include "platform/fonts.h"
#include "print/print_document.h"
#include "print/printed_lines.h"
#include "print/result_page.h"

namespace print {
namespace {

// The pitch keeps the tallest Thai stacks of one 14-point line clear of the next, also on the
// shorter Letter page; continuation pages print their lines in the same text.
constexpr int kPitch = 305;
// One pitch below the header's second line: the lowest line's lower marks then stay inside the
// printable area, also on Letter inside its margins.
constexpr int kContinuationFirstTop = 650 + kPitch;
static_assert(kContinuationFirstTop + kPitch * model::kCommentLinesOnContinuationPage <=
                  kPageHeightUnits,
              "a continuation page holds its lines whole");

bool HoldsText(const QStringList& lines) {
  return std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() > u' '; });
  });
}

void DrawPageNumber(platform::PrintCanvas& canvas, const PageScale& scale, int page, int pages) {
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);
  canvas.TextOut({scale.Sx(10400), scale.Sy(300)}, PageNumberText(page, pages));
}

// A loose page must say whose it is and where it belongs.
void DrawContinuationHeader(platform::PrintCanvas& canvas, const model::PatientNote& note,
                            const PageScale& scale, int page, int pages) {
  const QString face = platform::Family(platform::Face::PrintText);
  canvas.SetFont(face, 14, false);
  const QString name = (note.GivenName + " " + note.Surname).trimmed();
  canvas.TextOut({scale.Sx(kLeftColumn), scale.Sy(300)},
                 note.IdCode.trimmed().isEmpty() ? name : (name + "   " + note.IdCode).trimmed());
  DrawPageNumber(canvas, scale, page, pages);
  canvas.SetFont(face, 14, true);
  canvas.TextOut({scale.Sx(kLeftColumn), scale.Sy(650)},
                 QCoreApplication::translate("CommentPages", "ข้อคิดเห็น (ต่อ)"));
  canvas.SetFont(face, 14, false);
}

}  // namespace

void DrawComments(platform::Printer& printer, const model::PatientNote& note,
                  const PageScale& scale) {
  platform::PrintCanvas& canvas = printer.Canvas();
  if (!HoldsText(note.CommentLines)) {
    DrawPageNumber(canvas, scale, 1, 1);
    return;
  }
  const int x = scale.Sx(kLeftColumn);

  // Each comment line wraps inside the margins the page keeps on its left.
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);
  const int width = scale.Sx(kPageWidthUnits - kLeftColumn) - x;
  QStringList lines;
  for (const QString& comment : note.CommentLines) lines += PrintedLines(canvas, comment, width);
  const int pages = model::CommentPageOfLine(static_cast<int>(lines.size()) - 1);
  DrawPageNumber(canvas, scale, 1, pages);

  canvas.SetFont(platform::Family(platform::Face::PrintText), 18, true);
  canvas.TextOut({x, scale.Sy(8000 + 245)}, QCoreApplication::translate("CommentPages", "ข้อคิดเห็น"));
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);

  int page = 1;
  int lineOnPage = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i < model::kCommentLinesOnResultPage) {
      canvas.TextOut({x, scale.Sy(8670) + scale.Sy(kPitch) * static_cast<int>(i)}, lines[i]);
      continue;
    }
    if ((i - model::kCommentLinesOnResultPage) % model::kCommentLinesOnContinuationPage == 0) {
      printer.NewPage();
      DrawContinuationHeader(canvas, note, scale, ++page, pages);
      lineOnPage = 0;
    }
    canvas.TextOut({x, scale.Sy(kContinuationFirstTop) + scale.Sy(kPitch) * lineOnPage}, lines[i]);
    ++lineOnPage;
  }
}

}  // namespace print
