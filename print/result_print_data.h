#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/factors.h"
#include "model/patient_note.h"
#include "model/sectors.h"

namespace print {

enum class ColourMode { BlackAndWhite, Colour };

// Every printed page is laid out on these page units covering the upright page in the
// printable area. The two scales are independent, so a page of another proportion stretches the
// layout.
inline constexpr int kPageWidthUnits = 12000;
inline constexpr int kPageHeightUnits = 17220;

struct PageScale {
  double ScaleX = 0;
  double ScaleY = 0;

  static PageScale ForPage(QSize printable);
  // Page units to device pixels, ties to even.
  int Sx(double units) const;
  int Sy(double units) const;
};

// An earlier visit the result is compared with: its date and its percentages, indexed by
// Sector.
struct EarlierVisit {
  QString Date;
  std::array<double, model::kSectorCount> Percentages{};
};

// Everything the two documents show, read once from the assessment, the note and the advice
// text when the print command starts.
struct PrintData {
  // The factor fields' texts in row order; " " for a factor not entered.
  std::array<QString, model::kFactorCount> ScoreTexts;
  QString CountryText;
  QString GroupText;
  // The model's percentages, unrounded, indexed by Sector.
  std::array<double, model::kSectorCount> Percentages{};
  model::PatientNote Note;
  // The advice lines as the interpretation dialog's memo displays them.
  QStringList AdviceLines;
  // What would help most, printed after the advice; none while there is no result.
  QStringList WhatIfLines;
  // While the main window compares with an earlier visit.
  std::optional<EarlierVisit> Earlier;
  // The layout on the page being printed, set for each printer.
  PageScale Scale;
};

// A percentage as the printout writes it: rounded ties to even, in plain decimal ("7", "45",
// "100").
QString PercentText(double percentage);

}  // namespace print
