#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "platform/message_box.h"
#include "tests/when_modal.h"

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void RefusalTellsTheScreenReaderWhy_data();
  void RefusalTellsTheScreenReaderWhy();
};

void MessageBoxTest::RefusalTellsTheScreenReaderWhy_data() {
  QTest::addColumn<QString>("description");
  QTest::newRow("with the field and its range") << "ฟันผุที่มี: ป้อนได้ 0 ถึง 3";
  QTest::newRow("none given") << "";
}

void MessageBoxTest::RefusalTellsTheScreenReaderWhy() {
  QFETCH(QString, description);
  QString name;
  QString read;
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

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
