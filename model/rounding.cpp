#include "model/rounding.h"

#include <cmath>
#include <limits>

namespace model {

int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  // nearbyint rounds in the default mode, which is to nearest with ties to even.
  const double rounded = std::nearbyint(value);
  if (rounded <= kMin) return std::numeric_limits<int>::min();
  if (rounded >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

}  // namespace model
