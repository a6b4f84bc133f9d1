/*
 * Sorts a factor text into a score, not entered or no number, testing for the single blank before
 * it parses a sign or digits.
 */
#include "model/factors.h"

#include <limits>

namespace model {

FactorReading ReadFactorText(std::string_view text) {
  if (text == kNotEnteredText) return {FactorTextKind::NotEntered};
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (negative || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return {FactorTextKind::NoNumber};
  // The bound of a negative number is one further from zero.
  const int bound = std::numeric_limits<std::int16_t>::max() + (negative ? 1 : 0);
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return {FactorTextKind::NoNumber};
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value far below int overflow: "-32768" passes, "32768" is
    // refused.
    if (value > bound) return {FactorTextKind::NoNumber};
  }
  return {FactorTextKind::Score, static_cast<std::int16_t>(negative ? -value : value)};
}

}  // namespace model
