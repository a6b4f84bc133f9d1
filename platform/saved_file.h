#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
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

// Why writing failed, for the user, the system's own words, and what the user may do next.
struct WriteFailure {
  QString reason;
  QString detail;
  QString nextStep = {};
};

// Writes the file beside `path` through `write` and puts it in place only when `write`
// succeeded and the whole file is on disk, so an earlier file of that name stays as it was
// otherwise. Returns the Thai text of the failure, "<failed>: <reason>", the path, the next
// step and the labelled technical detail, or nothing once the file is saved.
std::optional<QString> SaveWhole(
    const QString& path, const QString& failed,
    const std::function<std::optional<WriteFailure>(QIODevice&)>& write);

}  // namespace platform
