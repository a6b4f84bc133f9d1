// Writes pictures of the windows and icons into <directory>, for a person to look at; the
// tests check what these windows show, this only lets someone see it.
//
//   QT_QPA_PLATFORM=offscreen review_pictures <directory>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdio>

#include "model/assessment.h"
#include "tests/find_child.h"
#include "tests/ui/main/standalone_windows.h"
#include "tests/ui/notes/sample_note.h"
#include "ui/main/about_box.h"
#include "ui/main/export_dlg.h"
#include "ui/main/form1.h"
#include "ui/main/help_box.h"
#include "ui/main/mask_edit.h"
#include "ui/main/program_picture.h"
#include "ui/main/splash_form.h"
#include "ui/main/toolbar_icons.h"
#include "ui/notes/patient_ident.h"
#include "ui/notes/smemo.h"

namespace {

// Types like a keyboard, Thai characters included, into the widget whether it has focus or not.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
  }
}

bool Save(const QImage& image, const QDir& dir, const QString& file) {
  if (image.save(dir.filePath(file))) return true;
  std::fprintf(stderr, "review_pictures: cannot write %s\n", qPrintable(dir.filePath(file)));
  return false;
}

// The main window with seven factors typed, so the chart shows.
bool MainWindow(const QDir& dir) {
  model::InitAssessment();
  StandaloneWindows windows;
  TForm1 form(windows, DisplayFacts{32, 1280});
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  const char* const scores[] = {"1", "2", "3", "1", "2", "2", "1"};
  for (int row = 2; row <= 8; ++row) {
    auto* edit = FindChild<TMaskEdit>(form, QStringLiteral("MaskEdit%1").arg(row));
    edit->setFocus();
    Type(edit, QString::fromLatin1(scores[row - 2]));
  }
  return Save(form.grab().toImage(), dir, "main_window.png");
}

bool SmallWindows(const QDir& dir) {
  TAboutBox about;
  THelpBox1 help;
  TSplashForm splash;
  about.show();
  if (!QTest::qWaitForWindowExposed(&about)) return false;
  return Save(about.grab().toImage(), dir, "about_box.png") &&
         Save(help.grab().toImage(), dir, "help_box.png") &&
         Save(splash.grab().toImage(), dir, "splash.png");
}

// Each toolbar button enabled and disabled, in its own file and on one sheet: at ratio 1 in
// 32 and 24 pixels, and at ratio 2 in the rows below.
bool ToolbarIcons(const QDir& dir) {
  const ToolbarCommand commands[] = {
      ToolbarCommand::Exit,  ToolbarCommand::New,    ToolbarCommand::About, ToolbarCommand::Help,
      ToolbarCommand::Notes, ToolbarCommand::Advice, ToolbarCommand::Print};
  const char* const names[] = {"exit", "new", "about", "help", "notes", "advice", "print"};
  QImage sheet(7 * 80 + 8, 4 * 80 + 8, QImage::Format_RGB32);
  sheet.fill(QApplication::palette().color(QPalette::Button));
  QPainter painter(&sheet);
  for (int i = 0; i < 7; ++i) {
    const QIcon icon = ToolbarIcon(commands[i]);
    int row = 0;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QPixmap small = icon.pixmap(QSize(32, 32), 1.0, mode);
      const QString file = QString("toolbar_%1_%2.png")
                               .arg(names[i], mode == QIcon::Normal ? "enabled" : "disabled");
      if (!Save(small.toImage(), dir, file)) return false;
      painter.drawPixmap(8 + i * 80, 8 + row * 80 + 24, small);
      painter.drawPixmap(8 + i * 80 + 40, 8 + row * 80 + 28, icon.pixmap(QSize(24, 24), 1.0, mode));
      QPixmap large = icon.pixmap(QSize(32, 32), 2.0, mode);
      large.setDevicePixelRatio(1.0);
      painter.drawPixmap(8 + i * 80, 8 + (row + 2) * 80, large);
      ++row;
    }
  }
  painter.end();
  return Save(sheet, dir, "toolbar_icons.png");
}

bool ProgramIcons(const QDir& dir) {
  QImage icons(16 + 24 + 32 + 48 + 64 + 128 + 8 * 8, 136, QImage::Format_RGB32);
  icons.fill(QApplication::palette().color(QPalette::Window));
  QPainter painter(&icons);
  int x = 8;
  for (const int side : {16, 24, 32, 48, 64, 128}) {
    painter.drawPixmap(x, 4, ProgramIcon().pixmap(side, side));
    x += side + 8;
  }
  painter.end();
  return Save(icons, dir, "program_icon.png");
}

// The notes dialog holding a filled-in note, with a comment being typed.
bool NotesDialog(const QDir& dir) {
  TPatientIdent dialog;
  dialog.LoadNote(SampleNote());
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return false;
  auto* memo = FindChild<TSMemo>(dialog, "SMemo1");
  Type(memo, "ผู้ป่วยแปรงฟันวันละสองครั้ง ");
  QTest::keyClick(memo, Qt::Key_End);
  return Save(dialog.grab().toImage(), dir, "notes_dialog.png");
}

// The export dialog with a study key being typed.
bool ExportDialog(const QDir& dir) {
  TExportDlg dialog(nullptr);
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return false;
  Type(FindChild<QWidget>(dialog, "KeyEdit"), "กุญแจการศึกษา");
  return Save(dialog.grab().toImage(), dir, "export_dialog.png");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "review_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  const bool written = MainWindow(dir) && SmallWindows(dir) && ToolbarIcons(dir) &&
                       ProgramIcons(dir) && NotesDialog(dir) && ExportDialog(dir);
  return written ? 0 : 1;
}
