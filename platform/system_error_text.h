#pragma once

#include <QString>

namespace platform {

// A system's error text as the program's reader sees it: the common ones in the program's
// language, any other as the system gives it.
QString SystemErrorText(const QString& text);

// `message` followed, on a line of its own, by the labelled technical detail, when there is any.
QString WithTechnicalDetail(const QString& message, const QString& detail);

}  // namespace platform
