#include "platform/pdf_drawn_text.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr char16_t kSaraAm = u'ำ';
constexpr char16_t kNikhahit = u'ํ';
constexpr char16_t kSaraAa = u'า';
// Invisible, and no break inside the word.
constexpr char16_t kWordJoiner = u'\u2060';
// The copy of face /Fn that draws sara am is /Fn plus this.
const QByteArray kSaraAmFace = "am";

// A glyph's code in Qt's two-byte font encoding, and the characters its face's text map names.
using TextMap = QHash<quint16, QString>;

int Number(const QByteArray& text, const QRegularExpression& pattern, int group = 1) {
  const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
  return match.hasMatch() ? match.captured(group).toInt() : -1;
}

// The objects of a PDF with a classic cross-reference table, each as its bytes from "N 0 obj"
// up to the next object.
struct PdfObjects {
  QByteArray head;
  QList<int> order;
  QMap<int, QByteArray> objects;
  QByteArray trailer;
  int size = 0;

  static std::optional<PdfObjects> Read(const QByteArray& pdf);
  QByteArray Written() const;
  int Add(const QByteArray& body);

  std::optional<QByteArray> Stream(int number) const;
  void SetStream(int number, const QByteArray& data);
};

std::optional<PdfObjects> PdfObjects::Read(const QByteArray& pdf) {
  const qsizetype start = pdf.lastIndexOf("startxref");
  if (start < 0) return std::nullopt;
  const qsizetype xref =
      pdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
  const qsizetype trailer = pdf.indexOf("trailer", xref);
  if (!pdf.mid(xref).startsWith("xref") || trailer < 0) return std::nullopt;

  PdfObjects file;
  QList<std::pair<qsizetype, int>> offsets;
  const QList<QByteArray> lines = pdf.mid(xref, trailer - xref).split('\n');
  int number = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> fields = lines[i].simplified().split(' ');
    if (fields.size() == 2) {
      number = fields[0].toInt();
    } else if (fields.size() == 3) {
      if (fields[2] == "n") offsets.append({fields[0].toLongLong(), number});
      file.size = std::max(file.size, number + 1);
      ++number;
    }
  }
  if (offsets.isEmpty()) return std::nullopt;
  std::sort(offsets.begin(), offsets.end());
  file.head = pdf.left(offsets.first().first);
  for (qsizetype i = 0; i < offsets.size(); ++i) {
    const auto [from, objectNumber] = offsets[i];
    const qsizetype to = i + 1 < offsets.size() ? offsets[i + 1].first : xref;
    const QByteArray object = pdf.mid(from, to - from);
    if (!object.startsWith(QByteArray::number(objectNumber) + " 0 obj")) return std::nullopt;
    file.order.append(objectNumber);
    file.objects.insert(objectNumber, object);
  }
  file.trailer = pdf.mid(trailer, start - trailer);
  return file;
}

