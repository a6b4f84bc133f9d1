#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "file/assessment_file.h"
#include "model/assessment.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "standalone_windows.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/pie/pie_flytt.h"

inline QString Write(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  out.write(bytes);
  return path;
}

inline file::Assessment ReadBack(const QString& path) {
  const file::ReadOutcome read = file::ReadAssessmentFile(path);
  if (!read.File) qFatal("%s: %s", qPrintable(path), qPrintable(read.Problem));
  return read.File->Entries;
}

// The main window on a wide screen, a home folder of its own and a folder for the files of one
// test, with every box and file dialog answered in advance.
class MainWindowFixture {
 protected:
  static constexpr DisplayFacts kWideScreen{32, 1280};

  QTemporaryDir home;
  QTemporaryDir folder;
  StandaloneWindows windows;
  std::unique_ptr<TForm1> form;

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return FindChild<T>(*form, name);
  }
  TMaskEdit* Edit(int row) const { return Find<TMaskEdit>(QStringLiteral("MaskEdit%1").arg(row)); }
  // Types like a keyboard: a typed character replaces the field's.
  void Type(int row, const QString& text) {
    Edit(row)->setFocus();
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::Click, Edit(row), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  void Clear(int row) {
    Edit(row)->setFocus();
    Edit(row)->selectAll();
    QTest::keyClick(Edit(row), Qt::Key_Backspace);
  }
  // Rows 2 to 9 typed, row 10 keeps its preset "1".
  void TypeAssessment() {
    const char* texts[] = {"1", "2", "2", "1", "3", "1", "1", "2"};
    for (int row = 2; row <= 9; ++row) Type(row, QString::fromLatin1(texts[row - 2]));
  }
  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
  void Press(const char* button) { Find<QToolButton>(QString::fromLatin1(button))->click(); }
  // The window manager makes the main window active again when a dialog closes.
  void Keys(QKeyCombination keys) {
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), keys.key(), keys.keyboardModifiers());
  }
  QImage Chart() const { return Find<TPieFlytt>("PieFlytt1")->grab().toImage(); }

  // For initTestCase().
  void AnswerEverythingAtHome() {
    platform::MessageBox::AnswerAutomatically();
    platform::FileDialog::AnswerAutomatically();
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
  }

  // For init().
  void OpenNewWindow() {
    // Each test starts with an empty folder, so no save meets a file of an earlier test.
    QVERIFY(QDir(folder.path()).removeRecursively());
    QVERIFY(QDir().mkpath(folder.path()));
    model::InitAssessment();
    form = std::make_unique<TForm1>(windows, kWideScreen);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QApplication::setActiveWindow(form.get());
    platform::MessageBox::ClearRecorded();
    platform::FileDialog::ClearRecorded();
  }
};
