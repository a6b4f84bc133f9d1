#include "platform/fixed_dialog.h"

#include <QPushButton>

#include "platform/screen_fit.h"
#include "platform/window_place.h"

namespace platform {

FixedDialog::FixedDialog(QWidget* parent, const QString& name, const QString& title, QSize size,
                         Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(name);
  setWindowTitle(title);
  SetClientSize(size);
}

void FixedDialog::SetClientSize(QSize size) {
  clientSize_ = size;
  setFixedSize(size);
}

QPushButton* FixedDialog::AddOkButton(const QString& name, QRect geometry) {
  auto* button = new QPushButton(QStringLiteral("ตกลง"), this);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  if (openingFocus_ == nullptr) openingFocus_ = button;
  return button;
}

void FixedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitToWorkArea(*this, clientSize_, clientSize_);
  CentreOnScreen(*this);
  if (openingFocus_ != nullptr) openingFocus_->setFocus();
}

}  // namespace platform
