#include "ui/notes/notes_command.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/fonts.h"
#include "ui/notes/elided_label.h"
#include "ui/notes/patient_ident.h"

namespace {

struct NoteLabel {
  const char* name;
  const char* emptyText;  // shown while its field is empty
};

const std::array<NoteLabel, model::kNoteFields> kNoteLabels{{
    {"Label33", "ชื่อ"},
    {"Label37", "นามสกุล"},
    {"Label34", "รหัสประจำตัว"},
    {"Label35", "วันที่"},
    {"Label36", "ชื่อผู้ตรวจ"},
}};

// Panel12 is 205 x 183; the labels share its height evenly, each a line of 16-pixel text.
constexpr int kLabelLeft = 8;
constexpr int kLabelTop = 10;
constexpr int kLabelPitch = 34;
constexpr int kLabelWidth = 189;
constexpr int kLabelHeight = 24;

void ShowTexts(const NoteLabels& labels, const std::array<QString, model::kNoteFields>& texts) {
  for (std::size_t i = 0; i < model::kNoteFields; ++i) {
    const QString field = QString::fromUtf8(kNoteLabels[i].emptyText);
    labels[i]->setText(texts[i].isEmpty() ? field : texts[i]);
    // A screen reader says which field a value is, "ชื่อ สมชาย", as the eye sees from its place;
    // a name set again is announced again.
    const QString name = texts[i].isEmpty() ? field : field + u' ' + texts[i];
    if (labels[i]->accessibleName() != name) labels[i]->setAccessibleName(name);
  }
}

}  // namespace

NoteLabels CreateNoteLabels(QWidget* panel12) {
  NoteLabels labels{};
  for (std::size_t i = 0; i < model::kNoteFields; ++i) {
    // A long name shows elided with the full name as the hint; "<b>x</b>" shows as typed.
    auto* label = new ElidedLabel(panel12);
    label->setObjectName(kNoteLabels[i].name);
    label->setFont(platform::PixelFont(platform::Face::FormText, 16));
    label->setGeometry(kLabelLeft, kLabelTop + int(i) * kLabelPitch, kLabelWidth, kLabelHeight);
    labels[i] = label;
  }
  ShowEmptyNoteLabels(labels);
  return labels;
}

void ShowEmptyNoteLabels(const NoteLabels& labels) {
  ShowTexts(labels, {});
}

void ShowNoteLabels(const NoteLabels& labels, const model::PatientNote& note) {
  std::array<QString, model::kNoteFields> texts;
  for (std::size_t i = 0; i < model::kNoteFields; ++i) texts[i] = note.*model::kNoteFieldOrder[i];
  ShowTexts(labels, texts);
}

bool RunNotesCommand(TPatientIdent& dialog, model::PatientNote& note, const NoteLabels& labels) {
  dialog.LoadNote(note);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.StoreNote(note);
  ShowTexts(labels, dialog.FieldTexts());
  return true;
}
