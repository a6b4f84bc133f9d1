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

  // Anything but a digit (a blank, an empty text, a stray character) counts as not entered.
  MissingCount = 0;
  for (const FactorInfo& info : kFactors) {
    const char c = FactorTexts[info.factor];
    if (IsDigit(c)) {
      Scores[info.position] = c - '0';
    } else {
      ++MissingCount;
      Scores[info.position] = info.fallback;
    }
  }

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

}  // namespace model
