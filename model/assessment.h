#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/factors.h"
#include "model/sector_computation.h"

// The risk model: one assessment at a time, held in module-level state for the whole run.
// Rows are the main window's factor rows 1..10; a factor text of a single blank " " means
// that the factor is not entered.
namespace model {

// The model's inputs as one value: the first character of each factor text in row order ('\0'
// for an empty text; anything but a digit counts as not entered) and the two setting indices.
struct Assessment {
  std::array<char, kFactorCount> FactorTexts{};
  std::uint8_t CountryArea = 0;
  std::uint8_t RiskGroup = 0;
};

// Empties all ten factors and clears both settings. Runs once at program start.
void InitAssessment();

// Setting indices: 0 none, 1 standard, 2 low risk, 3 high risk.
void SetCountryArea(std::uint8_t index);
void SetRiskGroup(std::uint8_t index);
std::uint8_t GetCountryArea();
std::uint8_t GetRiskGroup();

// The most factors that may be left not entered while a result is shown.
inline constexpr std::uint8_t kMostMissing = 3;

// Whether a count of factors not entered leaves a result: at least seven of the ten entered.
constexpr bool HasResult(std::uint8_t missingCount) {
  return missingCount <= kMostMissing;
}

// Fills scores[1..10] from the factor texts, each factor not entered with its fallback, and
// returns how many factors are not entered.
std::uint8_t ScoreFactors(const Assessment& assessment, ScoreVector& scores);

// Whether the windows show a result: at least seven factors entered and both settings chosen.
constexpr bool ShowsResult(std::uint8_t missingCount, std::uint8_t countryArea,
                           std::uint8_t riskGroup) {
  return HasResult(missingCount) && countryArea != 0 && riskGroup != 0;
}
bool ShowsResult(const Assessment& assessment);

// A copy of the inputs the last EnterFactor computed from, for reckoning with other scores
// without disturbing them.
Assessment CurrentAssessment();

// Stores the first character of `text` for `row` and, when at least seven factors are
// entered, recomputes the five percentages. Returns the number of factors not entered.
std::uint8_t EnterFactor(std::uint8_t row, std::string_view text);

// Percentages of the last computation; 0 before the first one.
double GetChance();
double GetDiet();
double GetBacteria();
double GetSusceptibility();
double GetSurroundings();

// The five percentages, in the getters' order, that `assessment` gives, computed as EnterFactor
// computes them but apart from the current assessment; nothing while it shows no result.
std::optional<std::array<double, 5>> ComputeResult(const Assessment& assessment);

}  // namespace model
