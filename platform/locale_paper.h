#pragma once

#include <QPageSize>

namespace platform {

// The paper the user's locale prints on by default: Letter where the locale says so, A4
// everywhere else.
QPageSize::PageSizeId LocalePaper();

}  // namespace platform