QByteArray PdfObjects::Written() const {
  QByteArray pdf = head;
  QList<qsizetype> offsets(size, -1);
  for (const int number : order) {
    offsets[number] = pdf.size();
    pdf += objects[number];
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(size) + "\n";
  for (int number = 0; number < size; ++number) {
    pdf += offsets[number] < 0
               ? QByteArray("0000000000 65535 f \n")
               : QByteArray::number(offsets[number]).rightJustified(10, '0') + " 00000 n \n";
  }
  const QString ending = QString::fromLatin1(trailer).replace(QRegularExpression(R"(/Size\s+\d+)"),
                                                              "/Size " + QString::number(size));
  return pdf + ending.toLatin1() + "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

int PdfObjects::Add(const QByteArray& body) {
  const int number = size++;
  order.append(number);
  objects.insert(number, QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n");
  return number;
}

std::optional<QByteArray> PdfObjects::Stream(int number) const {
  const QByteArray object = objects.value(number);
  const qsizetype keyword = object.indexOf("stream");
  if (keyword < 0) return std::nullopt;
  const QByteArray dictionary = object.left(keyword);
  int length = Number(dictionary, QRegularExpression(R"(/Length\s+(\d+)\s+0\s+R)"));
  if (length >= 0) {
    length = Number(objects.value(length), QRegularExpression(R"(obj\s+(\d+))"));
  } else {
    length = Number(dictionary, QRegularExpression(R"(/Length\s+(\d+))"));
  }
  qsizetype data = keyword + 6;
  if (object.mid(data, 2) == "\r\n")
    data += 2;
  else if (object.mid(data, 1) == "\n")
    data += 1;
  if (length < 0 || data + length > object.size()) return std::nullopt;
  const QByteArray stored = object.mid(data, length);
  if (!dictionary.contains("/FlateDecode")) return stored;
  // Qt's own uncompressing takes the zlib data after the expected size; it grows the buffer
  // when that is too small.
  QByteArray sized(4, '\0');
  const quint32 expected = quint32(stored.size()) * 8;
  for (int i = 0; i < 4; ++i) sized[i] = char(expected >> (24 - 8 * i));
  const QByteArray inflated = qUncompress(sized + stored);
  if (inflated.isEmpty() && !stored.isEmpty()) return std::nullopt;
  return inflated;
}

void PdfObjects::SetStream(int number, const QByteArray& data) {
  // Without the expected size that Qt's compressing puts first.
  const QByteArray deflated = qCompress(data).mid(4);
  objects[number] = QByteArray::number(number) + " 0 obj\n<<\n/Length " +
                    QByteArray::number(deflated.size()) + "\n/Filter /FlateDecode\n>>\nstream\n" +
                    deflated + "\nendstream\nendobj\n";
}

QString FromUtf16Hex(const QByteArray& hex) {
  const QByteArray bytes = QByteArray::fromHex(hex);
  QString text;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
    text += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
  return text;
}

QByteArray Utf16Hex(const QString& text) {
  QByteArray hex;
  for (const QChar c : text)
    hex += QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
  return hex;
}

// The code-to-text entries of a text map's bfrange and bfchar sections.
TextMap ReadTextMap(const QByteArray& cmap) {
  TextMap map;
  static const QRegularExpression token(R"(<([0-9A-Fa-f]*)>|\[|\]|(begin|end)bf(range|char))");
  QList<QByteArray> entry;
  QList<QByteArray> array;
  bool inArray = false;
  QByteArray section;
  auto it = token.globalMatch(QString::fromLatin1(cmap));
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    const QString word = match.captured(0);
    if (match.hasCaptured(2)) {
      section = match.captured(2) == "begin" ? match.captured(3).toLatin1() : QByteArray();
      entry.clear();
    } else if (section.isEmpty()) {
      continue;
    } else if (word == "[") {
      inArray = true;
      array.clear();
    } else if (word == "]") {
      inArray = false;
      const quint16 first = entry.value(0).toUShort(nullptr, 16);
      for (qsizetype k = 0; k < array.size(); ++k) map.insert(first + k, FromUtf16Hex(array[k]));
      entry.clear();
    } else if (inArray) {
      array.append(match.captured(1).toLatin1());
    } else {
      entry.append(match.captured(1).toLatin1());
      if (section == "char" && entry.size() == 2) {
        map.insert(entry[0].toUShort(nullptr, 16), FromUtf16Hex(entry[1]));
        entry.clear();
      } else if (section == "range" && entry.size() == 3) {
        const quint16 first = entry[0].toUShort(nullptr, 16);
        const quint16 last = entry[1].toUShort(nullptr, 16);
        const QString text = FromUtf16Hex(entry[2]);
        for (int code = first; code <= last && !text.isEmpty(); ++code) {
          QString shifted = text;
          shifted.back() = QChar(char16_t(text.back().unicode() + (code - first)));
          map.insert(quint16(code), shifted);
        }
        entry.clear();
      }
    }
  }
  return map;
}

QByteArray WrittenTextMap(const TextMap& map) {
  QList<quint16> codes = map.keys();
  std::sort(codes.begin(), codes.end());
  QByteArray cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // A section holds at most 100 entries.
  for (qsizetype from = 0; from < codes.size(); from += 100) {
    const qsizetype count = std::min<qsizetype>(100, codes.size() - from);
    cmap += QByteArray::number(count) + " beginbfchar\n";
    for (qsizetype i = from; i < from + count; ++i) {
      cmap += "<" + QByteArray::number(codes[i], 16).toUpper().rightJustified(4, '0') + "> <" +
              Utf16Hex(map[codes[i]]) + ">\n";
    }
    cmap += "endbfchar\n";
  }
  return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// One glyph of a text object: its line in the page's content and its code.
struct Glyph {
  qsizetype line;
  quint16 code;
};

// A text object as Qt writes one for each piece of a drawn text: "BT", the face and its size,
// then one "x y Td <code> Tj" for each glyph, and "ET".
struct TextObject {
  qsizetype beginLine;
  qsizetype endLine;
  QByteArray face;
  QByteArray size;
  QList<Glyph> glyphs;
};

std::optional<QList<TextObject>> TextObjects(const QList<QByteArray>& lines) {
  static const QRegularExpression faceLine(R"(^(/\S+)\s+(\S+)\s+Tf\b)");
  static const QRegularExpression glyphLine(R"(<([0-9A-Fa-f]{4})>\s*Tj$)");
  QList<TextObject> objects;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i] != "BT") continue;
    TextObject object{i, -1, {}, {}, {}};
    for (++i; i < lines.size() && lines[i] != "ET"; ++i) {
      const QString line = QString::fromLatin1(lines[i]);
      if (const auto face = faceLine.match(line); face.hasMatch()) {
        object.face = face.captured(1).toLatin1();
        object.size = face.captured(2).toLatin1();
      } else if (const auto glyph = glyphLine.match(line); glyph.hasMatch()) {
        object.glyphs.append({i, glyph.captured(1).toUShort(nullptr, 16)});
      } else if (line.contains("Tj") || line.contains("TJ")) {
        return std::nullopt;
      }
    }
    if (i >= lines.size() || object.face.isEmpty()) return std::nullopt;
    object.endLine = i;
    objects.append(object);
  }
  return objects;
}

