#pragma once

#include <QDialog>

class QCheckBox;

// Asks what the research table takes: the files it is made of (chosen one by one or a whole
// folder) and whether it names the patients. Made afresh for each export, so the table is
// de-identified unless the user ticks the box this time.
class TExportDlg : public QDialog {
  Q_OBJECT

 public:
  // The dialog's results besides Rejected.
  enum Source { Files = 2, Folder = 3 };

  explicit TExportDlg(QWidget* parent);

  bool Identifying() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QCheckBox* identifying_ = nullptr;
};
