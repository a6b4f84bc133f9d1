#pragma once

#include <QString>
#include <array>

#include "model/patient_note.h"
#include "platform/fixed_dialog.h"

class QLabel;
class QLineEdit;
class TSMemo;

// The notes dialog: the patient's identification and the examiner's comments. Created once and
// reused; the notes command loads it from the note before each opening.
class TPatientIdent : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit TPatientIdent(QWidget* parent = nullptr);

  // Fills the edits and the comment box from the note.
  void LoadNote(const model::PatientNote& note);
  // Stores the edits, each cut to the length the note keeps, and the comment lines as the box
  // displays them.
  void StoreNote(model::PatientNote& note) const;
  // The edits' texts in full, in the note's field order.
  std::array<QString, model::kNoteFields> FieldTexts() const;
  // New assessment: the page indicator reads "หน้า 1/1" again.
  void ResetPageIndicator();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SMemo1KeyUp();
  void ShowPage(int page, int pages);

  std::array<QLineEdit*, model::kNoteFields> edits_{};
  TSMemo* SMemo1 = nullptr;
  QLabel* Label6 = nullptr;
};
