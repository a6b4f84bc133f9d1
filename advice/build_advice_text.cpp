/*
 * Reads each field text into a local score array, then lets the page set for the Chance write the
 * advice from those scores. The first text that is no number returns its message before the target
 * is touched.
 */
#include "advice/build_advice_text.h"

#include <QCoreApplication>

#include <optional>

#include "advice/advice_page_set.h"
#include "advice/advice_selection.h"
#include "model/factors.h"

namespace advice {
namespace {

// A factor field's score, the not-entered score for the not-entered text; nothing for a text
// that is no number.
std::optional<std::int16_t> FieldScore(const QString& text) {
  const model::FactorReading reading = model::ReadFactorText(text.toStdString());
  switch (reading.kind) {
    case model::FactorTextKind::Score:
      return reading.score;
    case model::FactorTextKind::NotEntered:
      return model::kNotEnteredScore;
    case model::FactorTextKind::NoNumber:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> BuildAdviceText(const std::array<QString, model::kFactorCount>& fieldTexts,
                                       double chance, const AdvicePageSets& sets,
                                       QStringList& adviceText) {
  FactorScores scores{};
  for (std::size_t row = 0; row < fieldTexts.size(); ++row) {
    const std::optional<std::int16_t> score = FieldScore(fieldTexts[row]);
    if (!score) {
      return QCoreApplication::translate("BuildAdviceText", "'%1' is not a valid integer value")
          .arg(fieldTexts[row]);
    }
    // No range check here: SelectAdvicePages reads a score outside its factor's range as not
    // entered.
    scores[row] = *score;
  }

  // Advice only appends, so without this the previous text would stay in front of the new one.
  adviceText.clear();
  // The entry is dereferenced unchecked, so every band needs its set; a Chance of 47 uses sets[2].
  sets[PageSetForChance(chance)]->Advice(scores, adviceText);
  return std::nullopt;
}

}  // namespace advice
