/*
 * Opens each kind of message box and checks that the focus ring surrounds the focused button, both
 * as the box opens and as the focus moves on. The boxes block, so the checks are set up with
 * WhenModal before the box is opened, and they close it when done.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "platform/focus_ring.h"
#include "platform/message_box.h"
#include "tests/when_modal.h"

namespace {

// The control the ring is drawn around, or null where none is shown.
QWidget* RingedControl(const QWidget& window) {
  // The ring is a child of the control it marks, so its parent is the answer.
  const QWidget* ring = window.findChild<QWidget*>("FocusRing");
  return ring != nullptr && ring->isVisible() ? ring->parentWidget() : nullptr;
}

}  // namespace

class FocusRingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { platform::InstallFocusRing(*qApp); }
  void MessageBoxRingsTheFocusedButton_data();
  void MessageBoxRingsTheFocusedButton();
};

void FocusRingTest::MessageBoxRingsTheFocusedButton_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("information, one button") << "information";
  QTest::newRow("question, yes and no") << "ask";
  QTest::newRow("save question, three buttons") << "save";
}

void FocusRingTest::MessageBoxRingsTheFocusedButton() {
  QFETCH(QString, kind);
  int buttons = 0;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    // The focus as the box opens, then each button as Tab reaches it.
    QTRY_COMPARE(RingedControl(box), QApplication::focusWidget());
    for (QAbstractButton* button : box.buttons()) {
      // The reason is passed on to the button's focus event, which makes this look like a move by
      // keyboard.
      button->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(RingedControl(box), static_cast<QWidget*>(button));
      ++buttons;
    }
    // Ends the box, so that the blocking call below returns.
    box.reject();
  });
  if (kind == "information") platform::MessageBox::Information(nullptr, "บันทึกแล้ว");
  if (kind == "ask") platform::MessageBox::Ask(nullptr, "แทนที่", "ต้องการแทนที่หรือไม่");
  if (kind == "save") platform::MessageBox::AskToSave(nullptr, "บันทึกการเปลี่ยนแปลงหรือไม่");
  // The count starts at 0 and grows only inside the callback, so a box that never opened, or
  // checks that stopped early, fail here too.
  QCOMPARE(buttons, kind == "information" ? 1 : kind == "ask" ? 2 : 3);
}

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
