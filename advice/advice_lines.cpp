/*
 * Joins the paragraphs with line breaks and has the whole text laid out at the memo's width and
 * font.
 */
#include "advice/advice_lines.h"

#include "platform/fonts.h"
#include "platform/read_only_memo.h"

namespace advice {

QFont MemoFont() {
  return platform::PixelFont(platform::Face::FormText, 16);
}

QStringList AdviceLines(const QStringList& text) {
  return platform::ReadOnlyMemoLines(text.join(u'\n'), kMemoWidth, MemoFont());
}

}  // namespace advice
