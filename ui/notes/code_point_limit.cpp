#include "ui/notes/code_point_limit.h"

#include "ui/notes/code_points.h"

CodePointLimit::CodePointLimit(int maximum, QObject* parent)
    : QValidator(parent), maximum_(maximum) {}

QValidator::State CodePointLimit::validate(QString& input, int& pos) const {
  qsizetype surplus = CodePointCount(input) - maximum_;
  if (surplus <= 0) return Acceptable;

  qsizetype start = pos;
  for (; surplus > 0 && start > 0; --surplus) {
    const bool pair =
        start >= 2 && input[start - 1].isLowSurrogate() && input[start - 2].isHighSurrogate();
    start -= pair ? 2 : 1;
  }
  input.remove(start, pos - start);
  pos = int(start);
  // Text set with the cursor at its start has nothing before the cursor to drop.
  if (surplus > 0) input = CutToCodePoints(input, maximum_);
  return Acceptable;
}
