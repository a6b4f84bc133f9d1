/*
 * Exercises one assessment document through its public calls and checks the answers it returns,
 * the texts it words and the Changed signals it sends. Most tests type or open a set of ten factor
 * texts and two settings, perform a step, then compare the document with results computed directly
 * from the model or with files written and read by the file functions. The model's settings are
 * shared by the whole process, so they are reset before each test row, and again inside a test
 * that makes a second document to compare with the first. Files go to one temporary folder, and
 * rows that use the same name overwrite each other's file.
 */
#include "document/assessment_document.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "advice/advice_page_set.h"
#include "advice/build_advice_text.h"
#include "advice/what_if_text.h"
#include "file/assessment_file.h"
#include "model/assessment.h"
#include "model/what_if.h"
#include "platform/language.h"
#include "tests/thai_letters.h"

using namespace Qt::StringLiterals;
using Document = document::AssessmentDocument;
using Change = Document::Change;
using Texts = std::array<QString, model::kFactorCount>;

// Declared ahead of its definition because the function type registered below takes it by
// reference, and the registration has to stand at global scope, before the type is used as a test
// column.
class AssessmentDocumentTest;
Q_DECLARE_METATYPE(std::function<void(AssessmentDocumentTest&, document::AssessmentDocument&)>)
// What the document says after some steps, the texts a user is shown.
using Said = std::function<QStringList(document::AssessmentDocument&)>;
Q_DECLARE_METATYPE(Said)

namespace {

// A blank field is one space, not an empty text. The tenth factor starts as "1", so nine of the
// ten count as not entered.
const Texts kBlankTexts{" ", " ", " ", " ", " ", " ", " ", " ", " ", "1"};
// A complete assessment whose Chance lies in the 20-40 band.
const Texts kComplete{"2", "1", "2", "2", "2", "2", "2", "1", "1", "1"};

// Builds the model's input straight from the texts, without going through a document, so that a
// test has an independent expected result.
model::Assessment ModelInputs(const Texts& texts, std::uint8_t country, std::uint8_t group) {
  model::Assessment assessment{{}, country, group};
  // Only the first character counts, so each text needs at least one. It must also be a Latin-1
  // character, since toLatin1 turns others, such as Thai letters, into 0.
  for (std::size_t i = 0; i < texts.size(); ++i) assessment.FactorTexts[i] = texts[i][0].toLatin1();
  return assessment;
}

// The same entries in the form a file holds them, for writing with Write or comparing with
// Document::Entries(). Note fields other than the given name keep their defaults, and a test sets
// them afterwards if it needs them.
file::Assessment Entries(const Texts& texts, std::uint8_t country, std::uint8_t group,
                         const QString& givenName = {}) {
  file::Assessment entries;
  entries.FactorTexts = texts;
  entries.CountryArea = country;
  entries.RiskGroup = group;
  entries.Note.GivenName = givenName;
  return entries;
}

// Enters the ten texts one by one, as a user would, and expects each to be accepted, so it suits
// only texts that are blank or within range. It returns nothing because QCOMPARE leaves the
// function with a plain return.
void Type(Document& document, const Texts& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    QCOMPARE(document.SetFactorText(static_cast<model::Factor>(i), texts[i]), std::nullopt);
}

// Turns the recorded signals into a list of their first arguments, so that one comparison checks
// the kind, the number and the order of the changes.
QList<Change> Changes(const QSignalSpy& spy) {
  QList<Change> changes;
  for (const QList<QVariant>& signal : spy) changes << signal.at(0).value<Change>();
  return changes;
}

}  // namespace

class AssessmentDocumentTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object and removes itself with its files at the end. A file written
  // in one test row is therefore still there in the next.
  QTemporaryDir folder;
  // The page sets are members because the table after them holds only their addresses; they have
  // to outlive each BuildAdvice call that is given the table.
  const advice::AdvicePageSet pageSets[advice::kPageSetCount]{
      advice::AdvicePageSet{0}, advice::AdvicePageSet{1}, advice::AdvicePageSet{2},
      advice::AdvicePageSet{3}, advice::AdvicePageSet{4}};
  const advice::AdvicePageSets sets{&pageSets[0], &pageSets[1], &pageSets[2], &pageSets[3],
                                    &pageSets[4]};

  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

  // Writes a file without involving a document and returns its path. The moment of saving is a
  // parameter so that a test can expect a fixed date. Opening with WriteOnly empties a file that
  // is already there. A failure ends the program through qFatal, as QVERIFY cannot be used in a
  // function that returns a value.
  QString Write(const QString& name, const file::Assessment& entries, const QDateTime& saved) {
    QFile out(Path(name));
    if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(out.fileName()));
    out.write(file::WriteAssessment(entries, saved));
    return out.fileName();
  }

 private slots:
  // Qt Test calls this before each data row, not just before each test function, so settings left
  // in the model by one row do not reach the next.
  void init() { model::InitAssessment(); }
  // Runs after each row even when a check has failed, so a test that switched to English cannot
  // change the texts the later tests expect in Thai.
  void cleanup() { platform::SetLanguage(u"th"_s); }

  void StartsWithThePresetClinicalJudgementAndBothSettingsStandard() {
    const Document document;
    QCOMPARE(document.FactorTexts(), kBlankTexts);
    QCOMPARE(document.CountryArea(), 1);
    QCOMPARE(document.RiskGroup(), 1);
    // The model has to agree with the document, since the result is computed from its settings and
    // not from the document's texts alone.
    QCOMPARE(model::GetCountryArea(), 1);
    QCOMPARE(model::GetRiskGroup(), 1);
    QCOMPARE(document.MissingCount(), 9);
    QVERIFY(!document.ShowsResult());
    QVERIFY(document.FilePath().isEmpty());
    QVERIFY(!document.IsModified());
    QCOMPARE(document.Note(), model::PatientNote());
  }

  // The rows cover both ranges at their top and just beyond or further out. A digit that is too
  // large is refused as out of range, while a letter is refused as not a number. The Thai digit
  // two is refused in the same way as a letter, although Unicode counts it as a digit.
  void FieldTextsAreCheckedBeforeTheyReachTheModel_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("outOfRange");
    QTest::newRow("blank") << int(model::DietContents) << u" "_s << QString() << false;
    QTest::newRow("top of 0-3") << int(model::DietContents) << u"3"_s << QString() << false;
    QTest::newRow("top of 0-2") << int(model::RelatedDiseases) << u"2"_s << QString() << false;
    QTest::newRow("beyond 0-3") << int(model::DietContents) << u"7"_s << u"ค่าของช่วงตัวเลข"_s << true;
    QTest::newRow("beyond 0-2") << int(model::SalivaBufferCapacity) << u"3"_s << u"ค่าของช่วงตัวเลข"_s
                                << true;
    QTest::newRow("letter") << int(model::DietContents) << u"a"_s << u"ค่าที่ไม่ใช่ตัวเลข"_s << false;
    QTest::newRow("Thai digit") << int(model::PlaqueAmount) << u"๒"_s << u"ค่าที่ไม่ใช่ตัวเลข"_s << false;
  }

  void FieldTextsAreCheckedBeforeTheyReachTheModel() {
    QFETCH(int, factor);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QFETCH(bool, outOfRange);
    Document document;
    // Blanks the fields of three factors the rows type into. Seven of ten remain, which is still
    // enough for a result, so there are real percentages for a refused text to leave alone.
    // SalivaBufferCapacity stays filled, so its row replaces an accepted value with a refused one.
    Texts seven = kComplete;
    seven[model::DietContents] = seven[model::PlaqueAmount] = seven[model::RelatedDiseases] =
        u" "_s;
    Type(document, seven);
    const auto before = document.Percentages();
    const std::uint8_t missing = document.MissingCount();
    // Created after the typing so that it records only the one entry under test.
    QSignalSpy changes(&document, &Document::Changed);

    const auto answer = document.SetFactorText(static_cast<model::Factor>(factor), text);
    QCOMPARE(document.FactorTexts()[factor], text);  // kept as the field shows it
    if (refusal.isEmpty()) {
      QCOMPARE(answer, std::nullopt);
      // One signal is expected even in the "blank" row, where the field already held the same
      // single space.
      QCOMPARE(Changes(changes), QList{Change::Factor});
      QCOMPARE(document.FirstRefusedField().has_value(), false);
      return;
    }
    // A refused text is kept by the document but goes no further: no signal is sent, and the count
    // and percentages stay as they were. FirstRefusedField is then the way to find the field
    // again, with the same message SetFactorText returned.
    QCOMPARE(answer, refusal);
    QVERIFY(changes.isEmpty());
    QCOMPARE(document.MissingCount(), missing);
    QCOMPARE(document.Percentages(), before);
    const auto refused = document.FirstRefusedField();
    QVERIFY(refused);
    QCOMPARE(int(refused->factor), factor);
    QCOMPARE(refused->message, refusal);
    QCOMPARE(refused->outOfRange, outOfRange);
  }

  void SettingItemsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("items");
    // The leading space belongs to each item and is expected in the printed settings too.
    QTest::newRow("Thai") << u"th"_s
                          << QStringList{u" ค่ามาตรฐาน"_s, u" ความเสี่ยงต่ำ"_s, u" ความเสี่ยงสูง"_s};
    QTest::newRow("English") << u"en"_s
                             << QStringList{u" Standard"_s, u" Low risk"_s, u" High risk"_s};
  }

  // The boxes' items and the printed settings are worded when asked for; the document keeps
  // the settings' indices.
  void SettingItemsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, items);
    Document document;
    Type(document, kComplete);
    document.SetCountryArea(3);
    document.SetRiskGroup(2);
    QVERIFY(platform::SetLanguage(language));
    QCOMPARE(document::SettingItems(), items);
    // Settings count from 1 and the items from 0, so country 3 is items[2] and group 2 is
    // items[1]. Both were set before the language was switched, which shows that no wording was
    // stored at that time.
    QCOMPARE(document.PrintData().CountryText, items[2]);
    QCOMPARE(document.PrintData().GroupText, items[1]);
  }

  void MessagesInEnglish_data() {
    // Each row holds a function that makes a fresh document produce its messages, because the same
    // steps are run once in English and once in Thai. The functions dereference the returned
    // problem without a check, so a row's steps have to end in a refusal.
    QTest::addColumn<Said>("said");
    QTest::addColumn<QStringList>("english");
    QTest::newRow("a digit beyond the row's range") << Said([](Document& document) {
      const QString answer = *document.SetFactorText(model::DietContents, u"7"_s);
      const document::RefusedField refused = *document.FirstRefusedField();
      return QStringList{answer, refused.message, refused.outOfRange ? u"outOfRange"_s : u"-"_s};
    })
                                                    << QStringList{u"The value is out of range"_s,
                                                                   u"The value is out of range"_s,
                                                                   u"outOfRange"_s};
    QTest::newRow("not a number") << Said([](Document& document) {
      const QString answer = *document.SetFactorText(model::PlaqueAmount, u"a"_s);
      const document::RefusedField refused = *document.FirstRefusedField();
      return QStringList{answer, refused.message, refused.outOfRange ? u"outOfRange"_s : u"-"_s};
    }) << QStringList{u"The value is not a number"_s, u"The value is not a number"_s, u"-"_s};

    // The files are written here because Qt Test calls the data function once, ahead of all its
    // rows. The lambdas capture the paths by value, since these local variables are gone when the
    // rows run.
    const QString bad = Path(u"bad.orvalin"_s);
    QFile out(bad);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("{\"format\": \"something else\"}");
    out.close();
    QTest::newRow("a file of another format")
        << Said([bad](Document& document) { return QStringList{*document.Open(bad)}; })
        << QStringList{
               u"The assessment cannot be opened: This file is in the format "
               u"\"something else\", not an Orvalin assessment file (field \"format\")\n"_s +
               QDir::toNativeSeparators(bad)};

    const QString longFile = Path(u"long.orvalin"_s);
    QTest::newRow("comments longer than a file holds")
        << Said([longFile](Document& document) {
             // 2000 comment lines of full length are more than a file can hold, so SaveTo has to
             // refuse them.
             model::PatientNote note;
             note.CommentLines = QStringList(2000, QString(model::kCommentLineLength, u'ก'));
             document.SetNote(note);
             // How many lines fit depends on the moment saved, which the file keeps; the file's own
             // test counts them.
             const qsizetype fit =
                 file::CommentLinesThatFit(document.Entries(), QDateTime::currentDateTime());
             // The number in the message is replaced by N to make it comparable with a fixed text.
             // If 700 lines fitted, "at least 1300 of" would become "at least N of". In Thai the
             // English phrase is not found and the message stays as it is.
             return QStringList{document.SaveTo(longFile)->replace(
                 u"at least %1 of"_s.arg(2000 - fit), u"at least N of"_s)};
           })
        << QStringList{
               u"The assessment was not saved: The comments in the notes are longer than "
               u"an assessment file can hold\n"_s +
               QDir::toNativeSeparators(longFile) +
               u"\nPlease delete at least N of the 2000 lines of comments, then save "
               u"again."_s};

    // Only the preset tenth factor is entered here, one where seven are needed, so the file can be
    // read but has no result to compare.
    const QString few =
        Write(u"few.orvalin"_s, Entries(kBlankTexts, 1, 1), QDateTime::currentDateTime());
    QTest::newRow("an earlier visit without a result")
        << Said([few](Document& document) {
             return QStringList{document.ReadEarlierVisit(few).problem};
           })
        << QStringList{
               u"This file has no result to compare with: fewer than 7 factors were "
               u"entered, or a setting was not chosen\n"_s +
               QDir::toNativeSeparators(few)};

    // Both the name and the patient ID differ from those the row enters in the document, so two
    // mismatches are expected, the name first.
    file::Assessment other = Entries(kComplete, 1, 1, u"สมหญิง"_s);
    other.Note.IdCode = u"HN-1"_s;
    const QString otherPatient = Write(u"other.orvalin"_s, other, QDateTime::currentDateTime());
    QTest::newRow("an earlier visit of another patient")
        << Said([otherPatient](Document& document) {
             model::PatientNote note;
             note.GivenName = u"สมชาย"_s;
             note.IdCode = u"HN-2"_s;
             document.SetNote(note);
             return document.ReadEarlierVisit(otherPatient).mismatches;
           })
        << QStringList{u"Name"_s, u"Patient ID"_s};
  }

  // Each message is worded when it is made, in the language of that moment, and in Thai again
  // after a switch back.
  void MessagesInEnglish() {
    QFETCH(Said, said);
    QFETCH(QStringList, english);
    QVERIFY(platform::SetLanguage(u"en"_s));
    {
      Document document;
      const QStringList shown = said(document);
      QCOMPARE(shown, english);
      for (const QString& text : shown) QVERIFY2(!HasThaiLetter(text), qPrintable(text));
    }
    // The first document has left its scope and the model is reset by hand, because init() does
    // not run between the two halves of a row. The steps then start from the same state in Thai.
    model::InitAssessment();
    QVERIFY(platform::SetLanguage(u"th"_s));
    Document document;
    // The texts are joined because some of them, such as "outOfRange", have no Thai letter in
    // either language; one Thai letter in the whole is enough.
    const QString thai = said(document).join(u'\n');
    QVERIFY2(HasThaiLetter(thai), qPrintable(thai));
  }

  void SevenFactorsGiveTheModelsResult() {
    Document document;
    Texts texts = kComplete;
    // Leaves exactly seven factors, the fewest that give a result. Clearing DietFrequency
    // afterwards leaves six, and the result disappears.
    texts[0] = texts[1] = texts[2] = u" "_s;
    Type(document, texts);
    QCOMPARE(document.MissingCount(), 3);
    QVERIFY(document.ShowsResult());
    QCOMPARE(document.Percentages(), *model::ComputeResult(ModelInputs(texts, 1, 1)));
    QCOMPARE(document.SetFactorText(model::DietFrequency, u" "_s), std::nullopt);
    QCOMPARE(document.MissingCount(), 4);
    QVERIFY(!document.ShowsResult());
  }

  void ASettingRecomputesThroughRowOne_data() {
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("group");
    QTest::newRow("high, standard") << 3 << 1;
    QTest::newRow("standard, high") << 1 << 3;
    QTest::newRow("low, low") << 2 << 2;
    // Setting 0 means that nothing is chosen. The document accepts it without a refusal, and
    // whether a result is still shown is taken from the model.
    QTest::newRow("none, standard") << 0 << 1;
    QTest::newRow("standard, none") << 1 << 0;
  }

  void ASettingRecomputesThroughRowOne() {
    QFETCH(int, country);
    QFETCH(int, group);
    Document document;
    Type(document, kComplete);
    QSignalSpy changes(&document, &Document::Changed);
    QCOMPARE(document.SetCountryArea(std::uint8_t(country)), std::nullopt);
    QCOMPARE(document.SetRiskGroup(std::uint8_t(group)), std::nullopt);
    // Each setting sends its own signal, and the recomputation adds no further one.
    QCOMPARE(Changes(changes), (QList{Change::Setting, Change::Setting}));
    QCOMPARE(model::GetCountryArea(), country);
    QCOMPARE(model::GetRiskGroup(), group);
    const auto expected = model::ComputeResult(ModelInputs(kComplete, country, group));
    QCOMPARE(document.ShowsResult(), expected.has_value());
    // The percentages are compared only if the model gives a result, since there is nothing to
    // dereference otherwise.
    if (expected) QCOMPARE(document.Percentages(), *expected);
  }

  void NewKeepsTheCountryAndSaysSoOnce() {
    Document document;
    Type(document, kComplete);
    document.SetCountryArea(3);
    document.SetRiskGroup(2);
    model::PatientNote note;
    note.GivenName = u"สมชาย"_s;
    note.CommentLines = QStringList{u"ฟันกรามซี่ล่าง"_s};
    document.SetNote(note);
    // Everything New has to clear or keep is put in place first: entries, note, advice, a file and
    // a comparison. Otherwise the checks below would also pass on a document that had never been
    // used.
    QCOMPARE(document.BuildAdvice(sets), std::nullopt);
    const QStringList advice = document.AdviceText();
    QCOMPARE(document.SaveTo(Path("new.orvalin")), std::nullopt);
    document.Compare({u"1 ม.ค."_s, {50, 10, 10, 10, 20}});
    QSignalSpy changes(&document, &Document::Changed);

    document.New();
    // Resetting the factors, the risk group and the note is announced by the single New signal,
    // without a Factor or Setting signal for each.
    QCOMPARE(Changes(changes), QList{Change::New});
    QCOMPARE(document.FactorTexts(), kBlankTexts);
    QCOMPARE(document.MissingCount(), 9);
    // The country stays at 3 while the risk group goes from 2 back to 1, in the document and in
    // the model.
    QCOMPARE(document.CountryArea(), 3);
    QCOMPARE(document.RiskGroup(), 1);
    QCOMPARE(model::GetRiskGroup(), 1);
    QCOMPARE(document.Note(), model::PatientNote());
    QVERIFY(document.FilePath().isEmpty());
    QVERIFY(!document.IsModified());
    QVERIFY(!document.Earlier());
    // The advice text lives until the next build.
    QCOMPARE(document.AdviceText(), advice);
  }

  void OpeningGivesWhatTypingTheSameEntriesGives_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("group");
    QTest::newRow("complete") << kComplete << 1 << 1;
    QTest::newRow("high risk") << Texts{"3", "2", "3", "3", "3", "3", "3", "3", "2", "3"} << 3 << 3;
    // Three blanks leave exactly seven factors, enough for a result. The "too few" row has five
    // blanks and so only five factors, and "no setting" has all ten factors but country 0.
    QTest::newRow("seven, low") << Texts{"1", " ", "2", " ", "1", "2", " ", "1", "1", "2"} << 2
                                << 3;
    QTest::newRow("no setting") << kComplete << 0 << 2;
    QTest::newRow("too few") << Texts{"1", " ", "2", " ", " ", "2", " ", "1", " ", "1"} << 2 << 1;
  }

  void OpeningGivesWhatTypingTheSameEntriesGives() {
    QFETCH(Texts, texts);
    QFETCH(int, country);
    QFETCH(int, group);
    const file::Assessment entries = Entries(texts, country, group, u"สมศรี"_s);
    const QString path = Write(u"open.orvalin"_s, entries, QDateTime::currentDateTime());

    Document typed;
    Type(typed, texts);
    typed.SetCountryArea(std::uint8_t(country));
    typed.SetRiskGroup(std::uint8_t(group));
    // The result is copied out now because the model both documents work with is reset below,
    // before the second one opens the file.
    const bool typedShows = typed.ShowsResult();
    const auto typedPercentages = typed.Percentages();

    model::InitAssessment();
    Document opened;
    QSignalSpy changes(&opened, &Document::Changed);
    QCOMPARE(opened.Open(path), std::nullopt);
    // Opening replaces ten factors, two settings and the note, yet listeners get one signal for
    // the whole.
    QCOMPARE(Changes(changes), QList{Change::Open});
    QVERIFY(opened.Entries() == entries);
    QCOMPARE(opened.FilePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!opened.IsModified());
    QCOMPARE(opened.MissingCount(), typed.MissingCount());
    QCOMPARE(opened.ShowsResult(), typedShows);
    if (typedShows) QCOMPARE(opened.Percentages(), typedPercentages);
  }

  void ChangesSinceTheFileMakeItModifiedUntilUndone() {
    const QString path =
        Write(u"m.orvalin"_s, Entries(kComplete, 1, 1), QDateTime::currentDateTime());
    Document document;
    QCOMPARE(document.Open(path), std::nullopt);
    document.SetFactorText(model::DietContents, u"3"_s);
    QVERIFY(document.IsModified());
    // Returning to the value in the file makes the document unmodified again, so the state depends
    // on comparing the entries and not on whether something was ever typed.
    document.SetFactorText(model::DietContents, u"2"_s);
    QVERIFY(!document.IsModified());
    model::PatientNote note;
    note.Examiner = u"ทพ. ก"_s;
    document.SetNote(note);
    QVERIFY(document.IsModified());
  }

  // What counts as entered and not saved, with a file or without one.
  void UnsavedEntries_data() {
    // The steps also receive the test object so that they can write files with Write and Path. The
    // two flags differ in what they need: entries can be unsaved without any file, but modified is
    // expected only where the document has a file that its entries differ from.
    QTest::addColumn<std::function<void(AssessmentDocumentTest&, Document&)>>("steps");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("modified");
    using Steps = std::function<void(AssessmentDocumentTest&, Document&)>;
    const auto note = [] {
      model::PatientNote entered;
      entered.Examiner = u"ทพ. ก"_s;
      return entered;
    };
    QTest::newRow("new") << Steps([](AssessmentDocumentTest&, Document&) {}) << false << false;
    QTest::newRow("a factor") << Steps([](AssessmentDocumentTest&, Document& d) {
      d.SetFactorText(model::DietContents, u"2"_s);
    }) << true << false;
    QTest::newRow("a factor and back") << Steps([](AssessmentDocumentTest&, Document& d) {
      d.SetFactorText(model::DietContents, u"2"_s);
      d.SetFactorText(model::DietContents, u" "_s);
    }) << false << false;
    QTest::newRow("a setting") << Steps([](AssessmentDocumentTest&, Document& d) {
      d.SetRiskGroup(3);
    }) << true << false;
    QTest::newRow("a note field") << Steps([note](AssessmentDocumentTest&, Document& d) {
      d.SetNote(note());
    }) << true << false;
    // The country New keeps is not counted as an unsaved entry, although 3 differs from the 1 a
    // fresh document starts with.
    QTest::newRow("new after typing, the country kept")
        << Steps([](AssessmentDocumentTest&, Document& d) {
             d.SetCountryArea(3);
             Type(d, kComplete);
             d.New();
           })
        << false << false;
    QTest::newRow("opened") << Steps([](AssessmentDocumentTest& t, Document& d) {
      d.Open(t.Write(u"o.orvalin"_s, Entries(kComplete, 2, 3), QDateTime::currentDateTime()));
    }) << false << false;
    QTest::newRow("opened, then a note field") << Steps([note](AssessmentDocumentTest& t,
                                                               Document& d) {
      d.Open(t.Write(u"o.orvalin"_s, Entries(kComplete, 2, 3), QDateTime::currentDateTime()));
      d.SetNote(note());
    }) << true << true;
    QTest::newRow("typed, then saved") << Steps([](AssessmentDocumentTest& t, Document& d) {
      Type(d, kComplete);
      d.SaveTo(t.Path("s.orvalin"));
    }) << false << false;
    // Entries brought back are unsaved at once, since no file of the document's own holds them,
    // and for the same reason they are not modified.
    QTest::newRow("brought back") << Steps([](AssessmentDocumentTest&, Document& d) {
      d.BringBack(Entries(kComplete, 1, 2, u"สมชาย"_s));
    }) << true << false;
  }

  void UnsavedEntries() {
    QFETCH(std::function<void(AssessmentDocumentTest&, Document&)>, steps);
    QFETCH(bool, unsaved);
    QFETCH(bool, modified);
    Document document;
    steps(*this, document);
    QCOMPARE(document.HoldsUnsavedEntries(), unsaved);
    QCOMPARE(document.IsModified(), modified);
  }

  // What comes back from a recovery copy comes as typed, without a file or a comparison.
  void BringingBackIsLikeTyping() {
    const file::Assessment left = Entries(kComplete, 2, 3, u"สมชาย"_s);
    Document typed;
    Type(typed, kComplete);
    typed.SetCountryArea(2);
    typed.SetRiskGroup(3);
    Document document;
    // Gives the document a file and a comparison first, so that the checks below show BringBack
    // dropping both.
    QCOMPARE(document.Open(
                 Write(u"o.orvalin"_s, Entries(kBlankTexts, 1, 1), QDateTime::currentDateTime())),
             std::nullopt);
    const auto earlier = document.ReadEarlierVisit(
        Write(u"e.orvalin"_s, Entries(kComplete, 1, 1), QDateTime::currentDateTime()));
    QVERIFY(earlier.visit);
    document.Compare(*earlier.visit);
    QSignalSpy changes(&document, &Document::Changed);
    document.BringBack(left);
    // The whole set of entries arrives with one signal.
    QCOMPARE(changes.size(), 1);
    QVERIFY(document.Entries() == left);
    QVERIFY(document.FilePath().isEmpty());
    QVERIFY(!document.Earlier());
    QCOMPARE(document.Percentages(), typed.Percentages());
  }

  // Opening another patient's file ends the comparison with this one's earlier visit.
  void OpeningEndsTheComparison() {
    Document document;
    Type(document, kComplete);
    // Reading an earlier visit does not start the comparison; Compare does, with the visit that
    // was read.
    const auto earlier = document.ReadEarlierVisit(
        Write(u"e.orvalin"_s, Entries(kComplete, 1, 1), QDateTime::currentDateTime()));
    QVERIFY(earlier.visit);
    document.Compare(*earlier.visit);
    QVERIFY(document.Earlier());
    QCOMPARE(document.Open(
                 Write(u"o.orvalin"_s, Entries(kComplete, 2, 2), QDateTime::currentDateTime())),
             std::nullopt);
    QVERIFY(!document.Earlier());
    QCOMPARE(document.PrintData().Earlier, std::nullopt);
  }

  // Whether the document's own file was replaced elsewhere since it was opened or saved here.
  void ChangedElsewhere_data() {
    QTest::addColumn<bool>("savedHere");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("opened, untouched") << false << false;
    QTest::newRow("opened, replaced") << false << true;
    QTest::newRow("saved, untouched") << true << false;
    QTest::newRow("saved, replaced") << true << true;
  }

  void ChangedElsewhere() {
    QFETCH(bool, savedHere);
    QFETCH(bool, replaced);
    Document document;
    const QString path =
        Write(u"c.orvalin"_s, Entries(kComplete, 1, 1), QDateTime::currentDateTime());
    if (savedHere) {
      Type(document, kComplete);
      QCOMPARE(document.SaveTo(path), std::nullopt);
    } else {
      QCOMPARE(document.Open(path), std::nullopt);
    }
    // The modification time is set in every row, even when the content is untouched. The untouched
    // rows therefore show that a new time alone does not count as a change, and the replaced rows
    // show that this time is what the document reports.
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 15));
    // Writes past the document, as another program would, and with other settings so that the
    // content really differs.
    if (replaced) Write(u"c.orvalin"_s, Entries(kComplete, 3, 3), QDateTime::currentDateTime());
    QFile touched(path);
    // ReadWrite keeps the content, where WriteOnly alone would empty the file. The file has to be
    // open for its time to be set.
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(when, QFileDevice::FileModificationTime));
    QCOMPARE(document.ChangedElsewhere(path), replaced ? std::optional(when) : std::nullopt);
    // Another file is never the document's own.
    QCOMPARE(document.ChangedElsewhere(Path("other.orvalin")), std::nullopt);
  }

  void AFileThatCannotBeReadChangesNothing() {
    QFile bad(Path("bad.orvalin"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": \"something else\"}");
    bad.close();
    Document document;
    Type(document, kComplete);
    // Taken before the failed opening, to show that the entries survive whole and that the
    // document does not adopt the unreadable file's path.
    const file::Assessment before = document.Entries();
    QSignalSpy changes(&document, &Document::Changed);
    const auto problem = document.Open(bad.fileName());
    QVERIFY(problem);
    QVERIFY2(problem->startsWith(u"เปิดไฟล์การประเมินไม่ได้: "_s), qPrintable(*problem));
    QVERIFY(problem->endsWith(QDir::toNativeSeparators(bad.fileName())));
    QVERIFY(changes.isEmpty());
    QVERIFY(document.Entries() == before);
    QVERIFY(document.FilePath().isEmpty());
  }

  void SavingWritesTheEntriesAndMakesTheFileTheDocuments() {
    Document document;
    Type(document, kComplete);
    document.SetCountryArea(2);
    model::PatientNote note;
    note.IdCode = u"HN-7"_s;
    note.CommentLines = QStringList{u"บรรทัดหนึ่ง"_s, u"บรรทัดสอง"_s};
    document.SetNote(note);
    QSignalSpy changes(&document, &Document::Changed);
    const QString path = Path("saved.orvalin");
    QCOMPARE(document.SaveTo(path), std::nullopt);
    QCOMPARE(Changes(changes), QList{Change::Saved});
    QCOMPARE(document.FilePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!document.IsModified());
    // Reads the file back from disk without the document, so the check covers what was written and
    // not what the document remembers.
    const file::ReadOutcome read = file::ReadAssessmentFile(path);
    QVERIFY2(read.File, qPrintable(read.Problem));
    QVERIFY(read.File->Entries == document.Entries());
  }

  void AFileSavedInOneLanguageOpensTheSameInTheOther_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("opened");
    QTest::newRow("saved in English, opened in Thai") << u"en"_s << u"th"_s;
    QTest::newRow("saved in Thai, opened in English") << u"th"_s << u"en"_s;
  }

  // The file keeps the settings by their keys, whatever the boxes' items say.
  void AFileSavedInOneLanguageOpensTheSameInTheOther() {
    QFETCH(QString, saved);
    QFETCH(QString, opened);
    // The language is part of the name, so each row opens the file it has just saved itself.
    const QString path = Path(u"visit-%1.orvalin"_s.arg(saved));
    QVERIFY(platform::SetLanguage(saved));
    Document document;
    Type(document, kComplete);
    document.SetCountryArea(2);
    document.SetRiskGroup(3);
    model::PatientNote note;
    note.GivenName = u"สมชาย"_s;
    note.CommentLines = QStringList{u"ฟันผุ 2 ซี่"_s};
    document.SetNote(note);
    const file::Assessment entries = document.Entries();
    const auto percentages = document.Percentages();
    QCOMPARE(document.SaveTo(path), std::nullopt);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Setting 2 is stored as "low-risk" and setting 3 as "high-risk", in both languages. Storing
    // the items' words instead would tie a file to the language it was saved in.
    QCOMPARE(QJsonDocument::fromJson(written.readAll())["settings"].toObject(),
             (QJsonObject{{u"countryArea"_s, u"low-risk"_s}, {u"riskGroup"_s, u"high-risk"_s}}));

    model::InitAssessment();
    QVERIFY(platform::SetLanguage(opened));
    Document again;
    QCOMPARE(again.Open(path), std::nullopt);
    QVERIFY(again.Entries() == entries);
    QCOMPARE(again.Percentages(), percentages);
    QVERIFY(!again.IsModified());
    // Country 2 is the second item, worded in the language that is current now and not the one the
    // file was saved in.
    QCOMPARE(again.PrintData().CountryText, document::SettingItems()[1]);
  }

  void AFailedSaveKeepsTheDocumentsFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("commentLines");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << u"no such folder/x.orvalin"_s << 0 << QString();
    QTest::newRow("more than a file holds")
        << u"long.orvalin"_s << 2000 << u"ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้"_s;
  }

  void AFailedSaveKeepsTheDocumentsFile() {
    QFETCH(QString, name);
    QFETCH(int, commentLines);
    QFETCH(QString, reason);
    Document document;
    Type(document, kComplete);
    model::PatientNote note;
    note.CommentLines = QStringList(commentLines, QString(model::kCommentLineLength, u'ก'));
    document.SetNote(note);
    QSignalSpy changes(&document, &Document::Changed);
    const auto failure = document.SaveTo(Path(name));
    QVERIFY(failure);
    QVERIFY2(failure->startsWith(u"บันทึกการประเมินไม่สำเร็จ"_s), qPrintable(*failure));
    QVERIFY2(failure->contains(reason), qPrintable(*failure));
    // A failed save is silent apart from its answer: no Saved signal, no path taken over, and no
    // partly written file left behind.
    QVERIFY(changes.isEmpty());
    QVERIFY(document.FilePath().isEmpty());
    QVERIFY(!QFile::exists(Path(name)));
  }

  void AnEarlierVisitIsReadThenCompared_data() {
    QTest::addColumn<QString>("examDate");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("mismatches");
    QTest::newRow("noted date, same patient")
        << u"2 ธ.ค."_s << u"สมชาย"_s << u"2 ธ.ค."_s << QStringList{};
    // An exam date of spaces counts as none, and the day the file was saved is used instead,
    // written as year-month-day.
    QTest::newRow("saved date") << u"  "_s << u"สมชาย"_s << u"2026-12-02"_s << QStringList{};
    // A name that was not entered in the earlier file is not a mismatch, although the document has
    // one. Only two differing names are reported.
    QTest::newRow("no name there") << QString() << QString() << u"2026-12-02"_s << QStringList{};
    QTest::newRow("another name") << QString() << u"สมหญิง"_s << u"2026-12-02"_s
                                  << QStringList{u"ชื่อ-นามสกุล"_s};
  }

  void AnEarlierVisitIsReadThenCompared() {
    QFETCH(QString, examDate);
    QFETCH(QString, givenName);
    QFETCH(QString, date);
    QFETCH(QStringList, mismatches);
    const Texts earlierTexts{"3", "1", "3", "3", "0", "0", "1", "0", "0", "2"};
    file::Assessment earlier = Entries(earlierTexts, 1, 1, givenName);
    earlier.Note.ExamDate = examDate;
    // The fixed moment of saving gives the rows without an exam date their expected "2026-12-02".
    const QString path =
        Write(u"earlier.orvalin"_s, earlier, QDateTime(QDate(2026, 12, 2), QTime(10, 0)));
    Document document;
    model::PatientNote note;
    note.GivenName = u"สมชาย"_s;
    document.SetNote(note);
    QSignalSpy changes(&document, &Document::Changed);

    const document::EarlierReading reading = document.ReadEarlierVisit(path);
    QVERIFY2(reading.visit, qPrintable(reading.problem));
    // Reading only returns the visit and the mismatches. The document sends no signal and holds no
    // comparison until Compare is called, so a caller can ask the user about a mismatch in
    // between.
    QVERIFY(changes.isEmpty());
    QVERIFY(!document.Earlier());
    QCOMPARE(reading.visit->Date, date);
    QCOMPARE(reading.visit->Percentages, *file::ShownResult(earlier));
    QCOMPARE(reading.mismatches, mismatches);

    document.Compare(*reading.visit);
    QCOMPARE(document.Earlier()->Date, date);
    QCOMPARE(document.PrintData().Earlier->Percentages, reading.visit->Percentages);
    document.CloseComparison();
    QVERIFY(!document.Earlier());
    // One signal comes from Compare and one from CloseComparison.
    QCOMPARE(Changes(changes), (QList{Change::Comparison, Change::Comparison}));
  }

  void AnEarlierVisitWithoutAResultCannotBeCompared() {
    const QString path =
        Write(u"few.orvalin"_s, Entries(kBlankTexts, 1, 1), QDateTime::currentDateTime());
    const Document document;
    const document::EarlierReading reading = document.ReadEarlierVisit(path);
    QVERIFY(!reading.visit);
    QVERIFY2(reading.problem.startsWith(u"ไฟล์นี้ไม่มีผลการประเมินให้เปรียบเทียบ"_s),
             qPrintable(reading.problem));
    // A file that does not exist gives no visit either.
    QVERIFY(!document.ReadEarlierVisit(Path("missing.orvalin")).visit);
  }

  void PrintDataIsTheAssessmentWithItsAdvice() {
    Document document;
    Texts texts = kComplete;
    // With one factor blank nine remain, so there is still a result, and the blank has to appear
    // as a space in the printed scores.
    texts[model::SalivaSecretion] = u" "_s;
    Type(document, texts);
    document.SetCountryArea(3);
    model::PatientNote note;
    note.Surname = u"ใจดี"_s;
    document.SetNote(note);
    // The advice has to be built before the print data is taken, because the document keeps the
    // text of the last build and does not renew it when entries change.
    QCOMPARE(document.BuildAdvice(sets), std::nullopt);

    const print::PrintData data = document.PrintData();
    QCOMPARE(data.ScoreTexts, texts);
    QCOMPARE(data.CountryText, u" ความเสี่ยงสูง"_s);
    QCOMPARE(data.GroupText, u" ค่ามาตรฐาน"_s);
    QCOMPARE(data.Percentages, *model::ComputeResult(ModelInputs(texts, 3, 1)));
    QCOMPARE(data.Note, note);
    QStringList advice;
    // Builds the advice a second time outside the document, from the same texts and the Chance
    // percentage, as the expected lines.
    QCOMPARE(advice::BuildAdviceText(texts, data.Percentages[model::Chance], sets, advice),
             std::nullopt);
    QCOMPARE(data.AdviceLines, advice);
    QCOMPARE(data.WhatIfLines,
             advice::WhatIfLines(model::ComputeWhatIfs(ModelInputs(texts, 3, 1))));
    // Without this the comparison above would also pass with two empty lists.
    QVERIFY(!data.WhatIfLines.isEmpty());
    QVERIFY(!data.Earlier);
  }

  void AFieldThatIsNotANumberKeepsTheLastAdvice() {
    Document document;
    Type(document, kComplete);
    QCOMPARE(document.BuildAdvice(sets), std::nullopt);
    const QStringList advice = document.AdviceText();
    const QStringList whatIfs = document.WhatIfLines();
    QCOMPARE(document.SetFactorText(model::DietContents, u"ก"_s), u"ค่าที่ไม่ใช่ตัวเลข"_s);
    // The refused letter is still among the document's texts, so BuildAdvice meets it and fails
    // with its own message, which differs from the one SetFactorText gave. The advice and the
    // what-if lines of the earlier build stay in place.
    QCOMPARE(document.BuildAdvice(sets), u"'ก' is not a valid integer value"_s);
    QCOMPARE(document.AdviceText(), advice);
    QCOMPARE(document.WhatIfLines(), whatIfs);
  }
};

// The print data lays the advice out in the memo's font and width, which takes the application's
// fonts and style; no window is made.
QTEST_MAIN(AssessmentDocumentTest)
#include "assessment_document_test.moc"
