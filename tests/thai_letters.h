#pragma once

#include <QString>

// Whether `text` holds a character of the Thai block, U+0E00 to U+0E7F: a text shown in another
// language must hold none, except patient data.
inline bool HasThaiLetter(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F) return true;
  }
  return false;
}
