#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace model {

// The number of the note's text fields; kNoteFieldOrder lists them.
inline constexpr std::size_t kNoteFields = 5;

// The characters (code points) the note keeps of each text field, in kNoteFieldOrder, and of
// each comment line; storing the note drops the rest.
inline constexpr std::array<int, kNoteFields> kNoteFieldLengths{31, 31, 31, 23, 31};
inline constexpr int kCommentLineLength = 255;

// The printed comments fill this many lines on the result page and on each continuation page
// after it; the notes dialog's page indicator counts pages the same way.
inline constexpr int kCommentLinesOnResultPage = 25;
inline constexpr int kCommentLinesOnContinuationPage = 53;

// The page, counted from 1, that comment line `line` (counted from 0) prints on.
inline int CommentPageOfLine(int line) {
  const int further = line - kCommentLinesOnResultPage;
  return further < 0 ? 1 : further / kCommentLinesOnContinuationPage + 2;
}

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

// The note's text fields in the order everything shows them: the dialog's tab order, the main
// window's labels and both printed identifications.
inline constexpr std::array<QString PatientNote::*, kNoteFields> kNoteFieldOrder{
    &PatientNote::GivenName, &PatientNote::Surname, &PatientNote::IdCode, &PatientNote::ExamDate,
    &PatientNote::Examiner};

}  // namespace model
