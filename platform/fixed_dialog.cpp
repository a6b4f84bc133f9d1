/*
 * Holds a dialog's designed size and opening control from construction until each show event,
 * which fits the window to the screen, places it and sets the focus.
 */
#include "platform/fixed_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "platform/screen_fit.h"
#include "platform/window_place.h"

namespace platform {
namespace {

// Built before a switch of language, it says OK in the new language as every window does.
class OkButton final : public QPushButton {
 public:
  explicit OkButton(QWidget* parent) : QPushButton(parent) { Retranslate(); }

 protected:
  void changeEvent(QEvent* event) override {
    // Only the text is renewed here; the event still goes on to QPushButton for its own handling.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QPushButton::changeEvent(event);
  }

 private:
  void Retranslate() { setText(QCoreApplication::translate("FixedDialog", "ตกลง")); }
};

}  // namespace

FixedDialog::FixedDialog(QWidget* parent, const QString& name, const QString& title, QSize size,
                         Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(name);
  setWindowTitle(title);
  SetClientSize(size);
}

void FixedDialog::SetClientSize(QSize size) {
  // Kept apart from the widget's current size, so that every showing is fitted from the design.
  clientSize_ = size;
  setFixedSize(size);
}

QPushButton* FixedDialog::AddOkButton(const QString& name, QRect geometry) {
  auto* button = new OkButton(this);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  // A control chosen earlier through SetOpeningFocus stays; one chosen later replaces this button.
  if (openingFocus_ == nullptr) openingFocus_ = button;
  return button;
}

void FixedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitToWorkArea(*this, clientSize_, clientSize_);
  // Centring follows fitting because the position depends on the final size.
  CentreOnScreen(*this);
  if (openingFocus_ != nullptr) openingFocus_->setFocus();
}

}  // namespace platform
