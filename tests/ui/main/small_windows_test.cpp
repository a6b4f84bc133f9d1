/*
 * Tests the about box, the help box, the splash window, the toolbar and program icons and the
 * title picture against fixed places, texts, colours and times. Windows are built in the test
 * itself and their parts are found by object name, so those names are part of what is tested.
 * Pictures are rendered to a QImage and judged by counting pixels or comparing images. Modal
 * dialogs are driven by a callback queued before exec(), and the splash window's timer is either
 * ticked by hand or timed for real. Tables of rows come from the slots ending in _data.
 */
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QtEndian>
#include <functional>
#include <memory>

#include "platform/colour.h"
#include "platform/fonts.h"
#include "tests/event_count.h"
#include "tests/find_child.h"
#include "ui/main/about_box.h"
#include "ui/main/help_box.h"
#include "ui/main/program_picture.h"
#include "ui/main/splash_form.h"
#include "ui/main/toolbar_icons.h"

namespace {

// Passed through platform::FromBgr before a comparison with image pixels. The order matters for
// the first entry: splashWindow takes index 0 as the area whose centre it measures.
const std::uint32_t kSectorColours[] = {0x32A964, 0x00FFFF, 0xF9DB75, 0x6666FF, 0xFF6666};

// Walks all pixels and asks `wanted` about each; a null image has no rows and gives 0.
int CountPixels(const QImage& image, const std::function<bool(QColor)>& wanted) {
  // ARGB32 holds straight colour beside its alpha, so the predicate sees the true colour even when
  // the source is premultiplied, as in titlePicture.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int count = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      if (wanted(QColor::fromRgba(argb.pixel(x, y)))) ++count;
    }
  }
  return count;
}

// The title picture alone, drawn into an image of its own size.
QImage TitleImage() {
  // The image is not filled before painting, so its content is defined because the picture covers
  // the whole area with opaque pixels, which titlePicture checks.
  QImage image(kTitlePictureSize, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintTitlePicture(painter);
  return image;
}

// The mean position of the pixels of `colour`.
QPointF Centroid(const QImage& image, QColor colour) {
  // In RGB32 pixel() reports alpha 255, which matches the rgb() of an opaque colour. Blended edge
  // pixels differ in colour and stay out of the sum.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QPointF sum;
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      if (rgb.pixel(x, y) != colour.rgb()) continue;
      sum += QPointF(x, y);
      ++count;
    }
  }
  // Pixels at (2,4) and (4,4) give (3,4). With no match the result is (-1,-1), a place outside the
  // image, and the division by zero is avoided.
  return count > 0 ? sum / count : QPointF(-1, -1);
}

// Counts exact, fully opaque matches. Antialiased edges fall away, so the callers' thresholds lie
// well below the area a sector covers.
int CountColour(const QImage& image, QColor colour) {
  return CountPixels(image, [&](QColor c) { return c.alpha() == 255 && c.rgb() == colour.rgb(); });
}

// Any kind other than "about" gives the help box, so a misspelt row would test that one. With a
// parent given, the returned pointer must be destroyed before the parent, or the parent would
// delete the dialog too.
std::unique_ptr<QDialog> MakeDialog(const QString& kind, QWidget* parent) {
  if (kind == u"about") return std::make_unique<TAboutBox>(parent);
  return std::make_unique<THelpBox1>(parent);
}

// Runs `dialog` modally; `whileOpen` runs once the dialog's own loop is going.
int ExecWith(QDialog& dialog, const std::function<void()>& whileOpen) {
  // The zero timer cannot fire until a loop runs, and that loop is the one inside exec().
  // `whileOpen` has to close the dialog, otherwise exec() never returns and the test hangs. The
  // dialog is the timer's context, so the call is dropped if the dialog goes first.
  QTimer::singleShot(0, &dialog, whileOpen);
  return dialog.exec();
}

// Delivers one tick the way the event loop does, without waiting for it.
// Runs `action` when `watched` receives an event of `type`.
class EventHook : public QObject {
 public:
  // The hook has to outlive the events of interest, since Qt drops a filter when the filter object
  // is destroyed. What `action` captures by reference must live as long as the hook.
  EventHook(QObject* watched, QEvent::Type type, std::function<void()> action)
      : type_(type), action_(std::move(action)) {
    watched->installEventFilter(this);
  }

 protected:
  // Runs the action before the watched object handles the event. Returning false lets the event go
  // on to its target, so watching does not change what the window does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) action_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> action_;
};

// The event carries the timer's own id because QTimer ignores ticks with another one. sendEvent is
// synchronous: slots connected directly to the timer have run by the time this returns, and no
// interval has to pass.
void Tick(QTimer* timer) {
  QTimerEvent tick(timer->timerId());
  QCoreApplication::sendEvent(timer, &tick);
}

}  // namespace

// Qt Test runs the private slots in the order declared here and joins a slot ending in _data to
// the one with the same stem, so the two must be renamed together. The class has no fields; tests
// pass nothing to one another.
class SmallWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void aboutBoxLabels_data();
  void aboutBoxLabels();
  void aboutBoxCreditLinesStayInTheirBands();
  void aboutBoxLinesDoNotOverlap();
  void aboutBoxPicture();
  void dialogFrame_data();
  void dialogFrame();
  void dialogOpensCentredWithFocusOnOk_data();
  void dialogOpensCentredWithFocusOnOk();
  void helpBoxLines_data();
  void helpBoxLines();
  void helpBoxKeyboardSection();
  void helpBoxMemo();
  void splashWindow();
  void splashShowsPaintedAtOnce();
  void splashHidesOnFirstTickForGood();
  void splashHides5000MsAfterCreation();
  void splashIgnoresInput_data();
  void splashIgnoresInput();
  void splashLeavesForAModalWindow_data();
  void splashLeavesForAModalWindow();
  void toolbarIcons_data();
  void toolbarIcons();
  void toolbarIconsDifferFromEachOther();
  void programIcon();
  void titlePicture_data();
  void titlePicture();
  void storedTitlePictureIsTheDrawnOne();
  void damagedTitlePictureRuns_data();
  void damagedTitlePictureRuns();
};

