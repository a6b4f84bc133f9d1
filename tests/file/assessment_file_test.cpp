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
  QJsonObject root =
      QJsonDocument::fromJson(file::WriteAssessment(SampleAssessment(), SampleSaved())).object();
  edit(root);
  return QJsonDocument(root).toJson();
}

// Changes one key of a nested object.
Edit InNote(const QString& key, const QJsonValue& value) {
  return [=](QJsonObject& root) {
    QJsonObject note = root["note"].toObject();
    note[key] = value;
    root["note"] = note;
  };
}

Edit Factor(int row, const QJsonValue& value) {
  return [=](QJsonObject& root) {
    QJsonArray factors = root["factors"].toArray();
    factors[row - 1] = value;
    root["factors"] = factors;
  };
}

QString Repeated(const QString& text, int times) {
  QString result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// The percentages the model's own road gives: the texts one by one through EnterFactor.
std::array<double, model::kSectorCount> ThroughEnterFactor(const file::Assessment& entries) {
  model::InitAssessment();
  model::SetCountryArea(entries.CountryArea);
  model::SetRiskGroup(entries.RiskGroup);
  for (std::size_t i = 0; i < entries.FactorTexts.size(); ++i) {
    model::EnterFactor(std::uint8_t(i + 1), entries.FactorTexts[i].toStdString());
  }
  return model::SectorPercentages();
}

}  // namespace

class AssessmentFileTest : public QObject {
  Q_OBJECT

 private slots:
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
    stacked.Note.CommentLines = {QStringLiteral("ที่นี่ มีฟันผุ ซี่ ๓๖ ๔๖"), QString(),
                                 Repeated(QStringLiteral("ข"), model::kCommentLineLength)};
    QTest::newRow("stacked Thai marks, longest texts") << stacked;

    file::Assessment emoji = sample;
    // Code points, not UTF-16 units: 31 emoji fit the given name.
    emoji.Note.GivenName = Repeated(QStringLiteral("😀"), model::kNoteFieldLengths[0]);
    emoji.Note.Examiner = QStringLiteral("👩‍⚕️ หมอฟัน 🦷");
    emoji.Note.CommentLines = {
        QStringLiteral("👨‍👩‍👧 ครอบครัว 🇹🇭"),
        QStringLiteral("=1+2, \"quoted\"")};
    QTest::newRow("emoji") << emoji;

    file::Assessment empty = sample;
    empty.Note = model::PatientNote();
    QTest::newRow("empty note") << empty;

    const char* seven[] = {"3", " ", "0", "1", " ", "2", "3", " ", "2", "0"};
    const char* five[] = {"1", "1", " ", " ", " ", "1", "1", " ", " ", "1"};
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
    QCOMPARE(read.File->Saved.offsetFromUtc(), 7 * 3600);
    QVERIFY(read.File->Program.startsWith("Orvalin "));

