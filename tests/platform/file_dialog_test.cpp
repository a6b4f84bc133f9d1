/*
 * Opens the program's open, save and folder dialogs over a window whose spin box holds the
 * keyboard focus, ends each one as a person would, and checks both the returned path and that the
 * focus is back on the spin box. The dialog call blocks, so KeyboardComesBack sets up the driving
 * code with WhenModal first and makes the call afterwards. That code hands over to End, which
 * waits for the folder's listing or the completion list before it sends keys or clicks.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "platform/file_dialog.h"
#include "tests/find_child.h"
#include "tests/when_modal.h"

namespace {

// How a person ends the dialog: the keys and clicks, given the name to choose.
enum class Ending {
  TypedWithListOpen,
  ChosenInListWithArrows,
  DoubleClicked,
  Escape,
  EscapeWithListOpen,
};

// "fileNameEdit", like "listView" and "treeView" below, is an object name inside Qt's own dialog,
// so these helpers can't drive a native dialog of the system.
QLineEdit& NameField(QFileDialog& dialog) {
  return *FindChild<QLineEdit>(dialog, "fileNameEdit");
}

// The dialog reads its folder in a thread of its own; a person waits until its files are listed.
bool FilesListed(QFileDialog& dialog) {
  // Rows are counted under the dialog's folder, not at the model's root. An empty folder would
  // never pass, so the test must put something in it first.
  auto* model = dialog.findChild<QFileSystemModel*>();
  return QTest::qWaitFor(
      [&] { return model->rowCount(model->index(dialog.directory().absolutePath())) > 0; });
}

// Types into the name field until the completion list shows, typing again as a person does when
// it has not appeared.
bool TypeUntilListShows(QFileDialog& dialog, const QString& text) {
  if (!FilesListed(dialog)) return false;
  QLineEdit& field = NameField(dialog);
  const QAbstractItemView* list = field.completer()->popup();
  // Up to five tries of one second each. Selecting all first makes a new try replace the text of
  // the last one instead of adding to it.
  for (int attempt = 0; attempt < 5; ++attempt) {
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
    if (QTest::qWaitFor([list] { return list->isVisible(); }, 1000)) return true;
  }
  return false;
}

// A key goes to the open popup, as the window system sends it there, else to the dialog's focus.
void Press(QFileDialog& dialog, Qt::Key key) {
  QWidget* receiver = QApplication::activePopupWidget();
  if (receiver == nullptr) receiver = dialog.focusWidget();
  QTest::keyClick(receiver != nullptr ? receiver : &dialog, key);
}

// The QVERIFY and QCOMPARE macros leave the function by a plain return, so End has to be void, and
// a failed check ends only End, not its caller.
void End(QFileDialog& dialog, Ending ending, const QString& name) {
  switch (ending) {
    case Ending::TypedWithListOpen:
      QVERIFY(TypeUntilListShows(dialog, name));
      Press(dialog, Qt::Key_Return);
      break;
    case Ending::ChosenInListWithArrows:
      // Seven letters of "visit-one.orvalin" are "visit-o", which "visit-two.orvalin" doesn't
      // begin with, so a single Down lands on the wanted file.
      QVERIFY(TypeUntilListShows(dialog, name.left(7)));
      Press(dialog, Qt::Key_Down);
      QCOMPARE(NameField(dialog).text(), name);
      Press(dialog, Qt::Key_Return);
      break;
    case Ending::DoubleClicked: {
      QVERIFY(FilesListed(dialog));
      auto* view = FindChild<QAbstractItemView>(dialog, "listView");
      // The dialog shows its files either as a list or as a detailed tree; only the view on show
      // can be clicked.
      if (!view->isVisible()) view = FindChild<QAbstractItemView>(dialog, "treeView");
      auto* model = dialog.findChild<QFileSystemModel*>();
      const QModelIndex file = model->index(dialog.directory().filePath(name));
      // The model may know the file before the view has laid out its row, and until then there is
      // no valid rectangle to aim at.
      QVERIFY(QTest::qWaitFor([&] { return view->visualRect(file).isValid(); }));
      const QPoint at = view->visualRect(file).center();
      // visualRect is in viewport coordinates, so the clicks go to the viewport and not to the
      // view itself.
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
      break;
    }
    case Ending::Escape:
      QVERIFY(FilesListed(dialog));
      Press(dialog, Qt::Key_Escape);
      break;
    case Ending::EscapeWithListOpen:
      QVERIFY(TypeUntilListShows(dialog, name.left(7)));
      // The first Escape goes to the open completion list and closes it; only the second reaches
      // the dialog.
      Press(dialog, Qt::Key_Escape);
      Press(dialog, Qt::Key_Escape);
      break;
  }
}

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void KeyboardComesBack_data();
  void KeyboardComesBack();
};

void FileDialogTest::KeyboardComesBack_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<Ending>("ending");
  // Empty where the ending types and clicks no name.
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("chosen");
  QTest::newRow("open: typed name, Enter with the list open")
      << "open" << Ending::TypedWithListOpen << "visit-one.orvalin" << true;
  QTest::newRow("open: name chosen in the list with arrows, Enter")
      << "open" << Ending::ChosenInListWithArrows << "visit-one.orvalin" << true;
  QTest::newRow("open: double click")
      << "open" << Ending::DoubleClicked << "visit-two.orvalin" << true;
  QTest::newRow("open: Escape") << "open" << Ending::Escape << "" << false;
  QTest::newRow("open: Escape with the list open")
      << "open" << Ending::EscapeWithListOpen << "visit-one.orvalin" << false;
  // The name has to exist already, so that the question about replacing comes up.
  QTest::newRow("save: existing name typed, Enter with the list open, replaced")
      << "save" << Ending::TypedWithListOpen << "visit-two.orvalin" << true;
  QTest::newRow("save: Escape") << "save" << Ending::Escape << "" << false;
  QTest::newRow("folder: typed name, Enter with the list open")
      << "folder" << Ending::TypedWithListOpen << "visits-2026" << true;
  QTest::newRow("folder: Escape with the list open")
      << "folder" << Ending::EscapeWithListOpen << "visits-2026" << false;
}

void FileDialogTest::KeyboardComesBack() {
  QFETCH(QString, kind);
  QFETCH(Ending, ending);
  QFETCH(QString, name);
  QFETCH(bool, chosen);
  QTemporaryDir folder;
  // Empty files are enough, since only their names are listed and chosen. They also make
  // FilesListed succeed.
  for (const char* file : {"visit-one.orvalin", "visit-two.orvalin"}) {
    QFile visit(folder.filePath(file));
    QVERIFY(visit.open(QIODevice::WriteOnly));
  }
  QVERIFY(QDir(folder.path()).mkdir("visits-2025"));
  QVERIFY(QDir(folder.path()).mkdir("visits-2026"));

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLineEdit);
  // Second in the layout on purpose: focus that merely fell to the window's first control would
  // land in the line edit and fail the test.
  auto* focused = new QSpinBox;
  layout->addWidget(focused);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  focused->setFocus();
  QCOMPARE(QApplication::focusWidget(), focused);

  // Must come before the dialog is opened below, because those calls return only once it has
  // closed.
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    // A file chosen to be replaced is asked about first.
    if (kind == "save" && chosen)
      WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    // The answer to the replace question is set up before this, as the question opens while End is
    // still sending its Return key.
    End(dialog, ending, name);
    QTRY_VERIFY(!dialog.isVisible());
  });
  QString path;
  if (kind == "open") {
    path = platform::FileDialog::OpenFileName(&window, "เปิดการประเมิน", folder.path(),
                                              "การประเมิน (*.orvalin)");
  } else if (kind == "save") {
    path =
        platform::FileDialog::SaveFileName(&window, "บันทึกการประเมิน", folder.filePath("new.orvalin"),
                                           "การประเมิน (*.orvalin)", "orvalin");
  } else {
    path = platform::FileDialog::ExistingFolder(&window, "เลือกโฟลเดอร์", folder.path());
  }
  // A cancelled dialog gives an empty path, whichever kind it is.
  QCOMPARE(path, chosen ? QDir(folder.path()).filePath(name) : QString());
  // The window system activates the window in its own time.
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  QTRY_COMPARE(QApplication::focusWidget(), focused);
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