// The letters a text stands for: a face draws "ff", "fi", "fl", "ffi", "ffl" and "st" as one
// glyph, which its text map names by the ligature's own character.
QString Spelt(const QString& text) {
  QString letters;
  for (const QChar c : text) {
    if (c >= u'\uFB00' && c <= u'\uFB06')
      letters += QString(c).normalized(QString::NormalizationForm_KC);
    else
      letters += c;
  }
  return letters;
}

using Counts = QHash<char32_t, int>;

// The characters that a text's glyphs name, counted: blanks and invisible characters (a zero
// width space pasted into a Thai text) may draw nothing, or a glyph named as a blank; sara am
// is drawn as nikhahit and sara aa.
Counts CharacterCounts(const QString& text) {
  Counts counts;
  for (const char32_t c : Spelt(text).toUcs4()) {
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || c == 0) continue;
    if (c == kSaraAm) {
      ++counts[kNikhahit];
      ++counts[kSaraAa];
    } else {
      ++counts[c];
    }
  }
  return counts;
}

Counts GlyphCounts(const TextObject& object, const TextMap& map) {
  QString named;
  for (const Glyph& glyph : object.glyphs) named += map.value(glyph.code);
  return CharacterCounts(named);
}

// A glyph its face's text map names with nothing: one a fallback face draws for an emoji, say.
bool IsUnnamed(const QString& name) {
  return name.isEmpty() || name == QString(QChar(0));
}

qsizetype BlanksAt(const QString& text, qsizetype from) {
  qsizetype end = from;
  while (end < text.size() && text[end].isSpace()) ++end;
  return end - from;
}

// How much of the start of `text` a text object draws whose glyphs name `glyphs`, the blanks
// after it included; 0 when it draws none of it. Qt splits a text into pieces by script and
// face, each piece a stretch of the text.
qsizetype DrawnPart(const QString& text, const Counts& glyphs) {
  if (glyphs.isEmpty()) return BlanksAt(text, 0);
  for (qsizetype length = 1; length <= text.size(); ++length) {
    if (CharacterCounts(text.left(length)) == glyphs) return length + BlanksAt(text, length);
  }
  return 0;
}

// How many text objects from `from` on draw `text` though some of their glyphs have no name, so
// that their characters cannot be told; 0 when they cannot be drawing it. They are taken while
// the glyphs they name are among the text's characters not yet drawn, and they have drawn fewer
// glyphs than the text has characters.
qsizetype UnnamedPieces(const QList<TextObject>& objects, qsizetype from, const QString& text,
                        const QHash<QByteArray, TextMap>& faces) {
  Counts left = CharacterCounts(text);
  qsizetype characters = 0;
  for (const int count : std::as_const(left)) characters += count;
  qsizetype glyphs = 0;
  bool unnamed = false;
  qsizetype piece = from;
  for (; piece < objects.size() && glyphs < characters; ++piece) {
    const TextMap map = faces.value(objects[piece].face);
    QString named;
    for (const Glyph& glyph : objects[piece].glyphs) {
      if (IsUnnamed(map.value(glyph.code))) {
        unnamed = true;
        ++glyphs;
      } else {
        named += map.value(glyph.code);
      }
    }
    const Counts counts = CharacterCounts(named);
    if (std::any_of(counts.keyValueBegin(), counts.keyValueEnd(),
                    [&](const auto& entry) { return left.value(entry.first) < entry.second; }))
      break;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      left[it.key()] -= it.value();
      glyphs += it.value();
    }
  }
  return unnamed ? piece - from : 0;
}

