#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/factors.h"

namespace platform {

// A text the model holds (a line of a factor's or sector's caption, a heading), in the
// program's language. An empty text, the second line of a one-line caption, stays empty.
inline QString ModelText(const char* text) {
  return QCoreApplication::translate("model", text);
}

// A caption on one line, for a screen reader or a sentence: Thai runs its two lines together,
// a language that writes blanks between words gets one.
inline QString ModelCaption(const model::Caption& caption) {
  const QString first = ModelText(caption.firstLine).trimmed();
  const QString second = ModelText(caption.secondLine).trimmed();
  if (first.isEmpty() || second.isEmpty()) return first + second;
  const auto thai = [](QChar c) { return c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F; };
  return thai(first.back()) && thai(second.front()) ? first + second : first + u' ' + second;
}

}  // namespace platform
