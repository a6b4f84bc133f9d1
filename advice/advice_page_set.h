#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

#include "advice/advice_selection.h"

namespace advice {

// One page of the advice catalogue: its key ("4.2") and its lines, blanks kept.
struct AdvicePage {
  QString key;
  QStringList lines;
};

// The pages of one Chance band and the selection that builds the advice text from them. The
// program makes one for each band at start-up and never shows them.
//
// The pages are those of the program's language (platform::CurrentLanguage), read from the
// catalogue text compiled into the program for it, CataloguePath. There a page starts with its
// key line, "[4.2]", and every following line up to the next key line is one line of the page,
// verbatim. A language's text is read when its pages are first asked for, not when the set is
// made, and kept: a switch of language costs nothing until the advice is next built.
class AdvicePageSet {
 public:
  // pageSet 0..4 is the band 0-20, 20-40, 40-60, 60-80 or 80-100, as PageSetForChance gives.
  explicit AdvicePageSet(int pageSet);

  // The pages in the order of the catalogue text, in the program's language.
  const QList<AdvicePage>& Pages() const;
  // The page with this key, or nullptr.
  const AdvicePage* Page(const QString& key) const;

  // Appends the lines of the pages the scores select to the target's lines, each page but
  // "9.1" followed by a separator line " ".
  void Advice(const FactorScores& scores, QStringList& target) const;

  // Reads catalogue text of the form described above.
  static QList<AdvicePage> Parse(const QString& text);

  // Where the pages of page set 0..4 in `language` are compiled in: Thai, the language the
  // program is written in, in ":/advice/catalogue/", every other language in a folder of its
  // own, ":/advice/catalogue/<code>/", with the same file names and keys.
  static QString CataloguePath(int pageSet, const QString& language);

 private:
  int pageSet_;
  // By language code; a map, so that the pages handed out stay where they are.
  mutable std::map<QString, QList<AdvicePage>> pages_;
};

}  // namespace advice
