#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Right-clicks the widget's middle as a person does and returns the entries of the context menu
// that opens, as shown but without the shortcut Qt adds after a tab; the menu is closed again.
inline QStringList ContextMenuOf(QWidget& widget) {
  QStringList texts;
  QTimer::singleShot(0, [&texts] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts.append(action->text().section('\t', 0, 0));
    }
    menu->close();
  });
  const QPoint inside(widget.width() / 2, widget.height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
  QApplication::sendEvent(&widget, &event);
  // A menu that opens without a loop of its own is read by the timer on the way out.
  QTest::qWait(50);
  return texts;
}
