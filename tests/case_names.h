#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

// Parameterised cases are named after what they test, so that ctest lists the same readable
// names in every build. GoogleTest allows letters, digits and underscores only.

// A number exactly as written in the shortest text that reads back as it: "44_5",
// "minus_1_5", "0_5000000000000001", "1e_300", "nan".
inline std::string NumberName(double value) {
  if (std::isnan(value)) return "nan";
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, std::fabs(value)).ptr;
  std::string name = std::signbit(value) ? "minus_" : "";
  for (const char* c = text; c != end; ++c) {
    name += (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') ? *c : '_';
  }
  return name;
}

// The name of a case with scores for some rows of the factor entry: "Row3Is2", "Row8IsMinus1".
inline std::string RowScoreName(int factor, int score) {
  return "Row" + std::to_string(factor + 1) + "Is" + (score < 0 ? "Minus" : "") +
         std::to_string(std::abs(score));
}
