#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>

#include "platform/hints.h"

// What a window shows and says, for tests that check every text of every window: the texts a
// user sees or hears, and the texts that do not fit their place.

struct ShownText {
  QString where;  // the control's path of object names, and which of its texts
  QString text;
};

namespace shown_texts_detail {

inline QString Path(const QWidget& widget) {
  QStringList names;
  for (const QObject* at = &widget; at != nullptr; at = at->parent()) {
    const QString name = at->objectName();
    names.prepend(name.isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : name);
    if (at->isWidgetType() && static_cast<const QWidget*>(at)->isWindow()) break;
  }
  return names.join(u'/');
}

// The window and each of its controls that shows with it, without the windows it owns.
inline QList<QWidget*> ShownWidgets(QWidget& window) {
  QList<QWidget*> widgets{&window};
  for (QWidget* child : window.findChildren<QWidget*>())
    if (child->window() == &window && child->isVisibleTo(&window)) widgets.append(child);
  return widgets;
}

inline QString WithoutMnemonic(QString text) {
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
       at = text.indexOf(u'&', at + 1))
    text.remove(at, 1);
  return text;
}

inline QString PlainText(const QLabel& label) {
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  if (!rich) return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

inline void AddAccessible(QList<ShownText>& texts, const QString& where,
                          QAccessibleInterface* accessible, bool withChildren) {
  if (accessible == nullptr) return;
  texts.append({where + QStringLiteral(" accessible name"), accessible->text(QAccessible::Name)});
  texts.append({where + QStringLiteral(" accessible description"),
                accessible->text(QAccessible::Description)});
  if (!withChildren) return;
  // Parts without a widget of their own, such as a chart's wedges, are heard only here.
  for (int i = 0; i < accessible->childCount(); ++i) {
    QAccessibleInterface* child = accessible->child(i);
    if (child != nullptr && (child->object() == nullptr || !child->object()->isWidgetType()))
      AddAccessible(texts, where + QStringLiteral(" part %1").arg(i), child, true);
  }
}

// A control's text as laid out in it, in the control's coordinates.
struct TextPlace {
  QRect room;    // what the control has for its text
  qreal widest;  // the widest line's advance
  QRectF ink;    // where the glyphs put ink
};

// `text` laid out as QPainter::drawText lays it out in `room`: on one line unless `wrap`
// breaks it at the room's width, each line aligned within the block.
inline TextPlace LaidOut(const QString& text, const QFont& font, QRect room,
                         Qt::Alignment alignment, bool wrap) {
  QString shown = text;
  shown.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(shown, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  QList<QTextLine> lines;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrap ? room.width() : 1e6);
    line.setPosition({0, height});
    height += line.height();
    lines.append(line);
  }
  layout.endLayout();
  TextPlace place{room, 0, {}};
  for (const QTextLine& line : lines)
    place.widest = std::max(place.widest, line.naturalTextWidth());
  const QRect block = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                          QSize(qCeil(place.widest), qCeil(height)), room);
  const QFontMetricsF metrics(font);
  for (const QTextLine& line : lines) {
    const qreal spare = block.width() - line.naturalTextWidth();
    const qreal x = block.left() + (alignment & Qt::AlignHCenter ? spare / 2
                                    : alignment & Qt::AlignRight ? spare
                                                                 : 0);
    const QString part = shown.mid(line.textStart(), line.textLength());
    place.ink |=
        metrics.tightBoundingRect(part).translated(x, block.top() + line.y() + line.ascent());
  }
  return place;
}

// Where the text of a label, button, check box or radio button goes; nullopt for a control
// without such a text, or whose text only its tool tip shows.
inline std::optional<TextPlace> PlaceOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty()) return std::nullopt;
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (PlainText(*label) != label->text()) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      document.setHtml(label->text());
      document.setTextWidth(label->wordWrap() ? room.width() : -1);
      return TextPlace{room, document.idealWidth(), QRectF(room.topLeft(), document.size())};
    }
    return LaidOut(label->text(), label->font(), room, label->alignment(), label->wordWrap());
  }
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr || button->text().isEmpty()) return std::nullopt;
  if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
    if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return std::nullopt;
    return TextPlace{tool->rect(), qreal(tool->sizeHint().width()), {}};
  }
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  if (qobject_cast<const QCheckBox*>(button)) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(button)) {
    contents = QStyle::SE_RadioButtonContents;
  } else {
    alignment = Qt::AlignCenter;
  }
  QRect room = button->style()->subElementRect(contents, &option, button);
  if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
    room.setLeft(room.left() + button->iconSize().width() + 4);
  return LaidOut(WithoutMnemonic(button->text()), button->font(), room, alignment, false);
}

// A text is cut when its widest line is wider than its room, or its glyphs reach above or
// below `clip`, where the control clips them. Line spacing may reach past it, ink may not; a
// glyph's ink may reach a pixel beyond its advance at either side, as the font designed it.
inline bool IsCut(const TextPlace& place, const QRect& clip) {
  return qCeil(place.widest) > place.room.width() ||
         (!place.ink.isNull() &&
          (place.ink.top() < clip.top() - 0.5 || place.ink.bottom() > clip.bottom() + 1.5));
}

}  // namespace shown_texts_detail

