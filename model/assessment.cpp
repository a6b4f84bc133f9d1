/*
 * Keeps one current assessment in module state and turns its factor texts and settings into five
 * percentages. EnterFactor stores one character, rescores all ten factors and, with at most three
 * missing, computes with the weight the setters last stored; the getters read that result. A
 * setting changed afterwards reaches the percentages only at the next EnterFactor. ComputeResult
 * works on a passed assessment with local scores and leaves the module state alone.
 */
#include "model/assessment.h"

#include <cassert>

#include "model/factors.h"
#include "model/sector_computation.h"

namespace model {
namespace {

Assessment Current;
double CurrentSettingWeight = 0;
std::uint8_t MissingCount = kFactorCount;
ScoreVector Scores{};
SectorComputation LastResult{};

}  // namespace

std::uint8_t ScoreFactors(const Assessment& assessment, ScoreVector& scores) {
  // Anything but a digit (a blank, an empty text, a stray character) counts as not entered.
  std::uint8_t missing = 0;
  for (const FactorInfo& info : kFactors) {
    const FactorReading reading = ReadFactorText({&assessment.FactorTexts[info.factor], 1});
    // One character gives a score only as a digit.
    if (reading.kind == FactorTextKind::Score) {
      scores[info.position] = reading.score;
    } else {
      ++missing;
      // A blank DietContents, for example, goes in as 2, not 0. Positions 11 and 12 are left for
      // ComputeSectors to fill.
      scores[info.position] = info.fallback;
    }
  }
  return missing;
}

bool ShowsResult(const Assessment& assessment) {
  ScoreVector scores{};
  return ShowsResult(ScoreFactors(assessment, scores), assessment.CountryArea,
                     assessment.RiskGroup);
}

Assessment CurrentAssessment() {
  return Current;
}

void InitAssessment() {
  Current.CountryArea = 0;
  Current.RiskGroup = 0;
  Current.FactorTexts.fill(' ');
}

void SetCountryArea(std::uint8_t index) {
  Current.CountryArea = index;
  CurrentSettingWeight = SettingWeight(Current.CountryArea, Current.RiskGroup);
}

void SetRiskGroup(std::uint8_t index) {
  Current.RiskGroup = index;
  CurrentSettingWeight = SettingWeight(Current.CountryArea, Current.RiskGroup);
}

std::uint8_t GetCountryArea() {
  return Current.CountryArea;
}
std::uint8_t GetRiskGroup() {
  return Current.RiskGroup;
}

std::uint8_t EnterFactor(std::uint8_t row, std::string_view text) {
  assert(row >= 1 && row <= kFactorCount && "factor rows are 1..10");
  // Where asserts are compiled out, this still keeps row - 1 inside the array.
  if (row < 1 || row > kFactorCount) return MissingCount;

  Current.FactorTexts[row - 1] = text.empty() ? '\0' : text.front();
  MissingCount = ScoreFactors(Current, Scores);

  // With four or more missing, LastResult keeps the earlier percentages, so the getters then no
  // longer match the texts. The settings are not checked here.
  if (HasResult(MissingCount)) {
    LastResult = ComputeSectors(Scores, CurrentSettingWeight);
  }
  return MissingCount;
}

double GetChance() {
  return LastResult.Chance;
}
double GetDiet() {
  return LastResult.Diet;
}
double GetBacteria() {
  return LastResult.Bacteria;
}
double GetSusceptibility() {
  return LastResult.Susceptibility;
}
double GetSurroundings() {
  return LastResult.Surroundings;
}

std::optional<std::array<double, 5>> ComputeResult(const Assessment& assessment) {
  ScoreVector scores{};
  const std::uint8_t missing = ScoreFactors(assessment, scores);
  // Stricter than EnterFactor: an unchosen setting also gives nothing, even with all ten factors
  // entered.
  if (!ShowsResult(missing, assessment.CountryArea, assessment.RiskGroup)) return std::nullopt;
  const SectorComputation result =
      ComputeSectors(scores, SettingWeight(assessment.CountryArea, assessment.RiskGroup));
  return std::array{result.Chance, result.Diet, result.Bacteria, result.Susceptibility,
                    result.Surroundings};
}

}  // namespace model
