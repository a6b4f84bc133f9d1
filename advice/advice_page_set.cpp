#include "advice/advice_page_set.h"

#include <QFile>

#include <cassert>
#include <string>

#include "platform/language.h"

namespace advice {
namespace {

const QString kClosingKey = QStringLiteral("9.1");
const QString kSeparator = QStringLiteral(" ");

bool IsKeyLine(const QString& line) {
  return line.size() == 5 && line.front() == u'[' && line.back() == u']' && line[1].isDigit() &&
         line[2] == u'.' && line[3].isDigit();
}

QString ReadCatalogue(int pageSet, const QString& language) {
  const bool known = pageSet >= 0 && pageSet < kPageSetCount;
  assert(known && "advice page sets are 0..4");
  if (!known) return {};
  QFile file(AdvicePageSet::CataloguePath(pageSet, language));
  // The catalogue of every language the program lists is compiled in; a missing one is a build
  // fault, not a user error.
  const bool opened = file.open(QIODevice::ReadOnly);
  assert(opened && "advice catalogue compiled in");
  return opened ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

AdvicePageSet::AdvicePageSet(int pageSet) : pageSet_(pageSet) {}

const QList<AdvicePage>& AdvicePageSet::Pages() const {
  const QString language = platform::CurrentLanguage();
  auto read = pages_.find(language);
  if (read == pages_.end())
    read = pages_.emplace(language, Parse(ReadCatalogue(pageSet_, language))).first;
  return read->second;
}

const AdvicePage* AdvicePageSet::Page(const QString& key) const {
  for (const AdvicePage& page : Pages()) {
    if (page.key == key) return &page;
  }
  return nullptr;
}

QList<AdvicePage> AdvicePageSet::Parse(const QString& text) {
  QStringList lines = text.split(u'\n');
  // A final line break ends the last line; it does not start another one.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  QList<AdvicePage> result;
  for (const QString& line : lines) {
    if (IsKeyLine(line)) {
      result.append({line.mid(1, 3), {}});
    } else if (!result.isEmpty()) {
      result.last().lines.append(line);
    }
  }
  return result;
}

QString AdvicePageSet::CataloguePath(int pageSet, const QString& language) {
  const QString folder = language == platform::Languages().front().code
                             ? QStringLiteral(":/advice/catalogue/")
                             : QStringLiteral(":/advice/catalogue/%1/").arg(language);
  // A set's text is named after its band's limits, two digits at least: "0020.txt".
  return folder + QStringLiteral("%1%2.txt")
                      .arg(kBandLimits[pageSet], 2, 10, QChar(u'0'))
                      .arg(kBandLimits[pageSet + 1], 2, 10, QChar(u'0'));
}

void AdvicePageSet::Advice(const FactorScores& scores, QStringList& target) const {
  for (const std::string& key : SelectAdvicePages(pageSet_, scores)) {
    const AdvicePage* page = Page(QString::fromStdString(key));
    // The rules ask only for pages their set has; the advice tests try every choice.
    assert(page != nullptr && "advice page in its set");
    if (page == nullptr) continue;
    target += page->lines;
    if (page->key != kClosingKey) target.append(kSeparator);
  }
}

}  // namespace advice
