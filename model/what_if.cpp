#include "model/what_if.h"

#include <algorithm>
#include <span>
#include <utility>

#include "model/rounding.h"
#include "model/sector_computation.h"

namespace model {
namespace {

// Takes the vector by value because ComputeSectors writes slots 11 and 12, so the caller's scores
// stay reusable.
double ChanceOf(ScoreVector scores, double settingWeight) {
  return ComputeSectors(scores, settingWeight).Chance;
}

// How many scores within the factor's range lie below an entered text: none for 0 or a text
// that is not a digit. A digit beyond the range never comes from the window.
int LowerScoreCount(Factor factor, const FactorReading& reading) {
  if (reading.kind != FactorTextKind::Score || reading.score < 1) return 0;
  return std::min(int(reading.score), kFactors[factor].maximum + 1);
}

// The factor's most rewarding change as shown; the nearer score wins a tie.
Change BestChangeOf(const FactorWhatIf& what, int shownNow) {
  int to = static_cast<int>(what.chanceAt.size()) - 1;
  int shown = RoundHalfEven(what.chanceAt[to]);
  for (int score = to - 1; score >= 0; --score) {
    const int shownThere = RoundHalfEven(what.chanceAt[score]);
    if (shownThere > shown) {
      to = score;
      shown = shownThere;
    }
  }
  return {what.factor, what.score, to, shown, shown - shownNow};
}

// The highest Chance of every combination of the factors' lower scores and their own, the rest
// of `scores` as it is: at most 4^6 x 3 computations.
double BestCombination(ScoreVector& scores, std::span<const FactorWhatIf> factors,
                       double settingWeight) {
  if (factors.empty()) return ChanceOf(scores, settingWeight);
  const FactorWhatIf& first = factors.front();
  const ModelPosition position = kFactors[first.factor].position;
  double best = 0;
  for (std::size_t lower = 0; lower < first.chanceAt.size(); ++lower) {
    scores[position] = static_cast<double>(lower);
    best = std::max(best, BestCombination(scores, factors.subspan(1), settingWeight));
  }
  scores[position] = first.score;
  return std::max(best, BestCombination(scores, factors.subspan(1), settingWeight));
}

}  // namespace

std::optional<WhatIfs> ComputeWhatIfs(const Assessment& assessment) {
  if (!ShowsResult(assessment)) return std::nullopt;

  ScoreVector scores{};
  ScoreFactors(assessment, scores);
  const double settingWeight = SettingWeight(assessment.CountryArea, assessment.RiskGroup);
  const auto chanceWith = [&](Factor factor, int score) {
    ScoreVector changed = scores;
    changed[kFactors[factor].position] = score;
    return ChanceOf(changed, settingWeight);
  };

  WhatIfs result{ChanceOf(scores, settingWeight), {}, {}, 0, {}, {}};
  for (const Factor factor : kChangeableFactors) {
    const FactorReading reading = ReadFactorText({&assessment.FactorTexts[factor], 1});
    if (reading.kind != FactorTextKind::Score) result.notEntered.push_back(factor);
    const int lowerCount = LowerScoreCount(factor, reading);
    if (lowerCount == 0) continue;
    FactorWhatIf what{factor, reading.score, {}};
    for (int lower = 0; lower < lowerCount; ++lower) {
      what.chanceAt.push_back(chanceWith(factor, lower));
    }
    result.factors.push_back(std::move(what));
  }
  result.allBest = BestCombination(scores, result.factors, settingWeight);

  const int shownNow = RoundHalfEven(result.chance);
  for (const FactorWhatIf& what : result.factors) {
    const Change change = BestChangeOf(what, shownNow);
    if (change.shownRise > 0) result.topChanges.push_back(change);
  }
  // Stable, so equal rises keep row order.
  std::stable_sort(result.topChanges.begin(), result.topChanges.end(),
                   [](const Change& a, const Change& b) { return a.shownRise > b.shownRise; });
  if (result.topChanges.size() > kTopChangeCount) result.topChanges.resize(kTopChangeCount);

  for (const Factor factor : kFixedFactors) {
    const int lowerCount =
        LowerScoreCount(factor, ReadFactorText({&assessment.FactorTexts[factor], 1}));
    for (int lower = 0; lower < lowerCount; ++lower) {
      if (RoundHalfEven(chanceWith(factor, lower)) > shownNow) {
        result.fixedHoldingDown.push_back(factor);
        break;
      }
    }
  }
  return result;
}

}  // namespace model
