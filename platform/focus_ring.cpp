#include "platform/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

constexpr int kRingWidth = 2;

// The ring is a child of the focused control, raised over its other children, so it is painted
// after everything the control draws and moves and hides with it. Being a focus frame, it is no
// child a screen reader sees, and its parent hears nothing of it as a child.
class FocusRing : public QFocusFrame {
 public:
  FocusRing() {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_NoSystemBackground);
  }

  void Follow(QWidget* focused) {
    if (target_ != nullptr) target_->removeEventFilter(this);
    target_ = Ringed(focused);
    if (target_ == nullptr) {
      hide();
      return;
    }
    setParent(target_);
    target_->installEventFilter(this);
    Place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A child added later, such as a combo box's popup frame, would otherwise cover the ring.
    if (watched == target_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
      Place();
    return false;
  }

  // The mask leaves only the band at the edge: black outside, a white line within.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth), Qt::white);
  }

 private:
  // The control that shows the focus: for a text field, the control whose focus proxy it is
  // (a spin box, an editable combo box). A button row's focus proxy is one of its buttons,
  // itself a whole control, so a button is ringed alone.
  static QWidget* Ringed(QWidget* focused) {
    if (focused == nullptr || focused->isWindow()) return nullptr;
    if (qobject_cast<QLineEdit*>(focused) == nullptr) return focused;
    QWidget* ringed = focused;
    while (ringed->parentWidget() != nullptr && !ringed->parentWidget()->isWindow() &&
           ringed->parentWidget()->focusProxy() == ringed)
      ringed = ringed->parentWidget();
    return ringed;
  }

  void Place() {
    setGeometry(target_->rect());
    setMask(QRegion(rect()).subtracted(QRegion(
        rect().adjusted(kRingWidth + 1, kRingWidth + 1, -kRingWidth - 1, -kRingWidth - 1))));
    raise();
    show();
  }

  QPointer<QWidget> target_;
};

}  // namespace

void InstallFocusRing(QApplication& application) {
  static QPointer<FocusRing> ring;
  static bool connected = false;
  if (connected) return;
  connected = true;
  QObject::connect(&application, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
    if (ring == nullptr) ring = new FocusRing;
    ring->Follow(now);
  });
}

}  // namespace platform
