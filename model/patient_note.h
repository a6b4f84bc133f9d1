#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

namespace model {

// The note's five text fields, always in the order GivenName, Surname, IdCode, ExamDate,
// Examiner (the dialog's tab order and the main window's label order).
inline constexpr std::size_t kNoteFields = 5;

// The printed comments fill this many lines on the result page and on each continuation page
// after it; the notes dialog's page indicator counts pages the same way.
inline constexpr int kCommentLinesOnResultPage = 25;
inline constexpr int kCommentLinesOnContinuationPage = 55;

// The patient's identification and the examiner's comments: one record for the whole run,
// owned by the main window, edited by the notes command and printed by the print command. A
// new assessment starts from an empty note, PatientNote().
struct PatientNote {
  QString GivenName;
  QString Surname;
  QString IdCode;
  QString ExamDate;
  QString Examiner;
  // The comment lines as the comment box displayed them, wrapped lines counting separately.
  QStringList CommentLines;

  friend bool operator==(const PatientNote&, const PatientNote&) = default;
};

}  // namespace model
