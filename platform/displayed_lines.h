#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace platform {

// The box's text as the box shows it: every line wrapped at the box's width is a line of its
// own; an empty last line (text ending in a line break) is not counted. The wrapping width is
// taken from the box's own geometry, so a box that has never been shown gives the same lines
// as after it is shown.
QStringList DisplayedLines(const QPlainTextEdit& box);

// The zero-based displayed line that holds the text position `position` (the caret line).
// A position after a final line break is on the uncounted empty last line.
int DisplayedLineAt(const QPlainTextEdit& box, int position);

}  // namespace platform
