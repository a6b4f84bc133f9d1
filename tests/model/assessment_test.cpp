/*
 * Checks the risk model at three depths: the five percentages a user would see, the intermediate
 * terms behind them, and the rules for blank or unusable input. The percentage tests drive one
 * module-wide assessment: StartAssessment resets it and stores both settings, EnterFactor takes
 * the rows and does the computing, and the getters read the outcome. That state outlives a test,
 * so a test starts by resetting it. ComputeSectors and ComputeResult are called with their own
 * input instead, which lets the walk over every admissible assessment run without the shared
 * state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "model/assessment.h"
#include "model/sector_computation.h"

namespace {

using Rows = std::array<const char*, 10>;

// Result, the worked examples and the array in the ComputeResult test fill or read these in this
// order by position. Since the type is the same throughout, a swapped pair would still compile.
struct Percentages {
  double chance, diet, bacteria, susceptibility, surroundings;
};

void EnterAll(const Rows& rows) {
  // Rows are numbered from 1 while the array starts at 0, so row 10 reads rows[9]. Computing
  // happens during these calls, and the values read afterwards are those of the last computation.
  for (std::uint8_t row = 1; row <= 10; ++row) model::EnterFactor(row, rows[row - 1]);
}

void StartAssessment(std::uint8_t countryArea, std::uint8_t riskGroup) {
  // The reset comes first because it puts both settings back to 0; the rows follow later because
  // entering them is what computes.
  model::InitAssessment();
  model::SetCountryArea(countryArea);
  model::SetRiskGroup(riskGroup);
}

Percentages Result() {
  return {model::GetChance(), model::GetDiet(), model::GetBacteria(), model::GetSusceptibility(),
          model::GetSurroundings()};
}

void ExpectPercentages(const Percentages& expected) {
  const Percentages actual = Result();
  // Half a unit of the fourth decimal, the precision of the expected values: 99.8555 accepts
  // roughly 99.85545 to 99.85555.
  EXPECT_NEAR(actual.chance, expected.chance, 5e-5);
  EXPECT_NEAR(actual.diet, expected.diet, 5e-5);
  EXPECT_NEAR(actual.bacteria, expected.bacteria, 5e-5);
  EXPECT_NEAR(actual.susceptibility, expected.susceptibility, 5e-5);
  EXPECT_NEAR(actual.surroundings, expected.surroundings, 5e-5);
}

// The worked examples: rows 1..10 as typed, both settings, the five percentages to four
// decimals.
struct WorkedExample {
  const char* name;
  Rows rows;
  // Both settings are plain numbers given by position, country area first, as in StartAssessment
  // and AssessmentOf.
  std::uint8_t countryArea, riskGroup;
  Percentages expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorkedExample. Failures then show the name instead of the raw bytes.
void PrintTo(const WorkedExample& example, std::ostream* os) {
  *os << example.name;
}

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, GiveThePublishedPercentages) {
  const WorkedExample& example = GetParam();
  StartAssessment(example.countryArea, example.riskGroup);
  EnterAll(example.rows);
  ExpectPercentages(example.expected);
}

model::Assessment AssessmentOf(const Rows& rows, std::uint8_t countryArea, std::uint8_t riskGroup) {
  model::Assessment assessment{{}, countryArea, riskGroup};
  // An assessment keeps one character per factor, so a blank row arrives as a space and "2" as
  // '2'.
  for (std::size_t i = 0; i < rows.size(); ++i) assessment.FactorTexts[i] = rows[i][0];
  return assessment;
}

// The same percentages computed apart from the assessment, which keeps its own.
TEST_P(WorkedExamples, ComputeResultGivesThemAndLeavesTheAssessment) {
  const WorkedExample& example = GetParam();
  // The current assessment gets settings and rows that none of the examples use, so that a
  // ComputeResult writing into it would show up below.
  StartAssessment(2, 3);
  EnterAll({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  const Percentages before = Result();
  const auto result =
      model::ComputeResult(AssessmentOf(example.rows, example.countryArea, example.riskGroup));
  // Stops here when there is no result, because the loop below dereferences it.
  ASSERT_TRUE(result.has_value());
  const Percentages& expected = example.expected;
  const double values[] = {expected.chance, expected.diet, expected.bacteria,
                           expected.susceptibility, expected.surroundings};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR((*result)[i], values[i], 5e-5) << i;
  ExpectPercentages(before);
  EXPECT_EQ(model::GetCountryArea(), 2);
}

constexpr Rows kAllZero{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr Rows kAllZeroJudgementOne{"0", "0", "0", "0", "0", "0", "0", "0", "0", "1"};
// Every row at its highest score. The examples expect the same five percentages for it under
// settings 1/1, 2/2 and 3/2, whereas the fallback scores give a different chance for each pair of
// settings tried.
constexpr Rows kTopScoresJudgement3{"3", "2", "3", "3", "3", "3", "3", "3", "2", "3"};
constexpr Rows kTopScoresJudgement2{"3", "2", "3", "3", "3", "3", "3", "3", "2", "2"};
constexpr Rows kLowScores{"1", "0", "1", "1", "1", "1", "1", "0", "0", "1"};
// The scores that stand in for blank rows, the same numbers as kFallback in the exhaustive test.
constexpr Rows kFallbackScores{"2", "1", "2", "2", "2", "2", "2", "1", "1", "1"};
constexpr Rows kFluorideAndSalivaAt3{"1", "1", "2", "1", "1", "2", "3", "3", "1", "0"};
// Three blanks are the most that still give a result.
constexpr Rows kThreeBlank{" ", " ", "1", "1", "1", "1", "1", " ", "0", "1"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Model, WorkedExamples,
    testing::Values(
        WorkedExample{"AllZero", kAllZero, 1, 1, {99.8555, 0.0188, 0.0314, 0.0628, 0.0314}},
        WorkedExample{"AllZeroJudgement1", kAllZeroJudgementOne, 1, 1,
                      {99.7837, 0.0282, 0.0470, 0.0940, 0.0470}},
        WorkedExample{"TopJudgement3Standard", kTopScoresJudgement3, 1, 1,
                      {0.1627, 9.7614, 9.7614, 75.0324, 5.2821}},
        WorkedExample{"TopJudgement3Low", kTopScoresJudgement3, 2, 2,
                      {0.1627, 9.7614, 9.7614, 75.0324, 5.2821}},
        WorkedExample{"TopJudgement3Mixed", kTopScoresJudgement3, 3, 2,
                      {0.1627, 9.7614, 9.7614, 75.0324, 5.2821}},
        WorkedExample{"TopJudgement2", kTopScoresJudgement2, 1, 1,
                      {0.5321, 9.7253, 9.7253, 74.7548, 5.2626}},
        WorkedExample{"LowScoresStandard", kLowScores, 1, 1,
                      {96.4354, 1.2620, 1.2620, 0.6310, 0.4097}},
        WorkedExample{"LowScoresHighRisk", kLowScores, 3, 3,
                      {93.1162, 2.4370, 2.4370, 1.2185, 0.7912}},
        WorkedExample{"FallbacksStandard", kFallbackScores, 1, 1,
                      {36.2391, 18.2853, 18.2853, 18.2853, 8.9052}},
        WorkedExample{"FallbacksHighRisk", kFallbackScores, 3, 3,
                      {22.1292, 22.3317, 22.3317, 22.3317, 10.8758}},
        WorkedExample{"FallbacksLowRisk", kFallbackScores, 2, 2,
                      {53.1992, 13.4215, 13.4215, 13.4215, 6.5364}},
        WorkedExample{"FluorideAndSalivaAt3", kFluorideAndSalivaAt3, 1, 1,
                      {20.0691, 5.0410, 5.0410, 67.6667, 2.1822}},
        WorkedExample{"ThreeBlankRows", kThreeBlank, 1, 1,
                      {90.5793, 2.3706, 2.3706, 2.3706, 2.3090}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Scores in model order from rows 1..10, as the module lays them out.
model::ScoreVector ScoresOf(const std::array<double, 10>& rows) {
  // Slots are addressed by the model's own names, so the tests keep working if its order changes.
  // A slot that no row fills stays 0.
  model::ScoreVector v{};
  v[model::kCariesExperience] = rows[0];
  v[model::kRelatedDiseases] = rows[1];
  v[model::kDietContents] = rows[2];
  v[model::kDietFrequency] = rows[3];
  v[model::kPlaqueAmount] = rows[4];
  v[model::kMutansStreptococci] = rows[5];
  v[model::kFluorideProgram] = rows[6];
  v[model::kSalivaSecretion] = rows[7];
  v[model::kSalivaBufferCapacity] = rows[8];
  v[model::kClinicalJudgement] = rows[9];
  return v;
}

TEST(SectorComputation, AllZeroIntermediates) {
  auto scores = ScoresOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const auto c = model::ComputeSectors(scores, 10);
  EXPECT_DOUBLE_EQ(c.ComboTerms, -10);
  EXPECT_DOUBLE_EQ(c.ComboWeight, 1);
  EXPECT_NEAR(c.FluorideCredit, 0.8823, 1e-12);
  EXPECT_DOUBLE_EQ(c.DietWeight, 0.3);
  EXPECT_DOUBLE_EQ(c.BacteriaWeight, 0.5);
  EXPECT_DOUBLE_EQ(c.SusceptibilityWeight, 1.0);
  EXPECT_DOUBLE_EQ(c.SurroundingsWeight, 0.5);
  EXPECT_NEAR(c.ChanceWeightRaw, 385.823, 1e-9);
  // The percentages are shares of the summed weights: 1589.59076 + 0.3 + 0.5 + 1.0 + 0.5 =
  // 1591.89076, and 1589.59076 of that is 99.8555 %, the chance in the AllZero example.
  EXPECT_NEAR(c.ChanceWeight, 1589.59076, 1e-9);
}

TEST(SectorComputation, TopScoresJudgement2Intermediates) {
  auto scores = ScoresOf({3, 2, 3, 3, 3, 3, 3, 3, 2, 2});
  const auto c = model::ComputeSectors(scores, 10);
  EXPECT_DOUBLE_EQ(c.ModerateTerms, 6);
  EXPECT_DOUBLE_EQ(c.SevereTerms, 71);
  EXPECT_DOUBLE_EQ(c.PairTerms, 30);
  EXPECT_DOUBLE_EQ(c.ComboTerms, 41);
  // PairTerms 30 plus ComboTerms 41.
  EXPECT_DOUBLE_EQ(c.ComboWeight, 71);
  EXPECT_DOUBLE_EQ(c.RiskSumScaled, 20);
  EXPECT_DOUBLE_EQ(c.SalivaThreeTerm, 20);
  EXPECT_NEAR(c.FluorideThreeTerm, 18.12, 1e-12);
  // The two terms above, 20 + 18.12, plus 8, which is rows 7 to 9 added up (3 + 3 + 2).
  EXPECT_NEAR(c.SusceptibilityWeight, 46.12, 1e-12);
  EXPECT_NEAR(c.ChanceWeightRaw, 1.131976, 1e-6);
}

TEST(SectorComputation, LowAndFallbackIntermediates) {
  auto low = ScoresOf({1, 0, 1, 1, 1, 1, 1, 0, 0, 1});
  const auto l = model::ComputeSectors(low, 10);
  EXPECT_DOUBLE_EQ(l.ModerateTerms, 2);
  EXPECT_NEAR(l.FluorideCredit, 3.35, 1e-12);
  // Rows 3 to 9 add up to 5, and 5 x 1.63 = 8.15. The factor applies because diet and bacteria sum
  // to just 4.
  EXPECT_NEAR(l.RiskSumScaled, 8.15, 1e-12);
  EXPECT_DOUBLE_EQ(l.ChanceDivisor, 3);

  auto fallback = ScoresOf({2, 1, 2, 2, 2, 2, 2, 1, 1, 1});
  const auto f = model::ComputeSectors(fallback, 10);
  EXPECT_DOUBLE_EQ(f.ModerateTerms, 34);
  EXPECT_DOUBLE_EQ(f.ComboTerms, 14);
  EXPECT_DOUBLE_EQ(f.ComboWeight, 14);
  // ModerateTerms 34 plus ComboWeight 14.
  EXPECT_DOUBLE_EQ(f.ChanceDivisor, 48);
}

TEST(SectorComputation, FluorideAndSalivaAt3Intermediates) {
  auto scores = ScoresOf({1, 1, 2, 1, 1, 2, 3, 3, 1, 0});
  const auto c = model::ComputeSectors(scores, 10);
  EXPECT_DOUBLE_EQ(c.PairTerms, 5);
  EXPECT_DOUBLE_EQ(c.ComboWeight, 1);
  // Rows 3 to 9 add up to 13, and 13 x 1.63 = 21.19; diet and bacteria sum to 6, the highest sum
  // that is still scaled.
  EXPECT_NEAR(c.RiskSumScaled, 21.19, 1e-12);
  EXPECT_NEAR(c.SalivaThreeTerm, 21.19, 1e-12);
  EXPECT_NEAR(c.FluorideThreeTerm, 12.08, 1e-12);
  EXPECT_NEAR(c.SusceptibilityWeight, 40.27, 1e-12);
  EXPECT_DOUBLE_EQ(c.ChanceDivisor, 51);
  // With the other weights the total is about 59.512, so this is the 20.0691 % chance of the
  // example with the same scores, and 40.27 is its 67.6667 % susceptibility.
  EXPECT_NEAR(c.ChanceWeight, 11.943545, 1e-6);
}

TEST(SectorComputation, ComboWeightThresholdAndRiskSumScale) {
  // Pair 5 plus combo 4 (-10 + 14) reaches 9, at least 8, so it counts.
  auto nine = ScoresOf({1, 1, 0, 3, 3, 2, 2, 1, 1, 1});
  const auto n = model::ComputeSectors(nine, 10);
  EXPECT_DOUBLE_EQ(n.PairTerms, 5);
  EXPECT_DOUBLE_EQ(n.ComboTerms, 4);
  EXPECT_DOUBLE_EQ(n.ComboWeight, 9);

  // Diet and bacteria summing to 6 scale the risk sum by 1.63, 7 leaves it.
  auto six = ScoresOf({1, 1, 2, 1, 2, 1, 1, 1, 1, 1});
  // Rows 3 to 9 add up to 9, giving 14.67. One more point of plaque or diet takes the sum past the
  // limit, so the term drops to a plain 10 in the next case.
  EXPECT_NEAR(model::ComputeSectors(six, 10).RiskSumScaled, 9 * 1.63, 1e-12);
  auto seven = ScoresOf({1, 1, 2, 2, 2, 1, 1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(model::ComputeSectors(seven, 10).RiskSumScaled, 10);
}

TEST(SettingWeight, AddsTheTwoTerms) {
  EXPECT_DOUBLE_EQ(model::SettingWeight(1, 1), 10);
  EXPECT_DOUBLE_EQ(model::SettingWeight(3, 1), 8);
  EXPECT_DOUBLE_EQ(model::SettingWeight(1, 3), 7);
  EXPECT_DOUBLE_EQ(model::SettingWeight(2, 2), 20);
  // Shows that the terms are independent: going from 1 to 3 costs 2 for the country area and 3 for
  // the risk group, so both together give 10 - 2 - 3 = 5.
  EXPECT_DOUBLE_EQ(model::SettingWeight(3, 3), 5);
  EXPECT_DOUBLE_EQ(model::SettingWeight(0, 0), 0);
}

TEST(Assessment, SettingsAreStoredAndStartUnset) {
  model::InitAssessment();
  EXPECT_EQ(model::GetCountryArea(), 0);
  EXPECT_EQ(model::GetRiskGroup(), 0);
  model::SetCountryArea(3);
  model::SetRiskGroup(2);
  EXPECT_EQ(model::GetCountryArea(), 3);
  EXPECT_EQ(model::GetRiskGroup(), 2);
}

TEST(Assessment, MissingCountDecidesWhetherToCompute) {
  StartAssessment(1, 1);
  // EnterFactor returns how many of the ten factors are still missing.
  EXPECT_EQ(model::EnterFactor(10, "1"), 9);

  // Six entered, four blank: no computation, the previous result stays.
  for (std::uint8_t row = 1; row <= 5; ++row) EXPECT_EQ(model::EnterFactor(row, "1"), 9 - row);
  const Percentages before = Result();
  // The step from four missing to three is where computing starts.
  EXPECT_EQ(model::EnterFactor(6, "1"), 3);
  const Percentages computed = Result();
  EXPECT_NE(computed.chance, before.chance);

  // Back to four missing: the last result is kept.
  EXPECT_EQ(model::EnterFactor(6, " "), 4);
  // Exact equality is right here, since a kept result is the same number and not a recomputed one.
  EXPECT_EQ(Result().chance, computed.chance);
}

// The rule the windows read to show or hide a result, the one EnterFactor computes by.
TEST(Assessment, HasResultWhileFewerThanFourAreMissing) {
  EXPECT_TRUE(model::HasResult(0));
  EXPECT_TRUE(model::HasResult(3));
  EXPECT_FALSE(model::HasResult(4));
  EXPECT_FALSE(model::HasResult(10));
}

TEST(Assessment, BlankingAFactorUsesItsFallback) {
  // Entering the fallback score and blanking the row give the same result.
  StartAssessment(1, 1);
  EnterAll({"1", "0", "1", "1", "1", "1", "1", "1", "0", "1"});
  model::EnterFactor(1, "2");
  const double withTwo = model::GetChance();
  // One row is missing, fewer than four, so this call computes again with the fallback 2 in place
  // of the blank.
  EXPECT_EQ(model::EnterFactor(1, " "), 1);
  EXPECT_DOUBLE_EQ(model::GetChance(), withTwo);

  // Row 1 is filled again first, so that row 8 is the single blank one in the second half.
  model::EnterFactor(1, "1");
  model::EnterFactor(8, "1");
  const double withSecretionOne = model::GetChance();
  EXPECT_EQ(model::EnterFactor(8, " "), 1);
  EXPECT_DOUBLE_EQ(model::GetChance(), withSecretionOne);
}

TEST(Assessment, OnlyTheFirstCharacterCounts) {
  StartAssessment(1, 1);
  EnterAll(kLowScores);
  const double expected = model::GetChance();
  StartAssessment(1, 1);
  // The first characters spell kLowScores: "07" counts as 0 and "12" as 1.
  EnterAll({"1x", "07", "1 ", "12", "1", "1", "1", "0", "0", "1"});
  EXPECT_DOUBLE_EQ(model::GetChance(), expected);
}

TEST(Assessment, TextsThatAreNotDigitsCountAsNotEntered) {
  for (const char* text : {"", "a", "-", "\xe0\xb9\x91" /* Thai digit one */, "\t"}) {
    SCOPED_TRACE(text);
    StartAssessment(1, 1);
    EnterAll(kLowScores);
    // The score row 3 held before is dropped too, which is why one factor is now missing.
    EXPECT_EQ(model::EnterFactor(3, text), 1);
    EXPECT_TRUE(std::isfinite(model::GetChance()));
  }
}

