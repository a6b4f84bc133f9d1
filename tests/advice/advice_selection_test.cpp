/*
 * Checks which advice pages a set of factor scores chooses, and which of the five page sets a
 * Chance belongs to. Rule rows start from one ordinary assessment, change the scores they are
 * about and look at the page of a single group in each set. Whole selections then compare complete
 * lists, which also fixes the order of the pages. The remaining cases cover scores without
 * influence, refused scores, page set numbers out of range and the bounds between the sets. The
 * tests share no changing state, so they can run in any order.
 */
#include "advice/advice_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/case_names.h"

namespace {

using advice::FactorScores;
using advice::PageSetForChance;
using advice::SelectAdvicePages;

using model::Factor;
using enum model::Factor;

// An ordinary complete assessment; each case changes only the rows it is about.
FactorScores Base() {
  // The unchanged rows still choose pages of their own: Fluoride program at 1, for example, gives
  // 5.3 in set 0. A rule case therefore looks at its own group and not at the whole list.
  return {1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
}

// With({{FluorideProgram, 3}}) gives {1, 0, 1, 1, 1, 1, 3, 1, 1, 1}. If a factor is listed twice,
// the later value stands.
FactorScores With(std::vector<std::pair<Factor, std::int16_t>> changes) {
  FactorScores scores = Base();
  for (const auto& [row, value] : changes) scores[row] = value;
  return scores;
}

// The key the result holds for one group ("" when the group chose no page).
std::string GroupPage(const std::vector<std::string>& keys, char group) {
  // The group is the first character of the key, so '3' finds "3.2". The first match is returned;
  // a second page of the same group would show up in the whole selections instead.
  for (const std::string& key : keys) {
    if (key.front() == group) return key;
  }
  return "";
}

// Must stay equal to what GroupPage returns when it finds nothing, because the two are compared
// directly.
const char* const noPage = "";

// Expected page of one group in the rule columns: A (sets 0, 1), B (set 2), C (sets 3, 4).
struct RuleCase {
  // Changes to Base(), not a full assessment.
  std::vector<std::pair<Factor, std::int16_t>> scores;
  // The digit before the point in a page key.
  char group;
  std::string columnA;
  std::string columnB;
  std::string columnC;
};

// For Fluoride program at 2 this gives "5.2" in sets 0 to 2 and no page in sets 3 and 4.
std::string Expected(const RuleCase& rule, int pageSet) {
  if (pageSet <= 1) return rule.columnA;
  if (pageSet == 2) return rule.columnB;
  return rule.columnC;
}

// Each row is one test that goes through all five page sets.
class GroupRules : public testing::TestWithParam<RuleCase> {};

// Joins the changed factors and their scores with "And". GoogleTest needs names that are unique
// within a suite, so two rows of one suite must not list the same scores in the same order.
std::string RuleName(const testing::TestParamInfo<RuleCase>& info) {
  std::string name;
  for (const auto& [factor, score] : info.param.scores)
    name += (name.empty() ? "" : "And") + RowScoreName(factor, score);
  return name;
}

// The scores stay the same while the set changes. EXPECT_EQ lets the loop go on after a failure,
// so one run reports each set that differs.
TEST_P(GroupRules, ChoosesThePageOfItsColumnInEverySet) {
  const RuleCase& rule = GetParam();
  for (int pageSet = 0; pageSet < 5; ++pageSet) {
    EXPECT_EQ(GroupPage(SelectAdvicePages(pageSet, With(rule.scores)), rule.group),
              Expected(rule, pageSet))
        << "page set " << pageSet;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Heading, GroupRules, testing::Values(
    RuleCase{{{SalivaSecretion, 3}, {FluorideProgram, 3}}, '1', "1.1", "1.1", "1.1"},
    RuleCase{{{SalivaSecretion, 3}, {FluorideProgram, 0}}, '1', "1.2", "1.2", "1.2"},
    RuleCase{{{SalivaSecretion, 3}, {FluorideProgram, 2}}, '1', "1.2", "1.2", "1.2"},
    RuleCase{{{SalivaSecretion, 3}, {FluorideProgram, 9}}, '1', "1.2", "1.2", "1.2"},
    RuleCase{{{SalivaSecretion, 0}, {FluorideProgram, 3}}, '1', "1.3", "1.3", "1.3"},
    RuleCase{{{SalivaSecretion, 2}, {FluorideProgram, 3}}, '1', "1.3", "1.3", "1.3"},
    RuleCase{{{SalivaSecretion, 9}, {FluorideProgram, 3}}, '1', "1.3", "1.3", "1.3"},
    RuleCase{{{SalivaSecretion, 2}, {FluorideProgram, 2}}, '1', "1.4", "1.4", "1.4"},
    RuleCase{{{SalivaSecretion, 9}, {FluorideProgram, 9}}, '1', "1.4", "1.4", "1.4"},
    RuleCase{{{SalivaSecretion, 0}, {FluorideProgram, 0}}, '1', "1.4", "1.4", "1.4"}),
    RuleName);

// Scores 0 and 1 count as low, 2 and 3 as high. Both high gives 3.1, contents alone 3.2, frequency
// alone 3.3 and both low no page. A 9 in either row gives 3.4, even when the other score is 3.
INSTANTIATE_TEST_SUITE_P(Diet, GroupRules, testing::Values(
    RuleCase{{{DietContents, 0}, {DietFrequency, 0}}, '3', noPage, noPage, noPage},
    RuleCase{{{DietContents, 1}, {DietFrequency, 1}}, '3', noPage, noPage, noPage},
    RuleCase{{{DietContents, 0}, {DietFrequency, 1}}, '3', noPage, noPage, noPage},
    RuleCase{{{DietContents, 2}, {DietFrequency, 2}}, '3', "3.1", "3.1", "3.1"},
    RuleCase{{{DietContents, 3}, {DietFrequency, 2}}, '3', "3.1", "3.1", "3.1"},
    RuleCase{{{DietContents, 2}, {DietFrequency, 3}}, '3', "3.1", "3.1", "3.1"},
    RuleCase{{{DietContents, 2}, {DietFrequency, 0}}, '3', "3.2", "3.2", "3.2"},
    RuleCase{{{DietContents, 3}, {DietFrequency, 1}}, '3', "3.2", "3.2", "3.2"},
    RuleCase{{{DietContents, 0}, {DietFrequency, 2}}, '3', "3.3", "3.3", "3.3"},
    RuleCase{{{DietContents, 1}, {DietFrequency, 3}}, '3', "3.3", "3.3", "3.3"},
    RuleCase{{{DietContents, 1}, {DietFrequency, 9}}, '3', "3.4", "3.4", "3.4"},
    RuleCase{{{DietContents, 9}, {DietFrequency, 0}}, '3', "3.4", "3.4", "3.4"},
    RuleCase{{{DietContents, 3}, {DietFrequency, 9}}, '3', "3.4", "3.4", "3.4"},
    RuleCase{{{DietContents, 9}, {DietFrequency, 2}}, '3', "3.4", "3.4", "3.4"},
    RuleCase{{{DietContents, 9}, {DietFrequency, 9}}, '3', "3.4", "3.4", "3.4"}),
    RuleName);

// The two rows are not treated alike in sets 3 and 4. Mutans streptococci at 9 gives no page
// there, whatever the plaque score, while Plaque amount at 9 with mutans entered still gives 4.4.
INSTANTIATE_TEST_SUITE_P(Bacteria, GroupRules, testing::Values(
    RuleCase{{{PlaqueAmount, 0}, {MutansStreptococci, 0}}, '4', noPage, noPage, noPage},
    RuleCase{{{PlaqueAmount, 1}, {MutansStreptococci, 1}}, '4', noPage, noPage, noPage},
    RuleCase{{{PlaqueAmount, 2}, {MutansStreptococci, 2}}, '4', "4.1", "4.1", "4.1"},
    RuleCase{{{PlaqueAmount, 3}, {MutansStreptococci, 2}}, '4', "4.1", "4.1", "4.1"},
    RuleCase{{{PlaqueAmount, 2}, {MutansStreptococci, 0}}, '4', "4.2", "4.2", "4.2"},
    RuleCase{{{PlaqueAmount, 3}, {MutansStreptococci, 1}}, '4', "4.2", "4.2", "4.2"},
    RuleCase{{{PlaqueAmount, 0}, {MutansStreptococci, 3}}, '4', "4.3", "4.3", "4.3"},
    RuleCase{{{PlaqueAmount, 1}, {MutansStreptococci, 2}}, '4', "4.3", "4.3", "4.3"},
    RuleCase{{{PlaqueAmount, 0}, {MutansStreptococci, 9}}, '4', "4.4", "4.4", noPage},
    RuleCase{{{PlaqueAmount, 3}, {MutansStreptococci, 9}}, '4', "4.4", "4.4", noPage},
    RuleCase{{{PlaqueAmount, 9}, {MutansStreptococci, 9}}, '4', "4.4", "4.4", noPage},
    RuleCase{{{PlaqueAmount, 9}, {MutansStreptococci, 0}}, '4', "4.4", "4.4", "4.4"},
    RuleCase{{{PlaqueAmount, 9}, {MutansStreptococci, 3}}, '4', "4.4", "4.4", "4.4"}),
    RuleName);

// Key 5.2 has two meanings: score 2 in sets 0 to 2, but not entered in sets 3 and 4. Those two
// sets have no page for scores 0 to 2.
INSTANTIATE_TEST_SUITE_P(Fluoride, GroupRules, testing::Values(
    RuleCase{{{FluorideProgram, 3}}, '5', "5.1", "5.1", "5.1"},
    RuleCase{{{FluorideProgram, 2}}, '5', "5.2", "5.2", noPage},
    RuleCase{{{FluorideProgram, 1}}, '5', "5.3", "5.3", noPage},
    RuleCase{{{FluorideProgram, 0}}, '5', "5.4", "5.4", noPage},
    RuleCase{{{FluorideProgram, 9}}, '5', "5.5", "5.5", "5.2"}),
    RuleName);

// The page numbers do not follow the scores: 1 gives 6.2, while 2 and 3 share 6.1. Not entered has
// a page in sets 0 to 2 only.
INSTANTIATE_TEST_SUITE_P(SalivaSecretion, GroupRules, testing::Values(
    RuleCase{{{SalivaSecretion, 0}}, '6', noPage, noPage, noPage},
    RuleCase{{{SalivaSecretion, 1}}, '6', "6.2", "6.2", "6.2"},
    RuleCase{{{SalivaSecretion, 2}}, '6', "6.1", "6.1", "6.1"},
    RuleCase{{{SalivaSecretion, 3}}, '6', "6.1", "6.1", "6.1"},
    RuleCase{{{SalivaSecretion, 9}}, '6', "6.3", "6.3", noPage}),
    RuleName);

// The last row is the one rule here in which set 2 differs from sets 0 and 1: 7.2 exists in column
// A alone.
INSTANTIATE_TEST_SUITE_P(BufferCapacity, GroupRules, testing::Values(
    RuleCase{{{SalivaBufferCapacity, 0}}, '7', noPage, noPage, noPage},
    RuleCase{{{SalivaBufferCapacity, 1}}, '7', "7.1", "7.1", "7.1"},
    RuleCase{{{SalivaBufferCapacity, 2}}, '7', "7.1", "7.1", "7.1"},
    RuleCase{{{SalivaBufferCapacity, 9}}, '7', "7.2", noPage, noPage}),
    RuleName);

// Not entered gives no page in any set, the same as the scores 0 and 1.
INSTANTIATE_TEST_SUITE_P(ClinicalJudgement, GroupRules, testing::Values(
    RuleCase{{{ClinicalJudgement, 0}}, '8', noPage, noPage, noPage},
    RuleCase{{{ClinicalJudgement, 1}}, '8', noPage, noPage, noPage},
    RuleCase{{{ClinicalJudgement, 9}}, '8', noPage, noPage, noPage},
    RuleCase{{{ClinicalJudgement, 2}}, '8', "8.1", "8.1", "8.1"},
    RuleCase{{{ClinicalJudgement, 3}}, '8', "8.2", "8.2", "8.2"}),
    RuleName);
// clang-format on

// Whole selections: the order of the groups, the fixed pages and what missing scores give.
struct SelectionCase {
  // Used unchanged as the test's name, so it may hold only letters and digits and must be unique.
  const char* name;
  int pageSet;
  FactorScores scores;
  std::vector<std::string> keys;
};

class WholeSelections : public testing::TestWithParam<SelectionCase> {};

// Compares the complete list, so an extra page, an absent page or a different order fails. In the
// set 2 example, mutans at 9 gives 4.4, fluoride at 0 gives 5.4 and saliva at 9 gives 6.3, while
// the low diet scores, the buffer capacity at 9 and the judgement at 1 add nothing.
TEST_P(WholeSelections, GiveThePagesInTextOrder) {
  const SelectionCase& selection = GetParam();
  EXPECT_EQ(SelectAdvicePages(selection.pageSet, selection.scores), selection.keys);
}

// 9 in a row means that the factor was not entered.
constexpr FactorScores allMissing = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, WholeSelections, testing::Values(
    SelectionCase{"HighestSetAllMissing", 0, allMissing,
                  {"1.4", "2.1", "3.4", "4.4", "5.5", "6.3", "7.2", "9.1"}},
    SelectionCase{"FairlyLowSetAllMissing", 3, allMissing, {"1.4", "2.1", "3.4", "5.2", "9.1"}},
    SelectionCase{"MediumSetThreeMissing", 2, {0, 0, 0, 0, 0, 9, 0, 9, 9, 1},
                  {"1.4", "2.1", "4.4", "5.4", "6.3", "9.1"}},
    SelectionCase{"EveryGroupHasAPage", 1, {3, 2, 3, 3, 3, 3, 3, 3, 2, 3},
                  {"1.1", "2.1", "3.1", "4.1", "5.1", "6.1", "7.1", "8.2", "9.1"}},
    SelectionCase{"NothingToImprove", 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {"1.4", "2.1", "9.1"}}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });
// clang-format on

TEST(SelectAdvicePages, SalivaAndFluorideAtThreeGiveTheirPagesInEverySet) {
  // The combined heading 1.1 does not replace the factors' own pages: 5.1 and 6.1 must still be
  // there.
  for (int pageSet = 0; pageSet < 5; ++pageSet) {
    const auto keys =
        SelectAdvicePages(pageSet, With({{SalivaSecretion, 3}, {FluorideProgram, 3}}));
    EXPECT_EQ(GroupPage(keys, '1'), "1.1");
    EXPECT_EQ(GroupPage(keys, '5'), "5.1");
    EXPECT_EQ(GroupPage(keys, '6'), "6.1");
  }
}

// Changes one of the two rows at a time and expects the list of the unchanged assessment. The
// value 9 is included, so leaving either row out adds no page about it.
TEST(SelectAdvicePages, CariesExperienceAndRelatedDiseasesChangeNothing) {
  for (int pageSet = 0; pageSet < 5; ++pageSet) {
    for (std::int16_t value : {0, 1, 2, 3, 9}) {
      EXPECT_EQ(SelectAdvicePages(pageSet, With({{CariesExperience, value}})),
                SelectAdvicePages(pageSet, Base()));
      EXPECT_EQ(SelectAdvicePages(pageSet, With({{RelatedDiseases, value}})),
                SelectAdvicePages(pageSet, Base()));
    }
  }
}

// The outcome depends on the build. With assertions on, a set number out of range ends the program
// with the message; with NDEBUG it is taken as the nearest valid set.
TEST(SelectAdvicePages, RefusesAPageSetOutsideTheFive) {
#ifdef NDEBUG
  // Sets 0 and 4 give different lists for Base(), since fluoride at 1 has page 5.3 only in the
  // first, so a wrong end would be noticed.
  EXPECT_EQ(SelectAdvicePages(-1, Base()), SelectAdvicePages(0, Base()));
  EXPECT_EQ(SelectAdvicePages(5, Base()), SelectAdvicePages(4, Base()));
#else
  EXPECT_DEATH(SelectAdvicePages(-1, Base()), "page sets are 0..4");
  EXPECT_DEATH(SelectAdvicePages(5, Base()), "page sets are 0..4");
#endif
}

// A score the factor entry refused reads as not entered, in every set.
struct RefusedScore {
  Factor factor;
  std::int16_t value;
};

// Each row puts one refused value in one factor and leaves the others at Base().
class RefusedScores : public testing::TestWithParam<RefusedScore> {};

// The expected list comes from the same call with 9 in that row, so the test holds without naming
// any page.
TEST_P(RefusedScores, ReadAsNotEntered) {
  const RefusedScore& refused = GetParam();
  for (int pageSet = 0; pageSet < 5; ++pageSet) {
    EXPECT_EQ(SelectAdvicePages(pageSet, With({{refused.factor, refused.value}})),
              SelectAdvicePages(pageSet, With({{refused.factor, 9}})))
        << "page set " << pageSet;
  }
}

// The limits differ by factor: 3 is refused for the buffer capacity, whose highest score is 2, but
// valid for the others here. The last two values are the ends of the 16-bit range.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RefusedScores,
    testing::Values(RefusedScore{DietContents, 7}, RefusedScore{DietFrequency, 4},
                    RefusedScore{PlaqueAmount, -1}, RefusedScore{MutansStreptococci, 8},
                    RefusedScore{FluorideProgram, 5}, RefusedScore{SalivaSecretion, 4},
                    RefusedScore{SalivaBufferCapacity, 3}, RefusedScore{ClinicalJudgement, -32768},
                    RefusedScore{ClinicalJudgement, 32767}),
    [](const testing::TestParamInfo<RefusedScore>& info) {
      // ClinicalJudgement occurs twice, so the value has to be part of the name.
      return RowScoreName(info.param.factor, info.param.value);
    });

struct BandCase {
  // The percentage before rounding.
  double chance;
  int pageSet;
};

class Bands : public testing::TestWithParam<BandCase> {};

// The chance is rounded first and then placed. 20.5 goes to the even 20 and stays in set 0, while
// 20.6 becomes 21 and falls in set 1. 41.5 becomes 42, in set 2. Rounding halves up would move
// 20.5, 40.5, 60.5 and 80.5 one set too high.
TEST_P(Bands, RoundHalfToEvenAndBelongToTheLowerBandAtTheBound) {
  EXPECT_EQ(PageSetForChance(GetParam().chance), GetParam().pageSet) << GetParam().chance;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Bands,
                         testing::Values(BandCase{0, 0}, BandCase{20, 0}, BandCase{20.5, 0},
                                         BandCase{20.6, 1}, BandCase{21.5, 1}, BandCase{40, 1},
                                         BandCase{40.5, 1}, BandCase{41.5, 2}, BandCase{60, 2},
                                         BandCase{60.5, 2}, BandCase{61, 3}, BandCase{80, 3},
                                         BandCase{80.5, 3}, BandCase{81, 4}, BandCase{100, 4}),
                         [](const testing::TestParamInfo<BandCase>& info) {
                           // A decimal point is not allowed in a GoogleTest name, so the number
                           // goes through NumberName.
                           return "Chance" + NumberName(info.param.chance);
                         });

}  // namespace