// One row for each fixed label: its object name, its place within the panel, the exact text with
// any blanks at the end, the font family asked for and the height in pixels.
void SmallWindowsTest::aboutBoxLabels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPoint>("place");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("pixelSize");

  // These are the families asked for, not necessarily the ones installed. The test maps them
  // through platform::InstalledFamily, so the rows hold on a machine that lacks them.
  const QString sans = "MS Sans Serif";
  const QString serif = "Times New Roman";
  QTest::newRow("ProductName") << "ProductName" << QPoint(120, 12) << "Orvalin" << sans << 16;
  QTest::newRow("Label22") << "Label22" << QPoint(305, 12) << "รูปแบบ อินเทอร์เน็ต" << sans << 16;
  QTest::newRow("Version") << "Version" << QPoint(120, 56) << "เวอร์ชั่น  " << sans << 16;
  QTest::newRow("Label26") << "Label26" << QPoint(182, 57) << "2.02  70402th" << serif << 17;
  QTest::newRow("Label23") << "Label23" << QPoint(120, 78) << "ความละเอียดของภาพ" << sans << 16;
  QTest::newRow("Label5") << "Label5" << QPoint(256, 79) << "1024*768" << serif << 17;
  QTest::newRow("Label1") << "Label1" << QPoint(16, 177)
                          << "โปรแกรมการศึกษานี้ได้รับการพัฒนาขึ้น เพื่อเพิ่มความเข้าใจ" << sans << 16;
  QTest::newRow("Label2") << "Label2" << QPoint(16, 201)
                          << "เกี่ยวกับโรคฟันผุ ซึ่งเป็นโรคที่มีปัจจัยเกี่ยวข้อง หลายประการ" << sans << 16;
  QTest::newRow("Label6") << "Label6" << QPoint(16, 225)
                          << "แผนภูมิและผลการประมาณค่าแสดงถึง \"ความเสี่ยงต่อการเกิด" << sans << 16;
  QTest::newRow("Label7") << "Label7" << QPoint(16, 249)
                          << "โรคฟันผุ\" และตัวแปรต่างๆที่เกี่ยวข้อง  เป้าหมายต่อไปคือการ" << sans << 16;
  QTest::newRow("Label8") << "Label8" << QPoint(16, 272)
                          << "กระตุ้นให้เกิดมาตรการใหม่ๆในการป้องกันโรคฟันผุ อย่างไรก็" << sans << 16;
  QTest::newRow("Label9") << "Label9" << QPoint(16, 296)
                          << "ตาม โปรแกรมนี้ไม่สามารถใช้ทดแทนการพิจารณาของบุคลากร" << sans << 16;
  QTest::newRow("Label10") << "Label10" << QPoint(16, 320)
                           << "ทางทันตกรรมในเรื่อง ความเสี่ยงต่อการเกิดโรคฟันผุได้" << sans << 16;
}

void SmallWindowsTest::aboutBoxLabels() {
  QFETCH(QString, name);
  QFETCH(QPoint, place);
  QFETCH(QString, text);
  QFETCH(QString, family);
  QFETCH(int, pixelSize);

  TAboutBox box;
  const auto* panel = FindChild<QFrame>(box, "Panel1");
  const auto* label = FindChild<QLabel>(box, name);
  // pos() is relative to the parent widget, so the places in the table mean something only once
  // the label is known to sit directly in the panel.
  QCOMPARE(label->parentWidget(), panel);
  QCOMPARE(label->pos(), place);
  QCOMPARE(label->text(), text);
  // Plain text keeps QLabel from guessing the format and reading a text with markup characters as
  // rich text.
  QCOMPARE(label->textFormat(), Qt::PlainText);
  QCOMPARE(label->font().family(), platform::InstalledFamily(family));
  QCOMPARE(label->font().pixelSize(), pixelSize);
}

// Every label that is not one of the fixed lines is a credit line: plain text in the program's
// font, in one of the two bands kept for credits, and inside the panel.
void SmallWindowsTest::aboutBoxCreditLinesStayInTheirBands() {
  // Names what does not count as a credit line. A new fixed label has to be added here, or it is
  // held to the credit rules: Label1 at y 177 would fail for lying outside both bands.
  const QStringList fixed = {"ProgramIcon", "ProductName", "Label22", "Version", "Label26",
                             "Label23",     "Label5",      "Label1",  "Label2",  "Label6",
                             "Label7",      "Label8",      "Label9",  "Label10"};
  TAboutBox box;
  // The lines are measured when the box first shows.
  box.show();
  const auto* panel = FindChild<QFrame>(box, "Panel1");
  int upper = 0;
  int lower = 0;
  for (const QLabel* label : panel->findChildren<QLabel*>()) {
    // right() is the last column inside, not the one after it. A panel 437 wide with a frame of 2
    // has its contents in columns 2 to 434, so a label at x 16 may be at most 418 wide. The two
    // edge checks come before the `continue` so that they hold for the fixed labels too.
    QVERIFY2(label->x() + label->width() <= panel->contentsRect().right(),
             qPrintable(label->objectName() + " runs past the panel's right edge"));
    QVERIFY2(label->y() + label->height() <= panel->contentsRect().bottom(),
             qPrintable(label->objectName() + " runs past the panel's bottom edge"));
    if (fixed.contains(label->objectName())) continue;
    QVERIFY(!label->text().trimmed().isEmpty());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->font().family(), platform::InstalledFamily("MS Sans Serif"));
    QCOMPARE(label->font().pixelSize(), 16);
    const int top = label->y();
    // The upper band lies between the resolution line at y 78 and the first paragraph line at y
    // 177; the lower one starts below the last paragraph line at y 320.
    QVERIFY2((top >= 103 && top <= 146) || top >= 353, qPrintable(label->objectName()));
    // The conditional yields the counter itself, so the increment goes to whichever band the label
    // is in.
    ++(top < 353 ? upper : lower);
  }
  // Both bands must hold a line. Without these two checks the test would also pass when the loop
  // met no credit line at all.
  QVERIFY(upper > 0);
  QVERIFY(lower > 0);
}

