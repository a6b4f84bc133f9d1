#include "platform/pdf_text_map.h"

#include <array>

namespace platform {
namespace {

// U+F700 to U+F71A as the Thai faces use them, in order.
constexpr std::array<char16_t, 0x1b> kPrivateThai = {u'ฐ', u'ิ', u'ี', u'ึ', u'ื', u'่', u'้',  u'๊', u'๋',
                                                     u'์',  u'่', u'้', u'๊', u'๋', u'์', u'ญ', u'ั', u'ํ',
                                                     u'็',  u'่', u'้', u'๊', u'๋', u'์', u'ุ',  u'ู', u'ฺ'};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

char16_t Standard(char16_t code) {
  if (code >= 0xf700 && code < 0xf700 + kPrivateThai.size()) return kPrivateThai[code - 0xf700];
  if (code == u'\t') return u' ';
  return code;
}

// Rewrites a destination code <XXXX> at `at` in place.
void MapDestination(QByteArray& pdf, qsizetype at, qsizetype length) {
  if (length != 6) return;
  int code = 0;
  for (qsizetype k = at + 1; k < at + 5; ++k) {
    const int digit = HexDigit(pdf[k]);
    if (digit < 0) return;
    code = code * 16 + digit;
  }
  const char16_t mapped = Standard(char16_t(code));
  if (mapped == code) return;
  pdf.replace(at + 1, 4, QByteArray::number(mapped, 16).toUpper().rightJustified(4, '0'));
}

// The codes of a bfrange section (`perEntry` 3: first and last glyph, then a code or an array
// of codes) or a bfchar section (2: glyph, code) between `from` and `to`: only the codes the
// glyphs map to are rewritten.
void MapSection(QByteArray& pdf, qsizetype from, qsizetype to, int perEntry) {
  int position = 0;
  bool inArray = false;
  for (qsizetype i = from; i < to; ++i) {
    if (pdf[i] == '[') {
      inArray = true;
    } else if (pdf[i] == ']') {
      inArray = false;
      position = 0;
    } else if (pdf[i] == '<') {
      const qsizetype close = pdf.indexOf('>', i);
      if (close < 0 || close > to) return;
      if (inArray || position == perEntry - 1) MapDestination(pdf, i, close - i + 1);
      if (!inArray) position = (position + 1) % perEntry;
      i = close;
    }
  }
}

}  // namespace

QByteArray WithStandardThaiText(QByteArray pdf) {
  // The text maps are plain CMap text: their code lists stand between these words.
  const struct {
    const char* begin;
    const char* end;
    int perEntry;
  } sections[] = {{"beginbfrange", "endbfrange", 3}, {"beginbfchar", "endbfchar", 2}};
  for (const auto& section : sections) {
    qsizetype at = 0;
    while ((at = pdf.indexOf(section.begin, at)) >= 0) {
      const qsizetype stop = pdf.indexOf(section.end, at);
      if (stop < 0) break;
      MapSection(pdf, at, stop, section.perEntry);
      at = stop;
    }
  }
  return pdf;
}

}  // namespace platform
