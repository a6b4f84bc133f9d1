#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

class QPushButton;

namespace platform {

// A dialog of one size that the user cannot change. Each time it opens it centres on its screen
// and gives the focus to its opening control: the OK button unless SetOpeningFocus chose another.
// On a screen too small for it, it is cut to the screen's work area and its controls scroll.
class FixedDialog : public QDialog {
  Q_OBJECT

 public:
  FixedDialog(QWidget* parent, const QString& name, const QString& title, QSize size,
              Qt::WindowFlags flags = {});

 protected:
  // The "ตกลง" (OK) button at `geometry`, in the program's language: the default button, and it
  // accepts the dialog.
  QPushButton* AddOkButton(const QString& name, QRect geometry);
  // The dialog's size from now on, its client area as designed.
  void SetClientSize(QSize size);
  void SetOpeningFocus(QWidget* control) { openingFocus_ = control; }
  void showEvent(QShowEvent* event) override;

 private:
  QSize clientSize_;
  QWidget* openingFocus_ = nullptr;
};

}  // namespace platform