    const QJsonValue stored = QJsonDocument::fromJson(bytes)["result"];
    const std::optional<file::Percentages> shown = file::ShownResult(entries);
    QCOMPARE(stored.isNull(), !shown.has_value());
    int entered = 0;
    for (const QString& text : entries.FactorTexts) entered += text != " ";
    QCOMPARE(shown.has_value(), entered >= 7 && entries.CountryArea && entries.RiskGroup);
    if (!shown) return;
    const auto model = ThroughEnterFactor(entries);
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
    for (const platform::Language& language : platform::Languages()) {
      QVERIFY(platform::SetLanguage(language.code));
      for (const QByteArray& bytes : written) {
        const file::ReadOutcome read = file::ParseAssessment(bytes);
        QVERIFY2(read.File, qPrintable(read.Problem));
        QVERIFY(read.File->Entries == entries);
      }
    }
  }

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
    const file::ReadOutcome again =
        file::ParseAssessment(file::WriteAssessment(read.File->Entries, read.File->Saved));
    QVERIFY2(again.File, qPrintable(again.Problem));
    QCOMPARE(again.File->Saved, read.File->Saved);
  }

  void RefusesBadFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");
    const QByteArray good = file::WriteAssessment(SampleAssessment(), SampleSaved());

    QTest::newRow("empty") << QByteArray() << "ว่างเปล่า";
    QTest::newRow("blank lines only") << QByteArray("\n \r\n") << "ว่างเปล่า";
    QTest::newRow("not JSON") << QByteArray("name,score\nสมชาย,3\n") << "ไม่ใช่ข้อมูล JSON";
    QTest::newRow("JSON with text after it") << good + "x"
                                             << "ไม่ใช่ข้อมูล JSON";
    QTest::newRow("truncated in a string") << good.left(good.indexOf("ใจดี") + 3) << "ไม่สมบูรณ์";
    QTest::newRow("truncated after a comma") << good.left(good.indexOf(',') + 1) << "ไม่สมบูรณ์";
    QTest::newRow("truncated before the last brace")
        << good.left(good.lastIndexOf('}')) << "ไม่สมบูรณ์";
    QByteArray large = good;
    large.insert(large.lastIndexOf('}'), QByteArray(file::kMaxFileBytes, ' '));
    QTest::newRow("larger than 1 MiB") << large << "1 MiB";
    QByteArray invalid = good;
    invalid.replace("HN 2545", "HN \xE0\xB8 2545");
    QTest::newRow("invalid UTF-8") << invalid << "UTF-8";
    QByteArray surrogate = good;
    surrogate.replace("HN 2545", "HN \xED\xA0\x80 2545");
    QTest::newRow("UTF-8 of a surrogate") << surrogate << "UTF-8";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "ไม่ใช่ไฟล์การประเมินของ Orvalin";

    QTest::newRow("another format")
        << Edited([](QJsonObject& r) { r["format"] = "tooth-chart"; }) << "\"tooth-chart\"";
    QTest::newRow("newer version")
        << Edited([](QJsonObject& r) { r["version"] = 2; }) << "Orvalin รุ่นที่ใหม่กว่า";
    QTest::newRow("version as text")
        << Edited([](QJsonObject& r) { r["version"] = "1"; }) << "\"version\"";
    QTest::newRow("version 1.5") << Edited([](QJsonObject& r) { r["version"] = 1.5; })
                                 << "\"version\"";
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
    }) << "ครบ 10 ค่า แต่ไฟล์นี้มี 9 ค่า\nช่อง \"factors\"";
    QTest::newRow("row 2 above its range 0-2") << Edited(Factor(2, "3")) << "ค่าที่ 2";
    QTest::newRow("row 9 above its range 0-2") << Edited(Factor(9, "3")) << "ค่าที่ 9";
    QTest::newRow("row 1 above 3") << Edited(Factor(1, "4")) << "ค่าที่ 1";
    QTest::newRow("two digits") << Edited(Factor(3, "12")) << "ค่าที่ 3";
    QTest::newRow("empty factor text") << Edited(Factor(4, "")) << "ค่าที่ 4";
    QTest::newRow("two blanks") << Edited(Factor(5, "  ")) << "ค่าที่ 5";
    QTest::newRow("a letter") << Edited(Factor(6, "a")) << "ค่าที่ 6";
    QTest::newRow("a Thai digit") << Edited(Factor(7, "๒")) << "ค่าที่ 7";
    QTest::newRow("a number, not a text") << Edited(Factor(10, 1)) << "ค่าที่ 10";
    QTest::newRow("unknown setting") << Edited([](QJsonObject& r) {
      r["settings"] = QJsonObject{{"countryArea", "standard"}, {"riskGroup", "medium"}};
    }) << "\"settings.riskGroup\" มีค่า \"medium\"";
    QTest::newRow("setting as an index") << Edited([](QJsonObject& r) {
      r["settings"] = QJsonObject{{"countryArea", 1}, {"riskGroup", "standard"}};
    }) << "\"settings.countryArea\"";
    QTest::newRow("given name of 32 characters")
        << Edited(InNote("givenName", Repeated("😀", model::kNoteFieldLengths[0] + 1)))
        << "ยาวเกิน 31 ตัวอักษรที่หมายเหตุเก็บได้\nช่อง \"note.givenName\"";
    QTest::newRow("date of 24 characters")
        << Edited(InNote("examDate", Repeated("1", model::kNoteFieldLengths[3] + 1)))
        << "ยาวเกิน 23 ตัวอักษรที่หมายเหตุเก็บได้\nช่อง \"note.examDate\"";
    QTest::newRow("comment line of 256 characters")
        << Edited(
               InNote("comments", QJsonArray{"ok", Repeated("ข", model::kCommentLineLength + 1)}))
        << "ยาวเกิน 255 ตัวอักษรที่หมายเหตุเก็บได้\nช่อง \"note.comments[2]\"";
    QTest::newRow("comment line holding a line break")
        << Edited(InNote("comments", QJsonArray{"one\ntwo"})) << "\"note.comments[1]\"";
    QTest::newRow("comment line as a number")
        << Edited(InNote("comments", QJsonArray{1})) << "\"note.comments[1]\"";
    QTest::newRow("tab in the code") << Edited(InNote("idCode", "HN\t1"))
                                     << "มีอักขระควบคุม (เช่น ขึ้นบรรทัดใหม่ หรือแท็บ)\nช่อง \"note.idCode\"";
    QTest::newRow("line break in the examiner")
        << Edited(InNote("examiner", "a\nb"))
        << "มีอักขระควบคุม (เช่น ขึ้นบรรทัดใหม่ หรือแท็บ)\nช่อง \"note.examiner\"";
    QTest::newRow("NUL in the surname")
        << Edited(InNote("surname", QString(QChar(0))))
        << "มีอักขระควบคุม (เช่น ขึ้นบรรทัดใหม่ หรือแท็บ)\nช่อง \"note.surname\"";
    QTest::newRow("line separator in the date")
        << Edited(InNote("examDate", QString(QChar(0x2028)))) << "\"note.examDate\"";
    QTest::newRow("note as text") << Edited([](QJsonObject& r) { r["note"] = "x"; })
                                  << "\"note\" ต้องเป็นกลุ่มข้อมูล";
  }

  void RefusesBadFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    const file::ReadOutcome read = file::ParseAssessment(bytes);
    QVERIFY(!read.File);
    // The field or byte is technical detail; the reader's words may name it too.
    const QString told = read.Problem + u'\n' + read.Detail;
    QVERIFY2(told.contains(named), qPrintable(told));
  }

  // What is wrong in the reader's words, then, after a line break, the technical detail.
  void SaysWhatIsWrong_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("thai");
    QTest::addColumn<QString>("english");
    const QByteArray good = file::WriteAssessment(SampleAssessment(), SampleSaved());
    QByteArray invalid = good;
    invalid.replace("HN 2545", "HN \xE0\xB8 2545");
    const QString invalidAt = QString::number(invalid.indexOf("HN \xE0\xB8 ") + 4);
    const QString damaged = "ไฟล์นี้เสียหายหรือถูกแก้ไขนอกโปรแกรม ";
    const QString damagedEnglish = "This file is damaged or was changed outside the program. ";

    QTest::newRow("missing") << "missing" << QByteArray() << "ไม่พบไฟล์นี้"
                             << "The file was not found";
    QTest::newRow("folder") << "folder" << QByteArray() << "ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์"
                            << "This name is a folder, not a file";
    QTest::newRow("empty") << "file" << QByteArray() << "ไฟล์ว่างเปล่า ไม่มีข้อมูลการประเมิน"
                           << "The file is empty: it holds no assessment";
    QTest::newRow("an array") << "file" << QByteArray("[1, 2]") << "ไฟล์นี้ไม่ใช่ไฟล์การประเมินของ Orvalin"
                              << "This file is not an Orvalin assessment file";
    // The 11th byte, "1", stands where a colon belongs.
    QTest::newRow("not JSON") << "file" << QByteArray("{\"format\" 1}")
                              << damaged +
                                     "ข้อมูลในไฟล์ไม่อยู่ในรูปแบบที่โปรแกรมอ่านได้\n"
                                     "ไม่ใช่ข้อมูล JSON ที่ถูกต้อง ผิดที่ไบต์ลำดับที่ 11"
                              << damagedEnglish +
                                     "Its data is not in a form the program can read.\n"
                                     "Not valid JSON, error at byte 11";
    QTest::newRow("truncated") << "file" << good.left(good.lastIndexOf('}'))
                               << "ไฟล์ไม่สมบูรณ์ ข้อมูลขาดหายไปตอนท้ายไฟล์"
                               << "The file is incomplete: data is missing at its end";
    QTest::newRow("invalid UTF-8")
        << "file" << invalid
        << damaged + "มีข้อมูลที่ไม่ใช่ตัวอักษรอยู่ในไฟล์\nไม่ใช่ข้อความ UTF-8 ที่ถูกต้อง ที่ไบต์ลำดับที่ " + invalidAt
        << damagedEnglish + "It holds data that is not text.\nNot valid UTF-8 text, at byte " +
               invalidAt;
    QTest::newRow("another format")
        << "file" << Edited([](QJsonObject& r) { r["format"] = "tooth-chart"; })
        << "ไฟล์นี้เป็นรูปแบบ \"tooth-chart\" ไม่ใช่ไฟล์การประเมินของ Orvalin\nช่อง \"format\""
        << "This file is in the format \"tooth-chart\", not an Orvalin assessment file\n"
           "Field \"format\"";
    QTest::newRow("newer version")
        << "file" << Edited([](QJsonObject& r) { r["version"] = 2; })
        << "ไฟล์นี้สร้างโดย Orvalin รุ่นที่ใหม่กว่า (รูปแบบไฟล์รุ่น 2) กรุณาเปิดด้วย Orvalin รุ่นใหม่"
        << "This file was made by a newer version of Orvalin (file format version 2). Please "
           "open it with the newer Orvalin.";
    QTest::newRow("version 1.5")
        << "file" << Edited([](QJsonObject& r) { r["version"] = 1.5; })
        << damaged +
               "เลขรุ่นของรูปแบบไฟล์ไม่ถูกต้อง\n"
               "ช่อง \"version\" ต้องเป็นเลขรุ่นของรูปแบบไฟล์ (1 ขึ้นไป)"
        << damagedEnglish +
               "Its file format version is not valid.\nThe field \"version\" must be the file "
               "format's version number (1 or higher)";
    // The example is a year of the Common Era, as the ISO form has it.
    QTest::newRow("saved in the Buddhist era")
        << "file" << Edited([](QJsonObject& r) { r["saved"] = "12/01/2567 09:30"; })
        << damaged +
               "วันเวลาที่บันทึกไฟล์ไม่อยู่ในรูปแบบที่ถูกต้อง\n"
               "ช่อง \"saved\" ต้องเป็นวันเวลาแบบ ISO 8601 ปี ค.ศ. เช่น "
               "\"2024-01-12T09:30:00+07:00\""
        << damagedEnglish +
               "The date and time it was saved are not in the right form.\nThe field \"saved\" "
               "must be a date and time in ISO 8601 form, such as \"2024-01-12T09:30:00+07:00\"";
    QTest::newRow("missing note.examiner")
        << "file" << Edited([](QJsonObject& r) {
             QJsonObject note = r["note"].toObject();
             note.remove("examiner");
             r["note"] = note;
           })
        << damaged + "ข้อมูลบางส่วนในไฟล์หายไป\nไม่มีช่อง \"note.examiner\""
        << damagedEnglish + "Part of its data is missing.\nThe field \"note.examiner\" is missing";
    QTest::newRow("note as text")
        << "file" << Edited([](QJsonObject& r) { r["note"] = "x"; })
        << damaged + "ข้อมูลบางส่วนในไฟล์ไม่อยู่ในรูปแบบที่ถูกต้อง\nช่อง \"note\" ต้องเป็นกลุ่มข้อมูล { }"
        << damagedEnglish +
               "Part of its data is not in the right form.\nThe field \"note\" must "
               "be an object { }";
    QTest::newRow("nine factors")
        << "file" << Edited([](QJsonObject& r) {
             QJsonArray factors = r["factors"].toArray();
             factors.removeLast();
             r["factors"] = factors;
           })
        << damaged + "ไฟล์การประเมินต้องมีคะแนนปัจจัยครบ 10 ค่า แต่ไฟล์นี้มี 9 ค่า\nช่อง \"factors\""
        << damagedEnglish +
               "An assessment file holds all 10 factor scores, but this one holds 9.\n"
               "Field \"factors\"";
    // A row is named by its caption, one of two lines as one.
    QTest::newRow("row 3 of two digits")
        << "file" << Edited(Factor(3, "12"))
        << damaged +
               "ค่าที่ 3 (ลักษณะอาหาร) ต้องว่างไว้ (ไม่ได้ป้อน) หรือเป็นตัวเลขหนึ่งหลัก 0-3\n"
               "ช่อง \"factors\" รายการที่ 3"
        << damagedEnglish +
               "Score 3 (Diet contents) must be blank (not entered) or one digit 0-3.\n"
               "Field \"factors\", item 3";
    QTest::newRow("row 9 above its range")
        << "file" << Edited(Factor(9, "3"))
        << damaged +
               "ค่าที่ 9 (ประสิทธิภาพ การปรับสภาวะกรดด่าง ในน้ำลาย) ต้องว่างไว้ (ไม่ได้ป้อน) "
               "หรือเป็นตัวเลขหนึ่งหลัก 0-2\nช่อง \"factors\" รายการที่ 9"
        << damagedEnglish +
               "Score 9 (Saliva buffer capacity) must be blank (not entered) or one digit 0-2.\n"
               "Field \"factors\", item 9";
    // A value from the file goes in whole, even one that looks like a placeholder.
    QTest::newRow("unknown setting")
        << "file" << Edited([](QJsonObject& r) {
             r["settings"] = QJsonObject{{"countryArea", "standard"}, {"riskGroup", "%1 %2"}};
           })
        << damaged +
               "ค่าที่เลือกของ \"กลุ่ม\" ไม่ใช่ค่าที่โปรแกรมรู้จัก\nช่อง \"settings.riskGroup\" "
               "มีค่า \"%1 %2\" (ใช้ได้: standard, low-risk, high-risk, none)"
        << damagedEnglish +
               "The choice for \"Risk group\" is not one the program knows.\nThe field "
               "\"settings.riskGroup\" holds \"%1 %2\" (allowed: standard, low-risk, high-risk, "
               "none)";
    QTest::newRow("unknown country or area")
        << "file" << Edited([](QJsonObject& r) {
             r["settings"] = QJsonObject{{"countryArea", "Thailand"}, {"riskGroup", "standard"}};
           })
        << damaged +
               "ค่าที่เลือกของ \"ประเทศ/จังหวัด\" ไม่ใช่ค่าที่โปรแกรมรู้จัก\n"
               "ช่อง \"settings.countryArea\" มีค่า \"Thailand\" (ใช้ได้: standard, low-risk, "
               "high-risk, none)"
        << damagedEnglish +
               "The choice for \"Country/area\" is not one the program knows.\nThe field "
               "\"settings.countryArea\" holds \"Thailand\" (allowed: standard, low-risk, "
               "high-risk, none)";
    QTest::newRow("given name of 32 characters")
        << "file" << Edited(InNote("givenName", Repeated("😀", model::kNoteFieldLengths[0] + 1)))
        << damaged + "ข้อความในหมายเหตุยาวเกิน 31 ตัวอักษรที่หมายเหตุเก็บได้\nช่อง \"note.givenName\""
        << damagedEnglish +
               "A text in the notes is longer than the 31 characters the notes can hold.\n"
               "Field \"note.givenName\"";
    QTest::newRow("tab in the code")
        << "file" << Edited(InNote("idCode", "HN\t1"))
        << damaged + "ข้อความในหมายเหตุมีอักขระควบคุม (เช่น ขึ้นบรรทัดใหม่ หรือแท็บ)\nช่อง \"note.idCode\""
        << damagedEnglish +
               "A text in the notes holds a control character (such as a line break or a tab).\n"
               "Field \"note.idCode\"";
    QTest::newRow("line break in a comment line")
        << "file" << Edited(InNote("comments", QJsonArray{"one", "two\nthree"}))
        << damaged + "ข้อคิดเห็นในหมายเหตุมีการขึ้นบรรทัดใหม่ภายในบรรทัดเดียว\nช่อง \"note.comments[2]\""
        << damagedEnglish +
               "A comment line in the notes holds a line break.\n"
               "Field \"note.comments[2]\"";
  }

  // Each problem is worded when it is found, in the language of that moment.
  void SaysWhatIsWrong() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, thai);
    QFETCH(QString, english);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.orvalin");
    if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("a.orvalin"));
    if (kind == "file") {
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(bytes);
    }
    const auto told = [&path] {
      const file::ReadOutcome read = file::ReadAssessmentFile(path);
      if (read.File) return QString();
      return read.Detail.isEmpty() ? read.Problem : read.Problem + u'\n' + read.Detail;
    };
    QCOMPARE(told(), thai);
    QVERIFY(platform::SetLanguage("en"));
    const QString inEnglish = told();
    QVERIFY(platform::SetLanguage("th"));
    QCOMPARE(inEnglish, english);
    QVERIFY(!HasThaiLetter(inEnglish));
    QCOMPARE(told(), thai);
  }

  // A later program of the same format version may add fields; this one reads past them.
  void IgnoresUnknownFields() {
    const QByteArray bytes = Edited([](QJsonObject& r) {
      r["photo"] = "x.png";
      QJsonObject note = r["note"].toObject();
      note["phone"] = "02 000 0000";
      r["note"] = note;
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
    if (kind == "device") path = "/dev/zero";
    if (kind == "unreadable" || kind == "large") {
      QFile out(path);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(file::WriteAssessment(SampleAssessment(), SampleSaved()));
      if (kind == "large") out.write(QByteArray(file::kMaxFileBytes, ' '));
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
    QVERIFY(fit <= lines.size());
    entries.Note.CommentLines = lines.first(fit);
    const QByteArray kept = file::WriteAssessment(entries, SampleSaved());
    QVERIFY(kept.size() <= file::kMaxFileBytes);
    const file::ReadOutcome read = file::ParseAssessment(kept);
    QVERIFY2(read.File, qPrintable(read.Problem));
    QCOMPARE(read.File->Entries.Note.CommentLines.size(), fit);
    if (fit == lines.size()) return;
    entries.Note.CommentLines = lines.first(fit + 1);
    QVERIFY(file::WriteAssessment(entries, SampleSaved()).size() > file::kMaxFileBytes);
  }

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

QTEST_GUILESS_MAIN(AssessmentFileTest)
#include "assessment_file_test.moc"
