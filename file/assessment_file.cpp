/*
 * Turns an assessment into the bytes of a JSON file and back, checking each field it keeps on the
 * way in. Reading runs from ReadAssessmentFile through ParseAssessment, which tests size, UTF-8
 * and JSON syntax, to FromJson, whose field readers throw a Refusal at the first wrong field.
 * ParseAssessment catches it, so a caller gets a whole assessment or one text, not an exception.
 * WriteAssessment goes the other way and adds the result computed from the entries, which reading
 * ignores. Both directions share the key names and the parallel note tables, so changing one of
 * those changes what is written and what is accepted.
 */
#include "file/assessment_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "advice/advice_selection.h"
#include "file/file_keys.h"
#include "model/assessment.h"

namespace file {
namespace {

// Compared exactly, case included, by CheckFormat; with another value here, files already saved
// would be refused.
const QString kFormatName = QStringLiteral("orvalin-assessment");

// A failure that stops reading; its text names the field.
struct Refusal {
  // Complete and already translated, since ParseAssessment passes it on unchanged as the outcome's
  // Problem.
  QString text;
};

QString Quoted(const QString& name) {
  return u'"' + name + u'"';
}

// Line feed and carriage return have the control category, not a separator one, so they are named
// beside U+2028 and U+2029. A tab is not a break.
bool BreaksTheLine(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
         c == u'\n' || c == u'\r';
}

// U+2028 and U+2029 are outside the control category, hence the second test. Format characters
// such as the zero width joiner pass.
bool IsControl(char32_t c) {
  return QChar::category(c) == QChar::Other_Control || BreaksTheLine(c);
}

// `key` is looked up in `object`; `path` only names the field in the message, as
// "settings.riskGroup" does for "riskGroup". A field holding null counts as present and is left to
// the caller's type check.
QJsonValue Field(const QJsonObject& object, const QString& key, const QString& path) {
  const auto found = object.constFind(key);
  if (found == object.constEnd())
    throw Refusal{QCoreApplication::translate("AssessmentFile", "ไม่มีช่อง %1").arg(Quoted(path))};
  return *found;
}

// The type is tested first because toString() gives an empty text for a number or null, which
// would pass for an empty field. A string that really is empty is accepted.
QString TextField(const QJsonObject& object, const QString& key, const QString& path) {
  const QJsonValue value = Field(object, key, path);
  if (!value.isString()) {
    throw Refusal{
        QCoreApplication::translate("AssessmentFile", "ช่อง %1 ต้องเป็นข้อความ").arg(Quoted(path))};
  }
  return value.toString();
}

// Without the type test a wrong value would become an empty object, and the message would blame a
// field inside it.
QJsonObject ObjectField(const QJsonObject& object, const QString& key, const QString& path) {
  const QJsonValue value = Field(object, key, path);
  if (!value.isObject()) {
    throw Refusal{QCoreApplication::translate("AssessmentFile", "ช่อง %1 ต้องเป็นกลุ่มข้อมูล { }")
                      .arg(Quoted(path))};
  }
  return value.toObject();
}

// Without the type test a wrong value would become an empty array, and "comments" holding a text
// would read as a note without comments.
QJsonArray ArrayField(const QJsonObject& object, const QString& key, const QString& path) {
  const QJsonValue value = Field(object, key, path);
  if (!value.isArray()) {
    throw Refusal{
        QCoreApplication::translate("AssessmentFile", "ช่อง %1 ต้องเป็นรายการ [ ]").arg(Quoted(path))};
  }
  return value.toArray();
}

// The format is tested before the version, so another program's file is called foreign rather than
// wrongly numbered.
void CheckFormat(const QJsonObject& root) {
  const QString format = TextField(root, kFormatKey, kFormatKey);
  if (format != kFormatName) {
    throw Refusal{
        QCoreApplication::translate("AssessmentFile",
                                    "ไฟล์นี้เป็นรูปแบบ %1 ไม่ใช่ไฟล์การประเมินของ Orvalin (ช่อง \"format\")")
            .arg(Quoted(format))};
  }
  const QJsonValue version = Field(root, kVersionKey, kVersionKey);
  // Kept as a double so that a huge number is compared without overflowing an int. Text fails
  // isDouble(), 0 is below 1 and 1.5 differs from its floor, so these are refused.
  const double number = version.toDouble(-1);
  if (!version.isDouble() || number < 1 || number != std::floor(number)) {
    throw Refusal{QCoreApplication::translate("AssessmentFile",
                                              "ช่อง \"version\" ต้องเป็นเลขรุ่นของรูปแบบไฟล์ (1 ขึ้นไป)")};
  }
  if (number > kFormatVersion) {
    throw Refusal{QCoreApplication::translate("AssessmentFile",
                                              "ไฟล์นี้สร้างโดย Orvalin รุ่นที่ใหม่กว่า (รูปแบบไฟล์รุ่น %1) "
                                              "กรุณาเปิดด้วย Orvalin รุ่นใหม่")
                      .arg(number, 0, 'f', 0)};
  }
}

QDateTime SavedField(const QJsonObject& root) {
  const QString text = TextField(root, kSavedKey, kSavedKey);
  const QDateTime saved = QDateTime::fromString(text, Qt::ISODate);
  if (!saved.isValid()) {
    throw Refusal{QCoreApplication::translate(
        "AssessmentFile",
        "ช่อง \"saved\" ต้องเป็นวันเวลาแบบ ISO 8601 เช่น \"2567-01-12T09:30:00+07:00\"")};
  }
  // The file keeps whole seconds: a fraction another program wrote is dropped, so what is read
  // is what writing it back keeps.
  return saved.addMSecs(-saved.time().msec());
}

// Position in the array is the only link between a value and its factor, so the count must match
// exactly before an element is indexed.
std::array<QString, model::kFactorCount> FactorsField(const QJsonObject& root) {
  const QJsonArray factors = ArrayField(root, kFactorsKey, kFactorsKey);
  if (factors.size() != qsizetype(model::kFactorCount)) {
    throw Refusal{
        QCoreApplication::translate("AssessmentFile", "ช่อง \"factors\" ต้องมี %1 ค่า แต่มี %2 ค่า")
            .arg(model::kFactorCount)
            .arg(factors.size())};
  }
  std::array<QString, model::kFactorCount> texts;
  for (const model::FactorInfo& info : model::kFactors) {
    const QJsonValue value = factors[info.factor];
    const QString text = value.toString();
    // A JSON number is refused even when in range: 2 fails where "2" passes.
    if (!value.isString() || !IsFactorText(info.factor, text)) {
      throw Refusal{QCoreApplication::translate("AssessmentFile",
                                                "ช่อง \"factors\" ค่าที่ %1 ต้องเป็น \" \" (ไม่ได้ป้อน) "
                                                "หรือตัวเลขหนึ่งหลัก 0-%2")
                        .arg(model::RowOf(info.factor))
                        .arg(info.maximum)};
    }
    texts[info.factor] = text;
  }
  return texts;
}

// The position in kSettingNames is the setting index, so "low-risk" gives 2. Reordering that array
// would change the meaning of saved files.
std::uint8_t SettingField(const QJsonObject& settings, const QString& key) {
  const QString path = kSettingsKey + u'.' + key;
  const QString name = TextField(settings, key, path);
  for (std::size_t i = 0; i < kSettingNames.size(); ++i) {
    if (name == kSettingNames[i]) return static_cast<std::uint8_t>(i);
  }
  throw Refusal{
      QCoreApplication::translate(
          "AssessmentFile", "ช่อง %1 มีค่า %2 ที่ไม่รู้จัก (ใช้ได้: standard, low-risk, high-risk, none)")
          .arg(Quoted(path), Quoted(name))};
}

// A text the note can hold: not longer than it keeps, and, on one line, free of control
// characters.
QString NoteText(const QString& text, const QString& path, int kept, bool oneLine) {
  // Counts code points, not UTF-16 units: a character outside the basic plane counts once, while a
  // Thai vowel or tone mark above a consonant counts on its own. Too long a text is refused, not
  // cut.
  const QList<uint> characters = text.toUcs4();
  if (characters.size() > kept) {
    throw Refusal{
        QCoreApplication::translate("AssessmentFile", "ช่อง %1 ยาวเกิน %2 ตัวอักษรที่หมายเหตุเก็บได้")
            .arg(Quoted(path))
            .arg(kept)};
  }
  for (const uint c : characters) {
    if (oneLine ? IsControl(c) : BreaksTheLine(c)) {
      throw Refusal{(oneLine ? QCoreApplication::translate(
                                   "AssessmentFile", "ช่อง %1 มีอักขระควบคุม (เช่น ขึ้นบรรทัดใหม่ หรือแท็บ)")
                             : QCoreApplication::translate("AssessmentFile",
                                                           "ช่อง %1 มีตัวขึ้นบรรทัดใหม่ภายในบรรทัด"))
                        .arg(Quoted(path))};
    }
  }
  return text;
}

model::PatientNote NoteField(const QJsonObject& root) {
  const QJsonObject note = ObjectField(root, kNoteKey, kNoteKey);
  model::PatientNote read;
  for (std::size_t i = 0; i < model::kNoteFields; ++i) {
    const QString path = kNoteKey + u'.' + kNoteKeys[i];
    // kNoteKeys, kNoteFieldOrder and kNoteFieldLengths run in parallel: index i must mean the same
    // field in all three, or texts land in the wrong field.
    read.*model::kNoteFieldOrder[i] =
        NoteText(TextField(note, kNoteKeys[i], path), path, model::kNoteFieldLengths[i], true);
  }
  const QJsonArray comments = ArrayField(note, kCommentsKey, kNoteKey + u'.' + kCommentsKey);
  for (qsizetype i = 0; i < comments.size(); ++i) {
    // Counted from 1 for the reader of the message, so the third line is "note.comments[3]".
    const QString path = QStringLiteral("%1.%2[%3]").arg(kNoteKey, kCommentsKey).arg(i + 1);
    if (!comments[i].isString()) {
      throw Refusal{
          QCoreApplication::translate("AssessmentFile", "ช่อง %1 ต้องเป็นข้อความ").arg(Quoted(path))};
    }
    // Not held to the one-line rule, so a tab may stand in a comment line.
    read.CommentLines.append(
        NoteText(comments[i].toString(), path, model::kCommentLineLength, false));
  }
  return read;
}

// The order decides which problem is reported when there are several. CheckFormat comes first so
// that a newer file is called newer instead of being refused for a field that changed.
SavedAssessment FromJson(const QJsonObject& root) {
  CheckFormat(root);
  SavedAssessment read;
  read.Saved = SavedField(root);
  // Informational, so read without Field(): when it is missing or not a text, Program is empty and
  // the file is still accepted.
  const QJsonValue program = root.value(kProgramKey);
  read.Program = program.toString();
  read.Entries.FactorTexts = FactorsField(root);
  const QJsonObject settings = ObjectField(root, kSettingsKey, kSettingsKey);
  read.Entries.CountryArea = SettingField(settings, kCountryAreaKey);
  read.Entries.RiskGroup = SettingField(settings, kRiskGroupKey);
  read.Entries.Note = NoteField(root);
  return read;
}

// The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms,
// no surrogates, nothing above U+10FFFF), or nothing when all of them do.
std::optional<qsizetype> InvalidUtf8At(const QByteArray& bytes) {
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  for (qsizetype i = 0; i < bytes.size();) {
    const unsigned char lead = byte(i);
    int length = 0;
    // Bounds for the first continuation byte only; later ones may be anything from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // E0 followed by less than A0 would be an overlong form, and ED followed by A0 or more a
      // surrogate: ED A0 80 would be U+D800.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // F0 90 begins at U+10000, the first character that needs four bytes, and F4 8F ends at
      // U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // A stray continuation byte, the overlong leads C0 and C1, or F5 and above.
      return i;
    }
    for (int k = 1; k < length; ++k) {
      // A sequence cut off by the end, like one with a bad continuation byte, is reported at its
      // lead byte.
      if (i + k >= bytes.size()) return i;
      const unsigned char next = byte(i + k);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += length;
  }
  return std::nullopt;
}

ReadOutcome Refused(const QString& text) {
  return {std::nullopt, text};
}

}  // namespace

// RecoveryCopy::Write applies this same test before writing, so loosening or tightening it affects
// both sides.
bool IsFactorText(model::Factor factor, const QString& text) {
  const model::FactorReading reading = model::ReadFactorText(text.toStdString());
  if (reading.kind == model::FactorTextKind::NotEntered) return true;
  // A score as a field holds it: one digit, no sign.
  return reading.kind == model::FactorTextKind::Score && text.size() == 1 && reading.score >= 0 &&
         reading.score <= model::kFactors[factor].maximum;
}

std::optional<Percentages> ShownResult(const Assessment& entries) {
  model::Assessment assessment{{}, entries.CountryArea, entries.RiskGroup};
  for (std::size_t i = 0; i < model::kFactorCount; ++i) {
    // The model keeps a score as its one digit.
    const model::FactorReading reading =
        model::ReadFactorText(entries.FactorTexts[i].toStdString());
    // The limit of 9 keeps '0' + score a single digit character; the row's own maximum is not
    // tested here. Anything else goes to the model as a blank.
    const bool digit =
        reading.kind == model::FactorTextKind::Score && reading.score >= 0 && reading.score <= 9;
    assessment.FactorTexts[i] = digit ? char('0' + reading.score) : ' ';
  }
  return model::ComputeResult(assessment);
}

// Reads the limit after the set's own, so kBandLimits must hold one entry more than there are page
// sets.
QString BandText(double chance) {
  const int set = advice::PageSetForChance(chance);
  return QStringLiteral("%1-%2").arg(advice::kBandLimits[set]).arg(advice::kBandLimits[set + 1]);
}

// Factor texts are written as they stand, so a caller must first rule out those IsFactorText
// refuses, or the file will not read back. A setting index above 3 makes at() throw.
QByteArray WriteAssessment(const Assessment& entries, const QDateTime& saved) {
  QJsonArray factors;
  for (const QString& text : entries.FactorTexts) factors.append(text);
  QJsonObject note;
  for (std::size_t i = 0; i < model::kNoteFields; ++i)
    note.insert(kNoteKeys[i], entries.Note.*model::kNoteFieldOrder[i]);
  note.insert(kCommentsKey, QJsonArray::fromStringList(entries.Note.CommentLines));
  // Stays null when the entries give no result, so the field is present either way.
  QJsonValue result = QJsonValue::Null;
  if (const std::optional<Percentages> shown = ShownResult(entries)) {
    QJsonObject percentages;
    for (std::size_t i = 0; i < model::kSectorCount; ++i)
      percentages.insert(kSectorKeys[i], (*shown)[i]);
    percentages.insert(kBandKey, BandText((*shown)[model::Chance]));
    result = percentages;
  }
  // The time is converted to a fixed offset because a local time would be written without one and
  // mean another moment elsewhere. QJsonObject sorts its keys, so the order here does not show in
  // the file.
  const QJsonObject root{
      {kFormatKey, kFormatName},
      {kVersionKey, kFormatVersion},
      {kSavedKey, saved.toOffsetFromUtc(saved.offsetFromUtc()).toString(Qt::ISODate)},
      {kProgramKey, QStringLiteral("Orvalin " ORVALIN_VERSION)},
      {kFactorsKey, factors},
      {kSettingsKey, QJsonObject{{kCountryAreaKey, kSettingNames.at(entries.CountryArea)},
                                 {kRiskGroupKey, kSettingNames.at(entries.RiskGroup)}}},
      {kNoteKey, note},
      {kResultKey, result},
  };
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

qsizetype CommentLinesThatFit(Assessment entries, const QDateTime& saved) {
  const QStringList all = entries.Note.CommentLines;
  // Every line makes the file longer, so halving finds the most that fit.
  qsizetype fit = 0;
  // One past the end, so that all lines can be the answer. With 10 lines of which 7 fit, the
  // middles are 5, 8, 6 and 7, and the loop ends at 7 and 8. Zero is not tried itself, so 0 does
  // not prove that the file fits without comments.
  qsizetype tooMany = all.size() + 1;
  while (tooMany - fit > 1) {
    const qsizetype middle = (fit + tooMany) / 2;
    entries.Note.CommentLines = all.first(middle);
    (WriteAssessment(entries, saved).size() <= kMaxFileBytes ? fit : tooMany) = middle;
  }
  return fit;
}

ReadOutcome ParseAssessment(const QByteArray& bytes) {
  if (bytes.trimmed().isEmpty())
    return Refused(QCoreApplication::translate("AssessmentFile", "ไฟล์ว่างเปล่า ไม่มีข้อมูลการประเมิน"));
  if (bytes.size() > kMaxFileBytes) {
    return Refused(QCoreApplication::translate("AssessmentFile",
                                               "ไฟล์ใหญ่เกิน 1 MiB จึงไม่ใช่ไฟล์การประเมินของ Orvalin"));
  }
  if (const std::optional<qsizetype> at = InvalidUtf8At(bytes)) {
    return Refused(
        QCoreApplication::translate("AssessmentFile", "ไฟล์มีข้อมูลที่ไม่ใช่ตัวอักษร UTF-8 ที่ถูกต้อง (ที่ไบต์ที่ %1)")
            .arg(*at + 1));
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    // The parser stops at the end of what is there when the text breaks off.
    if (error.offset >= bytes.trimmed().size() + (bytes.size() - bytes.trimmed().size())) {
      return Refused(
          QCoreApplication::translate("AssessmentFile", "ไฟล์ไม่สมบูรณ์ ข้อมูลขาดหายไปตอนท้ายไฟล์"));
    }
    // The parser counts from 0 and the message from 1.
    return Refused(
        QCoreApplication::translate("AssessmentFile", "ไฟล์นี้ไม่ใช่ข้อมูล JSON ที่ถูกต้อง (ผิดที่ไบต์ที่ %1)")
            .arg(error.offset + 1));
  }
  if (!document.isObject())
    return Refused(
        QCoreApplication::translate("AssessmentFile", "ไฟล์นี้ไม่ใช่ไฟล์การประเมินของ Orvalin"));
  try {
    return {FromJson(document.object()), QString()};
  } catch (const Refusal& refusal) {
    return Refused(refusal.text);
  }
}

// The checks before opening give each case its own text. The file may still change after them, so
// opening and reading report their own failures.
ReadOutcome ReadAssessmentFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return Refused(QCoreApplication::translate("AssessmentFile", "ไม่พบไฟล์นี้"));
  if (info.isDir())
    return Refused(QCoreApplication::translate("AssessmentFile", "ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์"));
  if (!info.isFile())
    return Refused(QCoreApplication::translate("AssessmentFile", "ชื่อนี้ไม่ใช่ไฟล์ข้อมูล (เช่น เป็นอุปกรณ์)"));
  if (!info.isReadable())
    return Refused(QCoreApplication::translate("AssessmentFile", "ไม่มีสิทธิ์อ่านไฟล์นี้"));
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    return Refused(
        QCoreApplication::translate("AssessmentFile", "อ่านไฟล์ไม่สำเร็จ (%1)").arg(in.errorString()));
  }
  // One byte more than allowed tells a file that is too large from one that fits exactly.
  const QByteArray bytes = in.read(kMaxFileBytes + 1);
  // A failed read also gives few or no bytes, which would otherwise be reported as an empty or
  // broken-off file.
  if (in.error() != QFileDevice::NoError) {
    return Refused(
        QCoreApplication::translate("AssessmentFile", "อ่านไฟล์ไม่สำเร็จ (%1)").arg(in.errorString()));
  }
  return ParseAssessment(bytes);
}

}  // namespace file
