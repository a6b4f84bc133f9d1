// Arbitrary texts, limits and cursor positions through the note fields' length validator: the
// result is never over the limit, and what it drops is whole grapheme clusters just before the
// new cursor, so it never leaves a lone surrogate or half of a sign.
#include <QTextBoundaryFinder>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ui/notes/code_point_limit.h"
#include "ui/notes/code_points.h"

namespace {

bool IsClusterBoundary(const QString& text, qsizetype index) {
  if (index == 0 || index == text.size()) return true;
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  clusters.setPosition(index);
  return clusters.isAtBoundary();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int maximum = data[0] % 64;
  const std::uint8_t cursorByte = data[1];
  // The rest as UTF-16 units, unpaired surrogates included.
  QString input(qsizetype((size - 2) / 2), Qt::Uninitialized);
  std::memcpy(input.data(), data + 2, std::size_t(input.size()) * 2);
  const QString original = input;
  int pos = int(cursorByte % (input.size() + 1));

  CodePointLimit validator(maximum, nullptr);
  if (validator.validate(input, pos) != QValidator::Acceptable) std::abort();

  if (CodePointCount(original) <= maximum) {
    if (input != original) std::abort();
    return 0;
  }
  if (CodePointCount(input) > maximum) std::abort();
  if (pos < 0 || pos > input.size()) std::abort();
  const qsizetype dropped = original.size() - input.size();
  if (dropped <= 0) std::abort();
  if (input != original.left(pos) + original.mid(pos + dropped)) std::abort();
  if (!IsClusterBoundary(original, pos) || !IsClusterBoundary(original, pos + dropped)) {
    std::abort();
  }
  return 0;
}
