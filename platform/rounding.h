#pragma once

#include <string>

namespace platform {

// Nearest integer, halves to the even neighbour (44.5 gives 44, 45.5 gives 46).
// Values beyond the int range are clamped; NaN gives 0.
int RoundHalfEven(double value);

// Fixed point with two decimals; a third decimal of 5 or more rounds away from zero
// (0.125 gives "0.13", 45.678 gives "45.68"). Decided on the exact binary value, in the
// C locale. Not printf's "%.2f", which sends exact ties to even.
std::string FormatFixed2(double value);

}  // namespace platform
