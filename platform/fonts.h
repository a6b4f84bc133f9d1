#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// The program's faces by what they are for. Each is drawn in a Windows family ("AngsanaUPC",
// "MS Sans Serif", "Times New Roman"); where that family is not installed as a smoothly
// scalable face with Thai glyphs, the first installed stand-in that is takes its place, so Thai
// text never falls back to a font without them nor to a bitmap face.
enum class Face {
  FormText,      // windows, their controls, the legend and the edition in the program's picture
  ChartLabels,   // the percentages beside the chart, on screen and on paper
  ChartMessage,  // the message that stands where the chart will appear
  Title,         // the program's name and version in its picture and its about box
  PrintText,     // the printed pages' headings, captions and lines
};

// The Windows family of `face`: the name that printed pages ask the print canvas for.
QString Family(Face face);
// `family` if installed as a face the program can use, otherwise its stand-in.
QString InstalledFamily(const QString& family);
// Every stand-in family, each once: what the program carries with it where none is installed.
// Font files in a "fonts" folder beside the program count as installed.
QStringList StandInFamilies();

QFont PixelFont(Face face, int pixelSize, bool bold = false);
// The font for printed text of `pixelSize` pixels per em as the family would have it. Where
// "AngsanaUPC" is missing, the installed looped Thai face with the largest consonants stands in,
// scaled so that its tallest stacks fit the pages' line pitches and narrowed to the columns.
QFont PaperFont(const QString& family, double pixelSize, bool bold);

// A stand-in can run wider than the font a place was made for: `font` condensed just enough
// for `text` (its trailing blanks not counted) to keep within `width`, in its own family and
// size. Unchanged when the text fits.
QFont CondensedToFit(const QFont& font, const QString& text, int width);

// A stand-in's Thai glyphs can stand much taller than those of the font a place was made for:
// `font` at the largest pixel size, at most its own, whose line height (ascent and descent)
// keeps within `height`.
QFont WithinLineHeight(const QFont& font, int height);

}  // namespace platform
