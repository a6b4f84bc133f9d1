#include "platform/hints.h"

#include <QApplication>
#include <QColor>
#include <QHelpEvent>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <limits>

namespace platform {
namespace {

constexpr char kHintProperty[] = "orvalinHint";
const QColor kHintColour(255, 255, 0);

// Rich text is the only way to break a tooltip into lines that Qt never re-wraps, so every
// line is escaped and joined with explicit breaks. Rich text gets no inner margin of its own:
// without one, a line that starts with a letter would touch the tooltip's border.
QString ToolTipText(QStringList lines) {
  for (QString& line : lines) line = line.toHtmlEscaped();
  return "<p style=\"white-space:pre; margin-left:3px; margin-right:3px\">" + lines.join("<br/>") +
         "</p>";
}

class HintFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString hintText = Hint(widget);
    if (hintText.isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       ToolTipText(hintText.split(u'@')), widget);
    return true;
  }
};

}  // namespace

void ShowTextHint(QWidget* widget, QPoint globalPos, const QString& text) {
  QToolTip::showText(globalPos, ToolTipText({text}), widget);
}

void ShowHintBelow(QWidget* widget, const QString& hintText) {
  // Until the next key, click or change of focus: a screen reader that sees a hint asked for by
  // F1 go by itself would read the focused field over again.
  constexpr int kUntilTheNextKey = std::numeric_limits<int>::max();
  QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())),
                     ToolTipText(hintText.split(u'@')), widget, QRect(), kUntilTheNextKey);
}

void SetHint(QWidget* widget, const QString& hintText) {
  widget->setProperty(kHintProperty, hintText.isEmpty() ? QVariant() : QVariant(hintText));
  widget->setAccessibleDescription(ReadableHint(hintText));
}

QString Hint(const QWidget* widget) {
  return widget->property(kHintProperty).toString();
}

QString ReadableHint(const QString& hintText) {
  QStringList lines;
  for (const QString& line : hintText.split(u'@')) {
    if (const QString words = line.simplified(); !words.isEmpty()) lines << words;
  }
  return lines.join(u'\n');
}

void InstallHints(QApplication& application) {
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, kHintColour);
  palette.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(palette);
  // One filter serves every window; installing again keeps that one.
  static QPointer<HintFilter> filter;
  if (filter == nullptr) {
    filter = new HintFilter(&application);
    application.installEventFilter(filter);
  }
}

}  // namespace platform
