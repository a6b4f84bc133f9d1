#include "print/comment_pages.h"

#include <algorithm>

#include "model/patient_note.h"
#include "platform/fonts.h"

namespace print {
namespace {

constexpr int kLeft = 1280;
constexpr int kLinePitch = 255;

bool HoldsText(const QStringList& lines) {
  return std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() > u' '; });
  });
}

}  // namespace

void DrawComments(platform::Printer& printer, const QStringList& lines, const PageScale& scale) {
  if (!HoldsText(lines)) return;
  platform::PrintCanvas& canvas = printer.Canvas();
  const int x = scale.Sx(kLeft);
  const int pitch = scale.Sy(kLinePitch);

  canvas.SetFont(platform::Family(platform::Face::PrintText), 18, true);
  canvas.TextOut({x, scale.Sy(8000 + 245)}, "ข้อคิดเห็น");
  canvas.SetFont(platform::Family(platform::Face::PrintText), 14, false);

  int lineOnPage = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i < model::kCommentLinesOnResultPage) {
      canvas.TextOut({x, scale.Sy(8670) + pitch * static_cast<int>(i)}, lines[i]);
      continue;
    }
    if ((i - model::kCommentLinesOnResultPage) % model::kCommentLinesOnContinuationPage == 0) {
      printer.NewPage();
      canvas.SetFont(platform::Family(platform::Face::PrintText), 14, true);
      canvas.TextOut({x, scale.Sy(300)}, "ข้อคิดเห็น (ต่อ)");
      canvas.SetFont(platform::Family(platform::Face::PrintText), 12, false);
      lineOnPage = 0;
    }
    canvas.TextOut({x, scale.Sy(715) + pitch * lineOnPage}, lines[i]);
    ++lineOnPage;
  }
}

}  // namespace print
