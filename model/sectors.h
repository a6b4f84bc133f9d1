#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/assessment.h"
#include "model/shown_text.h"

// The five sectors of a result, with everything the program shows of each of them.
namespace model {

// The sectors in the order of the model's getters, which is also the order of both legends;
// the value indexes every per-sector array.
enum Sector : std::size_t { Chance, Diet, Bacteria, Susceptibility, Surroundings };
inline constexpr std::size_t kSectorCount = 5;

// Charts run counter-clockwise from 3 o'clock in this order, Chance first and pulled out.
inline constexpr std::array<Sector, kSectorCount> kChartOrder{Chance, Surroundings, Susceptibility,
                                                              Bacteria, Diet};

// How a sector is filled on a black-and-white printout: hatches are black lines with clear gaps.
enum class MonochromeFill { White, Black, HorizontalHatch, CrossHatch, DiagonalCrossHatch };

// Displays of at least this many bits per pixel show the rich colours, others the pure ones.
inline constexpr int kRichBitsPerPixel = 16;

struct SectorInfo {
  double (*percentage)();
  // Colours are 0xBBGGRR. The rich colour is also the one printed in colour.
  std::uint32_t richColour;
  std::uint32_t pureColour;
  MonochromeFill monochromeFill;
  // In both legends.
  Caption caption;
};

inline constexpr std::array<SectorInfo, kSectorCount> kSectors{{
    {GetChance,
     0x32A964,
     0x008000,
     MonochromeFill::White,
     {ShownText("model", "โอกาสเลี่ยง"), ShownText("model", "การเกิดฟันผุใหม่ ")}},
    {GetDiet,
     0xFF6666,
     0xFF0000,
     MonochromeFill::DiagonalCrossHatch,
     {ShownText("model", "อาหาร"), ""}},
    {GetBacteria, 0x6666FF, 0x0000FF, MonochromeFill::Black, {ShownText("model", "แบคทีเรีย"), ""}},
    {GetSusceptibility,
     0xF9DB75,
     0xFF8000,
     MonochromeFill::HorizontalHatch,
     {ShownText("model", "ความไวต่อ"), ShownText("model", "การเกิดโรคฟันผุ")}},
    {GetSurroundings,
     0x00FFFF,
     0x00FFFF,
     MonochromeFill::CrossHatch,
     {ShownText("model", "สภาวะแวดล้อม"), ""}},
}};

// The five percentages of the current result, in sector order.
inline std::array<double, kSectorCount> SectorPercentages() {
  std::array<double, kSectorCount> percentages{};
  for (std::size_t i = 0; i < kSectorCount; ++i) percentages[i] = kSectors[i].percentage();
  return percentages;
}

// The sector's colour on a display of `bitsPerPixel`.
constexpr std::uint32_t ScreenColour(Sector sector, int bitsPerPixel) {
  return bitsPerPixel >= kRichBitsPerPixel ? kSectors[sector].richColour
                                           : kSectors[sector].pureColour;
}

// The headings of an earlier visit's two columns, its percentages and their changes, on screen
// and on paper.
inline constexpr const char* kEarlierHeading = ShownText("model", "ครั้งก่อน");
inline constexpr const char* kChangeHeading = ShownText("model", "เปลี่ยนแปลง");

// How much a rounded percentage changed since an earlier visit: "+8", "−3" (with a minus
// sign, U+2212), "0".
inline std::string ChangeText(int earlier, int current) {
  const int change = current - earlier;
  if (change > 0) return "+" + std::to_string(change);
  if (change < 0) return "\u2212" + std::to_string(-change);
  return "0";
}

}  // namespace model
