#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that an object receives, and lets each of them through.
class EventCount : public QObject {
 public:
  EventCount(QObject* watched, QEvent::Type type) : type_(type) {
    watched->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};
