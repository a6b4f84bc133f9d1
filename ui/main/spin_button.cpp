#include "ui/main/spin_button.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* Arrow(Qt::ArrowType direction, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(direction);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return button;
}

// A release outside the arrow ends its press the toolkit's own way: the arrow comes up, its
// repeat stops, no click follows and moving the still-held mouse back over it does nothing.
// An arrow that is not pressed ignores it.
void EndPress(QToolButton* arrow) {
  const QPointF outside(-1, -1);
  QMouseEvent release(QEvent::MouseButtonRelease, outside, arrow->mapToGlobal(outside),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(arrow, &release);
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent),
      up_(Arrow(Qt::UpArrow, QStringLiteral("Up"), this)),
      down_(Arrow(Qt::DownArrow, QStringLiteral("Down"), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
  connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

bool TSpinButton::event(QEvent* event) {
  // A modal window takes the mouse, so the press can never end on the arrow itself.
  if (event->type() == QEvent::WindowBlocked) EndPresses();
  return QWidget::event(event);
}

void TSpinButton::EndPresses() {
  EndPress(up_);
  EndPress(down_);
}

void TSpinButton::NameArrows(const QString& rowName) {
  up_->setAccessibleName(tr("เพิ่มคะแนน %1").arg(rowName));
  down_->setAccessibleName(tr("ลดคะแนน %1").arg(rowName));
}
