#pragma once

#include "platform/fixed_dialog.h"
#include "print/advice_document.h"
#include "print/result_print_data.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The print options: what to print and whether in colour. Created once and reused, so the
// controls keep the user's last choice for the rest of the run.
class TPrintDlg : public platform::FixedDialog {
  Q_OBJECT

 public:
  // The dialog's result once the chosen documents were saved as PDF instead of printed.
  static constexpr int SavedAsPdf = 2;

  explicit TPrintDlg(QWidget* parent = nullptr);

  bool PrintsResult() const;
  bool PrintsAdvice() const;
  print::ColourMode Mode() const;
  // Large print applies to the advice only, and only while it is chosen.
  print::AdviceSize ChosenAdviceSize() const;
  // Ticks exactly the documents given, as the next opening shows them.
  void Choose(bool result, bool advice);
  // The two documents as the dialog names them.
  QString ResultTitle() const;
  QString AdviceTitle() const;

 signals:
  // The user asked to save the chosen documents as PDF; the dialog stays open meanwhile.
  void SaveAsPdfClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Every text in the program's language; the geometry of those that need more room than the
  // Thai had.
  void Retranslate();

  QGroupBox* GroupBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* LargePrintCheck;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* PdfBtn;
};
