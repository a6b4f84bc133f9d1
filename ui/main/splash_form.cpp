#include "ui/main/splash_form.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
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

  // The bevel covers the picture's outermost pixels, which are plain ground.
  auto* image1 = new QLabel(panel);
  image1->setObjectName("Image1");
  image1->setAlignment(Qt::AlignCenter);
  image1->setGeometry(panel->contentsRect());
  image1->setPixmap(TitlePicture(devicePixelRatioF()));

  timer1 = new QTimer(this);
  timer1->setObjectName("Timer1");
  timer1->setInterval(5000);
  connect(timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  timer1->start();
}

void TSplashForm::Timer1Timer() {
  timer1->stop();
  hide();
}

void TSplashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::CentreOnScreen(*this);
}
