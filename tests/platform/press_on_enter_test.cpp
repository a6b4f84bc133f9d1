/*
 * Checks that a tool button passed to platform::PressOnEnter is clicked by Enter as well as by
 * Space, and just once however long the key is held. Each row shows a focused button, sends it a
 * press, perhaps some repeats, and a release, then counts the clicked signals.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/press_on_enter.h"

class PressOnEnterTest : public QObject {
  Q_OBJECT

 private slots:
  void KeysPressTheFocusedButton_data();
  void KeysPressTheFocusedButton();
};

void PressOnEnterTest::KeysPressTheFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("held");
  QTest::addColumn<int>("presses");
  QTest::newRow("Enter") << int(Qt::Key_Return) << false << 1;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << 1;
  QTest::newRow("Space, as before") << int(Qt::Key_Space) << false << 1;
  // One real press and three repeats reach the button, yet a single click is expected.
  QTest::newRow("Enter held down") << int(Qt::Key_Return) << true << 1;
  QTest::newRow("another key") << int(Qt::Key_A) << false << 0;
}

void PressOnEnterTest::KeysPressTheFocusedButton() {
  QFETCH(int, key);
  QFETCH(bool, held);
  QFETCH(int, presses);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QToolButton;
  button->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(button);
  platform::PressOnEnter(*button);
  QSignalSpy clicked(button, &QToolButton::clicked);
  window.show();
  // A widget gets the keyboard focus only in an active window, so this wait must come before
  // setFocus.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  button->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), button);

  QTest::keyPress(button, Qt::Key(key));
  // The window system repeats a held key as further presses.
  for (int repeat = 0; held && repeat < 3; ++repeat) {
    // The last argument marks the event as an auto-repeat, which QTest::keyPress does not do.
    QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &again);
  }
  QTest::keyRelease(button, Qt::Key(key));
  QCOMPARE(clicked.count(), presses);
}

QTEST_MAIN(PressOnEnterTest)
#include "press_on_enter_test.moc"
