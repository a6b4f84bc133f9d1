#include <benchmark/benchmark.h>

#include <QStringList>

#include <array>

#include "advice/advice_page_set.h"
#include "platform/language.h"

// What a switch of language costs the advice. The page sets read the new language's pages when
// the advice is next built, and keep every language they have read: a switch itself only
// installs the translation, and the first build after it reads one set.
namespace {

const QString kThai = QStringLiteral("th");
const QString kEnglish = QStringLiteral("en");

// Missing, high and low scores, so that the text takes pages from every group.
const advice::FactorScores kScores{1, 0, 3, 1, 9, 2, 2, 1, 1, 2};

// The five page sets made and read afresh in one language: what reloading them all on every
// switch would cost.
void ReadEverySet(benchmark::State& state) {
  platform::SetLanguage(state.range(0) ? kEnglish : kThai);
  for (auto _ : state) {
    for (int set = 0; set < advice::kPageSetCount; ++set)
      benchmark::DoNotOptimize(advice::AdvicePageSet(set).Pages().size());
  }
  platform::SetLanguage(kThai);
}
BENCHMARK(ReadEverySet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A switch, then the advice built in the new language, with the sets the program keeps.
void SwitchAndBuildAdvice(benchmark::State& state) {
  const advice::AdvicePageSet set(2);
  bool english = false;
  for (auto _ : state) {
    english = !english;
    platform::SetLanguage(english ? kEnglish : kThai);
    QStringList text;
    set.Advice(kScores, text);
    benchmark::DoNotOptimize(text.size());
  }
  platform::SetLanguage(kThai);
}
BENCHMARK(SwitchAndBuildAdvice)->Unit(benchmark::kMicrosecond);

// The advice built without a switch: the pages of the language already read.
void BuildAdvice(benchmark::State& state) {
  const advice::AdvicePageSet set(2);
  for (auto _ : state) {
    QStringList text;
    set.Advice(kScores, text);
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(BuildAdvice)->Unit(benchmark::kMicrosecond);

}  // namespace
