#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

// Whether the cursor was normal, not the hourglass, when each message box appeared.
class CursorAtBoxes : public QObject {
 public:
  CursorAtBoxes() { qApp->installEventFilter(this); }
  ~CursorAtBoxes() override { qApp->removeEventFilter(this); }
  QList<bool> normal;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
      normal.append(QApplication::overrideCursor() == nullptr);
    return false;
  }
};