bool IsToneMark(char16_t c) {
  return c >= u'่' && c <= u'๋';
}

bool IsLowerVowel(char16_t c) {
  return c >= u'ุ' && c <= u'ฺ';
}

// Whether `text` has a tone mark typed before a lower vowel.
bool HasToneBeforeLowerVowel(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (IsToneMark(text[i].unicode()) && IsLowerVowel(text[i + 1].unicode())) return true;
  }
  return false;
}

bool IsThaiMark(char16_t c) {
  return c == u'ั' || (c >= u'ิ' && c <= u'ฺ') || (c >= u'็' && c <= u'๎');
}

// A glyph's line "x y Td <code> Tj": its place from the glyph before, and the glyph.
struct Placed {
  double x;
  double y;
  QByteArray glyph;
};

std::optional<Placed> ReadPlaced(const QByteArray& line) {
  const QList<QByteArray> fields = line.split(' ');
  if (fields.size() != 5 || fields[2] != "Td") return std::nullopt;
  bool xRead = false;
  bool yRead = false;
  const Placed placed{fields[0].toDouble(&xRead), fields[1].toDouble(&yRead),
                      fields[3] + " " + fields[4]};
  if (!xRead || !yRead) return std::nullopt;
  return placed;
}

QByteArray Coordinate(double value) {
  QByteArray number = QByteArray::number(value, 'f', 7);
  while (number.endsWith('0')) number.chop(1);
  if (number.endsWith('.')) number.chop(1);
  return number == "-0" ? "0" : number;
}

QByteArray PlacedLine(double x, double y, const QByteArray& glyph) {
  return Coordinate(x) + " " + Coordinate(y) + " Td " + glyph;
}

// Draws the glyph of line `second` before that of line `first`, each at its own place; the
// glyph of line `next` (-1 if none) keeps its place too.
void DrawSecondFirst(QList<QByteArray>& lines, qsizetype first, qsizetype second, qsizetype next) {
  const std::optional<Placed> one = ReadPlaced(lines[first]);
  const std::optional<Placed> two = ReadPlaced(lines[second]);
  const std::optional<Placed> three = next < 0 ? std::nullopt : ReadPlaced(lines[next]);
  if (!one || !two || (next >= 0 && !three)) return;
  lines[first] = PlacedLine(one->x + two->x, one->y + two->y, two->glyph);
  lines[second] = PlacedLine(-two->x, -two->y, one->glyph);
  if (three) lines[next] = PlacedLine(three->x + two->x, three->y + two->y, three->glyph);
}

// A face may draw a tone mark before the lower vowel typed before it. The two do not touch, so
// either may be drawn first without a pixel changing.
void DrawLowerVowelsFirst(QList<QByteArray>& lines, const TextObject& piece, const TextMap& map) {
  for (qsizetype g = 0; g + 1 < piece.glyphs.size(); ++g) {
    const QString tone = map.value(piece.glyphs[g].code);
    const QString vowel = map.value(piece.glyphs[g + 1].code);
    if (tone.size() == 1 && vowel.size() == 1 && IsToneMark(tone[0].unicode()) &&
        IsLowerVowel(vowel[0].unicode())) {
      const qsizetype next = g + 2 < piece.glyphs.size() ? piece.glyphs[g + 2].line : -1;
      DrawSecondFirst(lines, piece.glyphs[g].line, piece.glyphs[g + 1].line, next);
      ++g;
    }
  }
}

