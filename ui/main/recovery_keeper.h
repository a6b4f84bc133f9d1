#pragma once

#include <QObject>
#include <QTimer>

class TForm1;

namespace file {
class RecoveryCopy;
}  // namespace file

// Keeps the recovery copy of the main window's assessment document: written shortly after a
// change while it holds unsaved entries, removed as soon as it holds none or the window closes.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // The copy is written this long after the first change since it was last written, so that a
  // burst of changes costs one write, which syncs the disk.
  static constexpr int kWriteDelayMs = 250;

  // `form` and `copy` must outlive the keeper.
  RecoveryKeeper(TForm1& form, file::RecoveryCopy& copy);

  // Offers the assessment that a program which ended abnormally left, saying when it was
  // kept, and brings it back into the window or removes it as the user says.
  void OfferLeftAssessment();

 private:
  void DocumentChanged();
  void WriteCopy();
  void Closed();

  TForm1& form_;
  file::RecoveryCopy& copy_;
  QTimer writeTimer_;
  // A failure is told once, not at every change, until a copy is written again.
  bool failureTold_ = false;
};