// Every text a user sees or hears in `window` and the controls shown with it: window titles,
// labels, buttons, check and radio boxes, group box titles, combo box items, field and text
// box contents, tool tips, the program's hints, and what a screen reader reads (accessible
// names and descriptions, also of parts without a widget). Empty texts are left out.
inline QList<ShownText> ShownTexts(QWidget& window) {
  using namespace shown_texts_detail;
  QList<ShownText> texts;
  for (QWidget* widget : ShownWidgets(window)) {
    const QString where = Path(*widget);
    if (widget->isWindow()) texts.append({where + QStringLiteral(" title"), widget->windowTitle()});
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.append({where, PlainText(*label)});
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      texts.append({where, WithoutMnemonic(button->text())});
    if (auto* box = qobject_cast<QGroupBox*>(widget)) texts.append({where, box->title()});
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i)
        texts.append({where + QStringLiteral(" item %1").arg(i), combo->itemText(i)});
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      texts.append({where, edit->text()});
      texts.append({where + QStringLiteral(" placeholder"), edit->placeholderText()});
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
      texts.append({where, edit->toPlainText()});
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) texts.append({where, edit->toPlainText()});
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
      for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int column = 0; column < view->model()->columnCount(); ++column)
          texts.append({where + QStringLiteral(" item %1,%2").arg(row).arg(column),
                        view->model()->index(row, column).data().toString()});
    texts.append({where + QStringLiteral(" tool tip"), widget->toolTip()});
    texts.append({where + QStringLiteral(" hint"), platform::Hint(widget)});
    AddAccessible(texts, where, QAccessible::queryAccessibleInterface(widget), true);
  }
  texts.removeIf([](const ShownText& shown) { return shown.text.trimmed().isEmpty(); });
  return texts;
}

// The labels, buttons, check and radio boxes, group box titles and combo box items of `window`
// whose text does not show whole at the control's font: wider than the room the control has
// for it (a label wraps its words in its width, the others keep to one line), or with glyphs
// that the control clips. Each is described with its width and the room's, and where its ink
// is in the control.
inline QStringList CutTexts(QWidget& window) {
  using namespace shown_texts_detail;
  QStringList cut;
  const auto describe = [&cut](const QWidget& widget, const QString& text, const TextPlace& place) {
    const QRect ink = place.ink.toAlignedRect();
    cut.append(QStringLiteral("%1 \"%2\": %3 wide in %4, ink at %5,%6 %7x%8 in %9x%10")
                   .arg(Path(widget), text)
                   .arg(qCeil(place.widest))
                   .arg(place.room.width())
                   .arg(ink.x())
                   .arg(ink.y())
                   .arg(ink.width())
                   .arg(ink.height())
                   .arg(widget.width())
                   .arg(widget.height()));
  };
  for (QWidget* widget : ShownWidgets(window)) {
    if (const std::optional<TextPlace> place = PlaceOf(*widget);
        place && IsCut(*place, widget->rect())) {
      const auto* label = qobject_cast<const QLabel*>(widget);
      describe(*widget,
               label ? PlainText(*label)
                     : WithoutMnemonic(static_cast<QAbstractButton*>(widget)->text()),
               *place);
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget); box && !box->title().isEmpty()) {
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.lineWidth = 1;
      option.textAlignment = box->alignment();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      // The style sizes the title's place from its text, not from the box.
      const QRect title =
          box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
      if (!box->rect().contains(title))
        describe(*box, box->title(), TextPlace{box->rect(), qreal(title.width()), title});
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      option.frame = combo->hasFrame();
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      // Any item may be the chosen one, which the style draws clipped to the field.
      for (int i = 0; i < combo->count(); ++i) {
        const TextPlace place = LaidOut(combo->itemText(i), combo->font(), field,
                                        Qt::AlignLeft | Qt::AlignVCenter, false);
        if (IsCut(place, field)) describe(*combo, combo->itemText(i), place);
      }
    }
  }
  return cut;
}

// The pairs of sibling labels and buttons of `window` whose texts overlap: a label's ink where
// its alignment puts it, a button as a whole.
inline QStringList OverlappingTexts(QWidget& window) {
  using namespace shown_texts_detail;
  struct Placed {
    const QWidget* widget;
    QRect rect;  // in the parent's coordinates
  };
  QStringList overlapping;
  for (QWidget* parent : ShownWidgets(window)) {
    QList<Placed> placed;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->window() != &window || !child->isVisibleTo(&window)) continue;
      const std::optional<TextPlace> place = PlaceOf(*child);
      if (!place) continue;
      const bool label = qobject_cast<const QLabel*>(child) != nullptr;
      placed.append(
          {child, label ? place->ink.toAlignedRect().translated(child->pos()) : child->geometry()});
    }
    for (qsizetype i = 0; i < placed.size(); ++i)
      for (qsizetype j = i + 1; j < placed.size(); ++j)
        if (placed[i].rect.intersects(placed[j].rect))
          overlapping.append(QStringLiteral("%1 overlaps %2")
                                 .arg(Path(*placed[i].widget), Path(*placed[j].widget)));
  }
  return overlapping;
}
