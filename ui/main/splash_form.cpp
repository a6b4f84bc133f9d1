#include "ui/main/splash_form.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "platform/window_place.h"
#include "ui/main/program_picture.h"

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
  image1 = new QLabel(panel);
  image1->setObjectName("Image1");
  image1->setAlignment(Qt::AlignCenter);
  image1->setGeometry(panel->contentsRect());
  image1->installEventFilter(this);

  timer1 = new QTimer(this);
  timer1->setObjectName("Timer1");
  timer1->setInterval(5000);
  // A coarse timer of this length may fire up to 250 ms early.
  timer1->setTimerType(Qt::PreciseTimer);
  connect(timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  timer1->start();
}

void TSplashForm::ShowAtOnce() {
  show();
  // Qt paints a splash window while showing it when the window system exposes it at once.
  if (!picturePainted) repaint();
}

void TSplashForm::Timer1Timer() {
  timer1->stop();
  hide();
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != image1 || event->type() != QEvent::Paint)
    return QWidget::eventFilter(watched, event);
  QPainter painter(image1);
  const QRect place = QStyle::alignedRect(layoutDirection(), image1->alignment(), kTitlePictureSize,
                                          image1->rect());
  painter.translate(place.topLeft());
  // The stored picture is exact at one device pixel per pixel; other ratios draw it afresh.
  if (image1->devicePixelRatioF() != 1.0 || !PaintStoredTitlePicture(painter)) {
    PaintTitlePicture(painter);
  }
  picturePainted = true;
  return true;
}

void TSplashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::CentreOnScreen(*this);
}
