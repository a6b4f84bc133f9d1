#pragma once

#include <array>
#include <cstdint>

#include "model/factors.h"

// The model's arithmetic: from the score vector and the setting weight to the five
// sector percentages, kept apart from the module state so that each step can be checked.
namespace model {

// Indices 1..10 hold the factor scores in model order (clinical judgement third);
// 11 and 12 are filled by the computation; index 0 is unused.
using ScoreVector = std::array<double, 13>;

using TermSlots = std::array<double, 13>;

// Every value the computation stores, in the order of its steps.
struct SectorComputation {
  double SurroundingsBase = 0;
  double RiskSum = 0;
  TermSlots ModerateSlots{};
  double ModerateTerms = 0;
  TermSlots SevereSlots{};
  double SevereTerms = 0;
  TermSlots PairSlots{};
  double PairTerms = 0;
  TermSlots ComboSlots{};
  double ComboTerms = 0;
  double ComboWeight = 0;
  double FluorideCredit = 0;
  double RiskSumScaled = 0;
  double SalivaThreeTerm = 0;
  double FluorideThreeTerm = 0;
  double DietWeight = 0;
  double BacteriaWeight = 0;
  double SusceptibilityWeight = 0;
  double SurroundingsWeight = 0;
  double RiskWeightTotal = 0;
  double RiskWeightLessCredit = 0;
  double ChanceBase = 0;
  double ChanceDivisor = 0;
  double ChanceWeightRaw = 0;
  double ChanceWeight = 0;
  double WeightTotal = 0;

  double Chance = 0;
  double Diet = 0;
  double Bacteria = 0;
  double Susceptibility = 0;
  double Surroundings = 0;
};

// Sum of the country/area term and the risk-group term; an index without a term
// (0, nothing selected) contributes 0.
double SettingWeight(std::uint8_t countryArea, std::uint8_t riskGroup);

// Fills scores[11] and scores[12] and returns every stored value of the computation.
SectorComputation ComputeSectors(ScoreVector& scores, double settingWeight);

}  // namespace model
