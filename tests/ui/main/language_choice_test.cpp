/*
 * Switches the main window between Thai and English and checks that captions, hints, settings and
 * spoken names follow while the assessment and its figures stay the same. The language holds for
 * the whole process and the choice is also stored in the settings, so init() clears the store
 * before opening a window and cleanup() returns to Thai. Most tests fill the window through
 * BringBack(), call platform::SetLanguage() and read the widgets again. The menu tests go through
 * the language button's actions instead and then look at what was remembered.
 */
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QtMath>

#include "main_window_fixture.h"
#include "platform/hints.h"
#include "platform/language.h"
#include "tests/thai_letters.h"
#include "tests/ui/shown_texts.h"
#include "ui/main/language_choice.h"

namespace {

// Thai letters in this text are expected in each language, so the search for leftover Thai removes
// it first.
const QString kLanguageButtonText = QStringLiteral("ภาษา / Language");

// An assessment with a result, the high-risk group chosen and a note.
file::Assessment SomeEntries() {
  file::Assessment entries;
  // The entries run from row 1 to row 10, so the "3" belongs to row 4. Row 6 is blank, a single
  // space, which leaves nine entries, more than the seven a result needs.
  entries.FactorTexts = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("3"), QStringLiteral("1"), QStringLiteral(" "),
                         QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("1")};
  entries.CountryArea = 1;
  entries.RiskGroup = 3;
  entries.Note.GivenName = QStringLiteral("สมศรี");
  entries.Note.Surname = QStringLiteral("ใจดี");
  entries.Note.CommentLines = {QStringLiteral("ฟันกรามซี่ 36 มีรอยผุเริ่มต้น")};
  return entries;
}

// The announcements a screen reader hears: the text of the announcer each time it appears.
class Announcements : public QObject {
 public:
  explicit Announcements(QWidget* announcer) { announcer->installEventFilter(this); }
  QStringList said;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The name is read at the moment of showing, so a text changed while the announcer stays
    // visible is not recorded. The cast holds because the filter is installed on a widget only.
    if (event->type() == QEvent::Show) said << static_cast<QWidget*>(watched)->accessibleName();
    return false;
  }
};

// English lengthened by 40 % with accented letters, as a longer language would be.
class LongerEnglish : public QTranslator {
 public:
  LongerEnglish() {
    if (!english_.load(QStringLiteral(":/i18n/orvalin_en.qm"))) qFatal("no English translation");
  }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    const QString text = english_.translate(context, source, disambiguation, n);
    // An empty text means there is no translation, and Qt then looks further. Lengthening it would
    // turn it into a caption made of accents alone.
    if (text.isEmpty()) return text;
    // Rounded up, so even one letter grows: "Caries experience" has 17 characters, 17 x 0.4 = 6.8,
    // which gives 7 more.
    return text + QString(qCeil(text.size() * 0.4), QChar(0x00E9));
  }
  // The base class has no file loaded into it and would report itself empty; installTranslator()
  // would then return false and announce no language change.
  bool isEmpty() const override { return false; }

 private:
  QTranslator english_;
};

}  // namespace

// QObject has to come first among the bases, as moc requires. The window and its lookups come from
// the fixture.
class LanguageChoiceTest : public QObject, public MainWindowFixture {
  Q_OBJECT

 private:
  QToolButton* LanguageButton() const { return Find<QToolButton>("LanguageButton"); }
  QMenu* LanguageMenu() const { return Find<QMenu>("LanguageMenu"); }
  QAction* LanguageAction(const QString& code) const {
    // Matches the language code stored with the action, not its caption. An unknown code ends the
    // run, so callers need no null check.
    for (QAction* action : LanguageMenu()->actions())
      if (action->data().toString() == code) return action;
    qFatal("no language %s in the menu", qPrintable(code));
  }

 private slots:
  void initTestCase() { AnswerEverythingAtHome(); }
  void init() {
    // The menu tests store a language. Left in place, it would be found by the later check that
    // expects nothing to be stored.
    QSettings(QStringLiteral("Orvalin"), QStringLiteral("Orvalin")).clear();
    OpenNewWindow();
  }
  void cleanup() {
    // Runs even when a check ended the test early in English; the next test reads its Thai texts
    // right at the start and depends on this.
    platform::SetLanguage(QStringLiteral("th"));
    form.reset();
  }

