#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/what_if.h"

namespace advice {

// The heading of the what-if section, as written in Thai; WhatIfHeading gives it in the
// program's language.
inline constexpr char kWhatIfHeading[] = QT_TRANSLATE_NOOP("WhatIfText", "สิ่งที่ช่วยได้มากที่สุด");

inline QString WhatIfHeading() {
  return QCoreApplication::translate("WhatIfText", kWhatIfHeading);
}

// What the what-ifs tell the patient, one paragraph a line, in the program's language: the
// Chance now, the top changes with their rises, the best reachable Chance, and that these are
// the program's estimate. Every percentage is shown as the chart rounds it. No lines without
// what-ifs.
QStringList WhatIfLines(const std::optional<model::WhatIfs>& whatIfs);

}  // namespace advice
