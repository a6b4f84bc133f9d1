#include "platform/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <memory>

namespace platform {
namespace {

const QString kThai = QStringLiteral("th");

struct Installed {
  QString code = kThai;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

// The translation at `path`, or none when the file is not there.
std::unique_ptr<QTranslator> Load(const QString& path) {
  if (!QFile::exists(path)) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(path)) return nullptr;
  return translator;
}

}  // namespace

const QList<Language>& Languages() {
  // A new language is one line here, its translation source in platform/translations and its
  // folder of advice pages.
  static const QList<Language> languages{
      {kThai, QStringLiteral("ไทย")},
      {QStringLiteral("en"), QStringLiteral("English")},
  };
  return languages;
}

bool SetLanguage(const QString& code) {
  // Thai needs no translation of the program's own texts, only of Qt's, which Qt does not ship.
  auto program = code == kThai ? nullptr : Load(QStringLiteral(":/i18n/orvalin_%1.qm").arg(code));
  if (code != kThai && !program) return false;
  auto qt = Load(QStringLiteral(":/i18n/qt_%1.qm").arg(code));

  Installed& current = Current();
  for (QTranslator* old : {current.program.get(), current.qt.get()})
    if (old) QCoreApplication::removeTranslator(old);
  current.program = std::move(program);
  current.qt = std::move(qt);
  for (QTranslator* translator : {current.program.get(), current.qt.get()})
    if (translator) QCoreApplication::installTranslator(translator);
  current.code = code;
  // Qt posts the change to every window; delivered now, the switch is whole when this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

QString CurrentLanguage() {
  return Current().code;
}

}  // namespace platform