// Labels that share a line keep their texts apart (trailing blanks may reach into the next),
// whatever the width of the installed stand-in font.
void SmallWindowsTest::aboutBoxLinesDoNotOverlap() {
  TAboutBox box;
  box.show();
  const QList<QLabel*> labels = box.findChildren<QLabel*>();
  // The rectangle a label's visible text takes up. Blanks at the end are dropped, as in Version,
  // whose two would otherwise count as running towards Label26. The width is capped at the label's
  // own, since text beyond that is clipped; a label with a picture counts at full width.
  const auto ink = [](const QLabel* label) {
    QString text = label->text();
    while (text.endsWith(u' ')) text.chop(1);
    const int width =
        label->pixmap().isNull() ? label->fontMetrics().horizontalAdvance(text) : label->width();
    return QRect(label->x(), label->y(), std::min(width, label->width()), label->height());
  };
  for (const QLabel* left : labels) {
    for (const QLabel* right : labels) {
      // Takes a pair once, with the label further left first. Labels with the same x, such as the
      // paragraph lines stacked at x 16, are not compared.
      if (left == right || left->x() >= right->x()) continue;
      const QRect a = ink(left);
      const QRect b = ink(right);
      // More than 8 rows in common make one line. For labels 20 high, tops 56 and 57 give 75 - 57
      // = 18, the same line; tops 57 and 78 give 76 - 78 = -2, separate lines.
      const bool sameLine = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > 8;
      if (!sameLine) continue;
      QVERIFY2(a.right() < b.left(),
               qPrintable(left->objectName() + " runs into " + right->objectName()));
    }
  }
}

void SmallWindowsTest::aboutBoxPicture() {
  TAboutBox box;
  const auto* icon = FindChild<QLabel>(box, "ProgramIcon");
  // The label is slightly larger than the 90 by 79 picture checked below, so the scaled contents
  // stretch the picture to fill it.
  QCOMPARE(icon->geometry(), QRect(16, 14, 93, 81));
  QVERIFY(icon->hasScaledContents());
  // The picture is drawn once the box is on screen.
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  const QPixmap picture = icon->pixmap();
  // The size is compared in logical pixels, which keeps the check valid on a screen with a device
  // pixel ratio above 1, where the pixmap itself holds more pixels.
  QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(90, 79));
  const QImage image = picture.toImage();
  for (const std::uint32_t bgr : kSectorColours) {
    QVERIFY2(CountColour(image, platform::FromBgr(bgr)) > 20, qPrintable(QString::number(bgr, 16)));
  }
}

// The panel and the button are given in the dialog's client coordinates, without the title bar or
// window border.
void SmallWindowsTest::dialogFrame_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("clientSize");
  QTest::addColumn<QRect>("panel");
  QTest::addColumn<QRect>("okButton");

  QTest::newRow("about") << "about"
                         << "เกี่ยวกับ Orvalin" << QSize(468, 589) << QRect(14, 13, 437, 508)
                         << QRect(187, 539, 87, 34);
  QTest::newRow("help") << "help"
                        << "วิธีใช้" << QSize(444, 397) << QRect(16, 14, 411, 319)
                        << QRect(169, 348, 101, 36);
}

void SmallWindowsTest::dialogFrame() {
  QFETCH(QString, kind);
  QFETCH(QString, caption);
  QFETCH(QSize, clientSize);
  QFETCH(QRect, panel);
  QFETCH(QRect, okButton);

  const auto dialog = MakeDialog(kind, nullptr);
  QCOMPARE(dialog->windowTitle(), caption);
  QCOMPARE(dialog->size(), clientSize);
  // Equal minimum and maximum sizes are what make the dialog impossible to resize.
  QCOMPARE(dialog->minimumSize(), clientSize);
  QCOMPARE(dialog->maximumSize(), clientSize);
  QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));

  const auto* frame = FindChild<QFrame>(*dialog, "Panel1");
  QCOMPARE(frame->geometry(), panel);
  // A lowered outer and a raised inner bevel: an etched groove two pixels wide.
  QCOMPARE(frame->frameShape(), QFrame::Box);
  QCOMPARE(frame->frameShadow(), QFrame::Sunken);
  QCOMPARE(frame->frameWidth(), 2);

  const auto* ok = FindChild<QPushButton>(*dialog, "OKButton");
  QCOMPARE(ok->text(), "ตกลง");
  QCOMPARE(ok->geometry(), okButton);
  QCOMPARE(ok->font().family(), platform::InstalledFamily("MS Sans Serif"));
  QCOMPARE(ok->font().pixelSize(), 16);
}

// Both ways of closing are tried on both dialogs, because Enter depends on where the focus is and
// a click does not.
void SmallWindowsTest::dialogOpensCentredWithFocusOnOk_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<bool>("useEnter");

  QTest::newRow("about, click") << "about" << false;
  QTest::newRow("about, Enter") << "about" << true;
  QTest::newRow("help, click") << "help" << false;
  QTest::newRow("help, Enter") << "help" << true;
}

