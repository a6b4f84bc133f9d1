#pragma once

#include <QDialog>
#include <QList>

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
  void FitLines();

  QLabel* ProgramIcon;
  QList<QLabel*> lines_;
  QPushButton* OKButton;
};
