#pragma once

#include <QList>

#include "platform/fixed_dialog.h"

class QLabel;
class QPushButton;

// The about window: the program's picture, name, edition and version, what the program is
// for and the credit lines.
class TAboutBox : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Retranslate();
  void FitLines();

  QLabel* ProgramIcon;
  QPushButton* OKButton;
  QList<QLabel*> lines_;
};
