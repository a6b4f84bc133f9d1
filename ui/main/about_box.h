#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about window: the program's picture, name, edition and version, what the program is
// for and the credit lines.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* programIcon;
  QPushButton* okButton;
};
