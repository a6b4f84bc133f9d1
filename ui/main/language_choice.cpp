/*
 * Keeps the user's language choice in the user's settings and checks it against the languages on
 * offer when reading it back.
 */
#include "ui/main/language_choice.h"

#include <QSettings>
#include <algorithm>

#include "platform/language.h"

namespace {

const QString kLanguageKey = QStringLiteral("language");

QSettings UserSettings() {
  return QSettings(QStringLiteral("Orvalin"), QStringLiteral("Orvalin"));
}

bool Spoken(const QString& code) {
  const QList<platform::Language>& languages = platform::Languages();
  return std::any_of(languages.begin(), languages.end(),
                     [&code](const platform::Language& language) { return language.code == code; });
}

}  // namespace

void ChooseLanguage(const QString& code) {
  // A code that SetLanguage turns down is not stored, so the earlier choice stays.
  if (platform::SetLanguage(code)) UserSettings().setValue(kLanguageKey, code);
}

QString RememberedLanguage() {
  const QString remembered = UserSettings().value(kLanguageKey).toString();
  // With nothing stored the code is empty, matches no language and gives the list's first.
  return Spoken(remembered) ? remembered : platform::Languages().front().code;
}
