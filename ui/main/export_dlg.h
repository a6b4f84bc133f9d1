#pragma once

#include <QByteArray>
#include <QDialog>
#include <QSize>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks what the research table takes: the files it is made of (chosen one by one or a whole
// folder), whether it names the patients and, for a de-identified table, the study key that
// links one patient's visits. Made afresh for each export, so the table is de-identified and
// without a key unless the user says otherwise this time.
class TExportDlg : public QDialog {
  Q_OBJECT

 public:
  // The dialog's results besides Rejected.
  enum Source { Files = 2, Folder = 3 };

  explicit TExportDlg(QWidget* parent);

  bool Identifying() const;
  // The study key as typed, empty for none or for an identifying table; the field is emptied,
  // so the key lives no longer than the export that takes it.
  QByteArray TakeStudyKey();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Retranslate();
  void EnableChoices();

  QLabel* explanation_ = nullptr;
  QLabel* keyLabel_ = nullptr;
  QLabel* keyExplanation_ = nullptr;
  QCheckBox* identifying_ = nullptr;
  QLabel* identifyingExplanation_ = nullptr;
  QLineEdit* studyKey_ = nullptr;
  QPushButton* files_ = nullptr;
  QPushButton* folder_ = nullptr;
  QPushButton* cancel_ = nullptr;
  // As laid out, before a small screen cuts it.
  QSize clientSize_;
};