  void SwitchingKeepsTheAssessmentAndShowsTheLanguage_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("thai");
    QTest::addColumn<QString>("english");
    const auto row = [](const char* name, const char* control, const char* property,
                        const char* thai, const char* english) {
      QTest::newRow(name) << QString::fromLatin1(control) << QByteArray(property)
                          << QString::fromUtf8(thai) << QString::fromUtf8(english);
    };
    row("title", "Form1", "windowTitle", " โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ - ประเมินความเสี่ยงต่อโรคฟันผุ",
        " Caries risk program - Caries risk assessment");
    row("one-line caption", "Caption1", "text", "ฟันผุที่มี", "Caries experience");
    row("country caption", "CountryAreaCaption", "text", "ประเทศ/จังหวัด", "Country/area");
    row("group caption", "RiskGroupCaption", "text", "กลุ่ม", "Risk group");
    row("chosen setting", "ComboBox1", "currentText", " ความเสี่ยงสูง", " High risk");
    row("standard setting", "ComboBox2", "currentText", " ค่ามาตรฐาน", " Standard");
    row("setting's name", "ComboBox2", "accessibleName", "ประเทศ/จังหวัด", "Country/area");
    row("button", "SpeedButton1", "accessibleName", "จบการทำงาน", "Exit");
    row("advice button", "SpeedButton5", "accessibleName", "การแปลผลและมาตรการที่แนะนำ",
        "Interpretation");
    row("shortcut", "OpenButton", "accessibleDescription", "ปุ่มลัด Ctrl+O", "Shortcut Ctrl+O");
    row("field", "MaskEdit4", "accessibleName", "ความถี่ในการบริโภคอาหาร, 0-3", "Diet frequency, 0-3");
    // Each row's raising arrow is named Up; the expected text is that of the first factor's arrow.
    row("spin arrow", "Up", "accessibleName", "เพิ่มคะแนน ฟันผุที่มี", "Raise score: Caries experience");
  }
  void SwitchingKeepsTheAssessmentAndShowsTheLanguage() {
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QString, thai);
    QFETCH(QString, english);
    form->BringBack(SomeEntries());
    QVERIFY(form->Document().ShowsResult());
    const file::Assessment entries = form->Document().Entries();
    const auto percentages = form->Document().Percentages();
    // A search among the children does not find the window itself, so the title row has to use the
    // form directly.
    QObject* shown = control == form->objectName() ? form.get() : Find<QObject>(control);
    QCOMPARE(shown->property(property).toString(), thai);

    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    QCOMPARE(shown->property(property).toString(), english);
    // The boxes now show other words, but what is stored are setting numbers and scores, so the
    // entries must compare equal after either switch.
    QVERIFY(form->Document().Entries() == entries);
    QCOMPARE(form->Document().Percentages(), percentages);
    QVERIFY(Find<TPieFlytt>("PieFlytt1")->isVisible());
    QCOMPARE(Edit(4)->Text(), QStringLiteral("3"));

    QVERIFY(platform::SetLanguage(QStringLiteral("th")));
    QCOMPARE(shown->property(property).toString(), thai);
    QVERIFY(form->Document().Entries() == entries);
    QCOMPARE(form->Document().Percentages(), percentages);
  }

  // The hints are long texts; each language shows its own, line breaks included.
  void HintsFollowTheLanguage() {
    auto* range = Find<QLabel>("Range4");
    // The Thai hint is kept from before the switch, so the last check shows that the same text
    // returns.
    const QString thai = platform::Hint(range);
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    QCOMPARE(platform::Hint(range), QStringLiteral("Meals and snacks a day:@Score 0:   0 - 3 "
                                                   "intakes@Score 1:   4 - 5 intakes@Score 2:   "
                                                   "6 - 7 intakes@Score 3:   more than 7 intakes"));
    QVERIFY(platform::SetLanguage(QStringLiteral("th")));
    QCOMPARE(platform::Hint(range), thai);
  }

  // What the window shows and tells, in English: no Thai letter but the patient's own data and
  // the language button's text, which reads the same in every language.
  void EnglishLeavesNoThaiLetter() {
    const file::Assessment entries = SomeEntries();
    form->BringBack(entries);
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    const model::PatientNote& note = entries.Note;
    const QStringList patientData = QStringList{note.GivenName, note.Surname} + note.CommentLines;
    QList<ShownText> texts = ShownTexts(*form);
    // A closed box shows only its current text, so the items of its list are added by hand.
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
      const auto* box = Find<QComboBox>(QString::fromLatin1(name));
      for (int k = 0; k < box->count(); ++k) texts.append({box->objectName(), box->itemText(k)});
    }
    QStringList thai;
    // Taken by copy, because the allowed texts are cut out of it below. Cutting rather than
    // skipping the whole text still catches a Thai word that stands next to the patient's name.
    for (ShownText shown : texts) {
      shown.text.remove(kLanguageButtonText);
      for (const QString& data : patientData) shown.text.remove(data);
      if (HasThaiLetter(shown.text)) thai << shown.where + QStringLiteral(": ") + shown.text;
    }
    QVERIFY2(thai.isEmpty(), qPrintable(thai.join(u'\n')));
  }

  // The box shows the English item while it stays the chosen setting; a text typed over it
  // stays as typed.
  void SettingBoxesKeepWhatTheyShow() {
    auto* group = Find<QComboBox>("ComboBox1");
    auto* country = Find<QComboBox>("ComboBox2");
    group->setCurrentIndex(1);
    // This changes only the text and chooses no item, so there is nothing to translate; filling
    // the box again after a switch must not overwrite it.
    country->setEditText(QStringLiteral("abc"));
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    QCOMPARE(group->currentText(), QStringLiteral(" Low risk"));
    QCOMPARE(group->currentIndex(), 1);
    QCOMPARE(country->currentText(), QStringLiteral("abc"));
    QVERIFY(platform::SetLanguage(QStringLiteral("th")));
    QCOMPARE(group->currentText(), QStringLiteral(" ความเสี่ยงต่ำ"));
  }

  // English, and a language 40 % longer still, show every caption and setting whole: the
  // factor column and the setting panel grow and push the fields, arrows and boxes aside
  // rather than run under them. Back in Thai every control is where it was designed.
  void TextsShowWhole_data() {
    QTest::addColumn<bool>("longer");
    QTest::newRow("English") << false;
    QTest::newRow("40 % longer") << true;
  }
  void TextsShowWhole() {
    QFETCH(bool, longer);
    QWidget* column = Find("Panel2");
    QWidget* settings = Find("Panel5");
    // Positions are relative to each panel and come in a fixed order of children, so two lists
    // taken at different times can be compared entry by entry.
    const auto geometries = [&] {
      QList<QRect> all;
      for (const QWidget* panel : {column, settings})
        for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          all << control->geometry();
      return all;
    };
    const QList<QRect> thai = geometries();
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    // Should a check end the test early, the destructor takes the translator out of the
    // application again.
    LongerEnglish longerEnglish;
    if (longer) {
      QVERIFY(QCoreApplication::installTranslator(&longerEnglish));
      // QApplication posts the language change to its windows instead of sending it, so the events
      // are delivered here before any text is read.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
      QCOMPARE(Find<QLabel>("Caption1")->text(),
               QStringLiteral("Caries experience") + QString(7, QChar(0x00E9)));
    }

    QCOMPARE(CutLabels(*column) + CutLabels(*settings), QStringList());
    for (int n = 1; n <= TForm1::kRows; ++n) {
      // Some captions go by another name, and findChild() returns null for those; the caption
      // panel of the same row is measured then.
      const QWidget* caption = column->findChild<QWidget*>(QStringLiteral("Caption%1").arg(n));
      if (!caption) caption = Find(QStringLiteral("CaptionPanel%1").arg(n));
      QVERIFY(caption->geometry().right() < Edit(n)->geometry().left());
      QVERIFY(column->contentsRect().contains(Find(QStringLiteral("Range%1").arg(n))->geometry()));
    }
    for (const char* name : {"ComboBox2", "ComboBox1"}) {
      const auto* box = Find<QComboBox>(QString::fromLatin1(name));
      QVERIFY2(settings->rect().contains(box->geometry()), name);
      // The items are measured one by one, since a longer one than the current text may be chosen
      // later.
      for (int k = 0; k < box->count(); ++k)
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(k)) < box->lineEdit()->width(),
                 qPrintable(box->itemText(k)));
    }
    QVERIFY(Find("ComboBox2")->geometry().right() < Find("RiskGroupCaption")->geometry().left());
    QVERIFY(settings->geometry().left() > LanguageButton()->geometry().right());

    // Has to go before Thai returns, as it could otherwise go on answering with lengthened
    // English.
    if (longer) QCoreApplication::removeTranslator(&longerEnglish);
    QVERIFY(platform::SetLanguage(QStringLiteral("th")));
    // Exact equality catches a column or panel that grew for the longer texts and did not shrink
    // back.
    QCOMPARE(geometries(), thai);
  }

  // A screen reader hears how many entries are still missing, in English with its plural.
  void MissingEntriesAreCountedInEnglish_data() {
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("said");
    QTest::newRow("two missing") << 5 << QStringLiteral("No result: Enter 2 more values");
    QTest::newRow("one missing") << 6 << QStringLiteral("No result: Enter 1 more value");
  }
  void MissingEntriesAreCountedInEnglish() {
    QFETCH(int, entered);
    QFETCH(QString, said);
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    file::Assessment entries;
    // Sets all ten rows, so the preset of row 10 does not count: 5 entered leaves 2 of the seven
    // needed, and 6 leaves 1.
    for (int i = 0; i < TForm1::kRows; ++i)
      entries.FactorTexts[i] = i < entered ? QStringLiteral("1") : QStringLiteral(" ");
    // Starts listening after the language switch and before the entries arrive, so the list must
    // hold exactly the one announcement that BringBack() causes.
    Announcements announcements(Find("Announcer"));
    form->BringBack(entries);
    QCOMPARE(announcements.said, QStringList{said});
  }

  void LanguageMenuChoosesAndRemembers() {
    QCOMPARE(LanguageButton()->accessibleName(), kLanguageButtonText);
    QStringList names;
    for (const QAction* action : LanguageMenu()->actions()) names << action->text();
    QCOMPARE(names, (QStringList{QStringLiteral("ไทย"), QStringLiteral("English")}));
    QVERIFY(LanguageAction("th")->isChecked());

    LanguageAction("en")->trigger();
    QCOMPARE(platform::CurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(Find<QLabel>("Caption1")->text(), QStringLiteral("Caries experience"));
    QVERIFY(LanguageAction("en")->isChecked());
    QVERIFY(!LanguageAction("th")->isChecked());
    QCOMPARE(LanguageButton()->accessibleName(), kLanguageButtonText);
    QCOMPARE(RememberedLanguage(), QStringLiteral("en"));

    LanguageAction("th")->trigger();
    // Thai is also the answer when nothing is stored, so this shows that English is no longer
    // remembered.
    QCOMPARE(RememberedLanguage(), QStringLiteral("th"));
    QCOMPARE(Find<QLabel>("Caption1")->text(), QStringLiteral("ฟันผุที่มี"));
  }

  // Tab reaches the button after the file commands; Space opens its menu below it, Enter
  // chooses.
  void LanguageMenuByKeyboard() {
    Find("ExportButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), LanguageButton());
    QMenu* opened = nullptr;
    // Queued before the key press, because the opened menu may hold that call until it closes; the
    // shot then chooses English from within.
    QTimer::singleShot(0, this, [this, &opened] {
      opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!opened) return;
      opened->setActiveAction(LanguageAction("en"));
      QTest::keyClick(opened, Qt::Key_Return);
    });
    QTest::keyClick(LanguageButton(), Qt::Key_Space);
    QTRY_COMPARE(platform::CurrentLanguage(), QStringLiteral("en"));
    // Stays null if no popup was open when the shot ran, and the comparison then fails.
    QCOMPARE(opened, LanguageMenu());
    QCOMPARE(opened->pos(), LanguageButton()->mapToGlobal(QPoint(0, LanguageButton()->height())));
    QCOMPARE(RememberedLanguage(), QStringLiteral("en"));
  }

  // A remembered language that the program no longer speaks starts in Thai.
  void RememberedLanguageMustBeSpoken_data() {
    // An invalid value means that nothing is written, which leaves the store as init() cleared it.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing") << QVariant() << QStringLiteral("th");
    QTest::newRow("english") << QVariant(QStringLiteral("en")) << QStringLiteral("en");
    QTest::newRow("thai") << QVariant(QStringLiteral("th")) << QStringLiteral("th");
    QTest::newRow("unknown") << QVariant(QStringLiteral("xx")) << QStringLiteral("th");
  }
  void RememberedLanguageMustBeSpoken() {
    QFETCH(QVariant, stored);
    QFETCH(QString, language);
    if (stored.isValid())
      QSettings(QStringLiteral("Orvalin"), QStringLiteral("Orvalin")).setValue("language", stored);
    QCOMPARE(RememberedLanguage(), language);
  }
};

QTEST_MAIN(LanguageChoiceTest)
#include "language_choice_test.moc"
