#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs `act` on the next visible modal window of type T, as a person answers it. A failed check
// closes the window, so the code under test returns instead of waiting for a person.
template <typename T>
void WhenModal(std::function<void(T&)> act) {
  auto* poll = new QTimer;
  const QDeadlineTimer deadline(5000);
  QObject::connect(poll, &QTimer::timeout, [poll, act, deadline] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    const bool open = window != nullptr && window->isVisible();
    if (!open && !deadline.hasExpired()) return;
    poll->stop();
    poll->deleteLater();
    if (!open) {
      QFAIL("the window did not open");
      return;
    }
    [&] {
      QVERIFY(QTest::qWaitForWindowActive(window));
      act(*window);
    }();
    if (QTest::currentTestFailed() && window->isVisible()) window->reject();
  });
  poll->start(10);
}
