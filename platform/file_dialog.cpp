#include "platform/file_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

namespace platform {
namespace {

struct QueuedAnswer {
  QStringList paths;
  bool replaceExisting = true;
};

bool answerAutomatically = false;
QQueue<QueuedAnswer> answers;
QList<FileDialog::Shown> recorded;

// Types the answer as a person would and presses Save or Open; a confirmation box that the
// dialog opens on the way is answered too. A dialog still open afterwards (replacement
// declined, name refused) is cancelled.
void Answer(QFileDialog& dialog, FileDialog::Shown& shown) {
  shown.suggestedPath = dialog.selectedFiles().value(0);
  if (answers.isEmpty()) {
    dialog.reject();
    return;
  }
  const QueuedAnswer answer = answers.dequeue();
  QTimer::singleShot(0, &dialog, [&dialog, &shown, answer] {
    auto* box = dialog.findChild<QMessageBox*>();
    if (box == nullptr || !box->isVisible()) return;
    shown.askedToReplace = true;
    box->button(answer.replaceExisting ? QMessageBox::Yes : QMessageBox::No)->click();
  });
  QString typed = answer.paths.value(0);
  if (answer.paths.size() > 1) typed = u'"' + answer.paths.join(QStringLiteral("\" \"")) + u'"';
  // A file the dialog selected in its list would win over the typed name, as after a click.
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) view->clearSelection();
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  const auto accept = dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                     : QDialogButtonBox::Open;
  buttons->button(accept)->click();
  if (dialog.isVisible()) dialog.reject();
}

// The chosen paths, or none when the dialog was cancelled.
QStringList Run(QFileDialog& dialog, const QString& caption, const QString& selected) {
  // Only the toolkit's own dialog can be answered from inside the program.
  if (answerAutomatically) dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (!selected.isEmpty()) dialog.selectFile(selected);
  if (answerAutomatically) {
    recorded.append({caption, {}, false});
    QTimer::singleShot(0, &dialog, [&dialog] { Answer(dialog, recorded.last()); });
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter,
                                 const QString& suffix) {
  QFileDialog dialog(parent, caption, QFileInfo(suggestedPath).path(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  return Run(dialog, caption, QFileInfo(suggestedPath).fileName()).value(0);
}

QString FileDialog::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog, caption, QString()).value(0);
}

QStringList FileDialog::OpenFileNames(QWidget* parent, const QString& caption,
                                      const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  return Run(dialog, caption, QString());
}

QString FileDialog::ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) {
  QFileDialog dialog(parent, caption, folder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return Run(dialog, caption, QString()).value(0);
}

void FileDialog::AnswerAutomatically() {
  answerAutomatically = true;
}
void FileDialog::QueueAnswer(const QString& path, bool replaceExisting) {
  answers.enqueue({{path}, replaceExisting});
}
void FileDialog::QueueAnswer(const QStringList& paths) {
  answers.enqueue({paths, true});
}
const QList<FileDialog::Shown>& FileDialog::Recorded() {
  return recorded;
}
void FileDialog::ClearRecorded() {
  recorded.clear();
}

}  // namespace platform
