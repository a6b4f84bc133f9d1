#include "platform/file_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

#include "platform/message_box.h"

namespace platform {
namespace {

bool answerAutomatically = false;
QQueue<QString> answers;
QList<FileDialog::Shown> recorded;

// The toolkit's dialog names a file's type by the shared MIME database, which has no Thai.
class ThaiFileTypes : public QFileIconProvider {
 public:
  // Called from the dialog's file-information thread too; it reads only its argument.
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? QStringLiteral("ไฟล์") : QStringLiteral("ไฟล์ ") + suffix;
  }
};

// Types the answer as a person would and presses Save; a dialog still open afterwards (a name
// refused) is cancelled.
void Answer(QFileDialog& dialog, FileDialog::Shown& shown) {
  shown.suggestedPath = dialog.selectedFiles().value(0);
  if (answers.isEmpty()) {
    dialog.reject();
    return;
  }
  // Typing into the field drops the file a declined replacement left selected in the list.
  dialog.findChild<QAbstractItemView*>("listView")->clearSelection();
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(answers.dequeue());
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
  if (dialog.isVisible()) dialog.reject();
}

bool Confirmed(QWidget* parent, const QString& caption, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return MessageBox::Ask(
      parent, caption,
      QStringLiteral("มีไฟล์ %1 อยู่แล้ว ต้องการแทนที่หรือไม่").arg(QFileInfo(path).fileName()));
}

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter,
                                 const QString& suffix) {
  ThaiFileTypes fileTypes;
  QFileDialog dialog(parent, caption, QString(), filter);
  // Set before the dialog reads the folder, so that no type is named in English first.
  dialog.setIconProvider(&fileTypes);
  dialog.setDirectory(QFileInfo(suggestedPath).path());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  // The program asks itself, in Thai, before an existing file is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("บันทึกใน:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ชื่อไฟล์:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ชนิดไฟล์:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("บันทึก"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("ยกเลิก"));
  // Only the toolkit's own dialog can be answered from inside the program.
  if (answerAutomatically) dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QFileInfo(suggestedPath).fileName());
  for (;;) {
    if (answerAutomatically) {
      recorded.append({caption, {}});
      QTimer::singleShot(0, &dialog, [&dialog] { Answer(dialog, recorded.last()); });
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    // Declining the replacement goes back to the dialog, to choose another name.
    const QString path = dialog.selectedFiles().value(0);
    if (Confirmed(parent, caption, path)) return path;
  }
}

void FileDialog::AnswerAutomatically() {
  answerAutomatically = true;
}
void FileDialog::QueueAnswer(const QString& path) {
  answers.enqueue(path);
}
const QList<FileDialog::Shown>& FileDialog::Recorded() {
  return recorded;
}
void FileDialog::ClearRecorded() {
  recorded.clear();
}

}  // namespace platform
