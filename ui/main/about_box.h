#pragma once

#include <QList>

#include "platform/fixed_dialog.h"

class QLabel;

// The about window: the program's picture, name, edition and version, what the program is
// for and the credit lines.
class TAboutBox : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitLines();

  QLabel* ProgramIcon;
  QList<QLabel*> lines_;
};
