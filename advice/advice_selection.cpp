#include "advice/advice_selection.h"

#include <cassert>

#include "platform/rounding.h"

namespace advice {
namespace {

using enum model::Factor;
using model::FactorInfo;
using model::kFactorCount;
using model::kFactors;
using model::kNotEnteredScore;

// The rule columns: A for the two highest-risk sets, B for the middle one, C for the two
// lowest-risk sets.
enum class Column { A, B, C };

Column ColumnOf(int pageSet) {
  // PageSetForChance gives only 0..4; beyond them a set reads as its nearest neighbour.
  assert(pageSet >= 0 && pageSet < kPageSetCount && "advice page sets are 0..4");
  if (pageSet <= 1) return Column::A;
  if (pageSet == 2) return Column::B;
  return Column::C;
}

std::array<int, kFactorCount> Normalised(const FactorScores& scores) {
  std::array<int, kFactorCount> values{};
  for (const FactorInfo& info : kFactors) {
    const int score = scores[info.factor];
    values[info.factor] = score >= 0 && score <= info.maximum ? score : kNotEnteredScore;
  }
  return values;
}

bool Low(int value) {
  return value == 0 || value == 1;
}
bool High(int value) {
  return value == 2 || value == 3;
}

// The rule shared by the diet and the bacteria pair: nothing while both are low, else the
// page for whichever is high, else (a score missing) the page asking to consider both.
const char* PairPage(int first, int second, const char* both, const char* firstOnly,
                     const char* secondOnly, const char* missing) {
  if (Low(first) && Low(second)) return nullptr;
  if (High(first) && High(second)) return both;
  if (High(first) && Low(second)) return firstOnly;
  if (High(second) && Low(first)) return secondOnly;
  return missing;
}

const char* HeadingPage(int saliva, int fluoride) {
  if (saliva == 3 && fluoride == 3) return "1.1";
  if (saliva == 3) return "1.2";
  if (fluoride == 3) return "1.3";
  return "1.4";
}

const char* BacteriaPage(int plaque, int mutans, Column column) {
  // The low-risk sets give no bacteria page without a mutans streptococci score.
  if (column == Column::C && mutans == kNotEnteredScore) return nullptr;
  return PairPage(plaque, mutans, "4.1", "4.2", "4.3", "4.4");
}

const char* FluoridePage(int fluoride, Column column) {
  if (column == Column::C) {
    if (fluoride == 3) return "5.1";
    return fluoride == kNotEnteredScore ? "5.2" : nullptr;
  }
  switch (fluoride) {
    case 3:
      return "5.1";
    case 2:
      return "5.2";
    case 1:
      return "5.3";
    case 0:
      return "5.4";
  }
  return "5.5";
}

const char* SalivaPage(int saliva, Column column) {
  if (High(saliva)) return "6.1";
  if (saliva == 1) return "6.2";
  if (saliva == kNotEnteredScore && column != Column::C) return "6.3";
  return nullptr;
}

const char* BufferPage(int buffer, Column column) {
  if (buffer == 1 || buffer == 2) return "7.1";
  if (buffer == kNotEnteredScore && column == Column::A) return "7.2";
  return nullptr;
}

const char* ClinicalPage(int judgement) {
  if (judgement == 2) return "8.1";
  if (judgement == 3) return "8.2";
  return nullptr;
}

}  // namespace

std::vector<std::string> SelectAdvicePages(int pageSet, const FactorScores& scores) {
  const Column column = ColumnOf(pageSet);
  const std::array<int, kFactorCount> v = Normalised(scores);
  const char* const chosen[] = {
      HeadingPage(v[SalivaSecretion], v[FluorideProgram]),
      "2.1",
      PairPage(v[DietContents], v[DietFrequency], "3.1", "3.2", "3.3", "3.4"),
      BacteriaPage(v[PlaqueAmount], v[MutansStreptococci], column),
      FluoridePage(v[FluorideProgram], column),
      SalivaPage(v[SalivaSecretion], column),
      BufferPage(v[SalivaBufferCapacity], column),
      ClinicalPage(v[ClinicalJudgement]),
      "9.1",
  };
  std::vector<std::string> keys;
  for (const char* key : chosen) {
    if (key != nullptr) keys.emplace_back(key);
  }
  return keys;
}

int PageSetForChance(double chance) {
  const int band = platform::RoundHalfEven(chance);
  int set = 0;
  while (set + 1 < kPageSetCount && band > kBandLimits[set + 1]) ++set;
  return set;
}

}  // namespace advice
