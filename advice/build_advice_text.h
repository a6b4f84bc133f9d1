#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "advice/advice_selection.h"
#include "model/factors.h"

namespace advice {

class AdvicePageSet;

// The five page sets the program creates at start-up, indexed by page set (0-20 first).
using AdvicePageSets = std::array<const AdvicePageSet*, kPageSetCount>;

// Rebuilds the advice text, its lines in order, from the texts of the ten factor fields (row
// order, " " for not entered) and the Chance percentage, and returns nothing. A field text that
// is not an integer ends the build before anything changes: adviceText keeps its lines and the
// result is the message refusing it, for the standard error box.
std::optional<QString> BuildAdviceText(const std::array<QString, model::kFactorCount>& fieldTexts,
                                       double chance, const AdvicePageSets& sets,
                                       QStringList& adviceText);

}  // namespace advice
