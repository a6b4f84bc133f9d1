#include "print/comment_pages.h"

#include <algorithm>

#include "model/patient_note.h"
#include "platform/fonts.h"
#include "print/result_page.h"

namespace print {
namespace {

// Pitches that keep the tallest Thai stacks of one line clear of the next.
constexpr int kResultPagePitch = 305;
constexpr int kContinuationPitch = 270;

bool HoldsText(const QStringList& lines) {
  return std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() > u' '; });
  });
}

// A loose page must say whose it is and where it belongs.
void DrawContinuationHeader(platform::PrintCanvas& canvas, const model::PatientNote& note,
                            const PageScale& scale, int page, int pages) {
  const QString face = platform::Family(platform::Face::PrintText);
  canvas.SetFont(face, 12, false);
  canvas.TextOut({scale.Sx(kLeftColumn), scale.Sy(300)},
                 (note.GivenName + " " + note.Surname).trimmed());
  canvas.TextOut({scale.Sx(10400), scale.Sy(300)}, QString("หน้า %1/%2").arg(page).arg(pages));
  canvas.SetFont(face, 14, true);
  canvas.TextOut({scale.Sx(kLeftColumn), scale.Sy(650)}, "ข้อคิดเห็น (ต่อ)");
  canvas.SetFont(face, 12, false);
}

}  // namespace

void DrawComments(platform::Printer& printer, const model::PatientNote& note,
                  const PageScale& scale) {
  const QStringList& lines = note.CommentLines;
  if (!HoldsText(lines)) return;
  platform::PrintCanvas& canvas = printer.Canvas();
  const int x = scale.Sx(kLeftColumn);
  const int pages = model::CommentPageOfLine(static_cast<int>(lines.size()) - 1);

  canvas.SetFont(platform::Family(platform::Face::PrintText), 18, true);
  canvas.TextOut({x, scale.Sy(8000 + 245)}, "ข้อคิดเห็น");
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);

  int page = 1;
  int lineOnPage = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i < model::kCommentLinesOnResultPage) {
      canvas.TextOut({x, scale.Sy(8670) + scale.Sy(kResultPagePitch) * static_cast<int>(i)},
                     lines[i]);
      continue;
    }
    if ((i - model::kCommentLinesOnResultPage) % model::kCommentLinesOnContinuationPage == 0) {
      printer.NewPage();
      DrawContinuationHeader(canvas, note, scale, ++page, pages);
      lineOnPage = 0;
    }
    canvas.TextOut({x, scale.Sy(1100) + scale.Sy(kContinuationPitch) * lineOnPage}, lines[i]);
    ++lineOnPage;
  }
}

}  // namespace print
