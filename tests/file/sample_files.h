#pragma once

#include <QDateTime>
#include <QTimeZone>

#include "file/assessment_file.h"
#include "tests/ui/notes/sample_note.h"

// A complete assessment: ten factors, standard settings, the sample note.
inline file::Assessment SampleAssessment() {
  file::Assessment entries;
  const char* texts[] = {"2", "1", "3", "2", "1", "2", "1", "0", "1", "1"};
  for (std::size_t i = 0; i < entries.FactorTexts.size(); ++i) entries.FactorTexts[i] = texts[i];
  entries.Note = SampleNote();
  return entries;
}

// Whole seconds, in Thailand's time, as a clinic there saves.
inline QDateTime SampleSaved() {
  return QDateTime(QDate(2024, 1, 12), QTime(9, 30, 5), QTimeZone(7 * 3600));
}
