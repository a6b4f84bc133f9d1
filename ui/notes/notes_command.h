#pragma once

#include <array>

#include "model/patient_note.h"

class QLabel;
class QWidget;
class TPatientIdent;

// The main window's note labels Label33, Label37, Label34, Label35, Label36: the note's field
// order, top to bottom.
using NoteLabels = std::array<QLabel*, model::kNoteFields>;

// Creates the five note labels in the main window's panel Panel12, showing their empty texts.
// A change of the program's language names the empty fields in the new language; what the
// labels show of the note stays.
NoteLabels CreateNoteLabels(QWidget* panel12);

// New assessment: each label shows the name of its field.
void ShowEmptyNoteLabels(const NoteLabels& labels);

// An opened assessment: each label shows the note's text, or its field's name while empty.
void ShowNoteLabels(const NoteLabels& labels, const model::PatientNote& note);

// The notes command: loads the dialog from the note and shows it modally. Only OK stores the
// edits and the comment lines in the note and shows the typed texts in the labels; any other
// way of closing leaves both unchanged. Returns whether the note was stored.
bool RunNotesCommand(TPatientIdent& dialog, model::PatientNote& note, const NoteLabels& labels);
