#include "platform/file_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

#include "platform/message_box.h"

namespace platform {
namespace {

bool answerAutomatically = false;
QQueue<QStringList> answers;
QList<FileDialog::Shown> recorded;

// The toolkit's dialog names a file's type by the shared MIME database, which has no Thai; the
// program names it by its suffix, in its own language.
class FileTypes : public QFileIconProvider {
 public:
  // Called from the dialog's file-information thread too, so the names are made before.
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? file_ : suffixFile_.arg(suffix);
  }

 private:
  const QString file_ = QCoreApplication::translate("FileDialog", "ไฟล์");
  //: A file's type named by its suffix, as in "PDF".
  const QString suffixFile_ = QCoreApplication::translate("FileDialog", "ไฟล์ %1");
};

// Where the keyboard was when a dialog opened, given back when the program goes on, however the
// dialog ended. Enter in the name field's completion list closes the dialog while the list is
// still open: the window system's focus then returns to the window, which the toolkit ignores
// during a popup, and nothing activates the window afterwards, so no window is active and
// nothing has the focus. The list closes only after the dialog's loop has returned, so the
// keyboard is looked at once more from the event loop.
class KeyboardReturn {
 public:
  explicit KeyboardReturn(QWidget* parent)
      : window_(parent != nullptr ? parent->window() : QApplication::activeWindow()),
        focus_(QApplication::focusWidget()) {}
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

  ~KeyboardReturn() {
    GiveBack(window_, focus_);
    if (window_ == nullptr) return;
    QTimer::singleShot(0, window_, [window = window_, focus = focus_] {
      if (QApplication::activeWindow() == nullptr || QApplication::focusWidget() == nullptr)
        GiveBack(window, focus);
    });
  }

 private:
  static void GiveBack(QWidget* window, QWidget* focus) {
    if (window == nullptr || !window->isVisible()) return;
    // A box the program opened since, such as an error about the chosen file, has the keyboard.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window) return;
    if (QApplication::activeWindow() != window) {
      // Where the window system has given the window the focus already, asking it again changes
      // nothing: only the toolkit has to be told.
      if (QGuiApplication::focusWindow() == window->windowHandle())
        QApplication::setActiveWindow(window);
      else
        window->activateWindow();
    }
    if (focus != nullptr && focus->window() == window && QApplication::focusWidget() != focus)
      focus->setFocus(Qt::OtherFocusReason);
  }

  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

bool NameTooLong(const QString& path) {
  return QFileInfo(path).fileName().toUtf8().size() > FileDialog::kMaxNameBytes;
}

void SayNameTooLong(QWidget* parent) {
  MessageBox::Error(parent, QCoreApplication::translate("FileDialog",
                                                        "ชื่อไฟล์นี้ยาวเกินไป จึงบันทึกไม่ได้\n"
                                                        "กรุณาตั้งชื่อไฟล์ให้สั้นลง แล้วบันทึกอีกครั้ง"));
}

// The toolkit's own dialog greys its Save button out for a name too long for the file system,
// counting characters where the system counts bytes, and never says why: it takes the name
// and the program says why it cannot.
class SaveDialog final : public QFileDialog {
 public:
  SaveDialog(QWidget* parent, const QString& caption, const QString& filter)
      : QFileDialog(parent, caption, QString(), filter) {}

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
    connect(name, &QLineEdit::textChanged, this, [buttons](const QString& text) {
      if (!text.isEmpty() && NameTooLong(text))
        buttons->button(QDialogButtonBox::Save)->setEnabled(true);
    });
  }

