// Each committed translation source is in step with the program's sources: lupdate, run over
// them as update_translations runs it, neither adds nor drops a text, and every text has its
// translation.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
  QString context;
  QString source;
  bool unfinished = false;
};

// Every message of a translation source by its context, source text and comment.
QMap<QString, Message> ReadMessages(const QString& path) {
  QMap<QString, Message> messages;
  QFile file(path);
  // The function returns a value, so QVERIFY cannot be used in it; qFatal ends the whole run
  // instead of comparing against an empty map.
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QXmlStreamReader reader(&file);
  QString context;
  Message message;
  QString comment;
  while (!reader.atEnd()) {
    reader.readNext();
    // The separator U+001F keeps the three parts apart: without it "ab" + "c" and "a" + "bc" would
    // be one key. A second message with the same key replaces the first.
    if (reader.isEndElement() && reader.name() == u"message")
      messages.insert(message.context + u'\x1f' + message.source + u'\x1f' + comment, message);
    if (!reader.isStartElement()) continue;
    if (reader.name() == u"message") {
      // The context name comes once, ahead of its messages, and is carried into each. The comment
      // must be cleared, or a message without one would take over the previous message's in its
      // key.
      message = {context, {}, false};
      comment.clear();
      continue;
    }
    const QStringView name = reader.name();
    if (name != u"name" && name != u"source" && name != u"comment" && name != u"translation")
      continue;
    // This attribute and the copy of the name below are taken before readElementText(), which
    // advances the reader and leaves the view in `name` out of date.
    const bool unfinished = reader.attributes().value(QStringLiteral("type")) == u"unfinished";
    const QString element = name.toString();
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (element == u"name") context = text;
    if (element == u"source") message.source = text;
    if (element == u"comment") comment = text;
    // An empty translation counts as unfinished even without the mark.
    if (element == u"translation") message.unfinished = unfinished || text.isEmpty();
  }
  // Broken XML also ends the loop, so without this check a half-read file would pass for a shorter
  // one.
  if (reader.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
  return messages;
}

QString Listed(const QString& heading, const QList<Message>& messages) {
  // No heading for an empty list: the test passes only if all three lists together give an empty
  // string.
  if (messages.isEmpty()) return {};
  QString text = QStringLiteral("\n%1 (%2):").arg(heading).arg(messages.size());
  // Both values go into one arg() call, so a "%1" or "%2" within a context or source text is not
  // itself replaced.
  for (const Message& message : messages)
    text += QStringLiteral("\n  %1: \"%2\"").arg(message.context, message.source);
  return text;
}

}  // namespace

class TranslationSourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryTextTranslatedAndInStep_data();
  void EveryTextTranslatedAndInStep();
};

void TranslationSourcesTest::EveryTextTranslatedAndInStep_data() {
  QTest::addColumn<QString>("committed");
  const QStringList files = QStringLiteral(ORVALIN_TS_FILES).split(u'|');
  QVERIFY(!files.isEmpty());
  // One row for each file, so a failure names the translation it concerns.
  for (const QString& file : files) QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TranslationSourcesTest::EveryTextTranslatedAndInStep() {
  QFETCH(QString, committed);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  // lupdate rewrites the file it is given, so it works on a copy and the committed file stays as
  // it was.
  const QString updated = folder.filePath(QFileInfo(committed).fileName());
  QVERIFY(QFile::copy(committed, updated));
  // The copy takes over the permissions of the original; if that is read-only, lupdate could not
  // write its result.
  QVERIFY(QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner));

  QProcess lupdate;
  // Lets lupdate's own messages appear in the test's output.
  lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
  // The options arrive as one string parted by "|". The "@" makes lupdate read the names of the
  // sources from the list file.
  lupdate.start(QStringLiteral(ORVALIN_LUPDATE),
                QStringList(QStringLiteral(ORVALIN_LUPDATE_OPTIONS).split(u'|'))
                    << QStringLiteral("@" ORVALIN_SHOWN_SOURCES_LIST) << QStringLiteral("-ts")
                    << updated);
  QVERIFY(lupdate.waitForFinished(120000));
  // The exit code means something only after a normal end, so a crash is ruled out first.
  QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
  QCOMPARE(lupdate.exitCode(), 0);

  const QMap<QString, Message> before = ReadMessages(committed);
  const QMap<QString, Message> after = ReadMessages(updated);
  QList<Message> added, vanished, unfinished;
  // Unfinished texts are taken from the updated copy. A text new in the sources is therefore
  // listed twice, as new and as untranslated, since lupdate marks what it adds as unfinished.
  for (auto it = after.cbegin(); it != after.cend(); ++it) {
    if (!before.contains(it.key())) added.append(it.value());
    if (it.value().unfinished) unfinished.append(it.value());
  }
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    if (!after.contains(it.key())) vanished.append(it.value());
  const QString faults =
      Listed(
          QStringLiteral("new in the sources, not in the committed file (run update_translations)"),
          added) +
      Listed(QStringLiteral("in the committed file, gone from the sources"), vanished) +
      Listed(QStringLiteral("without a translation"), unfinished);
  // Reports all three kinds of difference at once, after the path of the file.
  QVERIFY2(faults.isEmpty(), qPrintable(committed + faults));
}

QTEST_GUILESS_MAIN(TranslationSourcesTest)
#include "translation_sources_test.moc"
