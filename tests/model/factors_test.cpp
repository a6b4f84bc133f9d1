/*
 * Feeds a table of short texts to the factor text reader and compares each whole reading, kind and
 * score together, with the expected one. The printer sits in namespace model because GoogleTest
 * finds it by argument-dependent lookup.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "model/factors.h"

namespace model {

// For readable failures.
void PrintTo(const FactorReading& reading, std::ostream* out) {
  // Indexed by the kind's integer value, so the names must follow the enumerators' order, and a
  // new kind needs its name here.
  const char* const kinds[] = {"Score", "NotEntered", "NoNumber"};
  *out << kinds[int(reading.kind)] << ' ' << reading.score;
}

}  // namespace model

namespace {

using model::FactorReading;
using enum model::FactorTextKind;

struct TextCase {
  std::string_view text;
  FactorReading reading;
};

class FactorTexts : public testing::TestWithParam<TextCase> {};

TEST_P(FactorTexts, ReadAsTheFieldsAndTheConversionsReadThem) {
  EXPECT_EQ(model::ReadFactorText(GetParam().text), GetParam().reading);
}

// One space is NotEntered, yet an empty text or two spaces are NoNumber. The lone NUL needs its
// explicit length, or it would repeat the empty case. Scores span 16 signed bits: 32767 reads,
// 32768 is NoNumber.
INSTANTIATE_TEST_SUITE_P(
    Texts, FactorTexts,
    testing::Values(TextCase{"0", {Score, 0}}, TextCase{"3", {Score, 3}}, TextCase{"9", {Score, 9}},
                    TextCase{" ", {NotEntered}}, TextCase{"", {NoNumber}},
                    TextCase{std::string_view("\0", 1), {NoNumber}}, TextCase{"  ", {NoNumber}},
                    TextCase{" 1", {NoNumber}}, TextCase{"1 ", {NoNumber}},
                    TextCase{"a", {NoNumber}}, TextCase{"1a", {NoNumber}},
                    TextCase{"\xE0\xB9\x92", {NoNumber}},  // Thai 2
                    TextCase{"-", {NoNumber}}, TextCase{"+", {NoNumber}},
                    TextCase{"-1", {Score, -1}}, TextCase{"+3", {Score, 3}},
                    TextCase{"007", {Score, 7}}, TextCase{"32767", {Score, 32767}},
                    TextCase{"-32768", {Score, -32768}}, TextCase{"32768", {NoNumber}},
                    TextCase{"-32769", {NoNumber}}, TextCase{"99999999999999", {NoNumber}}));

}  // namespace
