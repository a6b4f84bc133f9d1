/*
 * Turns the document's change signals into delayed writes or immediate removals of the recovery
 * copy. The document's unsaved state decides between the two, and the single-shot timer carries a
 * pending write. OfferLeftAssessment deals with a copy from an earlier run.
 */
#include "ui/main/recovery_keeper.h"

#include "file/file_stamp.h"
#include "file/recovery_copy.h"
#include "platform/message_box.h"
#include "ui/main/form1.h"

RecoveryKeeper::RecoveryKeeper(TForm1& form, file::RecoveryCopy& copy) : form_(form), copy_(copy) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  connect(&writeTimer_, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);
  connect(&form_.Document(), &document::AssessmentDocument::Changed, this,
          &RecoveryKeeper::DocumentChanged);
  connect(&form_, &TForm1::Closed, this, &RecoveryKeeper::Closed);
}

void RecoveryKeeper::OfferLeftAssessment() {
  const std::optional<file::SavedAssessment>& left = copy_.Left();
  if (!left) return;
  const bool wanted = platform::MessageBox::AskToRecover(
      &form_, tr("ครั้งก่อน Orvalin ปิดลงโดยไม่ได้บันทึกการประเมินที่ป้อนไว้\n"
                 "มีสำเนาสำรองของการประเมินนั้นเมื่อ %1\n"
                 "กู้คืนการประเมินนั้นหรือไม่")
                  .arg(file::WhenText(left->Saved)));
  if (wanted) {
    form_.BringBack(left->Entries);
  } else {
    copy_.Remove();
  }
}

// Writing waits for the changes that follow; the copy goes at once when nothing is unsaved.
void RecoveryKeeper::DocumentChanged() {
  if (form_.Document().HoldsUnsavedEntries()) {
    // A running timer is not restarted, so steady typing cannot put the write off: changes at 0,
    // 100 and 200 ms lead to one write at about 250 ms.
    if (!writeTimer_.isActive()) writeTimer_.start();
    return;
  }
  writeTimer_.stop();
  copy_.Remove();
}

void RecoveryKeeper::WriteCopy() {
  // The state is checked again, as it may differ from when the timer started.
  if (!form_.Document().HoldsUnsavedEntries()) return;
  const std::optional<QString> failure = copy_.Write(form_.Document().Entries());
  if (failure && !failureTold_) {
    failureTold_ = true;
    platform::MessageBox::Warning(
        &form_, *failure + u'\n' + tr("ถ้าโปรแกรมปิดลงกะทันหัน การประเมินที่ยังไม่ได้บันทึกจะหายไป"));
  }
  if (!failure) failureTold_ = false;
}

void RecoveryKeeper::Closed() {
  // Stopped first, so that no pending write recreates the copy after its removal.
  writeTimer_.stop();
  copy_.Remove();
}
