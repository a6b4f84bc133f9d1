#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/patient_note.h"

// What every file the program saves has in common: the suggested name, the folder the save
// dialog opens in, and writing so that the file appears only once it is complete.
namespace platform {

// A file name for the note: given name, family name and date, with the characters that file
// systems refuse replaced, "Orvalin" when none of them is left; always ending in "." + suffix
// and at most 255 bytes of UTF-8.
QString SuggestedFileName(const model::PatientNote& note, const QString& suffix);

// The folder a dialog opens in: `lastFolder` when the program used one this run, else the
// Documents folder, else the home folder.
QString StartFolder(const QString& lastFolder);

// Why saving failed, for the user, the system's own words, and what the user may do next.
struct WriteFailure {
  QString reason;
  QString detail;
  QString nextStep = {};
};

// The text of a failed save: "<failed>: <reason>", the path, the next step and the labelled
// technical detail.
QString FailedSaveText(const QString& failed, const QString& path, const WriteFailure& failure);

// Who may read a saved file where the system keeps file modes: whoever the user's umask lets,
// or the user alone, as for a patient's assessment.
enum class Readers { AsUmaskLets, OwnerOnly };

// Saves `bytes` as `path`. They go to a new temporary file beside it, every write checked, are
// synced to the disk and their size there checked; only then does the file take the place of
// `path`, at once. On any failure `path` stays as it was and the temporary file is removed.
// Each save first removes the temporary files that earlier saves into the folder left behind
// when they were killed. Returns FailedSaveText(failed, path, …) naming the cause, or nothing
// once the file is saved.
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes,
                                 const QString& failed, Readers readers);

}  // namespace platform
