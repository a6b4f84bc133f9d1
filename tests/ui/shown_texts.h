#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include "platform/hints.h"
#include "tests/thai_letters.h"

// One text a user sees or a screen reader says: where it is ("Label23 text") and the text.
struct ShownText {
  QString where;
  QString text;
};

// Every text of `root` and of the descendants not hidden themselves: captions, button texts,
// group titles, the window title, tool tips, hints and accessible names and descriptions.
inline QList<ShownText> ShownTexts(QWidget& root) {
  QList<ShownText> texts;
  QList<QWidget*> widgets{&root};
  for (QWidget* child : root.findChildren<QWidget*>()) {
    if (!child->isHidden()) widgets << child;
  }
  for (QWidget* widget : widgets) {
    const auto add = [&](const char* what, const QString& text) {
      if (!text.isEmpty()) texts.append({widget->objectName() + u' ' + QLatin1String(what), text});
    };
    if (widget->isWindow()) add("title", widget->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(widget)) add("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add("text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) add("title", box->title());
    add("tool tip", widget->toolTip());
    add("hint", platform::Hint(widget));
    add("accessible name", widget->accessibleName());
    add("accessible description", widget->accessibleDescription());
  }
  return texts;
}

// The one-line labels under `root`, not hidden themselves, whose text is wider than the label
// or that reach past their parent's left or right edge: their text shows cut.
inline QStringList CutLabels(QWidget& root) {
  QStringList cut;
  for (QLabel* label : root.findChildren<QLabel*>()) {
    if (label->isHidden() || label->wordWrap() || label->text().isEmpty()) continue;
    // A trailing blank is no ink; it may reach past the edge.
    QString ink = label->text();
    while (ink.endsWith(u' ')) ink.chop(1);
    const int needed = QFontMetrics(label->font()).horizontalAdvance(ink);
    const QRect place = label->geometry();
    if (needed > label->contentsRect().width() || place.left() < 0 ||
        place.right() >= label->parentWidget()->width())
      cut << label->objectName() + u' ' + label->text();
  }
  return cut;
}
