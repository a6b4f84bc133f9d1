#include "platform/locale_paper.h"

#include <QLocale>

#if defined(__GLIBC__)
#include <langinfo.h>

#include <cstdint>
#endif

namespace platform {

QPageSize::PageSizeId LocalePaper() {
#if defined(__GLIBC__)
  // The C library knows the paper of LC_PAPER in millimetres; Letter is 216 x 279.
  const auto millimetres = [](nl_item item) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
  };
  const bool letter = millimetres(_NL_PAPER_WIDTH) == 216 && millimetres(_NL_PAPER_HEIGHT) == 279;
#else
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
#endif
  return letter ? QPageSize::Letter : QPageSize::A4;
}

}  // namespace platform
