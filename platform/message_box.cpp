#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QQueue>
#include <QTimer>

namespace platform {
namespace {

bool answerAutomatically = false;
QQueue<bool> answers;
QList<MessageBox::Shown> recorded;

}  // namespace

void MessageBox::Stop(QWidget* parent, const QString& text) {
  Show(parent, text, QString(), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBox::Error(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Critical, QMessageBox::Ok,
       QMessageBox::Ok);
}

bool MessageBox::Ask(QWidget* parent, const QString& caption, const QString& text) {
  return Show(parent, text, caption, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
              QMessageBox::No) == QMessageBox::Yes;
}

void MessageBox::AnswerAutomatically() {
  answerAutomatically = true;
}
void MessageBox::QueueAnswer(bool yes) {
  answers.enqueue(yes);
}
const QList<MessageBox::Shown>& MessageBox::Recorded() {
  return recorded;
}
void MessageBox::ClearRecorded() {
  recorded.clear();
}

QMessageBox::StandardButton MessageBox::Show(QWidget* parent, const QString& text,
                                             const QString& caption, QMessageBox::Icon icon,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, caption, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  box.setEscapeButton(defaultButton);
  if (answerAutomatically) {
    recorded.append({text, caption, icon});
    QMessageBox::StandardButton answer = defaultButton;
    if (buttons.testFlag(QMessageBox::Yes)) {
      answer = !answers.isEmpty() && answers.dequeue() ? QMessageBox::Yes : QMessageBox::No;
    }
    QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  return clicked == nullptr ? defaultButton : box.standardButton(clicked);
}

}  // namespace platform
