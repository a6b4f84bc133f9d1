#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// The program writes colours as 0xBBGGRR: red in the low byte.
inline QColor FromBgr(std::uint32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace platform
