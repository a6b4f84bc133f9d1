#pragma once

#include "model/patient_note.h"

// A note with every field and a few comment lines filled in, in Thai.
inline model::PatientNote SampleNote() {
  model::PatientNote note;
  note.GivenName = "สมชาย";
  note.Surname = "ใจดี";
  note.IdCode = "HN 2545-0173";
  note.ExamDate = "12 ก.ค. 2545";
  note.Examiner = "ทพญ. วรรณา ศรีสุข";
  note.CommentLines = {"ฟันกรามล่างซ้ายมีคราบจุลินทรีย์มาก", "แนะนำให้ใช้ยาสีฟันผสมฟลูออไรด์",
                       "นัดตรวจซ้ำในสามเดือน"};
  return note;
}
