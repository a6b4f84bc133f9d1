#pragma once

#include <QString>

// Puts the program into the language `code`, one of platform::Languages(), and keeps the choice
// for the user's next start.
void ChooseLanguage(const QString& code);

// The language the user chose last, while it is still one the program speaks; Thai otherwise,
// whatever the system's locale.
QString RememberedLanguage();