TEST(Assessment, RowsOutsideOneToTenChangeNothing) {
#ifdef NDEBUG
  StartAssessment(1, 1);
  EnterAll(kLowScores);
  const double chance = model::GetChance();
  EXPECT_EQ(model::EnterFactor(0, "3"), 0);
  EXPECT_EQ(model::EnterFactor(11, "3"), 0);
  EXPECT_DOUBLE_EQ(model::GetChance(), chance);
#else
  // With assertions compiled in, the call ends the process instead of returning. EXPECT_DEATH runs
  // it in a child process and matches the message.
  EXPECT_DEATH(model::EnterFactor(11, "3"), "factor rows");
#endif
}

TEST(Assessment, NoSettingStillGivesFiniteResults) {
  // Both settings at 0 have a setting weight of 0. ComputeResult gives nothing for them, but the
  // getters must still hold finite numbers.
  StartAssessment(0, 0);
  EnterAll(kFallbackScores);
  const Percentages p = Result();
  for (double v : {p.chance, p.diet, p.bacteria, p.susceptibility, p.surroundings}) {
    EXPECT_TRUE(std::isfinite(v));
  }
}

// Every admissible assessment: each row blank or within its range, at most three blank,
// both settings 1..3.
TEST(Assessment, EveryAdmissibleAssessmentGivesSoundPercentages) {
  constexpr std::array<int, 10> kMaximum{3, 2, 3, 3, 3, 3, 3, 3, 2, 3};
  std::array<int, 10> value{};  // -1 blank, else the score
  value.fill(-1);
  double lowest = 100, highest = 0;
  long checked = 0;

  // The lambda receives itself as an argument in order to recurse. It returns void, as the ASSERT
  // macros require, and a failing ASSERT leaves just the current call, not the whole walk.
  const auto visit = [&](auto&& self, std::size_t row, int blanks) -> void {
    // Cuts the branch at the fourth blank, where there would be no result to check.
    if (blanks > 3) return;
    if (row == 10) {
      model::ScoreVector base{};
      constexpr std::array<double, 10> kFallback{2, 1, 2, 2, 2, 2, 2, 1, 1, 1};
      std::array<double, 10> rows{};
      // Blanks become fallback scores here, because ComputeSectors is given plain numbers.
      for (std::size_t i = 0; i < 10; ++i) rows[i] = value[i] < 0 ? kFallback[i] : value[i];
      base = ScoresOf(rows);
      for (std::uint8_t country = 1; country <= 3; ++country) {
        for (std::uint8_t group = 1; group <= 3; ++group) {
          // A fresh copy for each pair of settings, so nothing a call does to its argument can
          // reach the next one.
          auto scores = base;
          const auto c = model::ComputeSectors(scores, model::SettingWeight(country, group));
          const double sum = c.Chance + c.Diet + c.Bacteria + c.Susceptibility + c.Surroundings;
          ASSERT_NEAR(sum, 100, 1e-9);
          for (double p : {c.Chance, c.Diet, c.Bacteria, c.Susceptibility, c.Surroundings}) {
            ASSERT_TRUE(std::isfinite(p));
            ASSERT_GT(p, 0);
            ASSERT_LT(p, 100);
          }
          lowest = std::min(lowest, c.Chance);
          highest = std::max(highest, c.Chance);
          ++checked;
        }
      }
      return;
    }
    for (int v = -1; v <= kMaximum[row]; ++v) {
      // Each pass overwrites the row's value, so nothing has to be restored on the way back. The
      // blank, -1, comes first and is the one value that raises the count.
      value[row] = v;
      self(self, row + 1, blanks + (v < 0 ? 1 : 0));
    }
  };
  visit(visit, 0, 0);

  // Guards against a walk that ends early. Without any blanks there are already 4^8 x 3^2 = 589824
  // score sets, times 9 pairs of settings.
  EXPECT_GT(checked, 1'000'000);
  // In line with the 0.1627 of the examples that have every row at its highest score.
  EXPECT_NEAR(lowest, 0.16, 0.01);
  EXPECT_NEAR(highest, 99.93, 0.01);
}

}  // namespace

TEST(ComputeResult, NothingWhileNoResultIsShown) {
  // Six rows entered and four blank, one blank too many for a result.
  const Rows six{" ", " ", "1", "1", "1", "1", "1", " ", " ", "1"};
  const Rows all{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  EXPECT_FALSE(model::ComputeResult(AssessmentOf(six, 1, 1)).has_value());
  // A complete set of rows is not enough: either setting at 0 withholds the result. The last case
  // has the same rows with both settings given.
  EXPECT_FALSE(model::ComputeResult(AssessmentOf(all, 0, 1)).has_value());
  EXPECT_FALSE(model::ComputeResult(AssessmentOf(all, 1, 0)).has_value());
  EXPECT_TRUE(model::ComputeResult(AssessmentOf(all, 1, 1)).has_value());
}
