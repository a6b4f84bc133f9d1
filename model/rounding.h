#pragma once

namespace model {

// Nearest integer, halves to the even neighbour (44.5 gives 44, 45.5 gives 46): the program's
// one rounding of reals to whole numbers. Values beyond the int range are clamped; NaN gives 0.
int RoundHalfEven(double value);

}  // namespace model
