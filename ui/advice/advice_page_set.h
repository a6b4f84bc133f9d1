#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace advice {

// One page of the advice catalogue: its key ("4.2") and its lines, blanks kept.
struct AdvicePage {
  QString key;
  QStringList lines;
};

// The pages of one Chance band, read from the catalogue text compiled into the program
// (":/advice/catalogue/<name>.txt"). There a page starts with its key line, "[4.2]", and
// every following line up to the next key line is one line of the page, verbatim. The text is
// read when its pages are first asked for, not when the set is made at start-up.
class AdvicePageSet {
 public:
  explicit AdvicePageSet(const QString& catalogueName);

  // The pages in the order of the catalogue text.
  const QList<AdvicePage>& Pages() const;
  // The page with this key, or nullptr.
  const AdvicePage* Page(const QString& key) const;

  // Reads catalogue text of the form described above.
  static QList<AdvicePage> Parse(const QString& text);

 protected:
  // Appends the pages' lines to the target, each page but "9.1" followed by a separator
  // line " ".
  void AppendPages(const std::vector<std::string>& keys, QPlainTextEdit& target) const;

 private:
  QString catalogueName;
  mutable std::optional<QList<AdvicePage>> pages;
};

}  // namespace advice