// Where each sara am's nikhahit and sara aa are among the glyphs: nikhahit, any marks, sara aa.
QList<std::pair<qsizetype, qsizetype>> SaraAms(const QList<Glyph>& glyphs, const TextMap& map) {
  QList<std::pair<qsizetype, qsizetype>> found;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    if (map.value(glyphs[i].code) != QString(kNikhahit)) continue;
    qsizetype j = i + 1;
    while (j < glyphs.size() && map.value(glyphs[j].code).size() == 1 &&
           IsThaiMark(map.value(glyphs[j].code)[0].unicode()) &&
           map.value(glyphs[j].code) != QString(kNikhahit))
      ++j;
    if (j < glyphs.size() && map.value(glyphs[j].code) == QString(kSaraAa)) found.append({i, j});
  }
  return found;
}

// One page's content with its drawn texts marked. `next` is the first drawn text not yet found;
// `saraAmFaces` collects the faces whose sara am copy the page draws in.
std::optional<QByteArray> MarkedContent(const QByteArray& content,
                                        const QHash<QByteArray, TextMap>& faces,
                                        const QStringList& drawn, qsizetype& next,
                                        QSet<QByteArray>& saraAmFaces) {
  QList<QByteArray> lines = content.split('\n');
  const std::optional<QList<TextObject>> objects = TextObjects(lines);
  if (!objects) return std::nullopt;
  QHash<qsizetype, QByteArray> before;
  QHash<qsizetype, QByteArray> after;
  qsizetype object = 0;
  while (object < objects->size()) {
    if (next >= drawn.size()) return std::nullopt;
    QString rest = drawn[next++];
    // Each text object of the text, with the part of the text it draws.
    QList<std::pair<const TextObject*, QString>> parts;
    while (object < objects->size() && !rest.isEmpty()) {
      const TextObject& piece = (*objects)[object];
      const qsizetype length = DrawnPart(rest, GlyphCounts(piece, faces.value(piece.face)));
      if (length == 0) break;
      parts.append({&piece, rest.left(length)});
      rest.remove(0, length);
      ++object;
    }
    if (!rest.trimmed().isEmpty()) {
      // The rest of a text whose glyphs its faces do not all name goes without spans, as Qt
      // drew it.
      const qsizetype unnamed = UnnamedPieces(*objects, object, rest, faces);
      if (unnamed == 0) return std::nullopt;
      object += unnamed;
    } else if (!parts.isEmpty()) {
      // Blanks may draw nothing.
      parts.back().second += rest;
    }

    for (const auto& [piece, text] : parts) {
      // Inside the text object, so that readers place the text with the face and matrix it is
      // drawn with.
      before[piece->beginLine + 1] += "/Span <</ActualText <FEFF" + Utf16Hex(text) + ">>> BDC\n";
      before[piece->endLine] += "EMC\n";
      const TextMap map = faces.value(piece->face);
      if (!HasToneBeforeLowerVowel(text)) DrawLowerVowelsFirst(lines, *piece, map);
      // Drawn as sara am only where the text has as many, so a nikhahit typed on its own stays.
      const QList<std::pair<qsizetype, qsizetype>> saraAms = SaraAms(piece->glyphs, map);
      if (saraAms.size() != text.count(kSaraAm)) continue;
      for (const auto& [nikhahit, saraAa] : saraAms) {
        before[piece->glyphs[nikhahit].line] +=
            piece->face + kSaraAmFace + " " + piece->size + " Tf\n";
        after[piece->glyphs[saraAa].line] += piece->face + " " + piece->size + " Tf\n";
        saraAmFaces.insert(piece->face);
      }
    }
  }
  QByteArray marked;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    marked += before.value(i) + lines[i];
    if (i + 1 < lines.size()) marked += "\n";
    marked += after.value(i);
  }
  return marked;
}

QList<int> References(const QByteArray& text) {
  QList<int> numbers;
  static const QRegularExpression reference(R"((\d+)\s+0\s+R)");
  auto it = reference.globalMatch(QString::fromLatin1(text));
  while (it.hasNext()) numbers.append(it.next().captured(1).toInt());
  return numbers;
}

// The faces a resource dictionary names, by name and object.
QList<std::pair<QByteArray, int>> Faces(const QByteArray& resources) {
  QList<std::pair<QByteArray, int>> faces;
  const qsizetype font = resources.indexOf("/Font");
  if (font < 0) return faces;
  const qsizetype open = resources.indexOf("<<", font);
  const qsizetype close = resources.indexOf(">>", open);
  static const QRegularExpression entry(R"((/\S+)\s+(\d+)\s+0\s+R)");
  auto it = entry.globalMatch(QString::fromLatin1(resources.mid(open, close - open)));
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    faces.append({match.captured(1).toLatin1(), match.captured(2).toInt()});
  }
  return faces;
}

}  // namespace

