#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cassert>

namespace platform {

void InstallQtTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // The translation is compiled in; a missing one is a build fault, not a user error.
  const bool loaded = translator->load(QStringLiteral(":/i18n/qt_th.qm"));
  assert(loaded && "Qt's Thai texts compiled in");
  if (loaded) QCoreApplication::installTranslator(translator);
}

}  // namespace platform
