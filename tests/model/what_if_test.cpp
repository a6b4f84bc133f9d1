#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/assessment.h"
#include "model/what_if.h"

namespace {

using namespace model;
using Rows = std::array<char, kFactorCount>;

Assessment AssessmentOf(const Rows& rows, std::uint8_t countryArea, std::uint8_t riskGroup) {
  return {rows, countryArea, riskGroup};
}

// What the what-ifs should say, found without the code under test: every score the rows could
// take is entered through the main window's own entry point and its Chance read back.
struct BruteForce {
  double chance = 0;
  std::vector<FactorWhatIf> factors;
  std::vector<Factor> notEntered;
  double allBest = 0;
  std::vector<Change> topChanges;
  std::vector<Factor> fixedHoldingDown;
};

class Entry {
 public:
  Entry(const Rows& rows, std::uint8_t countryArea, std::uint8_t riskGroup) {
    InitAssessment();
    SetCountryArea(countryArea);
    SetRiskGroup(riskGroup);
    ChanceOf(rows);
  }

  // Enters only the rows that differ from what the model holds.
  double ChanceOf(const Rows& rows) {
    const Assessment held = CurrentAssessment();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (held.FactorTexts[i] != rows[i]) EnterFactor(RowOf(Factor(i)), {&rows[i], 1});
    }
    return GetChance();
  }
};

bool Changeable(Factor factor) {
  return std::find(kChangeableFactors.begin(), kChangeableFactors.end(), factor) !=
         kChangeableFactors.end();
}

// As the chart shows it: the default rounding mode takes ties to even.
int Shown(double chance) {
  return static_cast<int>(std::nearbyint(chance));
}

BruteForce WorkOut(const Rows& rows, std::uint8_t countryArea, std::uint8_t riskGroup) {
  Entry entry(rows, countryArea, riskGroup);
  BruteForce truth;
  truth.chance = entry.ChanceOf(rows);
  const int shownNow = Shown(truth.chance);
  std::vector<Factor> lowerable;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto factor = Factor(i);
    if (rows[i] == ' ') {
      if (Changeable(factor)) truth.notEntered.push_back(factor);
      continue;
    }
    const int score = rows[i] - '0';
    Rows changed = rows;
    FactorWhatIf what{factor, score, {}};
    for (int lower = 0; lower < score; ++lower) {
      changed[i] = char('0' + lower);
      what.chanceAt.push_back(entry.ChanceOf(changed));
    }
    if (score == 0) continue;
    if (!Changeable(factor)) {
      if (std::any_of(what.chanceAt.begin(), what.chanceAt.end(),
                      [&](double chance) { return Shown(chance) > shownNow; }))
        truth.fixedHoldingDown.push_back(factor);
      continue;
    }
    lowerable.push_back(factor);
    // The target that shows the most; the nearest of equals.
    int to = score - 1;
    for (int lower = score - 2; lower >= 0; --lower) {
      if (Shown(what.chanceAt[lower]) > Shown(what.chanceAt[to])) to = lower;
    }
    const int shown = Shown(what.chanceAt[to]);
    if (shown > shownNow) truth.topChanges.push_back({factor, score, to, shown, shown - shownNow});
    truth.factors.push_back(what);
  }
  std::stable_sort(truth.topChanges.begin(), truth.topChanges.end(),
                   [](const Change& a, const Change& b) { return a.shownRise > b.shownRise; });
  if (truth.topChanges.size() > kTopChangeCount) truth.topChanges.resize(kTopChangeCount);

  // Every combination of the lowerable factors' scores, each from 0 to its own, counted up like
  // an odometer.
  Rows combination = rows;
  for (const Factor factor : lowerable) combination[factor] = '0';
  truth.allBest = entry.ChanceOf(combination);
  for (;;) {
    std::size_t k = 0;
    for (; k < lowerable.size(); ++k) {
      char& digit = combination[lowerable[k]];
      if (digit < rows[lowerable[k]]) {
        ++digit;
        break;
      }
      digit = '0';
    }
    if (k == lowerable.size()) break;
    truth.allBest = std::max(truth.allBest, entry.ChanceOf(combination));
  }
  return truth;
}

