#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/shown_text.h"

// The ten factors the examiner scores, with everything the program knows about each of them.
namespace model {

// The factors in the main window's row order, whose rows are numbered from 1; the value
// indexes every per-factor array.
enum Factor : std::uint8_t {
  CariesExperience,
  RelatedDiseases,
  DietContents,
  DietFrequency,
  PlaqueAmount,
  MutansStreptococci,
  FluorideProgram,
  SalivaSecretion,
  SalivaBufferCapacity,
  ClinicalJudgement,
};
inline constexpr std::size_t kFactorCount = 10;

// The main window numbers its factor rows from 1.
constexpr std::uint8_t RowOf(Factor factor) {
  return factor + 1;
}

// Places in the score vector: the ten factors in model order (clinical judgement third), then
// the two values the computation derives from them.
enum ModelPosition : std::size_t {
  kCariesExperience = 1,
  kRelatedDiseases = 2,
  kClinicalJudgement = 3,
  kDietContents = 4,
  kDietFrequency = 5,
  kPlaqueAmount = 6,
  kMutansStreptococci = 7,
  kFluorideProgram = 8,
  kSalivaSecretion = 9,
  kSalivaBufferCapacity = 10,
  kSurroundingsBase = 11,
  kRiskSum = 12,
};

// A caption as the screen shows it, in UTF-8, on one line or two; the second line is empty
// for a one-line caption. The printed page shows the same words.
struct Caption {
  const char* firstLine;
  const char* secondLine;
};

struct FactorInfo {
  Factor factor;
  int maximum;      // scores run from 0 to maximum
  double fallback;  // the score the computation uses while the factor is not entered
  ModelPosition position;
  Caption caption;
};

inline constexpr std::array<FactorInfo, kFactorCount> kFactors{{
    {CariesExperience, 3, 2, kCariesExperience, {ShownText("model", "ฟันผุที่มี"), ""}},
    {RelatedDiseases, 2, 1, kRelatedDiseases, {ShownText("model", "โรคที่เกี่ยวข้อง"), ""}},
    {DietContents, 3, 2, kDietContents, {ShownText("model", "ลักษณะอาหาร"), ""}},
    {DietFrequency,
     3,
     2,
     kDietFrequency,
     {ShownText("model", "ความถี่ในการ"), ShownText("model", "บริโภคอาหาร")}},
    {PlaqueAmount,
     3,
     2,
     kPlaqueAmount,
     {ShownText("model", "ปริมาณ"), ShownText("model", "คราบจุลินทรีย์")}},
    {MutansStreptococci,
     3,
     2,
     kMutansStreptococci,
     {ShownText("model", "Mutans streptococci"), ""}},
    {FluorideProgram,
     3,
     2,
     kFluorideProgram,
     {ShownText("model", "ประวัติการได้รับ"), ShownText("model", "ฟลูโอไรด์")}},
    {SalivaSecretion, 3, 1, kSalivaSecretion, {ShownText("model", "การหลั่งของน้ำลาย"), ""}},
    {SalivaBufferCapacity,
     2,
     1,
     kSalivaBufferCapacity,
     {ShownText("model", "ประสิทธิภาพ การปรับ"), ShownText("model", "สภาวะกรดด่าง ในน้ำลาย")}},
    {ClinicalJudgement,
     3,
     1,
     kClinicalJudgement,
     {ShownText("model", "ข้อพิจารณาทาง"), ShownText("model", "คลินิกของผู้ตรวจ")}},
}};
static_assert(
    [] {
      for (std::size_t i = 0; i < kFactors.size(); ++i) {
        if (kFactors[i].factor != i) return false;
      }
      return true;
    }(),
    "kFactors lists the factors in row order");

// The score that stands for a factor not entered where scores are read from the factor
// fields; it lies above every maximum.
inline constexpr std::int16_t kNotEnteredScore = 9;

// The text a factor field holds while its factor is not entered.
inline constexpr std::string_view kNotEnteredText = " ";

// What a factor text says. A field holds one digit or the not-entered text; a score is read as
// an optional sign and ASCII digits within 16 bits, so that a conversion refuses only what is
// no number at all (a letter, an empty text).
enum class FactorTextKind { Score, NotEntered, NoNumber };
struct FactorReading {
  FactorTextKind kind;
  std::int16_t score = 0;  // while kind is Score

  friend bool operator==(const FactorReading&, const FactorReading&) = default;
};

// Every reader of a factor text reads it here.
FactorReading ReadFactorText(std::string_view text);

}  // namespace model
