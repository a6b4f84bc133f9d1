/*
 * Measures whether keyboard focus can be seen on a range of controls in the main window and its
 * dialogs. Each data row names a window and a control; the test shows the window, screenshots the
 * control with the focus elsewhere and then on it, and counts the pixels whose contrast between
 * the two reaches 3:1. The focus ring is installed once, before the first form is built, while the
 * model and the form are renewed for each row.
 */
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>

#include "model/assessment.h"
#include "platform/focus_ring.h"
#include "standalone_windows.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"

namespace {

constexpr DisplayFacts kWideScreen{32, 1280};
// How far around a control the screenshots reach: a focus indication may lie just outside it.
constexpr int kAround = 3;

// Each channel is made linear before weighting, since stored values are not proportional to light:
// grey 128 gives about 0.216, not 0.5. The weights add up to 1, so black is 0 and white is 1.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The order of the arguments does not matter. The 0.05 keeps black from dividing by zero and
// bounds the ratio: 1 for equal colours, 1.05 / 0.05 = 21 for black and white.
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels around and on `control` whose focused colour contrasts at least 3:1 with the
// colour they have while another control has the focus.
int ContrastingPixels(QWidget* control) {
  QWidget* window = control->window();
  QWidget* other = nullptr;
  // Parents and children of the control are passed over, because focus on them could change the
  // very pixels being compared.
  for (QWidget* candidate : window->findChildren<QWidget*>()) {
    if (candidate != control && !control->isAncestorOf(candidate) &&
        !candidate->isAncestorOf(control) && (candidate->focusPolicy() & Qt::TabFocus) &&
        candidate->isVisible() && candidate->isEnabled()) {
      other = candidate;
      break;
    }
  }
  // Clipping keeps the picture inside the window: a 20 x 20 control in the top left corner gives
  // 23 x 23 pixels, not 26 x 26.
  const QRect place = QRect(control->mapTo(window, QPoint(0, 0)), control->size())
                          .adjusted(-kAround, -kAround, kAround, kAround)
                          .intersected(window->rect());
  // A window with one control, the about box, shows it unfocused with no focus at all.
  if (other != nullptr) {
    other->setFocus(Qt::TabFocusReason);
  } else {
    control->clearFocus();
  }
  QApplication::processEvents();
  const QImage unfocused = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
  // The same rectangle is grabbed again, so equal coordinates in the two images mean the same
  // spot.
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const QImage focused = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      // The comparison adds 0 or 1; an unchanged pixel has ratio 1 and adds nothing.
      count += Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0;
    }
  }
  return count;
}

}  // namespace

// Focus must always be visible: the pixels that change when a control takes the focus must
// change by at least 3:1 and cover at least the control's perimeter, a one-pixel ring.
class FocusContrastTest : public QObject {
  Q_OBJECT

 private:
  // Declared before `form`, which is built with it, so it is destroyed after it.
  StandaloneWindows windows;
  std::unique_ptr<TForm1> form;

 private slots:
  void initTestCase() { platform::InstallFocusRing(*qApp); }

  void init() {
    // The model is global: without this reset, the scores entered for the chart would carry over.
    model::InitAssessment();
    form = std::make_unique<TForm1>(windows, kWideScreen);
  }
  void cleanup() { form.reset(); }

  void FocusStandsOutAtLeastThreeToOne_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("a toolbar button") << "main"
                                      << "SpeedButton3";
    QTest::newRow("a factor field") << "main"
                                    << "MaskEdit2";
    QTest::newRow("a setting box") << "main"
                                   << "ComboBox1";
    QTest::newRow("the chart") << "main"
                               << "PieFlytt1";
    QTest::newRow("a check box") << "print"
                                 << "CheckBox1";
    QTest::newRow("a radio button") << "print"
                                    << "RadioButton2";
    QTest::newRow("the print options' default button") << "print"
                                                       << "OKBtn";
    QTest::newRow("the about box's default button") << "about"
                                                    << "OKButton";
    QTest::newRow("the help window's default button") << "help"
                                                      << "OKButton";
    QTest::newRow("the help text") << "help"
                                   << "Memo1";
    QTest::newRow("the advice window's default button") << "advice"
                                                        << "OKBtn";
    QTest::newRow("the advice text") << "advice"
                                     << "MemoAdvice";
    QTest::newRow("the notes dialog's default button") << "notes"
                                                       << "OKBtn";
  }

  void FocusStandsOutAtLeastThreeToOne() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    // "main" matches none of the keys below and keeps the form.
    QWidget* shown = form.get();
    if (window == "print") shown = &windows.PrintDlg();
    if (window == "about") shown = &windows.AboutBox();
    if (window == "help") shown = &windows.HelpBox1();
    if (window == "advice") shown = &windows.Advice();
    if (window == "notes") shown = &windows.PatientIdent();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QApplication::setActiveWindow(shown);
    QTRY_VERIFY(shown->isActiveWindow());
    // The loop fills six rows and row 10 starts with a preset, which makes seven; otherwise the
    // chart stays hidden and the visibility check fails.
    if (control == "PieFlytt1") {
      // Seven factors entered show the chart.
      for (int row = 1; row <= 6; ++row)
        FindChild<TMaskEdit>(*form, QStringLiteral("MaskEdit%1").arg(row))->SetText("1");
    }
    QWidget* target = FindChild<QWidget>(*shown, control);
    QVERIFY(target->isVisible());
    // For a 100 x 20 control this is 240: a closed one-pixel ring just outside has 244 pixels and
    // passes, one just inside has 236 and does not.
    const int perimeter = 2 * (target->width() + target->height());
    const int contrasting = ContrastingPixels(target);
    QVERIFY2(contrasting >= perimeter,
             qPrintable(QStringLiteral("%1 pixels change by 3:1, fewer than the perimeter %2")
                            .arg(contrasting)
                            .arg(perimeter)));
    shown->hide();
  }
};

QTEST_MAIN(FocusContrastTest)
#include "focus_contrast_test.moc"
