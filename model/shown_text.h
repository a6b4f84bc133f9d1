#pragma once

namespace model {

// Marks a text the screen or paper shows, for the translation tools, which collect it under
// `context`, always "model". The model keeps the text as written; the program shows it in its
// language through platform::ModelText.
constexpr const char* ShownText(const char* context, const char* text) {
  static_cast<void>(context);
  return text;
}

}  // namespace model
