#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

namespace platform {

// The paper the user's region prints on. On Linux that of LC_PAPER: Letter where it says so,
// A4 everywhere else. On Windows that of the country or region the user lives in, else that of
// the user's regional format.
QPageSize LocalePaper();

#ifdef Q_OS_WIN
// The paper Windows' locales for `country` (its two-letter ISO 3166 code) print on; none when
// no locale is of that country.
std::optional<QPageSize> CountryPaper(const QString& country);
#endif

}  // namespace platform
