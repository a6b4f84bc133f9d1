#pragma once

#include <QPoint>
#include <QString>

class QApplication;
class QWidget;

namespace platform {

// Gives `widget` its hint. The text is kept as written: every "@" in it starts a new line when
// the hint is shown and is not shown itself. An empty text removes the hint.
// The widget's accessible description becomes the hint's readable text.
void SetHint(QWidget* widget, const QString& hintText);
QString Hint(const QWidget* widget);

// A hint as a screen reader should read it: one line for each shown line, without the "@" and
// the blanks that only placed the text on screen.
QString ReadableHint(const QString& hintText);

// Shows `text` as the hint of `widget` at once, on one line and with any "@" in it shown, as
// for a text the user typed.
void ShowTextHint(QWidget* widget, QPoint globalPos, const QString& text);

// Shows `hintText` as a multi-line hint just below `widget`, for a keyboard that asks for it,
// until the next key press.
void ShowHintBelow(QWidget* widget, const QString& hintText);

// Shows the hint of the widget under the pointer as a yellow tooltip, always as plain text (a
// hint such as "<0.5" must not be read as markup). A widget without a hint of its own passes
// the request on to its parent, so a label inside a panel shows the panel's hint.
void InstallHints(QApplication& application);

}  // namespace platform
