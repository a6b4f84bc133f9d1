#pragma once

#include <QStringList>

#include "platform/print_canvas.h"

namespace print {

// `text` broken into the lines whose ink, in the canvas's current font, ends within `width`
// device pixels of where a line starts. Lines break where a line may break (after a blank,
// between Thai words); a word wider than `width` breaks between characters. Joined again, the
// lines are `text`; an empty text is one empty line.
QStringList PrintedLines(platform::PrintCanvas& canvas, const QString& text, int width);

// Sets the canvas to the largest size of `family`, at most `points`, at which the ink of every
// one of `texts` ends within `width` device pixels of where it starts, and returns that size. A
// language that runs longer than the Thai a place was made for gets smaller letters there, down
// to kSmallestPoints; the Thai keeps its size.
inline constexpr int kSmallestPoints = 8;
int SetFontToFit(platform::PrintCanvas& canvas, const QString& family, int points, bool bold,
                 const QStringList& texts, int width);

}  // namespace print
