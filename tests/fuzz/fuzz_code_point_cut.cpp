// Arbitrary texts and lengths through the kept-length cut: the result is the longest start of
// the text that ends at a grapheme-cluster boundary within the length.
#include <QTextBoundaryFinder>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ui/notes/code_points.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int count = data[0] % 64 - 2;  // a few negative lengths too
  QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
  std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);

  const QString cut = CutToCodePoints(text, count);
  if (!text.startsWith(cut)) std::abort();
  if (CodePointCount(cut) > std::max(count, 0)) std::abort();
  if (cut.size() == text.size()) return 0;

  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  clusters.setPosition(cut.size());
  if (!clusters.isAtBoundary()) std::abort();
  // The next whole cluster would not have fitted.
  const qsizetype next = clusters.toNextBoundary();
  if (next < 0 || CodePointCount(QStringView(text).left(next)) <= count) std::abort();
  return 0;
}
