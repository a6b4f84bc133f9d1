#include <benchmark/benchmark.h>

#include "model/assessment.h"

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
