#pragma once

#include <QResource>
#include <QString>

// The pseudo-language "xx" that the tests build from the English translation and advice pages,
// every text 40 % longer in accented Latin letters: registered, platform::SetLanguage("xx")
// puts the program into it.
inline const QString kPseudoLanguage = QStringLiteral("xx");

inline bool RegisterPseudoLanguage() {
  return QResource::registerResource(QStringLiteral(ORVALIN_PSEUDO_RCC));
}
