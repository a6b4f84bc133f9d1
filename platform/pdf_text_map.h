#pragma once

#include <QByteArray>

namespace platform {

// The Thai stand-in faces reach their shifted tone marks and vowels and their tail-less ญ and
// ฐ through private-use code points, which a PDF's text map then names: the text would copy
// out and search as private-use characters. `pdf` with those names replaced by the standard
// Thai characters the glyphs draw (and the tab some faces name their blank by replaced by the
// blank). The replacements keep every byte offset, so the file stays valid as it is.
QByteArray WithStandardThaiText(QByteArray pdf);

}  // namespace platform
