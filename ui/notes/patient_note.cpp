/*
 * Clearing assigns a default-constructed note, so each field regains its initial value.
 */
#include "ui/notes/patient_note.h"

void PatientNote::Clear() {
  *this = PatientNote();
}
