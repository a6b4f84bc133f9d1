/*
 * Finds how much the Chance would rise if changeable factor scores were lowered, by rerunning the
 * whole sector computation on altered copies of one score vector. The loop over the factors
 * gathers unrounded results. BestChangeOf then turns each into a change in shown percentages, and
 * only the largest rises are kept.
 */
#include "model/what_if.h"

#include <algorithm>

#include "model/rounding.h"
#include "model/sector_computation.h"

namespace model {
namespace {

// Takes the vector by value because ComputeSectors writes slots 11 and 12, so the caller's scores
// stay reusable.
double ChanceOf(ScoreVector scores, double settingWeight) {
  return ComputeSectors(scores, settingWeight).Chance;
}

// The factor's most rewarding change as shown; one step wins a tie, being the easier one.
Change BestChangeOf(const FactorWhatIf& what, int shownNow) {
  // Rounds before comparing: 40.6 for one step and 41.4 at best both show 41, so one step is
  // offered.
  const int oneStep = RoundHalfEven(what.oneStepBetter);
  const int atBest = RoundHalfEven(what.atBest);
  const bool allTheWay = atBest > oneStep;
  const int shown = allTheWay ? atBest : oneStep;
  return {what.factor, what.score, allTheWay ? 0 : what.score - 1, shown, shown - shownNow};
}

}  // namespace

std::optional<WhatIfs> ComputeWhatIfs(const Assessment& assessment) {
  if (!ShowsResult(assessment)) return std::nullopt;

  ScoreVector scores{};
  ScoreFactors(assessment, scores);
  const double settingWeight = SettingWeight(assessment.CountryArea, assessment.RiskGroup);

  WhatIfs result{ChanceOf(scores, settingWeight), {}, 0, {}};
  result.factors.reserve(kChangeableFactors.size());
  result.topChanges.reserve(kChangeableFactors.size());
  ScoreVector allBest = scores;
  for (const Factor factor : kChangeableFactors) {
    const char text = assessment.FactorTexts[factor];
    if (text < '1' || text > '9') continue;  // not entered, or already at 0
    // Texts are indexed by factor, scores by model position.
    const ModelPosition position = kFactors[factor].position;
    const int score = text - '0';

    ScoreVector changed = scores;
    changed[position] = score - 1;
    const double oneStepBetter = ChanceOf(changed, settingWeight);
    changed[position] = 0;
    // From score 1, one step already reaches 0, so that result is reused.
    const double atBest = score == 1 ? oneStepBetter : ChanceOf(changed, settingWeight);
    result.factors.push_back({factor, score, oneStepBetter, atBest});
    allBest[position] = 0;
  }
  // Equals the assessment's own Chance when no factor was lowered.
  result.allBest = ChanceOf(allBest, settingWeight);

  const int shownNow = RoundHalfEven(result.chance);
  for (const FactorWhatIf& what : result.factors) {
    const Change change = BestChangeOf(what, shownNow);
    if (change.shownRise > 0) result.topChanges.push_back(change);
  }
  // Stable, so equal rises keep row order.
  std::stable_sort(result.topChanges.begin(), result.topChanges.end(),
                   [](const Change& a, const Change& b) { return a.shownRise > b.shownRise; });
  if (result.topChanges.size() > kTopChangeCount) result.topChanges.resize(kTopChangeCount);
  return result;
}

}  // namespace model
