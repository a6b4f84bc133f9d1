#pragma once

#include <QString>
#include <array>

#include "model/patient_note.h"
#include "platform/fixed_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TSMemo;

// The notes dialog: the patient's identification and the examiner's comments. Created once and
// reused; the notes command loads it from the note before each opening. A change of the
// program's language shows its texts in the new language and keeps what is typed.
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
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  void SMemo1KeyUp();
  void ShowPage(int page, int pages);

  // The fields' captions in the note's field order, the comment box's last.
  std::array<QLabel*, model::kNoteFields + 1> captions_{};
  std::array<QLineEdit*, model::kNoteFields> edits_{};
  TSMemo* SMemo1 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* cancel_ = nullptr;
  int shownPage_ = 1;
  int shownPages_ = 1;
};
