#pragma once

#include <QString>
#include <QStringView>

// Lengths the user sees are counted in characters (Unicode code points), not in UTF-16 units:
// a surrogate pair is one character. An unpaired surrogate counts as one character too.
qsizetype CodePointCount(QStringView text);

// The longest start of `text` that has at most `count` characters and ends at a boundary
// between grapheme clusters, so that no sign a person sees as one is cut in two (a flag, an
// emoji sequence, a letter with its accents, a Thai consonant with its vowel and tone marks).
// It may keep fewer than `count` characters.
QString CutToCodePoints(const QString& text, int count);

// The UTF-16 index of the last grapheme-cluster boundary at or before `index`.
qsizetype ClusterStartAtOrBefore(const QString& text, qsizetype index);
