#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/assessment.h"
#include "model/factors.h"

// What the patient could gain: the Chance an assessment would give with the scores of the
// factors the patient can change lowered, everything else as it is. The model is not monotonic,
// so every lower score is tried, not only 0.
namespace model {

// The factors a patient's own habits and care can change, in row order.
inline constexpr std::array<Factor, 7> kChangeableFactors{
    DietContents,    DietFrequency,   PlaqueAmount,         MutansStreptococci,
    FluorideProgram, SalivaSecretion, SalivaBufferCapacity,
};

// The factors no habit changes, in row order.
inline constexpr std::array<Factor, 3> kFixedFactors{CariesExperience, RelatedDiseases,
                                                     ClinicalJudgement};
static_assert(kChangeableFactors.size() + kFixedFactors.size() == kFactorCount);

// One changeable factor that is entered above 0.
struct FactorWhatIf {
  Factor factor;
  int score;
  // The Chance with the score lowered to each score below it within the factor's range, from 0.
  std::vector<double> chanceAt;

  friend bool operator==(const FactorWhatIf&, const FactorWhatIf&) = default;
};

// A factor's score lowered from `from` to `to`, and the Chance and rise it brings as shown: whole
// percentages, rounded as the chart rounds them.
struct Change {
  Factor factor;
  int from;
  int to;
  int shownChance;
  int shownRise;

  friend bool operator==(const Change&, const Change&) = default;
};

inline constexpr std::size_t kTopChangeCount = 3;

struct WhatIfs {
  double chance;                      // the assessment's own
  std::vector<FactorWhatIf> factors;  // row order
  std::vector<Factor> notEntered;     // changeable factors not entered, row order
  // The highest Chance of every combination of the scores of `factors`, each at one of its
  // lower scores or its own; never below `chance`, nor below any single factor's.
  double allBest;
  // At most kTopChangeCount changes, each of another factor, that raise the shown Chance: the
  // largest rise first, ties in row order. A factor offers the lower score that shows its
  // highest Chance, the nearest of those that show it alike, being the easiest.
  std::vector<Change> topChanges;
  // Entered factors of kFixedFactors with a lower score that would show a higher Chance, row
  // order: what holds the Chance down where no change of the patient's lifts it.
  std::vector<Factor> fixedHoldingDown;
};

// Nothing while `assessment` shows no result.
std::optional<WhatIfs> ComputeWhatIfs(const Assessment& assessment);

}  // namespace model