// The owner sits in a corner, so centring on the owner would be caught. Before closing, the
// focus moves to the help text where there is one, so the next opening must bring it back to
// OK.
void SmallWindowsTest::dialogOpensCentredWithFocusOnOk() {
  QFETCH(QString, kind);
  QFETCH(bool, useEnter);

  QWidget owner;
  owner.setGeometry(0, 0, 120, 90);
  owner.show();
  // Declared after `owner`, so it is destroyed first and takes itself off the owner's list of
  // children; in the reverse order the dialog would be deleted twice.
  const auto dialog = MakeDialog(kind, &owner);
  auto* ok = FindChild<QPushButton>(*dialog, "OKButton");
  const QPoint screenCentre = owner.screen()->availableGeometry().center();

  // The same dialog object is opened twice, since a second opening starts with whatever focus and
  // position the first one left behind.
  for (int opening = 1; opening <= 2; ++opening) {
    QPoint centre;
    QWidget* focused = nullptr;
    // The lambda only records; the comparisons wait until exec() has returned. A failed QCOMPARE
    // inside it would leave just the lambda, with the dialog still open.
    const int result = ExecWith(*dialog, [&] {
      centre = dialog->frameGeometry().center();
      focused = dialog->focusWidget();
      // Memo1 exists in the help box alone. There the Enter key is then sent to the read-only text
      // and must still end in the dialog being accepted.
      if (auto* memo = dialog->findChild<QPlainTextEdit*>("Memo1")) memo->setFocus();
      if (useEnter) {
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(),
                        Qt::Key_Return);
      } else {
        QTest::mouseClick(ok, Qt::LeftButton);
      }
      // A way out when neither the click nor the key closed the dialog: exec() returns Rejected
      // and the check of the result fails, instead of the test waiting for ever.
      if (dialog->isVisible()) dialog->reject();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(dialog->isHidden());
    QCOMPARE(centre, screenCentre);
    QCOMPARE(focused, ok);
  }
}

void SmallWindowsTest::helpBoxLines_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("text");

  QTest::addRow("line %d", 1) << 1 << QStringLiteral(" เติมตัวเลขที่สัมพันธ์กันกับข้อมูลในช่องข้อมูลด้านขวา กดปุ่ม");
  QTest::addRow("line %d", 2) << 2
                              << QStringLiteral(" ลูกศร \"ขึ้น\" หรือ \"ลง\"  (ถ้าไม่ปรากฏตัวเลขใดๆในช่อง");
  QTest::addRow("line %d", 3) << 3
                              << QStringLiteral(" ให้เริ่มจากการกดปุ่มลูกศร \"ขึ้น\") เมื่อเติมข้อมูลครบ 7 ค่า");
  QTest::addRow("line %d", 4) << 4 << QStringLiteral(" แผนภูมิกงจะปรากฏขึ้นกลางหน้าจอ ");
  QTest::addRow("line %d", 5) << 5 << QStringLiteral("");
  QTest::addRow("line %d", 6) << 6 << QStringLiteral(" ถ้าท่านต้องการทราบว่าตัวเลขนั้นๆแสดงค่าอะไรใช้เมาส์");
  QTest::addRow("line %d", 7) << 7 << QStringLiteral(" ลากตัวชี้ไปที่บริเวณตัวเลข 0-3 หรือ 0-2 ทางด้านขวา");
  QTest::addRow("line %d", 8) << 8 << QStringLiteral(" ของช่องข้อมูล รายละเอียดดังกล่าวจะปรากฏขึ้น");
  QTest::addRow("line %d", 9) << 9
                              << QStringLiteral(" ในตัวแปรทุกตัว ค่าตัวเลข \"0\" แสดงค่าที่มากที่สุด และ");
  QTest::addRow("line %d", 10) << 10
                               << QStringLiteral(" \"3\" (หรือ \"2\" ในกรณีที่มีค่าสูงสุดเพียง 2) แสดงถึงค่า");
  QTest::addRow("line %d", 11) << 11 << QStringLiteral(" ที่ต่ำที่สุด");
  QTest::addRow("line %d", 12) << 12 << QStringLiteral("");
  QTest::addRow("line %d", 13) << 13
                               << QStringLiteral(" ในโปรแกรมนี้มี \"คำแนะนำ\" อยู่หลายแห่ง ใช้เมาส์ลากตัวชี้");
  QTest::addRow("line %d", 14) << 14 << QStringLiteral(" ไปในตำแหน่งที่มีข้อความที่เกี่ยวข้อง");
  QTest::addRow("line %d", 15) << 15 << QStringLiteral("");
  QTest::addRow("line %d", 16) << 16
                               << QStringLiteral(
                                      " เมื่อค่า \"ข้อพิจารณาทางคลินิก ของผู้ตรวจ\" เท่ากับ \"1\" ค่านี้");
  QTest::addRow("line %d", 17) << 17
                               << QStringLiteral(" จะมีผลต่อค่าตัวแปรอื่นๆในการแสดงผลของ \"โอกาสเลี่ยงการ");
  QTest::addRow("line %d", 18) << 18
                               << QStringLiteral(
                                      " เกิดฟันผุใหม่\"    ถ้าท่านมีเหตุผลเชื่อว่า \"โอกาส\" ดังกล่าวน่าจะ");
  QTest::addRow("line %d", 19) << 19
                               << QStringLiteral(" มากหรือน้อยกว่า ค่าที่โปรแกรมคำนวณได้เมื่อป้อนค่าตัวแปร");
  QTest::addRow("line %d", 20) << 20
                               << QStringLiteral(
                                      " อื่นๆแล้ว  ให้ลดค่าดังกล่าวเป็น 0 หรือ เพิ่มค่าเป็น 2 หรือ 3 ");
  QTest::addRow("line %d", 21) << 21 << QStringLiteral(" ตามลำดับ");
  QTest::addRow("line %d", 22) << 22 << QStringLiteral("");
  QTest::addRow("line %d", 23) << 23
                               << QStringLiteral(" พื้นที่ส่วนสีเขียว (โอกาสเลี่ยงการเกิดฟันผุใหม่) ที่มีบริเวณ");
  QTest::addRow("line %d", 24) << 24
                               << QStringLiteral(" กว้าง แสดงถึง สถานการณ์ที่ดี  พื้นที่ส่วนสีเขียวที่มากกว่า");
  QTest::addRow("line %d", 25) << 25
                               << QStringLiteral(" หรือเท่ากับ 80% บ่งชี้โอกาสเลี่ยงการเกิดฟันผุใหม่ที่สูงมาก");
  QTest::addRow("line %d", 26) << 26 << QStringLiteral(" ถ้าไม่มีสภาวะใดเปลี่ยนแปลงในอนาคต ");
  QTest::addRow("line %d", 27) << 27
                               << QStringLiteral(" พื้นที่ส่วนสีเขียว 20% หรือน้อยกว่าบ่งชี้ความเสี่ยงต่อการ");
  QTest::addRow("line %d", 28) << 28 << QStringLiteral(" เกิดโรคฟันผุที่สูง");
  QTest::addRow("line %d", 29) << 29 << QStringLiteral("");
  QTest::addRow("line %d", 30) << 30 << QStringLiteral(" โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ แสดงความเสี่ยง");
  QTest::addRow("line %d", 31) << 31 << QStringLiteral(" ต่อการเกิดโรคฟันผุโดยรวม");
  QTest::addRow("line %d", 32) << 32
                               << QStringLiteral(" เท่านั้น ไม่ได้รวมถึงปัญหาอื่นๆ เช่น ฟันแตก วัสดุอุดแตก");
  QTest::addRow("line %d", 33) << 33
                               << QStringLiteral(" วัสดุอุดเปลี่ยนสี ฯลฯ ซึ่งอาจต้องการการแก้ไขด้วยวิธีการ");
  QTest::addRow("line %d", 34) << 34 << QStringLiteral(" อุดฟันเช่นเดียวกันก็ตาม");
  QTest::addRow("line %d", 35) << 35 << QStringLiteral("");
  QTest::addRow("line %d", 36) << 36 << QStringLiteral(" กดปุ่ม F1 ขณะอยู่ในช่องข้อมูล ความหมายของตัวเลข");
  QTest::addRow("line %d", 37) << 37 << QStringLiteral(" แต่ละค่าของช่องนั้นจะปรากฏขึ้นใต้ช่องข้อมูล");
  QTest::addRow("line %d", 49) << 49 << QStringLiteral("");
  QTest::addRow("line %d", 50) << 50
                               << QStringLiteral(
                                      " ปุ่ม \"ภาษา / Language\" บนแถบเครื่องมือ เปลี่ยนภาษาของ");
  QTest::addRow("line %d", 53) << 53 << QStringLiteral(" --language th หรือ --language en");
}

