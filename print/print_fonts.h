#pragma once

#include <QString>

namespace print {

// The printout's fonts by their program names; the canvas finds installed stand-ins.
inline const QString kAngsanaUpc = QStringLiteral("AngsanaUPC");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

}  // namespace print
