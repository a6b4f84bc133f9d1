#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/factors.h"

namespace advice {

// The ten factor scores, indexed by model::Factor; model::kNotEnteredScore means the factor
// was not entered.
using FactorScores = std::array<std::int16_t, model::kFactorCount>;

// The page sets, one for each Chance band.
inline constexpr int kPageSetCount = 5;

// The Chance bands in per cent: page set k is for kBandLimits[k] to kBandLimits[k + 1], its
// upper limit included.
inline constexpr std::array<int, kPageSetCount + 1> kBandLimits{0, 20, 40, 60, 80, 100};

// The page keys the advice text is built from, in text order, for page set 0..4 (Chance
// bands 0-20, 20-40, 40-60, 60-80, 80-100). A score outside its factor's range is read as not
// entered: the factor entry has refused it, so its pages ask the examiner to consider that
// factor rather than give advice for a value nobody accepted.
std::vector<std::string> SelectAdvicePages(int pageSet, const FactorScores& scores);

// The page set for a Chance percentage: rounded half to even, a band's upper bound belongs
// to it (20.5 gives set 0, 20.6 set 1).
int PageSetForChance(double chance);

}  // namespace advice
