/*
 * Pins down the two rounding rules of the platform code with tables of values. RoundHalfEven sends
 * a tie to the even neighbour, while FormatFixed2 sends it away from zero, so the two must not be
 * swapped. Both decide on the exact stored double, which the neighbours of a tie made with
 * std::nextafter check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/rounding.h"
#include "tests/case_names.h"

namespace {

struct RoundCase {
  double value;
  int expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of RoundCase.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << c.value;
}

class RoundHalfEvenCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenCases, Rounds) {
  EXPECT_EQ(platform::RoundHalfEven(GetParam().value), GetParam().expected) << GetParam().value;
}

// Ties go both ways: 44.5 gives 44 and 45.5 gives 46. The smallest double above 0.5 already gives
// 1. Values beyond the range of int stop at its limits, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundHalfEvenCases,
    testing::Values(RoundCase{44.5, 44}, RoundCase{45.5, 46}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                    RoundCase{2.5, 2}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                    RoundCase{44.4999999, 44}, RoundCase{44.5000001, 45},
                    RoundCase{-44.5000001, -45}, RoundCase{334.6875, 335}, RoundCase{337.5, 338},
                    RoundCase{322.5, 322}, RoundCase{119.5, 120},
                    RoundCase{std::nextafter(0.5, 1.0), 1}, RoundCase{std::nextafter(0.5, 0.0), 0},
                    RoundCase{1e300, std::numeric_limits<int>::max()},
                    RoundCase{-1e300, std::numeric_limits<int>::min()}, RoundCase{std::nan(""), 0}),
    [](const testing::TestParamInfo<RoundCase>& info) { return NumberName(info.param.value); });

struct FixedCase {
  double value;
  const char* expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.value;
}

class FormatFixed2Cases : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed2Cases, Formats) {
  EXPECT_EQ(platform::FormatFixed2(GetParam().value), GetParam().expected) << GetParam().value;
}

// 0.125 is stored exactly and gives "0.13", where half to even would give "0.12". A carry may
// lengthen the number, as 9.999 to "10.00", and a negative value that rounds to zero loses its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatFixed2Cases,
    testing::Values(FixedCase{0.125, "0.13"}, FixedCase{0.5, "0.50"}, FixedCase{45.678, "45.68"},
                    FixedCase{44.5, "44.50"}, FixedCase{0.375, "0.38"}, FixedCase{-0.125, "-0.13"},
                    FixedCase{-45.678, "-45.68"}, FixedCase{0, "0.00"}, FixedCase{100, "100.00"},
                    FixedCase{99.995, "100.00"}, FixedCase{9.999, "10.00"},
                    FixedCase{0.0049999, "0.00"}, FixedCase{-0.001, "0.00"},
                    // 1.005 is stored just below the tie, 0.285 too: they round down.
                    FixedCase{1.005, "1.00"}, FixedCase{0.285, "0.28"},
                    FixedCase{std::nextafter(0.125, 0.0), "0.12"},
                    FixedCase{std::nextafter(0.125, 1.0), "0.13"},
                    FixedCase{1e20, "100000000000000000000.00"}),
    [](const testing::TestParamInfo<FixedCase>& info) { return NumberName(info.param.value); });

}  // namespace
