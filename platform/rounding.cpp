#include "platform/rounding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {

std::string FormatFixed2(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");

  // Every finite double has a finite decimal expansion; 1074 digits after the point hold it
  // whole, so the digits below the second decimal decide the rounding exactly.
  std::array<char, 1500> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          std::fabs(value), std::chars_format::fixed, 1074);
  (void)error;  // the buffer holds the longest expansion
  std::string digits(buffer.data(), end);
  const std::size_t point = digits.find('.');
  const bool roundUp = digits[point + 3] >= '5';
  digits.resize(point + 3);

  if (roundUp) {
    // Carry leftwards through nines, skipping the decimal point.
    std::size_t i = digits.size();
    while (i-- > 0) {
      if (digits[i] == '.') continue;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0) digits.insert(digits.begin(), '1');
    }
  }

  const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !isZero) ? "-" + digits : digits;
}

}  // namespace platform
