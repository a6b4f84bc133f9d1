#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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
// The pages are read from the catalogue text compiled into the program
// (":/advice/catalogue/<band>.txt"). There a page starts with its key line, "[4.2]", and every
// following line up to the next key line is one line of the page, verbatim. The text is read
// when its pages are first asked for, not when the set is made.
class AdvicePageSet {
 public:
  // pageSet 0..4 is the band 0-20, 20-40, 40-60, 60-80 or 80-100, as PageSetForChance gives.
  explicit AdvicePageSet(int pageSet);

  // The pages in the order of the catalogue text.
  const QList<AdvicePage>& Pages() const;
  // The page with this key, or nullptr.
  const AdvicePage* Page(const QString& key) const;

  // Appends the lines of the pages the scores select to the target's lines, each page but
  // "9.1" followed by a separator line " ".
  void Advice(const FactorScores& scores, QStringList& target) const;

  // Reads catalogue text of the form described above.
  static QList<AdvicePage> Parse(const QString& text);

 private:
  int pageSet_;
  mutable std::optional<QList<AdvicePage>> pages_;
};

}  // namespace advice
