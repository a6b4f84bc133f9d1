#include "advice/build_advice_text.h"

#include <algorithm>
#include <optional>

#include "advice/advice_page_set.h"
#include "advice/advice_selection.h"
#include "model/factors.h"

namespace advice {
namespace {

// A factor field's score: the not-entered text stands for the not-entered score; anything else must
// be an optional sign and ASCII digits within the signed 16-bit range.
std::optional<std::int16_t> FieldScore(const QString& text) {
  if (text == QLatin1StringView(model::kNotEnteredText)) return model::kNotEnteredScore;
  const QStringView digits =
      text.startsWith(u'+') || text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
  const bool onlyDigits =
      !digits.isEmpty() &&
      std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!onlyDigits) return std::nullopt;
  bool converted = false;
  const short score = text.toShort(&converted);
  if (!converted) return std::nullopt;
  return score;
}

}  // namespace

std::optional<QString> BuildAdviceText(const std::array<QString, model::kFactorCount>& fieldTexts,
                                       double chance, const AdvicePageSets& sets,
                                       QStringList& adviceText) {
  FactorScores scores{};
  for (std::size_t row = 0; row < fieldTexts.size(); ++row) {
    const std::optional<std::int16_t> score = FieldScore(fieldTexts[row]);
    if (!score) return QStringLiteral("'%1' is not a valid integer value").arg(fieldTexts[row]);
    scores[row] = *score;
  }

  adviceText.clear();
  sets[PageSetForChance(chance)]->Advice(scores, adviceText);
  return std::nullopt;
}

}  // namespace advice
