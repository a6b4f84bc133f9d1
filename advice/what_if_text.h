#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "model/what_if.h"

namespace advice {

inline const QString kWhatIfHeading = QStringLiteral("สิ่งที่ช่วยได้มากที่สุด");

// What the what-ifs tell the patient, one paragraph a line: the Chance now, the top changes
// with their rises, the best reachable Chance, and that these are the program's estimate. Every
// percentage is shown as the chart rounds it. No lines without what-ifs.
QStringList WhatIfLines(const std::optional<model::WhatIfs>& whatIfs);

}  // namespace advice
