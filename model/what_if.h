#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/assessment.h"
#include "model/factors.h"

// What the patient could gain: the Chance an assessment would give with the score of a factor
// the patient can change lowered, everything else as it is.
namespace model {

// The factors a patient's own habits and care can change, in row order.
inline constexpr std::array<Factor, 7> kChangeableFactors{
    DietContents,    DietFrequency,   PlaqueAmount,         MutansStreptococci,
    FluorideProgram, SalivaSecretion, SalivaBufferCapacity,
};

// One changeable factor that is entered above 0.
struct FactorWhatIf {
  Factor factor;
  int score;
  double oneStepBetter;  // the Chance with the score one lower
  double atBest;         // the Chance with the score 0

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
  double allBest;                     // the Chance with every factor of `factors` at 0
  // At most kTopChangeCount changes, each of another factor, that raise the shown Chance: the
  // largest rise first, ties in row order. A factor offers the lower of its two scores only
  // when that shows a higher Chance than one step.
  std::vector<Change> topChanges;
};

// Nothing while `assessment` shows no result.
std::optional<WhatIfs> ComputeWhatIfs(const Assessment& assessment);

}  // namespace model
