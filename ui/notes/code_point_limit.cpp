#include "ui/notes/code_point_limit.h"

#include "ui/notes/code_points.h"

CodePointLimit::CodePointLimit(int maximum, QObject* parent)
    : QValidator(parent), maximum_(maximum) {}

QValidator::State CodePointLimit::validate(QString& input, int& pos) const {
  if (CodePointCount(input) <= maximum_) return Acceptable;

  // A cursor inside a cluster (between the halves of a surrogate pair, say) counts as being
  // before it, so the cluster is dropped whole or kept whole.
  const qsizetype cursor = ClusterStartAtOrBefore(input, pos);
  const QString after = input.mid(cursor);
  const qsizetype room = maximum_ - CodePointCount(after);
  // Text set with the cursor at its start has nothing before the cursor to drop.
  const QString kept =
      room < 0 ? CutToCodePoints(input, maximum_) : CutToCodePoints(input.left(cursor), int(room));
  input = room < 0 ? kept : kept + after;
  pos = int(kept.size());
  return Acceptable;
}