QByteArray WithDrawnText(const QByteArray& pdf, const QStringList& drawn) {
  std::optional<PdfObjects> file = PdfObjects::Read(pdf);
  if (!file) return pdf;
  QList<int> pages;
  for (const int number : file->order) {
    const QByteArray& object = file->objects[number];
    if (object.contains("/Type /Pages")) {
      const qsizetype kids = object.indexOf("/Kids");
      pages = References(object.mid(kids, object.indexOf(']', kids) - kids));
    }
  }
  if (pages.isEmpty()) return pdf;

  static const QRegularExpression contentsKey(R"(/Contents\s+(\d+)\s+0\s+R)");
  static const QRegularExpression resourcesKey(R"(/Resources\s+(\d+)\s+0\s+R)");
  static const QRegularExpression textMapKey(R"(/ToUnicode\s+(\d+)\s+0\s+R)");
  QHash<int, TextMap> textMaps;
  QHash<int, QByteArray> marked;
  QSet<QByteArray> saraAmFaces;
  QHash<QByteArray, int> faceObjects;
  QSet<int> resourceObjects;
  qsizetype next = 0;
  for (const int page : pages) {
    const QByteArray& object = file->objects.value(page);
    const int contents = Number(object, contentsKey);
    const int resources = Number(object, resourcesKey);
    const std::optional<QByteArray> content = file->Stream(contents);
    if (!content || resources < 0) return pdf;
    resourceObjects.insert(resources);
    QHash<QByteArray, TextMap> faces;
    for (const auto& [name, font] : Faces(file->objects.value(resources))) {
      if (!textMaps.contains(font)) {
        const std::optional<QByteArray> cmap =
            file->Stream(Number(file->objects.value(font), textMapKey));
        textMaps.insert(font, cmap ? ReadTextMap(*cmap) : TextMap());
      }
      faces.insert(name, textMaps[font]);
      faceObjects.insert(name, font);
    }
    const std::optional<QByteArray> pageContent =
        MarkedContent(*content, faces, drawn, next, saraAmFaces);
    if (!pageContent) return pdf;
    marked.insert(contents, *pageContent);
  }
  for (qsizetype rest = next; rest < drawn.size(); ++rest) {
    if (!drawn[rest].trimmed().isEmpty()) return pdf;
  }

  for (auto it = marked.cbegin(); it != marked.cend(); ++it) file->SetStream(it.key(), it.value());
  // Each sara am face: the face's own font with a text map that names its sara aa as sara am
  // and its nikhahit as nothing visible.
  QHash<QByteArray, int> saraAmObjects;
  for (const QByteArray& face : saraAmFaces) {
    const int font = faceObjects[face];
    TextMap map = textMaps[font];
    for (auto it = map.begin(); it != map.end(); ++it) {
      if (it.value() == QString(kSaraAa)) it.value() = QString(kSaraAm);
      if (it.value() == QString(kNikhahit)) it.value() = QString(kWordJoiner);
    }
    const QByteArray cmap = WrittenTextMap(map);
    const int textMap = file->Add("<< /Length " + QByteArray::number(cmap.size()) +
                                  " >>\nstream\n" + cmap + "\nendstream");
    QByteArray dictionary = file->objects[font];
    dictionary = dictionary.mid(dictionary.indexOf("obj") + 3);
    dictionary = dictionary.left(dictionary.lastIndexOf("endobj")).trimmed();
    const QString copy =
        QString::fromLatin1(dictionary)
            .replace(textMapKey, "/ToUnicode " + QString::number(textMap) + " 0 R");
    saraAmObjects.insert(face, file->Add(copy.toLatin1()));
  }
  for (const int resources : resourceObjects) {
    QByteArray& object = file->objects[resources];
    for (auto it = saraAmObjects.cbegin(); it != saraAmObjects.cend(); ++it) {
      if (!object.contains(it.key() + " ")) continue;
      const qsizetype font = object.indexOf("/Font");
      const qsizetype open = object.indexOf("<<", font);
      if (font < 0 || open < 0) return pdf;
      object.insert(open + 2,
                    "\n" + it.key() + kSaraAmFace + " " + QByteArray::number(it.value()) + " 0 R");
    }
  }
  return file->Written();
}

}  // namespace platform