void ExpectAgrees(const Rows& rows, std::uint8_t countryArea, std::uint8_t riskGroup) {
  const BruteForce truth = WorkOut(rows, countryArea, riskGroup);
  const std::optional<WhatIfs> actual = ComputeWhatIfs(AssessmentOf(rows, countryArea, riskGroup));
  ASSERT_TRUE(actual);
  EXPECT_EQ(actual->chance, truth.chance);
  EXPECT_EQ(actual->factors, truth.factors);
  EXPECT_EQ(actual->notEntered, truth.notEntered);
  EXPECT_EQ(actual->allBest, truth.allBest);
  EXPECT_EQ(actual->topChanges, truth.topChanges);
  EXPECT_EQ(actual->fixedHoldingDown, truth.fixedHoldingDown);
}

// A factor's Chance one step lower and at 0; a score of 3 has 1 between them, which the brute
// force checks.
struct LoweredChances {
  Factor factor;
  int score;
  double oneStepBetter;
  double atZero;
};

// The expected values were worked out from the model's step tables, independently of this
// code, checked against the published worked examples (a Chance said to be an example's is that
// example's) and carried to four decimals. For instance, fluoride program 0 on the fallback
// scores: RiskSum 10, ModerateTerms 29 (slot 8 gone), ComboTerms 0 (the five-factor sum is 8),
// so ComboWeight 1 and ChanceDivisor 30; FluorideCredit (29 + 0 + 10 + 1.73) x 0.51 = 20.7723;
// RiskSumScaled 10 (diet and bacteria sum to 8); weights 4, 4, 2 and 3 / 1.54 total 11.9481;
// ChanceWeightRaw (10 / 30) x (50 - (11.9481 - 20.7723)) = 19.6081; Chance 19.6081 x 100 /
// (19.6081 + 11.9481) = 62.1371. The best of all combinations is the brute force's: where the
// other factors are low it keeps fluoride program at 1, which gives more than 0 there.
struct WhatIfCase {
  const char* name;
  Rows rows;
  std::uint8_t countryArea, riskGroup;
  double chance;
  std::vector<LoweredChances> factors;
  double allBest;
  std::vector<Change> topChanges;
};

void PrintTo(const WhatIfCase& c, std::ostream* os) {
  *os << c.name;
}

class WhatIfCases : public testing::TestWithParam<WhatIfCase> {};

