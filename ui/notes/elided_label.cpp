/*
 * Works out the elided text afresh from the current text, font and width for each paint or hint,
 * so no stored copy can go stale.
 */
#include "ui/notes/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>

#include "platform/hints.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

QString ElidedLabel::ShownText() const {
  // Qt elides at grapheme-cluster boundaries.
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::event(QEvent* event) {
  // Text that fits is left to QLabel's own tooltip handling.
  if (event->type() == QEvent::ToolTip && ShownText() != text()) {
    platform::ShowTextHint(this, static_cast<QHelpEvent*>(event)->globalPos(), text());
    return true;
  }
  return QLabel::event(event);
}

// QLabel's painting is replaced, not extended: a frame or pixmap set on this label would not
// appear.
void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                        ShownText(), foregroundRole());
}