void SmallWindowsTest::helpBoxLines() {
  QFETCH(int, number);
  QFETCH(QString, text);

  THelpBox1 box;
  const auto* memo = FindChild<QPlainTextEdit>(box, "Memo1");
  const QStringList lines = memo->toPlainText().split(u'\n');
  QCOMPARE(lines.size(), 53);
  QCOMPARE(lines.at(number - 1), text);
}

// After the text about the mouse, one section says every key the program answers to.
void SmallWindowsTest::helpBoxKeyboardSection() {
  THelpBox1 box;
  const QString text = FindChild<QPlainTextEdit>(box, "Memo1")->toPlainText();
  // When the heading is not found, indexOf gives -1 and mid(-1) returns the whole text. The size
  // check that follows then fails, so the keys are not looked for in the wrong section.
  const QString keyboard = text.mid(text.indexOf(QStringLiteral(" การใช้แป้นพิมพ์\n")));
  QVERIFY(keyboard.size() < text.size());
  for (const char* key : {"Tab", "Shift+Tab", "ลูกศรขึ้นและลงในช่องข้อมูล", "F1", "Ctrl+O", "Ctrl+S",
                          "Ctrl+Shift+S", "Space", "Enter"})
    QVERIFY2(keyboard.contains(QString::fromUtf8(key)), key);
}

void SmallWindowsTest::helpBoxMemo() {
  THelpBox1 box;
  box.show();
  // The scroll bar checks below need a shown box: isVisible() is false for a widget whose window
  // is hidden, whatever its scroll bar policy.
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  const auto* panel = FindChild<QFrame>(box, "Panel1");
  auto* memo = FindChild<QPlainTextEdit>(box, "Memo1");
  QCOMPARE(memo->parentWidget(), panel);
  QCOMPARE(memo->geometry(), panel->contentsRect());
  QVERIFY(memo->isReadOnly());
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QVERIFY(memo->verticalScrollBar()->isVisible());
  // Follows from wrapping at the widget's width, which leaves nothing to scroll sideways.
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
  // The text's background takes the dialog's button colour, so the memo looks like part of the
  // panel and not like a field to type in.
  QCOMPARE(memo->palette().color(QPalette::Base), box.palette().color(QPalette::Button));
  QCOMPARE(memo->font().family(), platform::InstalledFamily("MS Sans Serif"));
  QCOMPARE(memo->font().pixelSize(), 16);

  // Letters, Backspace and Delete are sent to the memo itself while it has the focus, so unchanged
  // text shows that it refuses edits and not that the keys went elsewhere.
  const QString before = memo->toPlainText();
  memo->setFocus();
  QTest::keyClicks(memo, "abc");
  QTest::keyClick(memo, Qt::Key_Backspace);
  QTest::keyClick(memo, Qt::Key_Delete);
  QCOMPARE(memo->toPlainText(), before);
}