  bool keepingSave_ = false;
};

// Types the answer as a person would and presses Save or Open; a dialog still open afterwards
// (a name refused) is cancelled.
void Answer(QFileDialog& dialog, FileDialog::Shown& shown) {
  shown.suggestedPath = dialog.selectedFiles().value(0);
  if (answers.isEmpty()) {
    dialog.reject();
    return;
  }
  const QStringList paths = answers.dequeue();
  // Typing into the field drops the file the dialog or a declined replacement selected in the
  // list, which would win over the typed name.
  dialog.findChild<QAbstractItemView*>("listView")->clearSelection();
  dialog.findChild<QLineEdit*>("fileNameEdit")
      ->setText(paths.size() == 1 ? paths.front()
                                  : u'"' + paths.join(QStringLiteral("\" \"")) + u'"');
  const auto accept = dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                     : QDialogButtonBox::Open;
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(accept)->click();
  if (dialog.isVisible()) dialog.reject();
}

// The paths a dialog for existing files or folders gives, with the toolkit's labels in the
// program's language.
QStringList RunOpenDialog(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter, QFileDialog::FileMode mode) {
  const KeyboardReturn keyboard(parent);
  FileTypes fileTypes;
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setIconProvider(&fileTypes);
  dialog.setDirectory(folder);
  dialog.setFileMode(mode);
  if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly);
  const bool folders = mode == QFileDialog::Directory;
  dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("FileDialog", "ค้นหาใน:"));
  dialog.setLabelText(QFileDialog::FileName,
                      folders ? QCoreApplication::translate("FileDialog", "โฟลเดอร์:")
                              : QCoreApplication::translate("FileDialog", "ชื่อไฟล์:"));
  dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("FileDialog", "ชนิดไฟล์:"));
  dialog.setLabelText(QFileDialog::Accept, folders
                                               ? QCoreApplication::translate("FileDialog", "เลือก")
                                               : QCoreApplication::translate("FileDialog", "เปิด"));
  dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("FileDialog", "ยกเลิก"));
  if (answerAutomatically) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    recorded.append({caption, {}});
    QTimer::singleShot(0, &dialog, [&dialog] { Answer(dialog, recorded.last()); });
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

bool Confirmed(QWidget* parent, const QString& caption, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return MessageBox::Ask(parent, caption,
                         QCoreApplication::translate("FileDialog", "มีไฟล์ %1 อยู่แล้ว ต้องการแทนที่หรือไม่")
                             .arg(QFileInfo(path).fileName()));
}

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter,
                                 const QString& suffix) {
  const KeyboardReturn keyboard(parent);
  FileTypes fileTypes;
  SaveDialog dialog(parent, caption, filter);
  // Set before the dialog reads the folder, so that no type is named by the toolkit first.
  dialog.setIconProvider(&fileTypes);
  dialog.setDirectory(QFileInfo(suggestedPath).path());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  // The program asks itself, in its own language, before an existing file is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("FileDialog", "บันทึกใน:"));
  dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("FileDialog", "ชื่อไฟล์:"));
  dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("FileDialog", "ชนิดไฟล์:"));
  dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("FileDialog", "บันทึก"));
  dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("FileDialog", "ยกเลิก"));
  // Only the toolkit's own dialog can be answered from inside the program.
  if (answerAutomatically) dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QFileInfo(suggestedPath).fileName());
  for (;;) {
    if (answerAutomatically) {
      recorded.append({caption, {}});
      QTimer::singleShot(0, &dialog, [&dialog] { Answer(dialog, recorded.last()); });
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    // Declining the replacement goes back to the dialog, to choose another name; so does a
    // name too long, which the desktop's own dialog may let through.
    const QString path = dialog.selectedFiles().value(0);
    if (NameTooLong(path)) {
      SayNameTooLong(parent);
      continue;
    }
    if (Confirmed(parent, caption, path)) return path;
  }
}

QString FileDialog::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) {
  return RunOpenDialog(parent, caption, folder, filter, QFileDialog::ExistingFile).value(0);
}

QStringList FileDialog::OpenFileNames(QWidget* parent, const QString& caption,
                                      const QString& folder, const QString& filter) {
  return RunOpenDialog(parent, caption, folder, filter, QFileDialog::ExistingFiles);
}

QString FileDialog::ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) {
  return RunOpenDialog(parent, caption, folder, QString(), QFileDialog::Directory).value(0);
}

void FileDialog::AnswerAutomatically() {
  answerAutomatically = true;
}
void FileDialog::QueueAnswer(const QString& path) {
  answers.enqueue({path});
}
void FileDialog::QueueAnswer(const QStringList& paths) {
  answers.enqueue(paths);
}
const QList<FileDialog::Shown>& FileDialog::Recorded() {
  return recorded;
}
void FileDialog::ClearRecorded() {
  recorded.clear();
}

}  // namespace platform
