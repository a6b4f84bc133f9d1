#include "platform/utf8_characters.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <langinfo.h>

#include <QByteArray>
#include <clocale>
#endif

namespace platform {

void UseUtf8Characters() {
#ifdef Q_OS_UNIX
  const QByteArray codeset = nl_langinfo(CODESET);
  if (codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
      codeset.compare("utf8", Qt::CaseInsensitive) == 0)
    return;
  // The toolkit writes every text in UTF-8 whatever the locale; the legacy window title is
  // converted by the locale's character set, which must then be UTF-8 too: the same language's
  // UTF-8 locale where it is installed.
  QByteArray language = std::setlocale(LC_CTYPE, nullptr);
  // "th_TH.TIS-620" and "de_DE@euro" are "th_TH" and "de_DE" in UTF-8.
  const qsizetype end = language.indexOf(language.contains('.') ? '.' : '@');
  if (end != -1) language.truncate(end);
  for (const QByteArray& name :
       {language + ".UTF-8", QByteArray("C.UTF-8"), QByteArray("C.utf8")}) {
    if (std::setlocale(LC_CTYPE, name.constData()) != nullptr) return;
  }
#endif
}

}  // namespace platform
