#pragma once

#include <string>

#include "model/rounding.h"

namespace platform {

// The model rounds the percentages it ranks as every window rounds them.
using model::RoundHalfEven;

// Fixed point with two decimals; a third decimal of 5 or more rounds away from zero
// (0.125 gives "0.13", 45.678 gives "45.68"). Decided on the exact binary value, in the
// C locale. Not printf's "%.2f", which sends exact ties to even.
std::string FormatFixed2(double value);

}  // namespace platform
