#include "ui/notes/notes_command.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "platform/fonts.h"
#include "ui/notes/elided_label.h"
#include "ui/notes/patient_ident.h"

namespace {

struct NoteField {
  const char* name;
  const char* emptyText;  // shown while its field is empty
};

const std::array<NoteField, model::kNoteFields> kNoteLabelFields{{
    {"Label33", QT_TRANSLATE_NOOP("NoteLabels", "ชื่อ")},
    {"Label37", QT_TRANSLATE_NOOP("NoteLabels", "นามสกุล")},
    {"Label34", QT_TRANSLATE_NOOP("NoteLabels", "รหัสประจำตัว")},
    {"Label35", QT_TRANSLATE_NOOP("NoteLabels", "วันที่")},
    {"Label36", QT_TRANSLATE_NOOP("NoteLabels", "ชื่อผู้ตรวจ")},
}};

// Panel12 is 205 x 183; the labels share its height evenly, each a line of 16-pixel text.
constexpr int kLabelLeft = 8;
constexpr int kLabelTop = 10;
constexpr int kLabelPitch = 34;
constexpr int kLabelWidth = 189;
constexpr int kLabelHeight = 24;

// A note label keeps the text it was given, so that in a new language it names its field again
// and still shows the same text.
class NoteLabel : public ElidedLabel {
 public:
  NoteLabel(QWidget* parent, std::size_t field) : ElidedLabel(parent), field_(field) {}

  void Show(const QString& typed) {
    typed_ = typed;
    const QString field =
        QCoreApplication::translate("NoteLabels", kNoteLabelFields[field_].emptyText);
    setText(typed.isEmpty() ? field : typed);
    // A screen reader says which field a value is, "ชื่อ สมชาย", as the eye sees from its place;
    // a name set again is announced again.
    const QString name = typed.isEmpty() ? field : field + u' ' + typed;
    if (accessibleName() != name) setAccessibleName(name);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) Show(typed_);
    ElidedLabel::changeEvent(event);
  }

 private:
  std::size_t field_;
  QString typed_;
};

void ShowTexts(const NoteLabels& labels, const std::array<QString, model::kNoteFields>& texts) {
  // Every note label is made by CreateNoteLabels.
  for (std::size_t i = 0; i < model::kNoteFields; ++i)
    static_cast<NoteLabel*>(labels[i])->Show(texts[i]);
}

}  // namespace

NoteLabels CreateNoteLabels(QWidget* panel12) {
  NoteLabels labels{};
  for (std::size_t i = 0; i < model::kNoteFields; ++i) {
    // A long name shows elided with the full name as the hint; "<b>x</b>" shows as typed.
    auto* label = new NoteLabel(panel12, i);
    label->setObjectName(kNoteLabelFields[i].name);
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