void SmallWindowsTest::splashWindow() {
  TSplashForm splash;
  const Qt::WindowFlags flags = splash.windowFlags();
  QVERIFY(flags & Qt::FramelessWindowHint);
  QVERIFY(flags & Qt::WindowStaysOnTopHint);
  QVERIFY(!(flags & Qt::WindowTitleHint));
  QCOMPARE(splash.size(), QSize(621, 595));
  QCOMPARE(splash.minimumSize(), splash.maximumSize());

  const auto* panel = FindChild<QFrame>(splash, "Panel1");
  QCOMPARE(panel->geometry(), splash.rect());
  QCOMPARE(panel->frameWidth(), 2);
  QCOMPARE(panel->frameShadow(), QFrame::Raised);
  auto* image = FindChild<QLabel>(splash, "Image1");
  // The window is 621 by 595 and the frame takes 2 on each side, leaving 617 by 591 for a picture
  // of 619 by 592. That is two columns and one row too few, the cut described below.
  QCOMPARE(image->geometry(), panel->contentsRect());
  // A screen reader reads the picture's text.
  QCOMPARE(QAccessible::queryAccessibleInterface(image)->text(QAccessible::Name),
           QStringLiteral("Orvalin รูปแบบ อินเทอร์เน็ต เวอร์ชั่น 2.02 70402th"));
  // The label shows the title picture, opaque, centred: one column is cut off at either side
  // and the top row.
  const QImage shown = image->grab().toImage();
  QCOMPARE(CountPixels(shown, [](QColor c) { return c.alpha() < 255; }), 0);
  for (const std::uint32_t bgr : kSectorColours) {
    QVERIFY2(CountColour(shown, platform::FromBgr(bgr)) > 5000,
             qPrintable(QString::number(bgr, 16)));
  }
  // A pixel at (x, y) of the full picture shows at (x - 1, y - 1) in the label, so the two centres
  // should differ by (1, 1). If the colour were missing from both images the difference would be
  // (0, 0), about 1.41 away from that, and the check would still fail.
  const QColor chance = platform::FromBgr(kSectorColours[0]);
  // Antialiased edges may round differently on a window; a shift of a whole pixel may not.
  const QPointF offset = Centroid(TitleImage(), chance) - Centroid(shown, chance);
  QVERIFY2(QLineF(offset, QPointF(1, 1)).length() < 0.25,
           qPrintable(QString("%1, %2").arg(offset.x()).arg(offset.y())));
  splash.show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  QCOMPARE(splash.frameGeometry().center(), splash.screen()->availableGeometry().center());
}

// Start-up shows the splash window with its picture before any event loop runs, painted once.
void SmallWindowsTest::splashShowsPaintedAtOnce() {
  TSplashForm splash;
  // Attached before the window is shown, so that the first paint is counted. No event loop runs in
  // this test, which means the paint has to happen inside ShowAtOnce itself.
  const EventCount paints(FindChild<QLabel>(splash, "Image1"), QEvent::Paint);
  splash.ShowAtOnce();
  QVERIFY(splash.isVisible());
  QCOMPARE(paints.count, 1);
}

// The timer runs from creation, before any event loop, so a loop that starts late finds the
// tick already due; each tick is delivered here as the loop would deliver it.
void SmallWindowsTest::splashHidesOnFirstTickForGood() {
  TSplashForm splash;
  auto* timer = FindChild<QTimer>(splash, "Timer1");
  QVERIFY(timer->isActive());
  QCOMPARE(timer->interval(), 5000);
  QVERIFY(timer->remainingTime() > 0);

  splash.show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  // Stands in for the five seconds of waiting; splashHides5000MsAfterCreation measures the real
  // time.
  Tick(timer);
  QVERIFY(splash.isHidden());
  QVERIFY(!timer->isActive());

  // Calls the timer's handler once more, with the timer already stopped, to show that a late call
  // does not bring the window back.
  splash.Timer1Timer();
  QVERIFY(splash.isHidden());
}

// Measured against the monotonic clock, from just before the window is made to its hiding.
void SmallWindowsTest::splashHides5000MsAfterCreation() {
  QElapsedTimer clock;
  clock.start();
  TSplashForm splash;
  splash.show();
  // -1 marks "not hidden yet", since 0 would be a possible reading of the clock.
  qint64 hiddenAfter = -1;
  // Made after the window and so destroyed before it; the hide event that may come with the
  // window's destruction no longer reaches the lambda.
  EventHook hide(&splash, QEvent::Hide, [&] { hiddenAfter = clock.elapsed(); });
  // Runs the event loop while it waits. The limit lies well beyond the expected 5000 ms, so a
  // window that hides somewhat late is reported by the bounds below with its measured time.
  QTRY_VERIFY_WITH_TIMEOUT(hiddenAfter >= 0, 7000);
  // The bounds accept 5000 to 5199 ms. A coarse Qt timer may be off by 5 percent, 250 ms here, so
  // the window's timer needs a finer type to stay within them dependably.
  QVERIFY2(hiddenAfter >= 5000, qPrintable(QString::number(hiddenAfter)));
  QVERIFY2(hiddenAfter < 5200, qPrintable(QString::number(hiddenAfter)));
}

