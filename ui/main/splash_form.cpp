#include "ui/main/splash_form.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <functional>
#include <utility>

#include "platform/language.h"
#include "platform/program_name.h"
#include "platform/window_place.h"
#include "ui/main/program_picture.h"

namespace {

// Tells when a window that waits for an answer shows anywhere in the program. The splash
// window stays on top of every other, so such a window would wait under it unseen.
class ModalWindowWatch : public QObject {
 public:
  ModalWindowWatch(QObject* parent, std::function<void()> shown)
      : QObject(parent), shown_(std::move(shown)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      const auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->isModal()) shown_();
    }
    return false;
  }

 private:
  std::function<void()> shown_;
};

}  // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus) {
  setObjectName("SplashForm");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(621, 595);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(rect());

  // The bevel covers the picture's outermost pixels, which are plain ground. The picture is
  // painted whenever the window shows; no copy of it stays in memory.
  Image1 = new QLabel(panel);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setGeometry(panel->contentsRect());
  Image1->installEventFilter(this);
  setAccessibleName(platform::ProgramName());
  NameImage();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(5000);
  // A coarse timer of this length may fire up to 250 ms early.
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  Timer1->start();
  modalWatch_ = new ModalWindowWatch(this, [this] { Timer1Timer(); });
  qApp->installEventFilter(modalWatch_);
}

// The picture's text, for a screen reader.
void TSplashForm::NameImage() {
  Image1->setAccessibleName(tr("%1 %2 เวอร์ชั่น %3")
                                .arg(platform::ProgramName(),
                                     QCoreApplication::translate("ProgramPicture", kEdition),
                                     QString::fromLatin1(kVersion).simplified()));
}

void TSplashForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  NameImage();
  Image1->update();
}

void TSplashForm::ShowAtOnce() {
  show();
  // Qt paints a splash window while showing it when the window system exposes it at once.
  if (!picturePainted_) repaint();
}

void TSplashForm::Timer1Timer() {
  Timer1->stop();
  delete modalWatch_;
  modalWatch_ = nullptr;
  hide();
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Image1 || event->type() != QEvent::Paint)
    return QWidget::eventFilter(watched, event);
  QPainter painter(Image1);
  const QRect place = QStyle::alignedRect(layoutDirection(), Image1->alignment(), kTitlePictureSize,
                                          Image1->rect());
  painter.translate(place.topLeft());
  // The stored picture is exact in Thai at one device pixel per pixel; other ratios and
  // languages draw it afresh.
  if (Image1->devicePixelRatioF() != 1.0 || platform::CurrentLanguage() != QStringLiteral("th") ||
      !PaintStoredTitlePicture(painter)) {
    PaintTitlePicture(painter);
  }
  picturePainted_ = true;
  return true;
}

void TSplashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::CentreOnScreen(*this);
}
