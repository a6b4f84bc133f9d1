// Switching the program's language: its own texts and Qt's follow, windows hear of it, and a
// language without a translation changes nothing.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "model/factors.h"
#include "platform/language.h"
#include "platform/model_text.h"
#include "tests/event_count.h"

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void Texts_data();
  void Texts();
  void UnknownLanguageChangesNothing();
  void EveryListedLanguageLoads();
  void WindowsHearTheChangeOnce();
};

namespace {

// Builds a new button box on each call, so the text comes from the Qt translation in force at that
// moment and not from an earlier one.
QString OkText() {
  QDialogButtonBox box(QDialogButtonBox::Ok);
  return box.button(QDialogButtonBox::Ok)->text();
}

}  // namespace

// Each test and each data row thus starts from Thai, whatever language the last one ended in.
void LanguageTest::cleanup() {
  platform::SetLanguage(QStringLiteral("th"));
}

void LanguageTest::Texts_data() {
  QTest::addColumn<QString>("code");
  // The first line of the caption alone; "joined" is the whole caption. Thai lines join without a
  // space, while English needs one: "Diet" becomes "Diet frequency".
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("joined");
  QTest::addColumn<QString>("ok");
  QTest::newRow("Thai") << "th"
                        << "ความถี่ในการ"
                        << "ความถี่ในการบริโภคอาหาร"
                        << "ตกลง";
  QTest::newRow("English") << "en"
                           << "Diet"
                           << "Diet frequency"
                           << "OK";
}

void LanguageTest::Texts() {
  QFETCH(QString, code);
  // From the other language, so that each row sees a real switch.
  QVERIFY(platform::SetLanguage(code == "th" ? "en" : "th"));
  // The switch under test. For the "th" row the language goes from Thai to English and back to
  // Thai.
  QVERIFY(platform::SetLanguage(code));
  QCOMPARE(platform::CurrentLanguage(), code);
  const model::Caption& caption = model::kFactors[model::DietFrequency].caption;
  // QTEST compares with the named column of the current row.
  QTEST(platform::ModelText(caption.firstLine), "caption");
  QTEST(platform::ModelCaption(caption), "joined");
  QTEST(OkText(), "ok");
  QCOMPARE(platform::ModelText(""), QString());
}

// Starts from English, not from the Thai that cleanup sets, so that a fall back to Thai would be
// noticed.
void LanguageTest::UnknownLanguageChangesNothing() {
  QVERIFY(platform::SetLanguage(QStringLiteral("en")));
  QVERIFY(!platform::SetLanguage(QStringLiteral("zz")));
  QCOMPARE(platform::CurrentLanguage(), QStringLiteral("en"));
  QCOMPARE(OkText(), QStringLiteral("OK"));
}

void LanguageTest::EveryListedLanguageLoads() {
  // Thai has to stay first in the list; the others may come in any order.
  QCOMPARE(platform::Languages().front().code, QStringLiteral("th"));
  for (const platform::Language& language : platform::Languages())
    QVERIFY2(platform::SetLanguage(language.code), qPrintable(language.code));
}

void LanguageTest::WindowsHearTheChangeOnce() {
  QWidget window;
  // Counts from before the switch. The window is never shown, so the change has to reach hidden
  // windows as well.
  EventCount changes(&window, QEvent::LanguageChange);
  QVERIFY(platform::SetLanguage(QStringLiteral("en")));
  // Delivered before SetLanguage returns, and once, however many translations changed.
  QCOMPARE(changes.count, 1);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
