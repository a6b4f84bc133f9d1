#pragma once

#include <QString>
#include <QStringView>

// Lengths the user sees are counted in characters (Unicode code points), not in UTF-16 units:
// a surrogate pair is one character. An unpaired surrogate counts as one character too.
qsizetype CodePointCount(QStringView text);

// The first `count` characters of `text`; never splits a surrogate pair.
QString CutToCodePoints(const QString& text, int count);
