#include <benchmark/benchmark.h>

#include "model/assessment.h"
#include "model/what_if.h"

// One accepted entry on a complete assessment: the whole recompute of the model.
static void EnterFactorOnCompleteAssessment(benchmark::State& state) {
  model::InitAssessment();
  model::SetCountryArea(1);
  model::SetRiskGroup(1);
  const char* rows[] = {"2", "1", "2", "3", "1", "2", "2", "1", "1", "1"};
  for (std::uint8_t row = 1; row <= 10; ++row) model::EnterFactor(row, rows[row - 1]);

  const char* plaque[] = {"1", "3"};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::EnterFactor(5, plaque[i ^= 1]));
    benchmark::DoNotOptimize(model::GetChance());
  }
}
BENCHMARK(EnterFactorOnCompleteAssessment);

// Every what-if for one result, which must stay within 2 ms: each changeable factor at every
// lower score, the best of every combination, the ranking and the fixed factors. Every changeable
// factor at its top score makes the most combinations, 4^6 x 3.
static void WhatIfsForOneResult(benchmark::State& state) {
  const model::Assessment assessment{{'1', '1', '3', '3', '3', '3', '3', '3', '2', '1'}, 1, 1};
  for (auto _ : state) benchmark::DoNotOptimize(model::ComputeWhatIfs(assessment));
}
BENCHMARK(WhatIfsForOneResult);
