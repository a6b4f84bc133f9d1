#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/factors.h"

// The risk model: one assessment at a time, held in module-level state for the whole run.
// Rows are the main window's factor rows 1..10; a factor text of a single blank " " means
// that the factor is not entered.
namespace model {

// Empties all ten factors and clears both settings. Runs once at program start.
void InitAssessment();

// Setting indices: 0 none, 1 standard, 2 low risk, 3 high risk.
void SetCountryArea(std::uint8_t index);
void SetRiskGroup(std::uint8_t index);
std::uint8_t GetCountryArea();
std::uint8_t GetRiskGroup();

// Whether a count of factors not entered leaves a result: at least seven of the ten entered.
constexpr bool HasResult(std::uint8_t missingCount) {
  return missingCount < 4;
}

// Stores the first character of `text` for `row` and, when at least seven factors are
// entered, recomputes the five percentages. Returns the number of factors not entered.
std::uint8_t EnterFactor(std::uint8_t row, std::string_view text);

// Percentages of the last computation; 0 before the first one.
double GetChance();
double GetDiet();
double GetBacteria();
double GetSusceptibility();
double GetSurroundings();

// The five percentages, in the getters' order, that ten factor characters (row order, ' ' for
// a factor not entered) and two setting indices give, computed as EnterFactor computes them but
// apart from the current assessment; nothing while fewer than seven factors are entered.
std::optional<std::array<double, 5>> ComputeResult(const std::array<char, kFactorCount>& texts,
                                                   std::uint8_t countryArea,
                                                   std::uint8_t riskGroup);

}  // namespace model
