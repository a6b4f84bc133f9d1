/*
 * Opens the program's modal boxes and turns the button pressed into a plain answer. The public
 * functions only choose caption, icon, buttons, labels, default and escape button; a single
 * private function builds the box, runs it and returns the button. In automatic mode that function
 * also records the box and clicks a button itself, fed by a queue of answers. Mode, queue and
 * record are shared by all boxes, so a test must switch the mode on and queue its answers before
 * the code that opens a box runs.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QQueue>
#include <QTimer>

namespace platform {
namespace {

bool answerAutomatically = false;
// Only the head is ever looked at. An answer that the current question does not offer stays there
// and holds back those behind it: with Save then Yes queued, a yes/no question takes neither.
QQueue<QMessageBox::StandardButton> answers;
QList<MessageBox::Shown> recorded;

}  // namespace

void MessageBox::Stop(QWidget* parent, const QString& text, const QString& description) {
  Show(parent, text, QString(), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Ok, {}, description);
}

void MessageBox::Error(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Critical, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBox::Warning(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Warning, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBox::Information(QWidget* parent, const QString& text) {
  Show(parent, text, QApplication::applicationName(), QMessageBox::Information, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::Ok);
}

// No is both default and escape button, so Enter pressed at once and Esc both decline.
bool MessageBox::Ask(QWidget* parent, const QString& caption, const QString& text) {
  return Show(parent, text, caption, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
              QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

MessageBox::SaveAnswer MessageBox::AskToSave(QWidget* parent, const QString& text) {
  switch (Show(parent, text, QApplication::applicationName(), QMessageBox::Question,
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
               QMessageBox::Cancel,
               {{QMessageBox::Save, QCoreApplication::translate("MessageBox", "บันทึก")},
                {QMessageBox::Discard, QCoreApplication::translate("MessageBox", "ไม่บันทึก")},
                {QMessageBox::Cancel, QCoreApplication::translate("MessageBox", "ยกเลิก")}})) {
    case QMessageBox::Save:
      return SaveAnswer::Save;
    case QMessageBox::Discard:
      return SaveAnswer::Discard;
    // Cancel lands here, and so does a box closed without a button, since the escape button stands
    // in for it.
    default:
      return SaveAnswer::Cancel;
  }
}

// Yes is the escape button too, so an automatic run with nothing suitable queued recovers.
bool MessageBox::AskToRecover(QWidget* parent, const QString& text) {
  return Show(parent, text, QApplication::applicationName(), QMessageBox::Question,
              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes,
              {{QMessageBox::Yes, QCoreApplication::translate("MessageBox", "กู้คืน")},
               {QMessageBox::No, QCoreApplication::translate("MessageBox", "ทิ้ง")}}) ==
         QMessageBox::Yes;
}

void MessageBox::AnswerAutomatically() {
  answerAutomatically = true;
}
void MessageBox::QueueAnswer(bool yes) {
  answers.enqueue(yes ? QMessageBox::Yes : QMessageBox::No);
}
void MessageBox::QueueSaveAnswer(SaveAnswer answer) {
  answers.enqueue(answer == SaveAnswer::Save      ? QMessageBox::Save
                  : answer == SaveAnswer::Discard ? QMessageBox::Discard
                                                  : QMessageBox::Cancel);
}
// The reference is to the live list: the next automatic box adds to it and clearing empties it, so
// copy what must outlast either.
const QList<MessageBox::Shown>& MessageBox::Recorded() {
  return recorded;
}
// Queued answers and the automatic mode stay as they are.
void MessageBox::ClearRecorded() {
  recorded.clear();
}

QMessageBox::StandardButton MessageBox::Show(QWidget* parent, const QString& text,
                                             const QString& caption, QMessageBox::Icon icon,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton,
                                             QMessageBox::StandardButton escapeButton,
                                             const QList<ButtonText>& texts,
                                             const QString& description) {
  QMessageBox box(icon, caption, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  // A screen reader names the box by what it says, not by the program's name in its caption.
  box.setAccessibleName(text);
  QStringList offered;
  for (const auto& [button, label] : texts) {
    // Each labelled button must be among `buttons`, or the lookup gives null.
    box.button(button)->setText(label);
    offered.append(label);
  }
  // A screen reader hears the one focused button; a question says all it offers.
  if (!description.isEmpty())
    box.setAccessibleDescription(description);
  else if (offered.size() > 1)
    box.setAccessibleDescription(QCoreApplication::translate("MessageBox", "คำตอบ: %1")
                                     .arg(offered.join(QStringLiteral(", "))));
  box.setDefaultButton(defaultButton);
  box.setEscapeButton(escapeButton);
  if (answerAutomatically) {
    // Holds the description as passed in, not the list of answers composed above.
    recorded.append({text, caption, icon, description});
    // A question takes the next queued answer it offers, else its escape button.
    QMessageBox::StandardButton answer = defaultButton;
    // OK alone marks a message, which leaves the queue untouched.
    if (buttons != QMessageBox::Ok) {
      answer = escapeButton;
      if (!answers.isEmpty() && buttons.testFlag(answers.head())) answer = answers.dequeue();
    }
    // Has to be set up before exec(), which blocks; the click then comes from the box's own event
    // loop. With the box as context, the timer cannot fire after it is destroyed.
    QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  return clicked == nullptr ? escapeButton : box.standardButton(clicked);
}

}  // namespace platform
