#include "model/assessment.h"

#include <cassert>

#include "model/sector_computation.h"

namespace model {
namespace {

constexpr std::uint8_t kRows = 10;
constexpr std::uint8_t kResultNeedsFewerMissingThan = 4;

// Model position and fallback score of each main-window row.
struct RowInfo {
  ModelPosition position;
  double fallback;
};
constexpr std::array<RowInfo, kRows> kRowInfo{{
    {kCariesExperience, 2},
    {kRelatedDiseases, 1},
    {kDietContents, 2},
    {kDietFrequency, 2},
    {kPlaqueAmount, 2},
    {kMutansStreptococci, 2},
    {kFluorideProgram, 2},
    {kSalivaSecretion, 1},
    {kSalivaBufferCapacity, 1},
    {kClinicalJudgement, 1},
}};

// One character per row; '\0' stands for an empty text.
std::array<char, kRows> FactorTexts{};
std::uint8_t CountryArea = 0;
std::uint8_t RiskGroup = 0;
double CurrentSettingWeight = 0;
std::uint8_t MissingCount = kRows;
ScoreVector Scores{};
SectorComputation LastResult{};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

std::uint8_t GetCountryArea() { return CountryArea; }
std::uint8_t GetRiskGroup() { return RiskGroup; }

std::uint8_t EnterFactor(std::uint8_t row, std::string_view text) {
  assert(row >= 1 && row <= kRows && "factor rows are 1..10");
  if (row < 1 || row > kRows) return MissingCount;

  FactorTexts[row - 1] = text.empty() ? '\0' : text.front();

  // Anything but a digit (a blank, an empty text, a stray character) counts as not entered.
  MissingCount = 0;
  for (std::size_t i = 0; i < kRows; ++i) {
    const char c = FactorTexts[i];
    if (IsDigit(c)) {
      Scores[kRowInfo[i].position] = c - '0';
    } else {
      ++MissingCount;
      Scores[kRowInfo[i].position] = kRowInfo[i].fallback;
    }
  }

  if (MissingCount < kResultNeedsFewerMissingThan) {
    LastResult = ComputeSectors(Scores, CurrentSettingWeight);
  }
  return MissingCount;
}

double GetChance() { return LastResult.Chance; }
double GetDiet() { return LastResult.Diet; }
double GetBacteria() { return LastResult.Bacteria; }
double GetSusceptibility() { return LastResult.Susceptibility; }
double GetSurroundings() { return LastResult.Surroundings; }

}  // namespace model
