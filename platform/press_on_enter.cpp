/*
 * Turns Enter key presses on a button into clicks by filtering the button's events before it
 * handles them.
 */
#include "platform/press_on_enter.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace platform {
namespace {

class EnterPresses final : public QObject {
 public:
  explicit EnterPresses(QAbstractButton& button) : QObject(&button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &button_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Auto-repeats are still consumed below, so a held key neither clicks again nor reaches the
    // button.
    if (!key->isAutoRepeat()) button_.click();
    return true;
  }

 private:
  QAbstractButton& button_;
};

}  // namespace

void PressOnEnter(QAbstractButton& button) {
  // The button is the filter's parent and deletes it, so nothing else must.
  button.installEventFilter(new EnterPresses(button));
}

}  // namespace platform
