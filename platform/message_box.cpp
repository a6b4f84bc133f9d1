#include "platform/message_box.h"

#include <QApplication>
#include <QTimer>

namespace platform {
namespace {

bool answerAutomatically = false;
QList<MessageBox::Shown> recorded;

}  // namespace

void MessageBox::Stop(QWidget* parent, const QString& text) {
  Show(parent, text, QString(), QMessageBox::Critical);
}

void MessageBox::Error(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Critical);
}

void MessageBox::AnswerAutomatically() {
  answerAutomatically = true;
}
const QList<MessageBox::Shown>& MessageBox::Recorded() {
  return recorded;
}
void MessageBox::ClearRecorded() {
  recorded.clear();
}

void MessageBox::Show(QWidget* parent, const QString& text, const QString& caption,
                      QMessageBox::Icon icon) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // A screen reader names the box by what it says, not by the program's name in its caption.
  box.setAccessibleName(text);
  if (answerAutomatically) {
    recorded.append({text, caption, icon});
    QTimer::singleShot(0, &box, &QMessageBox::accept);
  }
  box.exec();
}

}  // namespace platform
