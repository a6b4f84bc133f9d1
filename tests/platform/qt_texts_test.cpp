/*
 * Checks that the texts Qt itself supplies, in context menus, message boxes and file dialogs,
 * appear in the program's language, and that the dialogs still return the right answers and paths.
 * Modal windows are driven by callbacks given to WhenModal before the call that opens them; where
 * one window opens another, the callbacks are nested in the same way. The file dialog's parts are
 * found by the object names Qt gives them, so the tests need Qt's own dialog and not the system's.
 * The rows start in Thai, and those that switch the language are followed by a switch back.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "tests/context_menu.h"
#include "tests/find_child.h"
#include "tests/thai_letters.h"
#include "tests/when_modal.h"

namespace {

// Digits, punctuation and spaces do not count, so a Thai text such as one ending in a colon still
// passes.
bool HasLatinLetter(const QString& text) {
  return text.contains(QRegularExpression("[A-Za-z]"));
}

// Sorted, because the order of buttons in a box differs between platforms. Expected lists must
// therefore be written in sorted order too: "ใช่" before "ไม่ใช่", "&No" before "&Yes".
QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* button : box.buttons()) texts.append(button->text());
  texts.sort();
  return texts;
}

// Selecting everything first makes the typed text replace what the field holds. Without it a
// suggested name such as new.pdf would be mixed with the new one.
void Type(QLineEdit& field, const QString& text) {
  field.setFocus();
  field.selectAll();
  QTest::keyClicks(&field, text);
}

// Finds the button by its role, since its label changes with the language and with the selection.
// The click may open a question and return only when that is answered, so the callback for the
// question has to be set beforehand.
void PressSave(QFileDialog& dialog) {
  QTest::mouseClick(
      FindChild<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Save),
      Qt::LeftButton);
}

}  // namespace

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void ContextMenusAreThai_data();
  void ContextMenusAreThai();
  void MessageBoxButtons_data();
  void MessageBoxButtons();
  void SaveDialogSpeaksThai();
  void ReplacingAsksInThai_data();
  void ReplacingAsksInThai();
  void MissingNameIsSaidInThai_data();
  void MissingNameIsSaidInThai();
  void cleanup();
  void MessageBoxesFollowTheLanguage_data();
  void MessageBoxesFollowTheLanguage();
  void FileDialogFollowsTheLanguage_data();
  void FileDialogFollowsTheLanguage();
};

// If this fails, Qt Test runs none of the test functions, which would otherwise fail one by one
// for want of Thai.
void QtTextsTest::initTestCase() {
  QVERIFY(platform::SetLanguage(QStringLiteral("th")));
}

void QtTextsTest::ContextMenusAreThai_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QStringList>("entries");
  const QStringList editing = {"เลิกทำ", "ทำซ้ำ", "ตัด", "คัดลอก", "วาง", "ลบ", "เลือกทั้งหมด"};
  QTest::newRow("text field") << "field" << editing;
  QTest::newRow("comment box") << "comments" << editing;
  QTest::newRow("read-only text") << "read-only" << QStringList{"คัดลอก", "เลือกทั้งหมด"};
  QTest::newRow("vertical scroll bar")
      << "vertical"
      << QStringList{"เลื่อนมาที่นี่", "บนสุด", "ล่างสุด", "ขึ้นหนึ่งหน้า", "ลงหนึ่งหน้า", "เลื่อนขึ้น", "เลื่อนลง"};
  QTest::newRow("horizontal scroll bar")
      << "horizontal" << QStringList{"เลื่อนมาที่นี่",  "ซ้ายสุด",        "ขวาสุด",       "ซ้ายหนึ่งหน้า",
                                     "ขวาหนึ่งหน้า", "เลื่อนไปทางซ้าย", "เลื่อนไปทางขวา"};
}

// Builds the kind of widget the row names, opens its context menu and compares the entries in
// their order. `widget` owns the whole widget, while `clicked` only points at the part that takes
// the click.
void QtTextsTest::ContextMenusAreThai() {
  QFETCH(QString, kind);
  QFETCH(QStringList, entries);
  std::unique_ptr<QWidget> widget;
  QWidget* clicked = nullptr;
  if (kind == "field") {
    widget = std::make_unique<QLineEdit>("ทดสอบ");
    clicked = widget.get();
  } else if (kind == "comments" || kind == "read-only") {
    auto text = std::make_unique<QPlainTextEdit>("ทดสอบ");
    text->setReadOnly(kind == "read-only");
    // The text box takes the click on its viewport.
    clicked = text->viewport();
    // Moving the pointer leaves the text box where it is, so `clicked` still points at its
    // viewport.
    widget = std::move(text);
  } else {
    widget = std::make_unique<QScrollBar>(kind == "vertical" ? Qt::Vertical : Qt::Horizontal);
    clicked = widget.get();
  }
  widget->resize(200, 200);
  widget->show();
  // The menu is asked for at a place on the widget, so the widget has to be on screen first.
  QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
  QCOMPARE(ContextMenuOf(*clicked), entries);
}

void QtTextsTest::MessageBoxButtons_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QStringList>("buttons");
  // Pressed by the person; empty for Esc.
  QTest::addColumn<QString>("pressed");
  QTest::addColumn<bool>("yes");

  QTest::newRow("refused input") << "stop" << QStringList{"ตกลง"} << "ตกลง" << false;
  QTest::newRow("standard error box") << "error" << QStringList{"ตกลง"} << "ตกลง" << false;
  QTest::newRow("question, yes") << "ask" << QStringList{"ใช่", "ไม่ใช่"} << "ใช่" << true;
  QTest::newRow("question, no") << "ask" << QStringList{"ใช่", "ไม่ใช่"} << "ไม่ใช่" << false;
  QTest::newRow("question, Esc") << "ask" << QStringList{"ใช่", "ไม่ใช่"} << QString() << false;
}

// The callback checks the labels and answers the box as a person would, by mouse or by Esc. The
// result is then compared outside, once the box has closed.
void QtTextsTest::MessageBoxButtons() {
  QFETCH(QString, kind);
  QFETCH(QStringList, buttons);
  QFETCH(QString, pressed);
  QFETCH(bool, yes);
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    QCOMPARE(ButtonTexts(box), buttons);
    // A question does nothing unasked: Enter means no.
    if (kind == "ask") QCOMPARE(box.defaultButton()->text(), QString("ไม่ใช่"));
    if (pressed.isEmpty()) {
      QTest::keyClick(&box, Qt::Key_Escape);
      return;
    }
    // The button is found by the label the person sees, so the row also proves that this label
    // leads to the expected answer.
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == pressed) QTest::mouseClick(button, Qt::LeftButton);
    }
  });
  // Only Ask gives an answer; in the "stop" and "error" rows this stays false, which is what their
  // `yes` column holds.
  bool answer = false;
  if (kind == "stop") platform::MessageBox::Stop(nullptr, "ข้อความ");
  if (kind == "error") platform::MessageBox::Error(nullptr, "ข้อความ");
  if (kind == "ask") answer = platform::MessageBox::Ask(nullptr, "บันทึก", "ข้อความ");
  QCOMPARE(answer, yes);
}

// Goes through an open save dialog from its labels to its file list, then cancels it. The folder
// and the file are made before the dialog opens, so that the list has one of each to name.
void QtTextsTest::SaveDialogSpeaksThai() {
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("reports"));
  QFile earlier(folder.filePath("earlier.pdf"));
  QVERIFY(earlier.open(QIODevice::WriteOnly));
  earlier.close();

  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    QCOMPARE(FindChild<QLabel>(dialog, "lookInLabel")->text(), QString("บันทึกใน:"));
    QCOMPARE(FindChild<QLabel>(dialog, "fileNameLabel")->text(), QString("ชื่อไฟล์:"));
    QCOMPARE(FindChild<QLabel>(dialog, "fileTypeLabel")->text(), QString("ชนิดไฟล์:"));
    auto* buttons = FindChild<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QString("บันทึก"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("ยกเลิก"));
    // Looks at texts that are not visible on screen as well: tooltips and what a screen reader is
    // told. A single Latin letter fails the test, and the message names the control it was found
    // on.
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
      for (const QString& text :
           {control->toolTip(), control->accessibleName(), control->accessibleDescription()}) {
        QVERIFY2(!HasLatinLetter(text), qPrintable(control->objectName() + ": " + text));
      }
    }
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model != nullptr);
    QStringList headers;
    // The column titles come from the model behind the file list, so they are read there and do
    // not depend on which view is showing.
    for (int column = 0; column < model->columnCount(); ++column)
      headers.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{"ชื่อ", "ขนาด", "ชนิด", "วันที่แก้ไข"}));
    // The file-information thread fills the types in after the dialog opened.
    QTRY_COMPARE(model->type(model->index(folder.filePath("earlier.pdf"))), QString("ไฟล์ PDF"));
#ifndef Q_OS_WIN
    // Windows' shell names folders in its own language.
    QTRY_COMPARE(model->type(model->index(folder.filePath("reports"))), QString("โฟลเดอร์"));
#endif
    // Choosing a folder turns Save into Open.
    auto* view = FindChild<QAbstractItemView>(dialog, "treeView");
    // The dialog shows its files either as a detailed tree or as a plain list, and the click must
    // land in the one on show.
    if (!view->isVisible()) view = FindChild<QAbstractItemView>(dialog, "listView");
    const QModelIndex reports = model->index(folder.filePath("reports"));
    // A single click in the middle of the entry selects the folder without entering it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(reports).center());
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QString("เปิด"));
    dialog.reject();
  });
  const QString chosen = platform::FileDialog::SaveFileName(
      nullptr, "บันทึกเป็น PDF", folder.filePath("new.pdf"), "ไฟล์ PDF (*.pdf)", "pdf");
  // A cancelled dialog gives an empty name, even though new.pdf was suggested.
  QCOMPARE(chosen, QString());
}

void QtTextsTest::ReplacingAsksInThai_data() {
  QTest::addColumn<bool>("replace");
  QTest::newRow("yes replaces") << true;
  QTest::newRow("no goes back to the dialog") << false;
}

// Saves over an existing file and answers the question about it. With yes, the dialog opens once
// and earlier.pdf is returned. With no, the dialog opens a second time, "other" is typed there and
// other.pdf is returned, so `openings` ends at 2.
void QtTextsTest::ReplacingAsksInThai() {
  QFETCH(bool, replace);
  QTemporaryDir folder;
  QFile earlier(folder.filePath("earlier.pdf"));
  QVERIFY(earlier.open(QIODevice::WriteOnly));
  earlier.close();

  int openings = 0;
  // Typed without the suffix, as people do; the dialog adds it.
  const std::function<void(QFileDialog&)> chooseEarlier = [&](QFileDialog& dialog) {
    ++openings;
    // Set before Save is pressed further down, because that press brings up the question.
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      QCOMPARE(box.windowTitle(), QString("บันทึกเป็น PDF"));
      QCOMPARE(box.text(), QString("มีไฟล์ earlier.pdf อยู่แล้ว ต้องการแทนที่หรือไม่"));
      QCOMPARE(ButtonTexts(box), (QStringList{"ใช่", "ไม่ใช่"}));
      QTest::mouseClick(box.button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
      // After yes no further dialog comes, so no callback may be left waiting for one.
      if (replace) return;
      // Set while the question is still being dealt with, so it is ready when the dialog opens
      // again.
      WhenModal<QFileDialog>([&](QFileDialog& again) {
        ++openings;
        Type(*FindChild<QLineEdit>(again, "fileNameEdit"), "other");
        PressSave(again);
      });
    });
    Type(*FindChild<QLineEdit>(dialog, "fileNameEdit"), "earlier");
    PressSave(dialog);
  };
  WhenModal<QFileDialog>(chooseEarlier);
  const QString chosen = platform::FileDialog::SaveFileName(
      nullptr, "บันทึกเป็น PDF", folder.filePath("new.pdf"), "ไฟล์ PDF (*.pdf)", "pdf");
  // Both names were typed without a suffix, so this also checks that .pdf was added.
  QCOMPARE(chosen, folder.filePath(replace ? "earlier.pdf" : "other.pdf"));
  QCOMPARE(openings, replace ? 1 : 2);
}

void QtTextsTest::MissingNameIsSaidInThai_data() {
  QTest::addColumn<bool>("folder");
  QTest::addColumn<QString>("said");
  // The message starts with the name as it was typed, followed by Qt's two sentences in Thai.
  QTest::newRow("a file to open") << false << "missing\nไม่พบไฟล์นี้\nกรุณาตรวจสอบชื่อไฟล์";
  QTest::newRow("a folder") << true << "missing\nไม่พบโฟลเดอร์นี้\nกรุณาตรวจสอบชื่อโฟลเดอร์";
}

// Types a name that does not exist into an empty folder and keeps the message this brings up. The
// row's `folder` picks which of the two dialogs is opened, as each words the message differently.
void QtTextsTest::MissingNameIsSaidInThai() {
  QFETCH(bool, folder);
  QFETCH(QString, said);
  QTemporaryDir empty;
  QString text;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      box.accept();
      // The refused name leaves the file dialog open behind the message. It has to be closed too,
      // or the call that opened it would not return.
      dialog.reject();
    });
    QLineEdit& name = *FindChild<QLineEdit>(dialog, "fileNameEdit");
    Type(name, "missing");
    QTest::keyClick(&name, Qt::Key_Return);
  });
  if (folder) {
    QCOMPARE(platform::FileDialog::ExistingFolder(nullptr, "เลือกโฟลเดอร์", empty.path()), QString());
  } else {
    QCOMPARE(platform::FileDialog::OpenFileName(nullptr, "เปิดการประเมิน", empty.path(),
                                                "การประเมิน (*.orvalin)"),
             QString());
  }
  QCOMPARE(text, said);
}

void QtTextsTest::cleanup() {
  // initTestCase sets Thai only once, before the first test; this restores it after each row,
  // whatever language the row chose.
  platform::SetLanguage("th");
}

void QtTextsTest::MessageBoxesFollowTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QStringList>("buttons");
  QTest::newRow("error, English") << "en"
                                  << "error" << QStringList{"OK"};
  // The ampersand marks the shortcut letter and is part of what text() returns, so the English
  // labels carry it; the Thai ones have none.
  QTest::newRow("question, English") << "en"
                                     << "ask" << QStringList{"&No", "&Yes"};
  QTest::newRow("error, Thai again") << "th"
                                     << "error" << QStringList{"ตกลง"};
  QTest::newRow("question, Thai again") << "th"
                                        << "ask" << QStringList{"ใช่", "ไม่ใช่"};
}

// Each row comes to its language from the other one.
void QtTextsTest::MessageBoxesFollowTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, kind);
  QFETCH(QStringList, buttons);
  QVERIFY(platform::SetLanguage(language == "th" ? "en" : "th"));
  QVERIFY(platform::SetLanguage(language));
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    QCOMPARE(ButtonTexts(box), buttons);
    // Only the labels matter here, so the box is dismissed the same way for both kinds and the
    // answer of Ask is ignored.
    box.reject();
  });
  if (kind == "error") platform::MessageBox::Error(nullptr, "text");
  if (kind == "ask") platform::MessageBox::Ask(nullptr, "caption", "text");
}

void QtTextsTest::FileDialogFollowsTheLanguage_data() {
  QTest::addColumn<QString>("language");
  // Save in, file name, file type, Save, Cancel, and Save once a folder is chosen.
  QTest::addColumn<QStringList>("labels");
  QTest::addColumn<QStringList>("headers");
  QTest::addColumn<QString>("pdfType");
  QTest::newRow("English") << "en" << QStringList{"Save in:", "File name:", "Files of type:",
                                                  "Save",     "Cancel",     "&Open"}
                           << QStringList{"Name", "Size", "Type", "Date Modified"} << "PDF File";
  QTest::newRow("Thai again") << "th"
                              << QStringList{"บันทึกใน:", "ชื่อไฟล์:", "ชนิดไฟล์:", "บันทึก", "ยกเลิก", "เปิด"}
                              << QStringList{"ชื่อ", "ขนาด", "ชนิด", "วันที่แก้ไข"} << "ไฟล์ PDF";
}

// The toolkit's dialog, labelled by the program and by Qt, wholly in the language it opens in;
// in English not a Thai letter is left in what it shows or tells a screen reader.
void QtTextsTest::FileDialogFollowsTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QStringList, labels);
  QFETCH(QStringList, headers);
  QFETCH(QString, pdfType);
  QVERIFY(platform::SetLanguage(language == "th" ? "en" : "th"));
  QVERIFY(platform::SetLanguage(language));
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("reports"));
  QFile earlier(folder.filePath("earlier.pdf"));
  QVERIFY(earlier.open(QIODevice::WriteOnly));
  earlier.close();

  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    auto* buttons = FindChild<QDialogButtonBox>(dialog, "buttonBox");
    // Holds the first five labels, in the order of the `labels` column. The sixth can be read only
    // after a folder has been selected, so it is added near the end.
    QStringList shown{FindChild<QLabel>(dialog, "lookInLabel")->text(),
                      FindChild<QLabel>(dialog, "fileNameLabel")->text(),
                      FindChild<QLabel>(dialog, "fileTypeLabel")->text(),
                      buttons->button(QDialogButtonBox::Save)->text(),
                      buttons->button(QDialogButtonBox::Cancel)->text()};
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model != nullptr);
    QStringList shownHeaders;
    for (int column = 0; column < model->columnCount(); ++column)
      shownHeaders.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(shownHeaders, headers);
    // Keeps the event loop running while it waits, so that the type can still arrive from the
    // model.
    QTRY_COMPARE(model->type(model->index(folder.filePath("earlier.pdf"))), pdfType);
    // The Thai row is settled by the exact comparisons alone; the search for stray Thai letters
    // makes sense only in another language.
    if (language != "th") {
      for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        QStringList texts{control->toolTip(), control->accessibleName(),
                          control->accessibleDescription(), control->windowTitle()};
        // QWidget has no text of its own, so labels and buttons are picked out by type to have
        // their visible words checked too.
        if (const auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
          texts << button->text();
        for (const QString& text : texts)
          QVERIFY2(!HasThaiLetter(text), qPrintable(control->objectName() + ": " + text));
      }
#ifndef Q_OS_WIN
      QTRY_COMPARE(model->type(model->index(folder.filePath("reports"))), QString("Folder"));
#endif
    }
    auto* view = FindChild<QAbstractItemView>(dialog, "treeView");
    if (!view->isVisible()) view = FindChild<QAbstractItemView>(dialog, "listView");
    const QModelIndex reports = model->index(folder.filePath("reports"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(reports).center());
    // The same button is read a second time: it said "Save" before the click and must now say
    // "&Open" in English or "เปิด" in Thai.
    shown << buttons->button(QDialogButtonBox::Save)->text();
    QCOMPARE(shown, labels);
    dialog.reject();
  });
  const QString chosen = platform::FileDialog::SaveFileName(
      nullptr, "Save as PDF", folder.filePath("new.pdf"), "PDF (*.pdf)", "pdf");
  QCOMPARE(chosen, QString());
}

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
