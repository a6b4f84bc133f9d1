// Makes the pseudo-language "xx" from the English translation: every translated text lengthened
// by 40 % with accented Latin letters, so that a layout that only just holds the English shows
// where a longer language would be cut. The same is done to the English advice pages.
//
//   make_pseudo_language <orvalin_en.ts> <English advice folder> <output folder>
//
// writes <output folder>/orvalin_xx.ts, advice/catalogue/xx/<band>.txt and orvalin_xx.qrc, the
// resource list that bundles them with the compiled translation i18n/orvalin_xx.qm.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kCode = QStringLiteral("xx");

// Each letter with an accent that fonts with Latin-1 and Latin Extended-A have; an accent
// above a capital also shows a line that is too low for its font.
QChar Accented(QChar c) {
  static const QString plain = QStringLiteral("acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ");
  static const QString accented = QStringLiteral(u"àçďéĝĥíĵķĺñöŕşţüŵýžÀÇĎÉĜĤÍĴĶĹÑÖŔŞŢÜŴÝŽ");
  const qsizetype at = plain.indexOf(c);
  return at < 0 ? c : accented[at];
}

// The length of the argument ("%1", "%L2", "%n") or markup tag that starts at `at`, 0 for none.
qsizetype KeptLength(const QString& text, qsizetype at) {
  static const QRegularExpression argument(QStringLiteral("\\G%(L?[0-9]{1,2}|n)"));
  static const QRegularExpression tag(QStringLiteral("\\G</?[A-Za-z][^<>]*>|\\G&[a-z]+;"));
  for (const QRegularExpression* kept : {&argument, &tag}) {
    const QRegularExpressionMatch match = kept->match(text, at);
    if (match.hasMatch()) return match.capturedLength();
  }
  return 0;
}

// One line: its blanks at either end kept, its letters accented, and 40 % more characters.
// Each word takes its share of them, so that a longer line still wraps between its words.
QString PseudoLine(const QString& line) {
  qsizetype begin = 0;
  qsizetype end = line.size();
  while (begin < end && line[begin].isSpace()) ++begin;
  while (end > begin && line[end - 1].isSpace()) --end;
  const auto longer = qsizetype(std::ceil(0.4 * double(end - begin)));
  QString result = line.left(begin);
  qsizetype added = 0;
  for (qsizetype at = begin; at < end;) {
    if (const qsizetype kept = KeptLength(line, at)) {
      result += line.mid(at, kept);
      at += kept;
    } else {
      result += Accented(line[at++]);
    }
    if (at == end || (line[at].isSpace() && !line[at - 1].isSpace())) {
      const qsizetype share = at == end ? longer : qRound(0.4 * double(at - begin));
      result += QString(share - added, u'~');
      added = share;
    }
  }
  return result + line.mid(end);
}

// A whole text: each line and each hint line ("@" breaks one) lengthened on its own, as each
// is laid out on its own.
QString Pseudo(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("[\\n@]"));
  QString result;
  qsizetype start = 0;
  for (QRegularExpressionMatchIterator it = breaks.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += PseudoLine(text.mid(start, match.capturedStart() - start)) + match.captured();
    start = match.capturedEnd();
  }
  return result + PseudoLine(text.mid(start));
}

[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "make_pseudo_language: %s\n", qPrintable(message));
  std::exit(1);
}

// The English translation source with every translation made pseudo; sources, contexts and
// unfinished marks as they are, so an untranslated text stays untranslated.
void WriteTranslation(const QString& english, const QString& output) {
  QFile in(english);
  if (!in.open(QIODevice::ReadOnly)) Fail(english + ": " + in.errorString());
  QFile out(output);
  if (!out.open(QIODevice::WriteOnly)) Fail(output + ": " + out.errorString());
  QXmlStreamReader reader(&in);
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(false);
  bool inTranslation = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == u"TS") {
      writer.writeStartElement(QStringLiteral("TS"));
      for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        writer.writeAttribute(attribute.name().toString(), attribute.name() == u"language"
                                                               ? kCode
                                                               : attribute.value().toString());
      }
      continue;
    }
    if (reader.isStartElement())
      inTranslation = reader.name() == u"translation" || reader.name() == u"numerusform";
    else if (reader.isEndElement())
      inTranslation = false;
    if (inTranslation && reader.isCharacters()) {
      writer.writeCharacters(Pseudo(reader.text().toString()));
      continue;
    }
    writer.writeCurrentToken(reader);
  }
  if (reader.hasError()) Fail(english + ": " + reader.errorString());
}

// The English advice pages made pseudo, each key line kept; the file names written.
QStringList WriteAdvice(const QString& englishFolder, const QString& outputFolder) {
  static const QRegularExpression keyLine(QStringLiteral("^\\[[0-9]\\.[0-9]\\]$"));
  QStringList written;
  // Absent until the English pages exist; the tests then report the missing pages.
  const QDir english(englishFolder);
  if (!english.exists()) return written;
  if (!QDir().mkpath(outputFolder)) Fail(outputFolder + ": cannot be made");
  for (const QString& name : english.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    QFile in(english.filePath(name));
    if (!in.open(QIODevice::ReadOnly)) Fail(in.fileName() + ": " + in.errorString());
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    for (QString& line : lines)
      if (!keyLine.match(line).hasMatch()) line = PseudoLine(line);
    QFile out(QDir(outputFolder).filePath(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(u'\n').toUtf8()) < 0)
      Fail(out.fileName() + ": " + out.errorString());
    written.append(name);
  }
  return written;
}

void WriteResourceList(const QString& path, const QStringList& advicePages) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) Fail(path + ": " + out.errorString());
  QTextStream text(&out);
  text << "<RCC>\n  <qresource prefix=\"/\">\n";
  text << "    <file>i18n/orvalin_" << kCode << ".qm</file>\n";
  for (const QString& page : advicePages)
    text << "    <file>advice/catalogue/" << kCode << "/" << page << "</file>\n";
  text << "  </qresource>\n</RCC>\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 4)
    Fail(QStringLiteral("usage: make_pseudo_language <orvalin_en.ts> <advice folder> <output>"));
  const QDir output(arguments[3]);
  if (!QDir().mkpath(output.filePath(QStringLiteral("i18n"))))
    Fail(output.path() + ": cannot be made");
  WriteTranslation(arguments[1], output.filePath(QStringLiteral("orvalin_%1.ts").arg(kCode)));
  const QStringList pages =
      WriteAdvice(arguments[2], output.filePath(QStringLiteral("advice/catalogue/") + kCode));
  WriteResourceList(output.filePath(QStringLiteral("orvalin_%1.qrc").arg(kCode)), pages);
  return 0;
}
