#include "ui/main/spin_button.h"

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

}  // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QToolButton* up = Arrow(Qt::UpArrow, QStringLiteral("Up"), this);
  QToolButton* down = Arrow(Qt::DownArrow, QStringLiteral("Down"), this);
  layout->addWidget(up);
  layout->addWidget(down);
  connect(up, &QToolButton::clicked, this, &TSpinButton::UpClick);
  connect(down, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::NameArrows(const QString& rowName) {
  findChild<QToolButton*>(QStringLiteral("Up"))
      ->setAccessibleName(QStringLiteral("เพิ่ม ") + rowName);
  findChild<QToolButton*>(QStringLiteral("Down"))
      ->setAccessibleName(QStringLiteral("ลด ") + rowName);
}
