// Arbitrary factor texts and settings through the model: no crash, no sanitizer report and
// never a percentage that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/assessment.h"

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
  }
  return 0;
}
