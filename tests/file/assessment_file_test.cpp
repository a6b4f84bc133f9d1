/*
 * Tests the reading and writing of assessment files as bytes, as files on disk and as worded
 * problems. Most rows start from the sample assessment written by the file code, then change its
 * JSON, its raw bytes or its entries and check what the parser makes of that. Accepted files must
 * give back equal entries, and refused ones must leave the outcome's File unset and put a matching
 * text in Problem. The current language and the model's assessment are shared by the whole
 * process, so the tests set them before relying on them, and the language returns to Thai after
 * each row.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "file/assessment_file.h"
#include "model/assessment.h"
#include "model/sectors.h"
#include "platform/language.h"
#include "tests/file/sample_files.h"
#include "tests/thai_letters.h"

namespace {

using Edit = std::function<void(QJsonObject&)>;

// The sample file's JSON with one change made to it.
QByteArray Edited(const Edit& edit) {
  // Starts from a file the writer itself made, so the edit is the only thing the parser can object
  // to. The edit works on parsed JSON and its result is serialized again, which means it can
  // change values and keys but cannot produce broken JSON or invalid UTF-8. Rows that need those
  // change the bytes directly.
  QJsonObject root =
      QJsonDocument::fromJson(file::WriteAssessment(SampleAssessment(), SampleSaved())).object();
  edit(root);
  return QJsonDocument(root).toJson();
}

// Changes one key of a nested object.
Edit InNote(const QString& key, const QJsonValue& value) {
  // Captures by value, because the returned function runs after the arguments of InNote are gone.
  return [=](QJsonObject& root) {
    // toObject gives a copy, so the changed note has to be stored back in the root or the edit
    // would be lost.
    QJsonObject note = root["note"].toObject();
    note[key] = value;
    root["note"] = note;
  };
}

// Replaces one entry of the factor list, with rows counted from 1 as in the reader's messages:
// Factor(10, 1) changes index 9. The row must already exist, since an index past the end is not
// allowed here. Taking a QJsonValue lets a row store a number where the file wants a text.
Edit Factor(int row, const QJsonValue& value) {
  return [=](QJsonObject& root) {
    QJsonArray factors = root["factors"].toArray();
    factors[row - 1] = value;
    root["factors"] = factors;
  };
}

// The count is of whole texts, not of UTF-16 units: an emoji repeated 31 times is 31 code points
// but 62 units. A count of zero gives an empty string.
QString Repeated(const QString& text, int times) {
  QString result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// The percentages the model's own road gives: the texts one by one through EnterFactor.
std::array<double, model::kSectorCount> ThroughEnterFactor(const file::Assessment& entries) {
  // The model's functions take no assessment object, so they work on state left over from the
  // previous data row. Starting afresh keeps that row's factors out of this row's percentages.
  model::InitAssessment();
  model::SetCountryArea(entries.CountryArea);
  model::SetRiskGroup(entries.RiskGroup);
  for (std::size_t i = 0; i < entries.FactorTexts.size(); ++i) {
    // The model numbers its factors from 1 while the array starts at 0, hence the added one. Blank
    // texts are passed on too, so the model sees the same ten entries as the file.
    model::EnterFactor(std::uint8_t(i + 1), entries.FactorTexts[i].toStdString());
  }
  return model::SectorPercentages();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table for the slot it is named after, which then runs once for each row and fetches the
// columns by name. The names in addColumn and QFETCH therefore have to agree.
class AssessmentFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each data row, even when a failed check has left the test early.
  // Without it, a row that stopped while English was set would make later rows look for Thai
  // fragments in English messages.
  void cleanup() { platform::SetLanguage("th"); }

  void RoundTrip_data() {
    QTest::addColumn<file::Assessment>("entries");
    const file::Assessment sample = SampleAssessment();
    QTest::newRow("ten factors, Thai note") << sample;

    file::Assessment stacked = sample;
    // Consonants carrying a vowel and a tone mark stacked above them, and a name at the length
    // the note keeps.
    stacked.Note.GivenName = QStringLiteral("ปั๊ม กี้ ผู้ใหญ่ น้ำ ฟื้น");
    stacked.Note.Surname = Repeated(QStringLiteral("ก"), model::kNoteFieldLengths[1]);
    // The empty line stands between two others on purpose: a writer or reader that dropped it
    // would shift the last line and fail the comparison. The last line is exactly as long as a
    // comment line may be.
    stacked.Note.CommentLines = {QStringLiteral("ที่นี่ มีฟันผุ ซี่ ๓๖ ๔๖"), QString(),
                                 Repeated(QStringLiteral("ข"), model::kCommentLineLength)};
    QTest::newRow("stacked Thai marks, longest texts") << stacked;

    file::Assessment emoji = sample;
    // Code points, not UTF-16 units: 31 emoji fit the given name.
    emoji.Note.GivenName = Repeated(QStringLiteral("😀"), model::kNoteFieldLengths[0]);
    // The first emoji is several code points held together by a zero-width joiner. The joiner is
    // invisible but is not a control character, so the check that refuses tabs and line breaks
    // must let it through.
    emoji.Note.Examiner = QStringLiteral("👩‍⚕️ หมอฟัน 🦷");
    emoji.Note.CommentLines = {
        QStringLiteral("👨‍👩‍👧 ครอบครัว 🇹🇭"),
        QStringLiteral("=1+2, \"quoted\"")};
    QTest::newRow("emoji") << emoji;

    file::Assessment empty = sample;
    empty.Note = model::PatientNote();
    QTest::newRow("empty note") << empty;

    // Blanks mark factors not entered. The first list has blanks in rows 2, 5 and 8 and so seven
    // entries; the second has five. Seven is the least that gives a result, so the two lists fall
    // on either side of that limit.
    const char* seven[] = {"3", " ", "0", "1", " ", "2", "3", " ", "2", "0"};
    const char* five[] = {"1", "1", " ", " ", " ", "1", "1", " ", " ", "1"};
    // Covers all sixteen pairs of settings, with the factor list chosen by whether their sum is
    // odd. Settings 1/2 get seven factors and a result; 1/1 get five and none; 0/1 get seven but
    // still none, because country area 0 is not a choice that allows a result.
    for (std::uint8_t country = 0; country <= 3; ++country) {
      for (std::uint8_t group = 0; group <= 3; ++group) {
        file::Assessment settings = sample;
        settings.CountryArea = country;
        settings.RiskGroup = group;
        for (std::size_t i = 0; i < model::kFactorCount; ++i) {
          settings.FactorTexts[i] = (country + group) % 2 ? seven[i] : five[i];
        }
        QTest::addRow("settings %d/%d, %s factors", country, group,
                      (country + group) % 2 ? "seven" : "five")
            << settings;
      }
    }
  }

  // What is written reads back the same, and the result stored for other readers is the one
  // the model computes through EnterFactor.
  void RoundTrip() {
    QFETCH(file::Assessment, entries);
    const QByteArray bytes = file::WriteAssessment(entries, SampleSaved());
    const file::ReadOutcome read = file::ParseAssessment(bytes);
    QVERIFY2(read.File, qPrintable(read.Problem));
    QVERIFY(read.File->Entries == entries);
    QCOMPARE(read.File->Saved, SampleSaved());
    // Comparing two QDateTime values compares moments only, so 02:30 UTC would equal 09:30 at
    // +07:00. The offset needs its own check: 7 hours are 25200 seconds.
    QCOMPARE(read.File->Saved.offsetFromUtc(), 7 * 3600);
    QVERIFY(read.File->Program.startsWith("Orvalin "));

    // A key that is absent reads as undefined, not as null. The check below thus requires the
    // writer to store an explicit null when there is no result, rather than leaving the key out.
    const QJsonValue stored = QJsonDocument::fromJson(bytes)["result"];
    const std::optional<file::Percentages> shown = file::ShownResult(entries);
    QCOMPARE(stored.isNull(), !shown.has_value());
    int entered = 0;
    // The comparison binds tighter than the addition, so each text other than a single blank adds
    // one.
    for (const QString& text : entries.FactorTexts) entered += text != " ";
    QCOMPARE(shown.has_value(), entered >= 7 && entries.CountryArea && entries.RiskGroup);
    if (!shown) return;
    const auto model = ThroughEnterFactor(entries);
    // The order must follow the model's sector numbers, as the same index picks the key, the shown
    // percentage and the model's own value.
    const char* keys[] = {"chance", "diet", "bacteria", "susceptibility", "surroundings"};
    for (std::size_t i = 0; i < model::kSectorCount; ++i) {
      QCOMPARE((*shown)[i], model[i]);
      QCOMPARE(stored[keys[i]].toDouble(), model[i]);
    }
    QCOMPARE(stored["band"].toString(), file::BandText(model[model::Chance]));
  }

  // The file holds keys and entries, never a shown text: what is saved in one language is the
  // same file, and reads the same, in every other.
  void SameFileInEveryLanguage_data() { RoundTrip_data(); }
  void SameFileInEveryLanguage() {
    QFETCH(file::Assessment, entries);
    QHash<QString, QByteArray> written;
    for (const platform::Language& language : platform::Languages()) {
      QVERIFY(platform::SetLanguage(language.code));
      written[language.code] = file::WriteAssessment(entries, SampleSaved());
    }
    QCOMPARE(written["en"], written["th"]);
    // Reads each written file under each language, so a file saved in one language is also read in
    // the others. With two languages that makes four reads.
    for (const platform::Language& language : platform::Languages()) {
      QVERIFY(platform::SetLanguage(language.code));
      for (const QByteArray& bytes : written) {
        const file::ReadOutcome read = file::ParseAssessment(bytes);
        QVERIFY2(read.File, qPrintable(read.Problem));
        QVERIFY(read.File->Entries == entries);
      }
    }
  }

  // The fraction is cut off, not rounded: 05.9994 stays at second 5 although second 6 is nearer.
  // For the row before 1970 the time is -0.5 seconds from the epoch and the expected value is -1.
  // Dividing -500 milliseconds by 1000 with C++ integers would give 0, which is already 1 January
  // 1970.
  void ReadsSavedToTheSecond_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QTimeZone thailand(7 * 3600);
    const QDateTime second(QDate(2024, 1, 12), QTime(9, 30, 5), thailand);
    QTest::newRow("half a second") << "2024-01-12T09:30:05.5+07:00" << second;
    QTest::newRow("microseconds") << "2024-01-12T09:30:05.123456+07:00" << second;
    QTest::newRow("decimal comma") << "2024-01-12T09:30:05,25+07:00" << second;
    QTest::newRow("just below the next second") << "2024-01-12T09:30:05.9994+07:00" << second;
    QTest::newRow("one millisecond") << "2024-01-12T09:30:05.001+07:00" << second;
    // Before 1970 the seconds since then are negative: the fraction still goes, not the second.
    QTest::newRow("before 1970") << "1969-12-31T23:59:59.5Z"
                                 << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), QTimeZone(0));
  }

  // Another program may write a fraction of a second; the file reads, and writes back, to the
  // second.
  void ReadsSavedToTheSecond() {
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const file::ReadOutcome read =
        file::ParseAssessment(Edited([&text](QJsonObject& r) { r["saved"] = text; }));
    QVERIFY2(read.File, qPrintable(read.Problem));
    QCOMPARE(read.File->Saved, expected);
    // Writes the time that was read and reads it once more, so a value cut to the second must then
    // stay as it is.
    const file::ReadOutcome again =
        file::ParseAssessment(file::WriteAssessment(read.File->Entries, read.File->Saved));
    QVERIFY2(again.File, qPrintable(again.Problem));
    QCOMPARE(again.File->Saved, read.File->Saved);
  }

  // Each row spoils the good file in one way and gives a fragment of the Thai message expected for
  // it. The fragment names the cause or the field, so a file refused for some other reason fails
  // the row.
  void RefusesBadFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");
    const QByteArray good = file::WriteAssessment(SampleAssessment(), SampleSaved());

    QTest::newRow("empty") << QByteArray() << "ว่างเปล่า";
    QTest::newRow("blank lines only") << QByteArray("\n \r\n") << "ว่างเปล่า";
    QTest::newRow("not JSON") << QByteArray("name,score\nสมชาย,3\n") << "ไม่ใช่ข้อมูล JSON";
    QTest::newRow("JSON with text after it") << good + "x"
                                             << "ไม่ใช่ข้อมูล JSON";
    // The cut falls after the first Thai letter, which takes three bytes in UTF-8. What remains is
    // valid UTF-8, so the row reaches the check for missing data instead of the one for encoding.
    // The sample has to contain this word.
    QTest::newRow("truncated in a string") << good.left(good.indexOf("ใจดี") + 3) << "ไม่สมบูรณ์";
    QTest::newRow("truncated after a comma") << good.left(good.indexOf(',') + 1) << "ไม่สมบูรณ์";
    QTest::newRow("truncated before the last brace")
        << good.left(good.lastIndexOf('}')) << "ไม่สมบูรณ์";
    QByteArray large = good;
    // Blanks before the closing brace leave the JSON valid, so size is the only thing wrong. The
    // insert alone is as long as the limit, which puts the whole file over it.
    large.insert(large.lastIndexOf('}'), QByteArray(file::kMaxFileBytes, ' '));
    QTest::newRow("larger than 1 MiB") << large << "1 MiB";
    QByteArray invalid = good;
    // E0 B8 opens a three-byte character, but a blank follows where the third byte belongs. The
    // replacement relies on the sample's code being written as HN 2545; otherwise the bytes would
    // stay good.
    invalid.replace("HN 2545", "HN \xE0\xB8 2545");
    QTest::newRow("invalid UTF-8") << invalid << "UTF-8";
    QByteArray surrogate = good;
    // These three bytes have the right shape for UTF-8 but would decode to U+D800, half of a
    // UTF-16 pair, which UTF-8 does not allow.
    surrogate.replace("HN 2545", "HN \xED\xA0\x80 2545");
    QTest::newRow("UTF-8 of a surrogate") << surrogate << "UTF-8";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "ไม่ใช่ไฟล์การประเมินของ Orvalin";

    QTest::newRow("another format")
        << Edited([](QJsonObject& r) { r["format"] = "tooth-chart"; }) << "\"tooth-chart\"";
    // A whole number above the known version gets the advice about a newer program, while a text
    // or a fraction is reported as a bad version field.
    QTest::newRow("newer version")
        << Edited([](QJsonObject& r) { r["version"] = 2; }) << "Orvalin รุ่นที่ใหม่กว่า";
    QTest::newRow("version as text")
        << Edited([](QJsonObject& r) { r["version"] = "1"; }) << "\"version\"";
    QTest::newRow("version 1.5") << Edited([](QJsonObject& r) { r["version"] = 1.5; })
                                 << "\"version\"";
    // The result key is not in this list, since IgnoresUnknownFields expects the file to be read
    // whatever stands there.
    for (const char* key : {"format", "version", "saved", "factors", "settings", "note"}) {
      QTest::addRow("missing %s", key) << Edited([key](QJsonObject& r) { r.remove(key); })
                                       << QStringLiteral("ไม่มีช่อง \"%1\"").arg(key);
    }
    QTest::newRow("missing note.examiner") << Edited([](QJsonObject& r) {
      QJsonObject note = r["note"].toObject();
      note.remove("examiner");
      r["note"] = note;
    }) << "ไม่มีช่อง \"note.examiner\"";
    QTest::newRow("missing settings.riskGroup") << Edited([](QJsonObject& r) {
      r["settings"] = QJsonObject{{"countryArea", "standard"}};
    }) << "ไม่มีช่อง \"settings.riskGroup\"";
    QTest::newRow("saved not a date")
        << Edited([](QJsonObject& r) { r["saved"] = "yesterday"; }) << "\"saved\"";
    QTest::newRow("nine factors") << Edited([](QJsonObject& r) {
      QJsonArray factors = r["factors"].toArray();
      factors.removeLast();
      r["factors"] = factors;
    }) << "\"factors\" ต้องมี 10 ค่า";
    // Rows do not share one range. Rows 2 and 9 stop at 2, so the digit 3 is refused there, while
    // row 1 takes 3 and needs a 4 to be refused.
    QTest::newRow("row 2 above its range 0-2") << Edited(Factor(2, "3")) << "ค่าที่ 2";
    QTest::newRow("row 9 above its range 0-2") << Edited(Factor(9, "3")) << "ค่าที่ 9";
    QTest::newRow("row 1 above 3") << Edited(Factor(1, "4")) << "ค่าที่ 1";
    QTest::newRow("two digits") << Edited(Factor(3, "12")) << "ค่าที่ 3";
    QTest::newRow("empty factor text") << Edited(Factor(4, "")) << "ค่าที่ 4";
    QTest::newRow("two blanks") << Edited(Factor(5, "  ")) << "ค่าที่ 5";
    QTest::newRow("a letter") << Edited(Factor(6, "a")) << "ค่าที่ 6";
    // Qt counts Thai numerals as digits too, so a test with QChar::isDigit would accept this one.
    // The file takes only 0 to 9.
    QTest::newRow("a Thai digit") << Edited(Factor(7, "๒")) << "ค่าที่ 7";
    // The text "1" is accepted in row 10, as the five-factor list of RoundTrip shows. Only the
    // JSON type makes this value wrong.
    QTest::newRow("a number, not a text") << Edited(Factor(10, 1)) << "ค่าที่ 10";
    QTest::newRow("unknown setting") << Edited([](QJsonObject& r) {
      r["settings"] = QJsonObject{{"countryArea", "standard"}, {"riskGroup", "medium"}};
    }) << "\"settings.riskGroup\" มีค่า \"medium\"";
    QTest::newRow("setting as an index") << Edited([](QJsonObject& r) {
      r["settings"] = QJsonObject{{"countryArea", 1}, {"riskGroup", "standard"}};
    }) << "\"settings.countryArea\"";
    // One emoji more than the longest name in RoundTrip. Together the two rows fix the limit at 31
    // code points; counted in UTF-16 units, the accepted name would already be 62 long.
    QTest::newRow("given name of 32 characters")
        << Edited(InNote("givenName", Repeated("😀", model::kNoteFieldLengths[0] + 1)))
        << "\"note.givenName\" ยาวเกิน 31";
    QTest::newRow("date of 24 characters")
        << Edited(InNote("examDate", Repeated("1", model::kNoteFieldLengths[3] + 1)))
        << "\"note.examDate\" ยาวเกิน 23";
    // The first line is good, and the message must name the second as comments[2]: lines are
    // counted from 1 in messages, not from 0 as in the JSON array.
    QTest::newRow("comment line of 256 characters")
        << Edited(
               InNote("comments", QJsonArray{"ok", Repeated("ข", model::kCommentLineLength + 1)}))
        << "\"note.comments[2]\" ยาวเกิน 255";
    QTest::newRow("comment line holding a line break")
        << Edited(InNote("comments", QJsonArray{"one\ntwo"})) << "\"note.comments[1]\"";
    QTest::newRow("comment line as a number")
        << Edited(InNote("comments", QJsonArray{1})) << "\"note.comments[1]\"";
    QTest::newRow("tab in the code")
        << Edited(InNote("idCode", "HN\t1")) << "\"note.idCode\" มีอักขระควบคุม";
    QTest::newRow("line break in the examiner")
        << Edited(InNote("examiner", "a\nb")) << "\"note.examiner\" มีอักขระควบคุม";
    // Built from a QChar because a NUL in a plain literal would end the text and leave an empty
    // surname, which is allowed.
    QTest::newRow("NUL in the surname")
        << Edited(InNote("surname", QString(QChar(0)))) << "\"note.surname\" มีอักขระควบคุม";
    // U+2028 breaks a line but does not belong to Unicode's control characters, so this row asks
    // only that the message name the field.
    QTest::newRow("line separator in the date")
        << Edited(InNote("examDate", QString(QChar(0x2028)))) << "\"note.examDate\"";
    QTest::newRow("note as text") << Edited([](QJsonObject& r) { r["note"] = "x"; })
                                  << "\"note\" ต้องเป็นกลุ่มข้อมูล";
  }

  void RefusesBadFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    const file::ReadOutcome read = file::ParseAssessment(bytes);
    // The fragments are Thai, so this relies on the language that cleanup restores.
    QVERIFY(!read.File);
    QVERIFY2(read.Problem.contains(named), qPrintable(read.Problem));
  }

  // Gives the whole English message for each kind of problem, where RefusesBadFile checks
  // fragments in Thai. The kind decides what is put on disk: for a missing file or a folder the
  // bytes are not used.
  void SaysWhatIsWrongInEnglish_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("english");
    const QByteArray good = file::WriteAssessment(SampleAssessment(), SampleSaved());
    QByteArray invalid = good;
    invalid.replace("HN 2545", "HN \xE0\xB8 2545");

    QTest::newRow("missing") << "missing" << QByteArray() << "The file was not found";
    QTest::newRow("folder") << "folder" << QByteArray() << "This name is a folder, not a file";
    QTest::newRow("empty") << "file" << QByteArray() << "The file is empty: it holds no assessment";
    QTest::newRow("an array") << "file" << QByteArray("[1, 2]")
                              << "This file is not an Orvalin assessment file";
    QTest::newRow("truncated") << "file" << good.left(good.lastIndexOf('}'))
                               << "The file is incomplete: data is missing at its end";
    // The message counts bytes from 1. The search finds the H, and the first bad byte is three
    // further on, so the count adds 4: with the H at index 100, the bad byte is at index 103 and
    // is reported as byte 104.
    QTest::newRow("invalid UTF-8")
        << "file" << invalid
        << QString("The file holds data that is not valid UTF-8 text (at byte %1)")
               .arg(invalid.indexOf("HN \xE0\xB8 ") + 4);
    QTest::newRow("another format")
        << "file" << Edited([](QJsonObject& r) { r["format"] = "tooth-chart"; })
        << "This file is in the format \"tooth-chart\", not an Orvalin assessment file (field "
           "\"format\")";
    QTest::newRow("newer version")
        << "file" << Edited([](QJsonObject& r) { r["version"] = 2; })
        << "This file was made by a newer version of Orvalin (file format version 2). Please "
           "open it with the newer Orvalin.";
    QTest::newRow("missing note.examiner") << "file" << Edited([](QJsonObject& r) {
      QJsonObject note = r["note"].toObject();
      note.remove("examiner");
      r["note"] = note;
    }) << "The field \"note.examiner\" is missing";
    QTest::newRow("nine factors") << "file" << Edited([](QJsonObject& r) {
      QJsonArray factors = r["factors"].toArray();
      factors.removeLast();
      r["factors"] = factors;
    }) << "The field \"factors\" must hold 10 values but holds 9";
    QTest::newRow("row 2 above its range")
        << "file" << Edited(Factor(2, "3"))
        << "Value 2 of the field \"factors\" must be \" \" (not entered) or one digit 0-2";
    // A value from the file goes in whole, even one that looks like a placeholder.
    QTest::newRow("unknown setting")
        << "file" << Edited([](QJsonObject& r) {
             // Filling a message with chained arg calls would put this value in first and then
             // replace the %2 inside it with the next argument, so the text shown would differ
             // from the file's.
             r["settings"] = QJsonObject{{"countryArea", "standard"}, {"riskGroup", "%1 %2"}};
           })
        << "The field \"settings.riskGroup\" holds the unknown value \"%1 %2\" (allowed: "
           "standard, low-risk, high-risk, none)";
    QTest::newRow("given name of 32 characters")
        << "file" << Edited(InNote("givenName", Repeated("😀", model::kNoteFieldLengths[0] + 1)))
        << "The field \"note.givenName\" is longer than the 31 characters the notes can hold";
    QTest::newRow("tab in the code")
        << "file" << Edited(InNote("idCode", "HN\t1"))
        << "The field \"note.idCode\" holds a control character (such as a line break or a tab)";
  }

  // Each problem is worded when it is found, in the language of that moment.
  void SaysWhatIsWrongInEnglish() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, english);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.orvalin");
    if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("a.orvalin"));
    // The file object must go out of scope before the reads below: its destructor writes out the
    // buffered bytes and closes the file.
    if (kind == "file") {
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(bytes);
    }
    // Read in Thai, then English, then Thai again from the same path. The last read must match the
    // first, which shows that the wording follows the language set at the time and that nothing
    // from the English read is kept.
    const QString thai = file::ReadAssessmentFile(path).Problem;
    QVERIFY2(HasThaiLetter(thai), qPrintable(thai));
    QVERIFY(platform::SetLanguage("en"));
    const file::ReadOutcome read = file::ReadAssessmentFile(path);
    QVERIFY(!read.File);
    QCOMPARE(read.Problem, english);
    QVERIFY(!HasThaiLetter(read.Problem));
    QVERIFY(platform::SetLanguage("th"));
    QCOMPARE(file::ReadAssessmentFile(path).Problem, thai);
  }

  // A later program of the same format version may add fields; this one reads past them.
  void IgnoresUnknownFields() {
    const QByteArray bytes = Edited([](QJsonObject& r) {
      r["photo"] = "x.png";
      QJsonObject note = r["note"].toObject();
      note["phone"] = "02 000 0000";
      r["note"] = note;
      // A text where the writer puts an object or null. The percentages can be computed again from
      // the entries, so a wrong stored result must not stop the file from opening.
      r["result"] = "not trusted";
    });
    const file::ReadOutcome read = file::ParseAssessment(bytes);
    QVERIFY2(read.File, qPrintable(read.Problem));
    QVERIFY(read.File->Entries == SampleAssessment());
  }

  void RefusesUnreadablePath_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing") << "missing"
                             << "ไม่พบไฟล์";
    QTest::newRow("folder") << "folder"
                            << "โฟลเดอร์";
    QTest::newRow("device") << "device"
                            << "ไม่ใช่ไฟล์ข้อมูล";
    QTest::newRow("no permission") << "unreadable"
                                   << "ไม่มีสิทธิ์อ่าน";
    QTest::newRow("larger than 1 MiB") << "large"
                                       << "1 MiB";
  }

  void RefusesUnreadablePath() {
    QFETCH(QString, kind);
    QFETCH(QString, named);
#ifndef Q_OS_UNIX
    if (kind == "device" || kind == "unreadable")
      QSKIP("a device file and permissions that bar reading are POSIX's");
#endif
    QTemporaryDir dir;
    QString path = dir.filePath("a.orvalin");
    if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("a.orvalin"));
    // This device gives zero bytes without end, so the reader has to refuse it by its kind and
    // cannot wait for the end of the data.
    if (kind == "device") path = "/dev/zero";
    if (kind == "unreadable" || kind == "large") {
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(file::WriteAssessment(SampleAssessment(), SampleSaved()));
      if (kind == "large") out.write(QByteArray(file::kMaxFileBytes, ' '));
      // Closing writes out the buffered bytes, so the reader sees the full size, and it comes
      // before the permissions are taken away.
      out.close();
#ifdef Q_OS_UNIX
      if (kind == "unreadable") {
        QVERIFY(out.setPermissions(QFileDevice::WriteOwner));
        if (geteuid() == 0) QSKIP("root reads every file whatever its permissions");
      }
#endif
    }
    const file::ReadOutcome read = file::ReadAssessmentFile(path);
    QVERIFY(!read.File);
    QVERIFY2(read.Problem.contains(named), qPrintable(read.Problem));
  }

  // The upper side of the size limit: a file of exactly this many bytes must open, while the large
  // rows above go past it and must be refused. Blanks after the last brace are allowed in JSON, so
  // the padding changes only the size.
  void ReadsAFileOfExactlyTheLimit() {
    QByteArray bytes = file::WriteAssessment(SampleAssessment(), SampleSaved());
    bytes.append(QByteArray(file::kMaxFileBytes - bytes.size(), ' '));
    QTemporaryDir dir;
    QFile out(dir.filePath("limit.orvalin"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const file::ReadOutcome read = file::ReadAssessmentFile(out.fileName());
    QVERIFY2(read.File, qPrintable(read.Problem));
  }

  void CommentLinesThatFit_data() {
    QTest::addColumn<QStringList>("lines");
    // Sixty Thai characters take 180 bytes, so at most 5825 of the 50000 lines could fit in 1 MiB,
    // even before quotes and commas are counted. The full lines below take 765 bytes each, which
    // allows at most 1370 of 3000.
    QTest::newRow("short Thai lines") << QStringList(50000, QString("ฟันผุ").repeated(12));
    QTest::newRow("full lines") << QStringList(3000,
                                               QString("ก").repeated(model::kCommentLineLength));
    // Escaped in the file, six bytes for each character.
    QTest::newRow("control characters") << QStringList(1000, QString(255, QChar(1)));
    QTest::newRow("lines that fit") << QStringList(100, QString("ฟันผุ"));
    QTest::newRow("none") << QStringList();
  }

  // Exactly the lines that keep the file within what the reader opens, and it opens.
  void CommentLinesThatFit() {
    QFETCH(QStringList, lines);
    file::Assessment entries = SampleAssessment();
    entries.Note.CommentLines = lines;
    const qsizetype fit = file::CommentLinesThatFit(entries, SampleSaved());
    // Must hold before the next step, because taking more lines than the list has is not allowed.
    QVERIFY(fit <= lines.size());
    entries.Note.CommentLines = lines.first(fit);
    const QByteArray kept = file::WriteAssessment(entries, SampleSaved());
    QVERIFY(kept.size() <= file::kMaxFileBytes);
    const file::ReadOutcome read = file::ParseAssessment(kept);
    QVERIFY2(read.File, qPrintable(read.Problem));
    QCOMPARE(read.File->Entries.Note.CommentLines.size(), fit);
    // When all lines fit there is no further line to try. This also covers the empty list, and it
    // keeps fit + 1 below within the list.
    if (fit == lines.size()) return;
    entries.Note.CommentLines = lines.first(fit + 1);
    // One line more must break the limit. Without this check, an answer of zero lines would pass
    // all the others.
    QVERIFY(file::WriteAssessment(entries, SampleSaved()).size() > file::kMaxFileBytes);
  }

  // The percentage is rounded first and then placed, and a value on an edge belongs to the lower
  // band. Thus 20.5 becomes 20 and stays in 0-20, where rounding halves up would give 21 and the
  // next band. 20.6 becomes 21, and 60 still counts as 40-60.
  void BandsFollowTheAdvicePageSets_data() {
    QTest::addColumn<double>("chance");
    QTest::addColumn<QString>("band");
    QTest::newRow("20.5 rounds to 20") << 20.5 << "0-20";
    QTest::newRow("20.6") << 20.6 << "20-40";
    QTest::newRow("60") << 60.0 << "40-60";
    QTest::newRow("99.9") << 99.9 << "80-100";
  }
  void BandsFollowTheAdvicePageSets() {
    QFETCH(double, chance);
    QFETCH(QString, band);
    QCOMPARE(file::BandText(chance), band);
  }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// the class, because Q_OBJECT is used in a source file and the generated code needs the full
// definition.
QTEST_GUILESS_MAIN(AssessmentFileTest)
#include "assessment_file_test.moc"
