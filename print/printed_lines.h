#pragma once

#include <QStringList>

#include "platform/print_canvas.h"

namespace print {

// `text` broken into the lines whose ink, in the canvas's current font, ends within `width`
// device pixels of where a line starts. Lines break where a line may break (after a blank,
// between Thai words); a word wider than `width` breaks between characters. Joined again, the
// lines are `text`; an empty text is one empty line.
QStringList PrintedLines(platform::PrintCanvas& canvas, const QString& text, int width);

}  // namespace print
