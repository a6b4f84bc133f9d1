#include "model/assessment.h"

#include <cassert>

#include "model/factors.h"
#include "model/sector_computation.h"

namespace model {
namespace {

// One character per row; '\0' stands for an empty text.
std::array<char, kFactorCount> FactorTexts{};
std::uint8_t CountryArea = 0;
std::uint8_t RiskGroup = 0;
double CurrentSettingWeight = 0;
std::uint8_t MissingCount = kFactorCount;
ScoreVector Scores{};
SectorComputation LastResult{};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Anything but a digit (a blank, an empty text, a stray character) counts as not entered and
// takes the factor's fallback score. Returns the number of factors not entered.
std::uint8_t FillScores(const std::array<char, kFactorCount>& texts, ScoreVector& scores) {
  std::uint8_t missing = 0;
  for (const FactorInfo& info : kFactors) {
    const char c = texts[info.factor];
    if (IsDigit(c)) {
      scores[info.position] = c - '0';
    } else {
      ++missing;
      scores[info.position] = info.fallback;
    }
  }
  return missing;
}

}  // namespace

void InitAssessment() {
  CountryArea = 0;
  RiskGroup = 0;
  FactorTexts.fill(' ');
}

void SetCountryArea(std::uint8_t index) {
  CountryArea = index;
  CurrentSettingWeight = SettingWeight(CountryArea, RiskGroup);
}

void SetRiskGroup(std::uint8_t index) {
  RiskGroup = index;
  CurrentSettingWeight = SettingWeight(CountryArea, RiskGroup);
}

std::uint8_t GetCountryArea() {
  return CountryArea;
}
std::uint8_t GetRiskGroup() {
  return RiskGroup;
}

std::uint8_t EnterFactor(std::uint8_t row, std::string_view text) {
  assert(row >= 1 && row <= kFactorCount && "factor rows are 1..10");
  if (row < 1 || row > kFactorCount) return MissingCount;

  FactorTexts[row - 1] = text.empty() ? '\0' : text.front();

  MissingCount = FillScores(FactorTexts, Scores);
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

std::optional<std::array<double, 5>> ComputeResult(const std::array<char, kFactorCount>& texts,
                                                   std::uint8_t countryArea,
                                                   std::uint8_t riskGroup) {
  ScoreVector scores{};
  if (!HasResult(FillScores(texts, scores))) return std::nullopt;
  const SectorComputation result = ComputeSectors(scores, SettingWeight(countryArea, riskGroup));
  return std::array{result.Chance, result.Diet, result.Bacteria, result.Susceptibility,
                    result.Surroundings};
}

}  // namespace model
