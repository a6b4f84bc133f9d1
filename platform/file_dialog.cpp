#include "platform/file_dialog.h"

#include <QAbstractButton>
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
  QString path;
  bool replaceExisting = true;
};

bool answerAutomatically = false;
QQueue<QueuedAnswer> answers;
QList<FileDialog::Shown> recorded;

// Types the answer as a person would and presses Save; a confirmation box that the dialog
// opens on the way is answered too. A dialog still open afterwards (replacement declined, name
// refused) is cancelled.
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
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(answer.path);
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
  if (dialog.isVisible()) dialog.reject();
}

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter,
                                 const QString& suffix) {
  QFileDialog dialog(parent, caption, QFileInfo(suggestedPath).path(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  // Only the toolkit's own dialog can be answered from inside the program.
  if (answerAutomatically) dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QFileInfo(suggestedPath).fileName());
  if (answerAutomatically) {
    recorded.append({caption, {}, false});
    QTimer::singleShot(0, &dialog, [&dialog] { Answer(dialog, recorded.last()); });
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

void FileDialog::AnswerAutomatically() {
  answerAutomatically = true;
}
void FileDialog::QueueAnswer(const QString& path, bool replaceExisting) {
  answers.enqueue({path, replaceExisting});
}
const QList<FileDialog::Shown>& FileDialog::Recorded() {
  return recorded;
}
void FileDialog::ClearRecorded() {
  recorded.clear();
}

}  // namespace platform
