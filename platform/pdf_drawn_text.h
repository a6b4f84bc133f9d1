#pragma once

#include <QByteArray>
#include <QStringList>

namespace platform {

// Readers rebuild a PDF's text from its glyphs, and a Thai face's glyphs do not spell the text
// they draw: sara am is drawn as nikhahit and sara aa, a tone mark may come before the vowel it
// sits on, and readers that go by the glyphs' places open gaps beside the marks.
//
// `pdf` as Qt's PDF writer wrote it, with `drawn` (each text drawn on its pages, in drawing
// order) given back as what was drawn. Each text's glyphs stand in a span whose actual text is
// that text. For readers that ignore spans and read glyph by glyph, a lower vowel is drawn
// before the tone mark above it, and a sara am's two glyphs are drawn in a copy of their face
// whose text map names sara aa as sara am and nikhahit as an invisible joiner. No pixel changes.
// A text drawn with glyphs its faces' text maps do not name (an emoji in a fallback face) goes
// without a span from there on, as Qt drew it. `pdf` is returned as it was when its pages do
// not hold the drawn texts.
QByteArray WithDrawnText(const QByteArray& pdf, const QStringList& drawn);

}  // namespace platform
