/*
 * Opens the program's message boxes and checks what they tell a screen reader and which answers
 * they offer. A box holds up the call that opens it, so each test first hands WhenModal a callback
 * that copies the texts out and closes the box; the comparisons follow once the call has returned.
 * The language is shared by the whole process, so it is put back to Thai between rows.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "platform/language.h"
#include "platform/message_box.h"
#include "tests/thai_letters.h"
#include "tests/when_modal.h"

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void RefusalTellsTheScreenReaderWhy_data();
  void RefusalTellsTheScreenReaderWhy();
  void QuestionsOfferTheirAnswers_data();
  void QuestionsOfferTheirAnswers();
};

void MessageBoxTest::cleanup() {
  // Qt Test runs this after each data row, failed ones too, so a row that ended in English cannot
  // colour the next.
  platform::SetLanguage("th");
}

void MessageBoxTest::RefusalTellsTheScreenReaderWhy_data() {
  QTest::addColumn<QString>("description");
  QTest::newRow("with the field and its range") << "ฟันผุที่มี: ป้อนได้ 0 ถึง 3";
  // With no description the screen reader must get an empty text, not a substitute.
  QTest::newRow("none given") << "";
}

void MessageBoxTest::RefusalTellsTheScreenReaderWhy() {
  QFETCH(QString, description);
  QString name;
  QString read;
  // The texts go into locals because the box is looked at only while the callback runs.
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    name = accessible->text(QAccessible::Name);
    read = accessible->text(QAccessible::Description);
    box.accept();
  });
  platform::MessageBox::Stop(nullptr, "ค่าของช่วงตัวเลข", description);
  QCOMPARE(name, QString("ค่าของช่วงตัวเลข"));
  QCOMPARE(read, description);
}

void MessageBoxTest::QuestionsOfferTheirAnswers_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<bool>("save");
  // In the boxes' order of buttons, which the screen reader hears as the description too.
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<QString>("description");
  QTest::newRow("save, Thai") << "th" << true << QStringList{"บันทึก", "ไม่บันทึก", "ยกเลิก"}
                              << "คำตอบ: บันทึก, ไม่บันทึก, ยกเลิก";
  QTest::newRow("save, English") << "en" << true << QStringList{"Save", "Don't Save", "Cancel"}
                                 << "Answers: Save, Don't Save, Cancel";
  QTest::newRow("recover, Thai") << "th" << false << QStringList{"กู้คืน", "ทิ้ง"} << "คำตอบ: กู้คืน, ทิ้ง";
  QTest::newRow("recover, English")
      << "en" << false << QStringList{"Recover", "Discard"} << "Answers: Recover, Discard";
}

// The answers are worded as the box opens, in the language of that moment.
void MessageBoxTest::QuestionsOfferTheirAnswers() {
  QFETCH(QString, language);
  QFETCH(bool, save);
  QFETCH(QStringList, answers);
  QFETCH(QString, description);
  // Going through the other language first makes the second call a real change: the English rows
  // go Thai, then English.
  QVERIFY(platform::SetLanguage(language == "th" ? "en" : "th"));
  QVERIFY(platform::SetLanguage(language));
  QStringList shown;
  QString read;
  QString title;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    // Collected in the order of `answers`, so the order of box.buttons() does not matter here; a
    // missing button leaves the list short, a doubled one makes it too long.
    for (const QString& answer : answers) {
      for (const QAbstractButton* button : box.buttons())
        if (button->text() == answer) shown << answer;
    }
    read = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description);
    title = box.windowTitle();
    box.reject();
  });
  if (save)
    platform::MessageBox::AskToSave(nullptr, "text");
  else
    platform::MessageBox::AskToRecover(nullptr, "text");
  QCOMPARE(shown, answers);
  QCOMPARE(read, description);
  // `read` serves as the separator, so one string holds it all: "Recover" + read + "Discard" +
  // title.
  if (language != "th") QVERIFY(!HasThaiLetter(shown.join(read) + title));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
