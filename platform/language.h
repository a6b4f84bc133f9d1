#pragma once

#include <QList>
#include <QString>

namespace platform {

struct Language {
  QString code;  // as in the translation file's name, orvalin_<code>.qm, and the advice folder's
  QString name;  // in the language itself, as the language menu lists it
};

// Every language the program speaks, in the order the language menu lists them. Thai, the
// language the program's texts are written in, comes first and is the default whatever the
// system's locale: a Thai clinic on an English-language system must still get Thai.
const QList<Language>& Languages();

// Puts the program's texts and the texts Qt draws itself into the language `code`; every widget
// then gets a QEvent::LanguageChange. A language other than Thai needs its compiled-in
// translation, :/i18n/orvalin_<code>.qm (a test may register one of its own); without one,
// nothing changes and the answer is false. Call after the application object exists.
bool SetLanguage(const QString& code);

// The code last set, "th" until then.
QString CurrentLanguage();

}  // namespace platform
