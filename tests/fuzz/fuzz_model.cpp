// Arbitrary factor texts and settings through the model: no crash, no sanitizer report, never a
// percentage that is not finite, and what-ifs whose top changes rise, largest first, and whose
// best combination lies below neither the Chance nor any single change.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "model/assessment.h"
#include "model/rounding.h"
#include "model/what_if.h"

namespace {

void CheckWhatIfs() {
  const std::optional<model::WhatIfs> whatIfs = model::ComputeWhatIfs(model::CurrentAssessment());
  if (!whatIfs) return;
  if (!std::isfinite(whatIfs->chance) || !std::isfinite(whatIfs->allBest)) std::abort();
  if (whatIfs->allBest < whatIfs->chance) std::abort();
  for (const model::FactorWhatIf& f : whatIfs->factors) {
    if (f.score < 1 || f.chanceAt.empty() || f.chanceAt.size() > static_cast<std::size_t>(f.score))
      std::abort();
    for (const double chance : f.chanceAt) {
      if (!std::isfinite(chance) || chance > whatIfs->allBest) std::abort();
    }
  }
  if (whatIfs->topChanges.size() > model::kTopChangeCount) std::abort();
  int previous = 101;
  for (const model::Change& c : whatIfs->topChanges) {
    if (c.shownRise <= 0 || c.shownRise > previous || c.to >= c.from) std::abort();
    if (c.shownChance > model::RoundHalfEven(whatIfs->allBest)) std::abort();
    previous = c.shownRise;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::InitAssessment();
  model::SetCountryArea(1);
  model::SetRiskGroup(1);

  // Each step: an operation byte, then a text of up to three bytes.
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t op = data[i++];
    const std::size_t length = std::min<std::size_t>(op >> 6, size - i);
    const std::string_view text(reinterpret_cast<const char*>(data + i), length);
    i += length;
    switch (op & 0x0F) {
      case 11:
        model::SetCountryArea(static_cast<std::uint8_t>(text.empty() ? 0 : text[0]));
        break;
      case 12:
        model::SetRiskGroup(static_cast<std::uint8_t>(text.empty() ? 0 : text[0]));
        break;
      default:
        if ((op & 0x0F) >= 1 && (op & 0x0F) <= 10) {
          if (model::EnterFactor(op & 0x0F, text) > 10) std::abort();
        }
        break;
    }
    for (double p : {model::GetChance(), model::GetDiet(), model::GetBacteria(),
                     model::GetSusceptibility(), model::GetSurroundings()}) {
      if (!std::isfinite(p)) std::abort();
    }
    CheckWhatIfs();
  }
  return 0;
}