void SmallWindowsTest::splashIgnoresInput_data() {
  QTest::addColumn<std::function<void(QWidget*)>>("input");

  using Input = std::function<void(QWidget*)>;
  // The lambda is wrapped in Input because Qt Test requires the value's type to be exactly the
  // column's type, and a bare lambda has a type of its own.
  QTest::newRow("left click") << Input([](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); });
  QTest::newRow("right click") << Input([](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); });
  QTest::newRow("double click") << Input([](QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton); });
  QTest::newRow("Escape") << Input([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  QTest::newRow("Return") << Input([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  QTest::newRow("Space") << Input([](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); });
}

void SmallWindowsTest::splashIgnoresInput() {
  QFETCH(std::function<void(QWidget*)>, input);

  TSplashForm splash;
  splash.show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  auto* image = FindChild<QLabel>(splash, "Image1");
  auto* timer = FindChild<QTimer>(splash, "Timer1");

  // The picture covers the panel and would get a real click first; the window is tried as well, in
  // case it handles input directly. Both must be over before the 5000 ms timer hides the window by
  // itself.
  input(image);
  input(&splash);
  // Lets anything the input has queued, such as a delayed close, take effect before the window is
  // checked.
  QCoreApplication::processEvents();
  QVERIFY(splash.isVisible());
  QVERIFY(timer->isActive());
  QCOMPARE(splash.focusPolicy(), Qt::NoFocus);
  QCOMPARE(image->focusPolicy(), Qt::NoFocus);
  // focusWidget() may be null, for which isAncestorOf gives false. That function also gives false
  // for the widget itself, hence the separate check of the window below.
  QVERIFY(!splash.isAncestorOf(QApplication::focusWidget()));
  QVERIFY(QApplication::focusWidget() != &splash);
}

void SmallWindowsTest::splashLeavesForAModalWindow_data() {
  QTest::addColumn<bool>("modal");
  QTest::newRow("a box that waits for an answer") << true;
  QTest::newRow("a window that waits for nothing") << false;
}

// The splash window stays on top, so a box shown while it is there would wait under it, as the
// error about a bad file given on the command line did.
void SmallWindowsTest::splashLeavesForAModalWindow() {
  QFETCH(bool, modal);
  TSplashForm splash;
  splash.show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  QDialog other;
  bool splashWithIt = false;
  if (modal) {
    // exec() blocks, so the splash window's state is read from inside the modal loop, and accept()
    // then ends that loop.
    QTimer::singleShot(0, &other, [&] {
      splashWithIt = splash.isVisible();
      other.accept();
    });
    other.exec();
  } else {
    // show() on a dialog not set to be modal blocks nothing, so the splash window is expected to
    // stay.
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    splashWithIt = splash.isVisible();
  }
  QCOMPARE(splashWithIt, !modal);
  // The timer is stopped along with the early hiding; beside a window that is not modal it goes on
  // running.
  QCOMPARE(FindChild<QTimer>(splash, "Timer1")->isActive(), !modal);
}

void SmallWindowsTest::toolbarIcons_data() {
  QTest::addColumn<ToolbarCommand>("command");

  QTest::newRow("exit") << ToolbarCommand::Exit;
  QTest::newRow("new") << ToolbarCommand::New;
  QTest::newRow("about") << ToolbarCommand::About;
  QTest::newRow("help") << ToolbarCommand::Help;
  QTest::newRow("notes") << ToolbarCommand::Notes;
  QTest::newRow("advice") << ToolbarCommand::Advice;
  QTest::newRow("print") << ToolbarCommand::Print;
  QTest::newRow("open") << ToolbarCommand::Open;
  QTest::newRow("save") << ToolbarCommand::Save;
  QTest::newRow("save as") << ToolbarCommand::SaveAs;
  QTest::newRow("compare") << ToolbarCommand::Compare;
  QTest::newRow("export") << ToolbarCommand::Export;
  QTest::newRow("language") << ToolbarCommand::Language;
}

// Both looks exist as drawn pictures (not a look the toolkit derives) at 32 × 32 and at the
// 24 × 24 the toolbar may show, for ratios 1 and 2; the disabled look is grey, the enabled one
// is not.
void SmallWindowsTest::toolbarIcons() {
  QFETCH(ToolbarCommand, command);

  const QIcon icon = ToolbarIcon(command);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
    const QList<QSize> sizes = icon.availableSizes(mode);
    for (const int side : {24, 32}) {
      for (const int ratio : {1, 2}) {
        const QSize logical(side, side);
        // Sizes here are in device pixels: 24 and 32 at ratios 1 and 2 ask for pictures of 24, 48,
        // 32 and 64. Checking the list first shows that the size is stored for this mode, before
        // pixmap() could scale another one.
        QVERIFY(sizes.contains(logical * ratio));
        const QPixmap pixmap = icon.pixmap(logical, ratio, mode);
        QCOMPARE(pixmap.size(), logical * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
        const QImage image = pixmap.toImage();
        const int inked = CountPixels(image, [](QColor c) { return c.alpha() > 128; });
        // The drawing must fill over a fifth of the square: at 24 by 24 that is more than 576 / 5
        // = 115 pixels. The next check asks for some fully transparent ones, so a filled square
        // fails.
        QVERIFY(inked > image.width() * image.height() / 5);
        QVERIFY(CountPixels(image, [](QColor c) { return c.alpha() == 0; }) > 0);
        // Saturation runs from 0 to 255. Faint tints and pixels that are at most half opaque are
        // left out, so that edge blending does not count as colour.
        const int coloured = CountPixels(
            image, [](QColor c) { return c.alpha() > 128 && c.toHsv().hsvSaturation() > 80; });
        if (mode == QIcon::Normal) {
          QVERIFY(coloured > 0);
        } else {
          QCOMPARE(coloured, 0);
        }
      }
    }
  }
  const QImage normal = icon.pixmap(QSize(32, 32), 2.0, QIcon::Normal).toImage();
  const QImage disabled = icon.pixmap(QSize(32, 32), 2.0, QIcon::Disabled).toImage();
  QVERIFY(normal != disabled);
}

void SmallWindowsTest::toolbarIconsDifferFromEachOther() {
  // Written out by hand: a command takes part in the comparison once it is listed here.
  const ToolbarCommand commands[] = {
      ToolbarCommand::Exit,   ToolbarCommand::New,     ToolbarCommand::About,
      ToolbarCommand::Help,   ToolbarCommand::Notes,   ToolbarCommand::Advice,
      ToolbarCommand::Print,  ToolbarCommand::Open,    ToolbarCommand::Save,
      ToolbarCommand::SaveAs, ToolbarCommand::Compare, ToolbarCommand::Export};
  QList<QImage> seen;
  for (const ToolbarCommand command : commands) {
    const QImage image = ToolbarIcon(command).pixmap(QSize(32, 32), 1.0).toImage();
    // QImage compares by content, so two commands sharing one drawing are caught even though their
    // images are separate objects.
    QVERIFY(!seen.contains(image));
    seen << image;
  }
}

void SmallWindowsTest::programIcon() {
  const QIcon icon = ProgramIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (const int side : {16, 32, 48, 64, 256}) QVERIFY(sizes.contains(QSize(side, side)));

  // Asking for 32 logical pixels at ratio 2 must give 64 real ones, a size the icon holds, so
  // nothing is enlarged.
  const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
  QCOMPARE(sharp.size(), QSize(64, 64));
  QCOMPARE(sharp.devicePixelRatio(), 2.0);

  const QImage large = icon.pixmap(QSize(256, 256)).toImage();
  for (const std::uint32_t bgr : kSectorColours) {
    QVERIFY2(CountColour(large, platform::FromBgr(bgr)) > 1000,
             qPrintable(QString::number(bgr, 16)));
  }
  // The two upper corners must be fully transparent, so the icon has no background square behind
  // it.
  QCOMPARE(large.pixelColor(0, 0).alpha(), 0);
  QCOMPARE(large.pixelColor(255, 0).alpha(), 0);
}

void SmallWindowsTest::titlePicture_data() {
  QTest::addColumn<qreal>("ratio");

  QTest::newRow("ratio 1") << 1.0;
  QTest::newRow("ratio 2") << 2.0;
}

void SmallWindowsTest::titlePicture() {
  QFETCH(qreal, ratio);

  QCOMPARE(kTitlePictureSize, QSize(619, 592));
  // Painted over a transparent ground, every pixel of the picture comes out opaque.
  QImage image(kTitlePictureSize * ratio, QImage::Format_ARGB32_Premultiplied);
  // The painter works in logical coordinates and Qt scales them by this ratio. At ratio 2 the
  // image is 1238 by 1184 pixels while the drawing code still sees 619 by 592. It has to be set
  // before the painter starts.
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintTitlePicture(painter);
  painter.end();
  QCOMPARE(CountPixels(image, [](QColor c) { return c.alpha() < 255; }), 0);
  for (const std::uint32_t bgr : kSectorColours) {
    // An area grows with the square of the ratio, so the threshold does too: 5000 at ratio 1 and
    // 20000 at ratio 2.
    QVERIFY2(CountColour(image, platform::FromBgr(bgr)) > 5000 * ratio * ratio,
             qPrintable(QString::number(bgr, 16)));
  }
  // The name and edition are written in dark ink in the lower part.
  const QImage lower = image.copy(0, int(400 * ratio), image.width(), int(192 * ratio));
  // The strip runs from row 400 for 192 rows down to the lower edge at 592; at ratio 2 it is rows
  // 800 to 1184, as copy() counts in real pixels.
  QVERIFY(CountPixels(lower, [](QColor c) { return c.lightness() < 90; }) > 500 * ratio * ratio);
}

// The splash window shows the picture stored at build time; it must be what the code draws.
void SmallWindowsTest::storedTitlePictureIsTheDrawnOne() {
  QImage shown(kTitlePictureSize, QImage::Format_RGB32);
  // Gives the image a known ground, so that a pixel the stored picture leaves unpainted shows up
  // as a difference and not as chance memory content.
  shown.fill(Qt::black);
  QPainter painter(&shown);
  QVERIFY(PaintStoredTitlePicture(painter));
  painter.end();
  QCOMPARE(shown, TitleImage());
}

// The damaged rows are made by cutting or extending runs that are valid, so most of the data is
// sound and the fault lies at one end.
void SmallWindowsTest::damagedTitlePictureRuns_data() {
  QTest::addColumn<QByteArray>("runs");

  const QByteArray whole = TitlePictureRuns(TitleImage());
  const auto word = [](quint32 value) {
    // A run is stored as four bytes in little-endian order; the conversion gives the same bytes on
    // any host. The length sits in the top byte, so 1u << 24 is a run of length 1.
    const quint32 stored = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored);
  };
  QTest::newRow("empty") << QByteArray();
  // Four bytes are one whole run, so the data still ends on a run boundary but leaves the
  // picture's last pixels without a colour.
  QTest::newRow("last run missing") << whole.first(whole.size() - 4);
  QTest::newRow("half a run at the end") << whole + QByteArray(2, '\x01');
  QTest::newRow("one run too many") << whole + word(1u << 24);
  QTest::newRow("run of length 0") << word(0) + whole;
  // Rows are 619 pixels wide. Two runs of 255 reach 510 and a third would reach 765, past the end
  // of the first row.
  QTest::newRow("run past the row's end") << word(255u << 24) + word(255u << 24) + word(255u << 24);
}

// Damaged runs are refused without reading past their end.
void SmallWindowsTest::damagedTitlePictureRuns() {
  QFETCH(QByteArray, runs);

  QImage image(kTitlePictureSize, QImage::Format_RGB32);
  QPainter painter(&image);
  // The decoder has to report the damage through its return value; what it may have painted by
  // then is not checked.
  QVERIFY(!PaintTitlePictureRuns(painter, runs));
}

// Supplies main() with a QApplication, which the widgets here need. The moc file is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SmallWindowsTest)
#include "small_windows_test.moc"
