#pragma once

#include <QFont>
#include <QStringList>

namespace advice {

// The interpretation dialog's memo is this wide and shows the advice text in this font;
// printing lays the text out in them too, so the paper has the lines the memo shows.
inline constexpr int kMemoWidth = 594;
QFont MemoFont();

// The advice text's lines, one paragraph a line, as the memo displays them.
QStringList AdviceLines(const QStringList& text);

}  // namespace advice