TEST_P(WhatIfCases, GiveEachFactorsChancesAndTheTopChanges) {
  const WhatIfCase& expected = GetParam();
  const std::optional<WhatIfs> actual =
      ComputeWhatIfs(AssessmentOf(expected.rows, expected.countryArea, expected.riskGroup));
  ASSERT_TRUE(actual);
  EXPECT_NEAR(actual->chance, expected.chance, 5e-5);
  ASSERT_EQ(actual->factors.size(), expected.factors.size());
  for (std::size_t i = 0; i < expected.factors.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual->factors[i].factor, expected.factors[i].factor);
    EXPECT_EQ(actual->factors[i].score, expected.factors[i].score);
    const std::vector<double>& chanceAt = actual->factors[i].chanceAt;
    ASSERT_EQ(chanceAt.size(), static_cast<std::size_t>(expected.factors[i].score));
    EXPECT_NEAR(chanceAt.back(), expected.factors[i].oneStepBetter, 5e-5);
    EXPECT_NEAR(chanceAt.front(), expected.factors[i].atZero, 5e-5);
  }
  EXPECT_NEAR(actual->allBest, expected.allBest, 5e-5);
  EXPECT_EQ(actual->topChanges, expected.topChanges);
  ExpectAgrees(expected.rows, expected.countryArea, expected.riskGroup);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Model, WhatIfCases,
    testing::Values(
        // Every factor at its fallback: the two at 1 offer one change each, the rest two.
        WhatIfCase{"FallbacksStandard", {'2', '1', '2', '2', '2', '2', '2', '1', '1', '1'}, 1, 1,
                   36.2391,
                   {{DietContents, 2, 49.4849, 55.3044}, {DietFrequency, 2, 50.3324, 56.1408},
                    {PlaqueAmount, 2, 47.8727, 55.3044}, {MutansStreptococci, 2, 51.2095, 57.0029},
                    {FluorideProgram, 2, 53.9030, 62.1371}, {SalivaSecretion, 1, 39.5065, 39.5065},
                    {SalivaBufferCapacity, 1, 39.5065, 39.5065}},
                   99.0372,
                   {{FluorideProgram, 2, 0, 62, 26}, {MutansStreptococci, 2, 0, 57, 21},
                    {DietFrequency, 2, 0, 56, 20}}},
        // The same scores weigh differently under other settings.
        WhatIfCase{"FallbacksHighRisk", {'2', '1', '2', '2', '2', '2', '2', '1', '1', '1'}, 3, 3,
                   22.1292,
                   {{DietContents, 2, 32.8770, 38.2212}, {DietFrequency, 2, 33.6295, 39.0248},
                    {PlaqueAmount, 2, 31.4688, 38.2212}, {MutansStreptococci, 2, 34.4171, 39.8630},
                    {FluorideProgram, 2, 36.8953, 45.0717}, {SalivaSecretion, 1, 24.6156, 24.6156},
                    {SalivaBufferCapacity, 1, 24.6156, 24.6156}},
                   98.0927,
                   {{FluorideProgram, 2, 0, 45, 23}, {MutansStreptococci, 2, 0, 40, 18},
                    {DietFrequency, 2, 0, 39, 17}}},
        // Three factors show 97 alike: row order decides, so mutans streptococci is fourth and
        // left out. Fluoride program 1 to 0 lowers the Chance, so it is no change to offer.
        WhatIfCase{"LowScoresTiesInRowOrder", {'1', '0', '1', '1', '1', '1', '1', '0', '0', '1'}, 1, 1,
                   96.4354,
                   {{DietContents, 1, 96.9642, 96.9642}, {DietFrequency, 1, 96.9642, 96.9642},
                    {PlaqueAmount, 1, 98.9672, 98.9672}, {MutansStreptococci, 1, 96.9642, 96.9642},
                    {FluorideProgram, 1, 96.3559, 96.3559}},
                   99.3891,
                   {{PlaqueAmount, 1, 0, 99, 3}, {DietContents, 1, 0, 97, 1},
                    {DietFrequency, 1, 0, 97, 1}}},
        // Two factors at 3. All at 0 is the judgement-0 worked example's all-best, 99.6552.
        WhatIfCase{"FluorideAndSalivaAt3", {'1', '1', '2', '1', '1', '2', '3', '3', '1', '0'}, 1, 1,
                   20.0691,
                   {{DietContents, 2, 23.8606, 26.1871}, {DietFrequency, 1, 22.0212, 22.0212},
                    {PlaqueAmount, 1, 22.7158, 22.7158}, {MutansStreptococci, 2, 24.6606, 27.0162},
                    {FluorideProgram, 3, 42.5527, 64.7315}, {SalivaSecretion, 3, 45.4399, 52.1605},
                    {SalivaBufferCapacity, 1, 22.6827, 22.6827}},
                   99.6676,
                   {{FluorideProgram, 3, 0, 65, 45}, {SalivaSecretion, 3, 0, 52, 32},
                    {MutansStreptococci, 2, 0, 27, 7}}},
        // Blank rows are left out and keep their fallbacks; a rise that shows as 0 is no change.
        WhatIfCase{"ThreeBlankRows", {' ', ' ', '1', '1', '1', '1', '1', ' ', '0', '1'}, 1, 1,
                   90.5793,
                   {{DietContents, 1, 91.4434, 91.4434}, {DietFrequency, 1, 91.4434, 91.4434},
                    {PlaqueAmount, 1, 94.1281, 94.1281}, {MutansStreptococci, 1, 91.4434, 91.4434},
                    {FluorideProgram, 1, 91.8820, 91.8820}},
                   96.4560,
                   {{PlaqueAmount, 1, 0, 94, 3}, {FluorideProgram, 1, 0, 92, 1}}},
        // Saliva secretion shows 2 one step down and at 0 alike, so the one step is offered.
        WhatIfCase{"TopScoresJudgement2", {'3', '2', '3', '3', '3', '3', '3', '3', '2', '2'}, 1, 1,
                   0.5321,
                   {{DietContents, 3, 0.6265, 1.1652}, {DietFrequency, 3, 0.6306, 1.0715},
                    {PlaqueAmount, 3, 0.6261, 0.9034}, {MutansStreptococci, 3, 0.6351, 0.9936},
                    {FluorideProgram, 3, 1.0046, 3.3959}, {SalivaSecretion, 3, 1.8207, 2.1836},
                    {SalivaBufferCapacity, 2, 0.6156, 0.7131}},
                   95.5371,
                   {{FluorideProgram, 3, 0, 3, 2}, {SalivaSecretion, 3, 2, 2, 1}}},
        // Judgement 3 fixes the chance weight: no single change shows.
        WhatIfCase{"TopScoresJudgement3", {'3', '2', '3', '3', '3', '3', '3', '3', '2', '3'}, 1, 1,
                   0.1627,
                   {{DietContents, 3, 0.1712, 0.1910}, {DietFrequency, 3, 0.1710, 0.1906},
                    {PlaqueAmount, 3, 0.1710, 0.1906}, {MutansStreptococci, 3, 0.1710, 0.1906},
                    {FluorideProgram, 3, 0.2419, 0.2678}, {SalivaSecretion, 3, 0.2534, 0.2820},
                    {SalivaBufferCapacity, 2, 0.1682, 0.1740}},
                   1.9430, {}},
        // All changeable factors at 0 is the judgement-1 all-zero worked example, 99.7837.
        WhatIfCase{"NoCariesTopScores", {'0', '0', '3', '3', '3', '3', '3', '3', '2', '1'}, 1, 1,
                   5.8212,
                   {{DietContents, 3, 6.7556, 11.8483}, {DietFrequency, 3, 6.7963, 10.9895},
                    {PlaqueAmount, 3, 6.7511, 9.4133}, {MutansStreptococci, 3, 6.8422, 10.2657},
                    {FluorideProgram, 3, 10.6383, 27.4540}, {SalivaSecretion, 3, 16.8862, 19.7862},
                    {SalivaBufferCapacity, 2, 6.6397, 7.5791}},
                   99.7913,
                   {{FluorideProgram, 3, 0, 27, 21}, {SalivaSecretion, 3, 0, 20, 14},
                    {DietContents, 3, 0, 12, 6}}},
        // At best is the all-zero worked example, 99.8555, but shows 100 as one step does.
        WhatIfCase{"OneStepShowsAsMuch", {'0', '0', '2', '1', '0', '0', '0', '0', '0', '0'}, 1, 1,
                   98.4025,
                   {{DietContents, 2, 99.7647, 99.8184}, {DietFrequency, 1, 98.6849, 98.6849}},
                   99.8555,
                   {{DietContents, 2, 1, 100, 2}, {DietFrequency, 1, 0, 99, 1}}},
        // Diet contents and plaque at 2 give exactly the same Chance at 0: row order decides.
        WhatIfCase{"MixedSettingsExactTie", {'3', '2', '2', '3', '2', '1', '1', '0', '2', '2'}, 3, 1,
                   21.0185,
                   {{DietContents, 2, 25.7015, 29.4394}, {DietFrequency, 3, 24.8618, 36.3936},
                    {PlaqueAmount, 2, 24.0753, 29.4394}, {MutansStreptococci, 1, 21.9885, 21.9885},
                    {FluorideProgram, 1, 26.6442, 26.6442},
                    {SalivaBufferCapacity, 2, 24.0753, 27.8469}},
                   94.4829,
                   {{DietFrequency, 3, 0, 36, 15}, {DietContents, 2, 0, 29, 8},
                    {PlaqueAmount, 2, 0, 29, 8}}},
        // Nothing left to change: the best reachable is the Chance itself.
        WhatIfCase{"AlreadyAtBest", {'2', '1', '0', '0', '0', '0', '0', '0', '0', '1'}, 1, 1,
                   99.0008, {}, 99.0008, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct NoResultCase {
  const char* name;
  Rows rows;
  std::uint8_t countryArea, riskGroup;
};

class NoResultCases : public testing::TestWithParam<NoResultCase> {};

TEST_P(NoResultCases, GiveNoWhatIfs) {
  const NoResultCase& c = GetParam();
  EXPECT_FALSE(ComputeWhatIfs(AssessmentOf(c.rows, c.countryArea, c.riskGroup)));
}

INSTANTIATE_TEST_SUITE_P(
    Model, NoResultCases,
    testing::Values(
        NoResultCase{"FourBlank", {' ', ' ', ' ', ' ', '1', '1', '1', '1', '1', '1'}, 1, 1},
        NoResultCase{"NoCountryArea", {'1', '1', '1', '1', '1', '1', '1', '1', '1', '1'}, 0, 1},
        NoResultCase{"NoRiskGroup", {'1', '1', '1', '1', '1', '1', '1', '1', '1', '1'}, 1, 0},
        NoResultCase{"FreshAssessment", {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '1'}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Reckoning with the current assessment leaves it, and its result, exactly as they were.
TEST(WhatIfs, LeaveTheCurrentAssessmentAlone) {
  InitAssessment();
  SetCountryArea(1);
  SetRiskGroup(1);
  const char* rows[] = {"2", "1", "2", "2", "3", "2", "2", "1", "1", "1"};
  for (std::uint8_t row = 1; row <= 10; ++row) EnterFactor(row, rows[row - 1]);
  const std::array<double, 5> before{GetChance(), GetDiet(), GetBacteria(), GetSusceptibility(),
                                     GetSurroundings()};

  const std::optional<WhatIfs> whatIfs = ComputeWhatIfs(CurrentAssessment());
  ASSERT_TRUE(whatIfs);
  EXPECT_EQ(whatIfs->chance, before[0]);
  const std::array<double, 5> after{GetChance(), GetDiet(), GetBacteria(), GetSusceptibility(),
                                    GetSurroundings()};
  EXPECT_EQ(after, before);
  const Assessment current = CurrentAssessment();
  EXPECT_EQ(current.FactorTexts, (Rows{'2', '1', '2', '2', '3', '2', '2', '1', '1', '1'}));

  // Entering the what-if's own score gives its Chance: plaque one step better is 2.
  EnterFactor(5, "2");
  const auto plaque = std::find_if(whatIfs->factors.begin(), whatIfs->factors.end(),
                                   [](const FactorWhatIf& f) { return f.factor == PlaqueAmount; });
  ASSERT_NE(plaque, whatIfs->factors.end());
  EXPECT_EQ(plaque->chanceAt[2], GetChance());
}

// Inputs on which the what-ifs once said what is not so: a middle score that beats going to 0,
// a best-of-all below the Chance or below a single change, a changeable factor left blank, and
// changes that help nothing. Each is checked against the brute force, and the figures that
// were wrong are written out as the brute force gives them.
struct TrueStatementCase {
  const char* name;
  Rows rows;
  std::uint8_t countryArea, riskGroup;
  std::vector<Change> topChanges;
  int shownAllBest;
  std::vector<Factor> notEntered;
  std::vector<Factor> fixedHoldingDown;
};

void PrintTo(const TrueStatementCase& c, std::ostream* os) {
  *os << c.name;
}

class TrueStatementCases : public testing::TestWithParam<TrueStatementCase> {};

TEST_P(TrueStatementCases, AgreeWithTheBruteForce) {
  const TrueStatementCase& c = GetParam();
  ExpectAgrees(c.rows, c.countryArea, c.riskGroup);
  const std::optional<WhatIfs> actual =
      ComputeWhatIfs(AssessmentOf(c.rows, c.countryArea, c.riskGroup));
  ASSERT_TRUE(actual);
  EXPECT_EQ(actual->topChanges, c.topChanges);
  EXPECT_EQ(Shown(actual->allBest), c.shownAllBest);
  EXPECT_EQ(actual->notEntered, c.notEntered);
  EXPECT_EQ(actual->fixedHoldingDown, c.fixedHoldingDown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Model, TrueStatementCases,
    testing::Values(
        // Mutans streptococci and plaque show more at 1 than at 0 (61 against 57, 56 against 53),
        // as diet frequency does below the top three; the best of all keeps fluoride at 1.
        TrueStatementCase{"MiddleScoresBeatZero", {'0', '0', '0', '3', '3', '3', '1', '3', '2', '0'}, 3, 1,
                          {{SalivaSecretion, 3, 0, 71, 34}, {MutansStreptococci, 3, 1, 61, 24},
                           {PlaqueAmount, 3, 1, 56, 19}},
                          100, {}, {}},
        // Fluoride program 1 to 0 lowers the Chance, 94 to 93: all at 0 lay below today.
        TrueStatementCase{"AllAtZeroBelowTheChance", {'1', '2', '0', '0', '0', '0', '1', '0', '0', '2'}, 3, 3,
                          {}, 94, {}, {CariesExperience, RelatedDiseases, ClinicalJudgement}},
        // All at 0 showed 99, below buffer capacity 2 to 0 alone.
        TrueStatementCase{"AllAtZeroBelowOneChange", {'0', '2', '0', '0', '0', '0', '1', '0', '2', '2'}, 3, 1,
                          {{SalivaBufferCapacity, 2, 0, 100, 5}, {FluorideProgram, 1, 0, 96, 1}},
                          100, {}, {RelatedDiseases, ClinicalJudgement}},
        // Every entered changeable factor at 0 beside a blank diet row.
        TrueStatementCase{"BlankDietRow", {'2', '1', ' ', '0', '0', '0', '0', '0', '0', '1'}, 1, 1,
                          {}, 93, {DietContents}, {CariesExperience, RelatedDiseases, ClinicalJudgement}},
        TrueStatementCase{"BlankSalivaRow", {' ', ' ', '0', '0', '0', '0', '0', ' ', '1', '3'}, 2, 2,
                          {{SalivaBufferCapacity, 1, 0, 3, 1}}, 3, {SalivaSecretion}, {ClinicalJudgement}},
        // Judgement 3 fixes the Chance at 4 whatever buffer capacity does.
        TrueStatementCase{"JudgementHoldsTheChanceDown", {'0', '0', '0', '0', '0', '0', '0', '0', '1', '3'}, 1, 1,
                          {}, 4, {}, {ClinicalJudgement}},
        TrueStatementCase{"NothingToChangeAtAll", {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0'}, 1, 1,
                          {}, 100, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Diet frequency 3 to 1 gives more than 3 to 0 and more than 3 to 2, as the brute force finds.
TEST(WhatIfs, TryEveryLowerScore) {
  const std::optional<WhatIfs> whatIfs =
      ComputeWhatIfs(AssessmentOf({'0', '0', '0', '3', '3', '3', '1', '3', '2', '0'}, 3, 1));
  ASSERT_TRUE(whatIfs);
  const auto frequency =
      std::find_if(whatIfs->factors.begin(), whatIfs->factors.end(),
                   [](const FactorWhatIf& f) { return f.factor == DietFrequency; });
  ASSERT_NE(frequency, whatIfs->factors.end());
  ASSERT_EQ(frequency->chanceAt.size(), 3u);
  EXPECT_NEAR(frequency->chanceAt[0], 47.9260, 5e-5);
  EXPECT_NEAR(frequency->chanceAt[1], 52.8947, 5e-5);
  EXPECT_NEAR(frequency->chanceAt[2], 47.2688, 5e-5);
}

// Every what-if agrees with the brute force over a spread of inputs, and the best of all lies
// below neither the Chance nor any change offered.
TEST(WhatIfs, AgreeWithTheBruteForceOverManyInputs) {
  std::mt19937 draw(35);
  for (int n = 0; n < 5000; ++n) {
    Rows rows{};
    int blanks = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int pick = std::uniform_int_distribution<int>(-1, kFactors[i].maximum)(draw);
      rows[i] = pick < 0 && blanks < kMostMissing ? ' ' : char('0' + std::max(pick, 0));
      if (rows[i] == ' ') ++blanks;
    }
    const auto setting = [&] {
      return std::uint8_t(std::uniform_int_distribution<int>(1, 3)(draw));
    };
    const std::uint8_t countryArea = setting();
    const std::uint8_t riskGroup = setting();
    SCOPED_TRACE(testing::Message() << std::string(rows.begin(), rows.end()) << " / "
                                    << int(countryArea) << int(riskGroup));
    ExpectAgrees(rows, countryArea, riskGroup);
    const std::optional<WhatIfs> actual =
        ComputeWhatIfs(AssessmentOf(rows, countryArea, riskGroup));
    ASSERT_TRUE(actual);
    EXPECT_GE(actual->allBest, actual->chance);
    for (const Change& change : actual->topChanges) {
      EXPECT_GE(Shown(actual->allBest), change.shownChance);
    }
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
