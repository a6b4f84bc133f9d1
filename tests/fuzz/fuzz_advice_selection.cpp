// Arbitrary scores and Chance values through the advice selection: every chosen page exists in
// its set, the text starts with a heading page and ends with the closing page.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/advice/advice_page_set.h"
#include "ui/advice/advice_selection.h"
#include "ui/advice/tdlg0020.h"
#include "ui/advice/tdlg2040.h"
#include "ui/advice/tdlg4060.h"
#include "ui/advice/tdlg6080.h"
#include "ui/advice/tdlg80100.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const advice::TDlg0020 set0020;
  static const advice::TDlg2040 set2040;
  static const advice::TDlg4060 set4060;
  static const advice::TDlg6080 set6080;
  static const advice::TDlg80100 set80100;
  static const advice::AdvicePageSet* const sets[] = {&set0020, &set2040, &set4060, &set6080,
                                                      &set80100};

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
    if (sets[pageSet]->Page(QString::fromStdString(key)) == nullptr) std::abort();
  }
  return 0;
}
