// Arbitrary scores and Chance values through the advice selection: every chosen page exists in
// its set, the text starts with a heading page and ends with the closing page.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "advice/advice_page_set.h"
#include "advice/advice_selection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const advice::AdvicePageSet sets[] = {advice::AdvicePageSet(0), advice::AdvicePageSet(1),
                                               advice::AdvicePageSet(2), advice::AdvicePageSet(3),
                                               advice::AdvicePageSet(4)};

  double chance = 0;
  advice::FactorScores scores{};
  if (size < sizeof chance + sizeof scores) return 0;
  std::memcpy(&chance, data, sizeof chance);
  std::memcpy(scores.data(), data + sizeof chance, sizeof scores);

  const int pageSet = advice::PageSetForChance(chance);
  if (pageSet < 0 || pageSet > 4) std::abort();
  const std::vector<std::string> keys = advice::SelectAdvicePages(pageSet, scores);
  if (keys.size() < 3 || keys.front().front() != '1' || keys.back() != "9.1") std::abort();
  for (const std::string& key : keys) {
    if (sets[pageSet].Page(QString::fromStdString(key)) == nullptr) std::abort();
  }
  return 0;
}
