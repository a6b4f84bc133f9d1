/*
 * Checks what an advice dialog that already holds texts does when the program's language changes.
 * Each test fills a dialog in Thai, takes a snapshot of what it shows, switches the language and
 * compares a later snapshot with the first. The dialog's own headings must follow the language,
 * while the lines handed to it stay as they were until new ones are set.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "advice/advice_heading.h"
#include "advice/what_if_text.h"
#include "platform/language.h"
#include "tests/ui/shown_texts.h"
#include "ui/advice/tadvice.h"

namespace {

const QStringList kThaiAdvice{"การแปลผลและมาตรการที่แนะนำ", "", "ควรใช้ยาสีฟันผสมฟลูออไรด์"};
const QStringList kThaiWhatIf{"โอกาสเลี่ยงการเกิดฟันผุใหม่ตอนนี้ 46%"};

// The defaulted comparison covers every field, so a switch there and back must restore even the
// dialog's size.
struct Texts {
  QString title;
  QString memoName;
  QString memoText;
  QString heading;
  QStringList whatIfLines;
  QSize size;
  bool operator==(const Texts&) const = default;
};

Texts TextsOf(advice::TAdvice& dialog) {
  QStringList shown;
  for (const QLabel* line : dialog.findChildren<QLabel*>()) shown << line->text();
  return {dialog.windowTitle(),
          dialog.Memo().accessibleName(),
          dialog.Memo().toPlainText(),
          dialog.findChild<QGroupBox*>("WhatIfBox")->title(),
          shown,
          dialog.size()};
}

}  // namespace

class AdviceDialogLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void SwitchShowsTheHeadingsAgainAndKeepsTheLines();
  void SwitchingBackShowsTheSameThai();
  void cleanup();
};

// Runs after each test, also after one that stopped at a failed check while English was set.
void AdviceDialogLanguageTest::cleanup() {
  // Setting Thai also puts Qt's own texts into Thai, which the other tests do not expect.
  if (platform::CurrentLanguage() != "th") platform::SetLanguage("th");
}

void AdviceDialogLanguageTest::SwitchShowsTheHeadingsAgainAndKeepsTheLines() {
  advice::TAdvice dialog;
  dialog.SetAdviceText(kThaiAdvice);
  dialog.SetWhatIfLines(kThaiWhatIf);
  const Texts thai = TextsOf(dialog);

  // No call on the dialog stands between this switch and the snapshot, so the new headings come
  // from its own response to the switch.
  QVERIFY(platform::SetLanguage("en"));
  Texts english = TextsOf(dialog);
  QCOMPARE(english.title, " Interpretation and recommended measures ");
  QCOMPARE(english.memoName, "Interpretation and recommended measures");
  QCOMPARE(english.heading, "What would help most");
  // The lines stay until the main window gives the new language's.
  QCOMPARE(english.memoText, thai.memoText);
  QCOMPARE(english.whatIfLines, thai.whatIfLines);
  QCOMPARE(dialog.WhatIfLines(), kThaiWhatIf);

  // With the given lines in English too, a Thai letter found below points to a text the dialog
  // sets itself.
  dialog.SetAdviceText({"Interpretation and recommended measures", "", "Use fluoride toothpaste."});
  dialog.SetWhatIfLines({"Chance to avoid new cavities now 46%"});
  for (const ShownText& text : ShownTexts(dialog)) {
    QVERIFY2(!HasThaiLetter(text.text), qPrintable(text.where));
  }
  // Joined so that a failure prints the cut labels.
  QCOMPARE(CutLabels(dialog).join(" | "), QString());
}

void AdviceDialogLanguageTest::SwitchingBackShowsTheSameThai() {
  advice::TAdvice dialog;
  dialog.SetAdviceText(kThaiAdvice);
  dialog.SetWhatIfLines(kThaiWhatIf);
  const Texts thai = TextsOf(dialog);
  QCOMPARE(thai.title, " การแปลผลและมาตรการที่แนะนำ ");

  QVERIFY(platform::SetLanguage("en"));
  QVERIFY(platform::SetLanguage("th"));
  QVERIFY(TextsOf(dialog) == thai);
}

QTEST_MAIN(AdviceDialogLanguageTest)
#include "advice_dialog_language_test.moc"
