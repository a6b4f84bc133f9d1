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

#include "platform/message_box.h"

namespace platform {
namespace {

bool NameTooLong(const QString& path) {
  return QFileInfo(path).fileName().toUtf8().size() > FileDialog::kMaxNameBytes;
}

void SayNameTooLong(QWidget* parent) {
  MessageBox::Error(parent,
                    "ชื่อไฟล์นี้ยาวเกินไป จึงบันทึกไม่ได้\n"
                    "กรุณาตั้งชื่อไฟล์ให้สั้นลง แล้วบันทึกอีกครั้ง");
}

// The toolkit's own dialog greys its Save button out for a name too long for the file system,
// counting characters where the system counts bytes, and never says why: it takes the name
// and the program says why it cannot.
class SaveDialog final : public QFileDialog {
 public:
  SaveDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
      : QFileDialog(parent, caption, folder, filter) {}

  void accept() override {
    if (NameTooLong(selectedFiles().value(0))) {
      SayNameTooLong(this);
      return;
    }
    QFileDialog::accept();
  }

 protected:
  // Only the toolkit's own dialog is shown as a widget, with its controls built by then.
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    if (!keepingSave_) KeepSaveForLongNames();
  }

 private:
  void KeepSaveForLongNames() {
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
    if (name == nullptr || buttons == nullptr) return;
    keepingSave_ = true;
    // Runs after the dialog's own check of the name, which may have greyed Save out.
    connect(name, &QLineEdit::textChanged, this, [this, buttons](const QString& text) {
      if (!text.isEmpty() && NameTooLong(text))
        buttons->button(QDialogButtonBox::Save)->setEnabled(true);
    });
  }

  bool keepingSave_ = false;
};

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
    // Only the replace question; the program's own boxes answer themselves.
    auto* box = dialog.findChild<QMessageBox*>();
    if (box == nullptr || !box->isVisible()) return;
    QAbstractButton* choice =
        box->button(answer.replaceExisting ? QMessageBox::Yes : QMessageBox::No);
    if (choice == nullptr) return;
    shown.askedToReplace = true;
    choice->click();
  });
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(answer.path);
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
  if (dialog.isVisible()) dialog.reject();
}

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter,
                                 const QString& suffix) {
  SaveDialog dialog(parent, caption, QFileInfo(suggestedPath).path(), filter);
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
  // The desktop's own dialog may let such a name through.
  const QString chosen = dialog.selectedFiles().value(0);
  if (NameTooLong(chosen)) {
    SayNameTooLong(parent);
    return {};
  }
  return chosen;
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
