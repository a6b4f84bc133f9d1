/*
 * Turns ten factor scores and a setting weight into five percentages that share a total of 100.
 * ComputeSectors works through numbered steps, each using results of earlier ones, so their order
 * matters. It builds four risk-sector weights and a chance weight, then divides each by their sum.
 * Intermediate values stay in the returned SectorComputation, and the two derived scores are also
 * written back into the caller's score vector.
 */
#include "model/sector_computation.h"

#include <numeric>

namespace model {
namespace {

double TermIf(bool condition, double term) {
  return condition ? term : 0.0;
}

double SumOf(const TermSlots& slots) {
  return std::accumulate(slots.begin(), slots.end(), 0.0);
}

// A risk-sector sum of exactly 0 is replaced by a fixed weight, so no sector vanishes.
double NonZero(double sum, double replacement) {
  // The exact comparison is enough because the scores are small whole numbers, whose sums carry no
  // rounding error.
  return sum == 0 ? replacement : sum;
}

// Low risk has the largest term and high risk the smallest of the chosen settings, since a larger
// weight raises Chance. An index above 3 counts like none.
double CountryAreaTerm(std::uint8_t index) {
  constexpr std::array<double, 4> kTerms{0, 5, 10, 3};
  return index < kTerms.size() ? kTerms[index] : 0;
}

double RiskGroupTerm(std::uint8_t index) {
  constexpr std::array<double, 4> kTerms{0, 5, 10, 2};
  return index < kTerms.size() ? kTerms[index] : 0;
}

}  // namespace

// Standard for both gives 5 + 5 = 10; high risk for both gives 3 + 2 = 5.
double SettingWeight(std::uint8_t countryArea, std::uint8_t riskGroup) {
  return CountryAreaTerm(countryArea) + RiskGroupTerm(riskGroup);
}

// Places 1 to 10 of `scores` must be filled before the call; places 11 and 12 are overwritten.
SectorComputation ComputeSectors(ScoreVector& scores, double settingWeight) {
  const double CariesExperience = scores[kCariesExperience];
  const double RelatedDiseases = scores[kRelatedDiseases];
  const double ClinicalJudgement = scores[kClinicalJudgement];
  const double DietContents = scores[kDietContents];
  const double DietFrequency = scores[kDietFrequency];
  const double PlaqueAmount = scores[kPlaqueAmount];
  const double MutansStreptococci = scores[kMutansStreptococci];
  const double FluorideProgram = scores[kFluorideProgram];
  const double SalivaSecretion = scores[kSalivaSecretion];
  const double SalivaBufferCapacity = scores[kSalivaBufferCapacity];

  SectorComputation c;

  // Step 0: derived scores.
  c.SurroundingsBase = (CariesExperience + RelatedDiseases) / 1.54;
  // Caries experience, related diseases and clinical judgement stay out of this sum; they act
  // through the surroundings and the chance weight. At top scores it reaches 20.
  c.RiskSum = DietContents + DietFrequency + PlaqueAmount + MutansStreptococci + FluorideProgram +
              SalivaSecretion + SalivaBufferCapacity;
  scores[kSurroundingsBase] = c.SurroundingsBase;
  scores[kRiskSum] = c.RiskSum;

  // Step 1: factors at score 2 and three related conditions.
  c.ModerateSlots[4] = TermIf(DietContents == 2, 5);
  // Slots 4 to 10 carry the number of the factor's place in the score vector; slot 11 is an extra
  // one for a plaque score of 1.
  c.ModerateSlots[5] = TermIf(DietFrequency == 2, 6);
  c.ModerateSlots[6] = TermIf(PlaqueAmount == 2, 5);
  c.ModerateSlots[7] = TermIf(MutansStreptococci == 2, 7);
  c.ModerateSlots[8] = TermIf(FluorideProgram == 2, 5);
  // Any secretion above 0 counts here, so a score of 2 adds 3 now and 3 more in step 2.
  c.ModerateSlots[9] = TermIf(SalivaSecretion > 0, 3);
  c.ModerateSlots[10] = TermIf(SalivaBufferCapacity > 0, 3);
  c.ModerateSlots[11] = TermIf(PlaqueAmount == 1, 2);
  c.ModerateTerms = SumOf(c.ModerateSlots);

  // Step 2: factors at their top scores; a secretion of 3 acts through step 6 instead.
  c.SevereSlots[4] = TermIf(DietContents == 3, 8);
  c.SevereSlots[5] = TermIf(DietFrequency == 3, 10);
  c.SevereSlots[6] = TermIf(PlaqueAmount == 3, 8);
  c.SevereSlots[7] = TermIf(MutansStreptococci == 3, 12);
  c.SevereSlots[8] = TermIf(FluorideProgram == 3, 30);
  c.SevereSlots[9] = TermIf(SalivaSecretion == 2, 3);
  c.SevereSlots[10] = TermIf(SalivaBufferCapacity == 2, 3);
  c.SevereTerms = SumOf(c.SevereSlots);

  // Step 3: pair sums at their top values.
  const double diet = DietContents + DietFrequency;
  const double bacteria = PlaqueAmount + MutansStreptococci;
  const double saliva = SalivaSecretion + SalivaBufferCapacity;
  c.PairSlots[1] = TermIf(diet == 6, 10);
  c.PairSlots[2] = TermIf(diet == 5, 5);
  c.PairSlots[3] = TermIf(bacteria == 6, 10);
  c.PairSlots[4] = TermIf(bacteria == 5, 5);
  // Secretion goes up to 3 but buffer capacity only to 2, so 5 is the highest saliva sum.
  c.PairSlots[5] = TermIf(saliva == 4, 5);
  c.PairSlots[6] = TermIf(saliva == 5, 10);
  c.PairTerms = SumOf(c.PairSlots);

  // Step 4: three- and five-factor sums.
  c.ComboSlots[1] = TermIf(diet + PlaqueAmount > 7, 10);
  c.ComboSlots[2] = TermIf(diet + MutansStreptococci > 6, 17);
  // The only negative term; it can pull the combined sum below zero.
  c.ComboSlots[3] = TermIf(DietContents == 0, -10);
  c.ComboSlots[4] = TermIf(diet + bacteria + FluorideProgram > 9, 14);
  c.ComboTerms = SumOf(c.ComboSlots);
  const double combined = c.PairTerms + c.ComboTerms;
  // Sums below 8 count as 1: a diet sum of 5 with no other term gives 5, hence 1, while a diet sum
  // of 6 alone gives 10 and stays. The weight therefore never drops below 1, which keeps the
  // divisor in step 8 positive.
  c.ComboWeight = combined >= 8 ? combined : 1;

  // Step 5: credit for a fluoride program of 0 or 1.
  c.FluorideCredit =
      TermIf(FluorideProgram == 0, (c.ModerateTerms + c.SevereTerms + c.RiskSum + 1.73) * 0.51) +
      TermIf(FluorideProgram == 1, c.RiskSum * 0.67);

  // Step 6: scaled risk sum and the score-3 terms. The factor 1.04 scales DietContents alone.
  const double dietAndBacteria = diet + bacteria;
  // The sum is whole, so exactly one of the two conditions holds. At 6 a risk sum of 8 becomes
  // 13.04; from 7 on the risk sum is kept as it is.
  c.RiskSumScaled =
      TermIf(dietAndBacteria < 7, c.RiskSum * 1.63) + TermIf(dietAndBacteria > 6, c.RiskSum * 1.0);
  c.SalivaThreeTerm = TermIf(SalivaSecretion == 3, c.RiskSumScaled);
  // Buffer capacity is not part of this sum.
  c.FluorideThreeTerm =
      TermIf(FluorideProgram == 3, 1.04 * DietContents + DietFrequency + PlaqueAmount +
                                       MutansStreptococci + FluorideProgram + SalivaSecretion);

  // Step 7: the four risk-sector weights.
  c.DietWeight = NonZero(diet, 0.3);
  c.BacteriaWeight = NonZero(bacteria, 0.5);
  c.SusceptibilityWeight = NonZero(FluorideProgram + SalivaSecretion + SalivaBufferCapacity +
                                       c.SalivaThreeTerm + c.FluorideThreeTerm,
                                   1.0);
  c.SurroundingsWeight = NonZero(c.SurroundingsBase, 0.5);

  // Step 8: the raw chance weight.
  c.RiskWeightTotal =
      c.DietWeight + c.BacteriaWeight + c.SusceptibilityWeight + c.SurroundingsWeight;
  // The credit lowers the total that is subtracted from the base, so it raises the chance.
  c.RiskWeightLessCredit = c.RiskWeightTotal - c.FluorideCredit;
  c.ChanceBase = 40 + c.RiskSumScaled + c.FluorideThreeTerm;
  c.ChanceDivisor = NonZero(c.ModerateTerms + c.SevereTerms + c.ComboWeight, 1);
  // FluorideThreeTerm is in both the base and the susceptibility weight, so it cancels out here.
  // Example: caries experience 2, related diseases 1, both saliva scores 1, the other risk factors
  // 2 and standard settings give 10 / 48 * (52 - 13.95), about 7.93.
  c.ChanceWeightRaw = (settingWeight / c.ChanceDivisor) * (c.ChanceBase - c.RiskWeightLessCredit);

  // Step 9: clinical judgement; a 3 replaces the whole weight.
  if (ClinicalJudgement == 3) {
    c.ChanceWeight = 0.1;
  } else {
    // The caries term adds to the judgement's term: judgement 1 with caries experience 0 gives
    // 2.75 times the raw weight.
    c.ChanceWeight = TermIf(ClinicalJudgement == 0, c.ChanceWeightRaw * 2.37) +
                     TermIf(ClinicalJudgement == 1, c.ChanceWeightRaw * 1.0) +
                     TermIf(ClinicalJudgement == 2, c.ChanceWeightRaw * 0.29) +
                     TermIf(CariesExperience == 0, c.ChanceWeightRaw * 1.75);
  }

  // Step 10: normalisation.
  c.WeightTotal = c.ChanceWeight + c.DietWeight + c.BacteriaWeight + c.SusceptibilityWeight +
                  c.SurroundingsWeight;
  // In the example of step 8, with judgement 1, the weights 7.93, 4, 4, 4 and 1.95 total 21.88, so
  // Chance is about 36.24.
  c.Chance = c.ChanceWeight * 100 / c.WeightTotal;
  c.Diet = c.DietWeight * 100 / c.WeightTotal;
  c.Bacteria = c.BacteriaWeight * 100 / c.WeightTotal;
  c.Susceptibility = c.SusceptibilityWeight * 100 / c.WeightTotal;
  c.Surroundings = c.SurroundingsWeight * 100 / c.WeightTotal;
  return c;
}

}  // namespace model
