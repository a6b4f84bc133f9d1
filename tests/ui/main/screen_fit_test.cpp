// The program's windows on the screen this run is given (the test's CMake file runs it on a table
// of screens): each window lies inside the screen's work area, every control can be brought into
// view and the OK buttons and the tenth factor row can be pressed; a window the screen holds
// whole keeps its own size and its controls where they were.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <memory>

#include "model/assessment.h"
#include "print/print_dlg.h"
#include "tests/find_child.h"
#include "tests/ui/main/standalone_windows.h"
#include "ui/advice/tadvice.h"
#include "ui/main/about_box.h"
#include "ui/main/export_dlg.h"
#include "ui/main/form1.h"
#include "ui/main/help_box.h"
#include "ui/main/mask_edit.h"
#include "ui/notes/patient_ident.h"

namespace {

using MakeDialog = std::function<std::unique_ptr<QDialog>()>;

QScrollArea* FitArea(const QWidget& window) {
  return window.findChild<QScrollArea*>(QStringLiteral("ScreenFitArea"),
                                        Qt::FindDirectChildrenOnly);
}

QSize FrameSize(const QWidget& window) {
  return window.frameGeometry().size() - window.size();
}

bool Holds(QSize room, QSize size) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// Scrolls the whole of `control` into view, as far as the scroll bars go; true when as much of it
// shows inside the window as the window's room allows.
bool BringIntoView(QWidget& window, QWidget& control) {
  if (QScrollArea* area = FitArea(window)) {
    const QRect place(control.mapTo(area->widget(), QPoint(0, 0)), control.size());
    // The margins reach one pixel past the centre's odd half.
    area->ensureVisible(place.center().x(), place.center().y(), control.width() / 2 + 1,
                        control.height() / 2 + 1);
  }
  const QRect shown = QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
  const QRect room = FitArea(window) ? FitArea(window)->viewport()->geometry() : window.rect();
  if (Holds(room.size(), control.size())) return room.contains(shown);
  return room.intersects(shown);
}

// Presses `control` where the window shows it: the press lands on it only when nothing else is
// there, the control in view and inside the window.
void PressWhereShown(QWidget& window, QWidget& control, QPoint at) {
  const QPoint inWindow = control.mapTo(&window, at);
  QVERIFY2(window.rect().contains(inWindow), qPrintable(control.objectName()));
  QWidget* hit = window.childAt(inWindow);
  QVERIFY2(hit == &control || control.isAncestorOf(hit), qPrintable(control.objectName()));
  QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, inWindow));
}

void CheckEveryControlReachable(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const bool operable = qobject_cast<QAbstractButton*>(control) ||
                          qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                          qobject_cast<QPlainTextEdit*>(control);
    if (!operable || !control->isVisibleTo(&window) || control->window() != &window) continue;
    QVERIFY2(BringIntoView(window, *control), qPrintable(control->objectName()));
  }
}

QString Text(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString Text(const QRect& rect) {
  return QStringLiteral("%1,%2 %3").arg(rect.x()).arg(rect.y()).arg(Text(rect.size()));
}

// Shows `window` and checks what the screen makes of it; returns the size it had before.
void ShowAndCheckPlace(QWidget& window) {
  const QSize designed = window.size();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The scroll area takes its content's size from a posted layout request.
  QCoreApplication::processEvents();
  const QRect workArea = window.screen()->availableGeometry();
  const QString place = QStringLiteral("%1: %2 as made, %3 shown, frame %4 in work area %5")
                            .arg(window.objectName(), Text(designed), Text(window.size()),
                                 Text(window.frameGeometry()), Text(workArea));
  qInfo("%s", qPrintable(place));
  QVERIFY2(workArea.contains(window.frameGeometry()), qPrintable(place));
  if (Holds(workArea.size(), designed + FrameSize(window))) {
    QCOMPARE(window.size(), designed);
    QVERIFY(FitArea(window) == nullptr);
  } else {
    QVERIFY(window.width() < designed.width() || window.height() < designed.height());
  }
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    model::InitAssessment();
    const QScreen* screen = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d, work area %dx%d, %.2f device pixels a pixel", screen->geometry().width(),
          screen->geometry().height(), screen->availableGeometry().width(),
          screen->availableGeometry().height(), screen->devicePixelRatio());
  }

  void DialogsFitAndTheirButtonPresses_data() {
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    const auto made = [](auto make) { return MakeDialog(make); };
    QTest::newRow("notes") << made([] { return std::make_unique<TPatientIdent>(); })
                           << QStringLiteral("OKBtn") << int(QDialog::Accepted);
    QTest::newRow("print options") << made([] { return std::make_unique<TPrintDlg>(); })
                                   << QStringLiteral("OKBtn") << int(QDialog::Accepted);
    QTest::newRow("advice with what would help") << made([] {
      auto advice = std::make_unique<advice::TAdvice>();
      advice->SetWhatIfLines({QStringLiteral("ถ้าแปรงฟันด้วยยาสีฟันผสมฟลูโอไรด์ทุกวัน "
                                             "โอกาสเลี่ยงการเกิดฟันผุใหม่จะเพิ่มเป็น 62%"),
                              QStringLiteral("ถ้าลดความถี่ในการบริโภคอาหารเหลือ 4 - 5 มื้อ "
                                             "โอกาสจะเพิ่มเป็น 58%")});
      return advice;
    }) << QStringLiteral("OKBtn") << int(QDialog::Accepted);
    QTest::newRow("help") << made([] { return std::make_unique<THelpBox1>(); })
                          << QStringLiteral("OKButton") << int(QDialog::Accepted);
    QTest::newRow("about") << made([] { return std::make_unique<TAboutBox>(); })
                           << QStringLiteral("OKButton") << int(QDialog::Accepted);
    QTest::newRow("export") << made([] { return std::make_unique<TExportDlg>(nullptr); })
                            << QStringLiteral("FolderBtn") << int(TExportDlg::Folder);
  }

  void DialogsFitAndTheirButtonPresses() {
    QFETCH(MakeDialog, make);
    QFETCH(QString, button);
    QFETCH(int, result);
    const std::unique_ptr<QDialog> dialog = make();
    ShowAndCheckPlace(*dialog);
    if (QTest::currentTestFailed()) return;
    CheckEveryControlReachable(*dialog);
    if (QTest::currentTestFailed()) return;

    auto* pressed = FindChild<QAbstractButton>(*dialog, button);
    QVERIFY(BringIntoView(*dialog, *pressed));
    PressWhereShown(*dialog, *pressed, pressed->rect().center());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
  }

  // The tenth row's up arrow steps its field, and the legend's last entry shows whole.
  void MainWindowReachesTheTenthRowAndTheLegend() {
    StandaloneWindows windows;
    TForm1 form(windows, DisplayFacts{32, 1280});
    ShowAndCheckPlace(form);
    if (QTest::currentTestFailed()) return;
    CheckEveryControlReachable(form);
    if (QTest::currentTestFailed()) return;

    auto* spin = FindChild<QWidget>(form, QStringLiteral("SpinButton10"));
    auto* edit = FindChild<TMaskEdit>(form, QStringLiteral("MaskEdit10"));
    const QString before = edit->Text();
    QVERIFY(BringIntoView(form, *spin));
    PressWhereShown(form, *spin, QPoint(spin->width() / 2, spin->height() / 4));
    QCOMPARE(edit->Text(), QString::number(before.toInt() + 1));

    auto* legend = FindChild<QWidget>(form, QStringLiteral("Panel6"));
    QVERIFY(BringIntoView(form, *legend));
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
