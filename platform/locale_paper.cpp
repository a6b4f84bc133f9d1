#include "platform/locale_paper.h"

#if defined(Q_OS_WIN)
#include <windows.h>

#include <iterator>
#include <string>
#elif defined(__GLIBC__)
#include <langinfo.h>

#include <cstdint>
#else
#include <QLocale>
#endif

namespace platform {

#if defined(Q_OS_WIN)
namespace {

// The paper of one locale; Windows states it as a printer paper number (DMPAPER_*).
std::optional<QPageSize> PaperOf(const wchar_t* locale) {
  DWORD number = 0;
  if (GetLocaleInfoEx(locale, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(wchar_t)) == 0)
    return std::nullopt;
  const QPageSize paper(QPageSize::id(int(number)));
  if (!paper.isValid()) return std::nullopt;
  return paper;
}

struct CountrySearch {
  std::wstring country;
  std::optional<QPageSize> paper;
};

BOOL CALLBACK TakeIfOfCountry(LPWSTR locale, DWORD /*flags*/, LPARAM search) {
  auto& sought = *reinterpret_cast<CountrySearch*>(search);
  wchar_t country[16];
  if (GetLocaleInfoEx(locale, LOCALE_SISO3166CTRYNAME, country, int(std::size(country))) == 0 ||
      sought.country != country)
    return TRUE;
  sought.paper = PaperOf(locale);
  return !sought.paper;
}

}  // namespace

std::optional<QPageSize> CountryPaper(const QString& country) {
  if (country.isEmpty()) return std::nullopt;
  CountrySearch search{country.toUpper().toStdWString(), std::nullopt};
  // A neutral locale is of a language alone; each specific one names its country.
  EnumSystemLocalesEx(TakeIfOfCountry, LOCALE_SPECIFICDATA, reinterpret_cast<LPARAM>(&search),
                      nullptr);
  return search.paper;
}

QPageSize LocalePaper() {
  // Paper is what the shops where the user lives sell, whatever format the dates are written
  // in: an English (United States) Windows in Thailand prints on A4.
  wchar_t country[16];
  const GEOID home = GetUserGeoID(GEOCLASS_NATION);
  if (home != GEOID_NOT_AVAILABLE &&
      GetGeoInfoW(home, GEO_ISO2, country, int(std::size(country)), 0) != 0) {
    if (const std::optional<QPageSize> paper = CountryPaper(QString::fromWCharArray(country)))
      return *paper;
  }
  return PaperOf(LOCALE_NAME_USER_DEFAULT).value_or(QPageSize(QPageSize::A4));
}

#else

QPageSize LocalePaper() {
#if defined(__GLIBC__)
  // The C library knows the paper of LC_PAPER in millimetres; Letter is 216 x 279.
  const auto millimetres = [](nl_item item) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
  };
  const bool letter = millimetres(_NL_PAPER_WIDTH) == 216 && millimetres(_NL_PAPER_HEIGHT) == 279;
#else
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
#endif
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

#endif

}  // namespace platform
