#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

namespace platform {
namespace {

bool answerAutomatically = false;
QList<MessageBox::Shown> recorded;
QQueue<MessageBox::SaveAnswer> saveAnswers;

}  // namespace

void MessageBox::Stop(QWidget* parent, const QString& text) {
  Show(parent, text, QString(), QMessageBox::Critical);
}

void MessageBox::Error(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Critical);
}

void MessageBox::Warning(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Warning);
}

void MessageBox::Information(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Information);
}

MessageBox::SaveAnswer MessageBox::AskToSave(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(QStringLiteral("บันทึก"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("ไม่บันทึก"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("ยกเลิก"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  if (answerAutomatically) {
    recorded.append({text, box.windowTitle(), QMessageBox::Question});
    const SaveAnswer answer = saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.dequeue();
    QAbstractButton* pressed = answer == SaveAnswer::Save      ? save
                               : answer == SaveAnswer::Discard ? discard
                                                               : cancel;
    QTimer::singleShot(0, pressed, &QAbstractButton::click);
  }
  box.exec();
  if (box.clickedButton() == save) return SaveAnswer::Save;
  if (box.clickedButton() == discard) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

void MessageBox::QueueSaveAnswer(SaveAnswer answer) {
  saveAnswers.enqueue(answer);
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
  if (answerAutomatically) {
    recorded.append({text, caption, icon});
    QTimer::singleShot(0, &box, &QMessageBox::accept);
  }
  box.exec();
}

}  // namespace platform
