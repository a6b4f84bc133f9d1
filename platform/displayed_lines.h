#pragma once

#include <QObject>
#include <QStringList>

class QFont;
class QPlainTextEdit;

namespace platform {

// The box's text as the box shows it: every line wrapped at the box's width is a line of its
// own; an empty last line (text ending in a line break) is not counted. The wrapping width is
// taken from the box's own geometry, so a box that has never been shown gives the same lines
// as after it is shown. Lines the box has laid out are read from it; a paragraph that is
// clearly narrower than the box is one line without being laid out, so a long text costs
// little more than copying it.
QStringList DisplayedLines(const QPlainTextEdit& box);

// The width the box wraps its lines at: its viewport's, as the box will lay it out, less the
// document margin on both sides.
qreal DisplayedLineWidth(const QPlainTextEdit& box);

// `text` broken into lines as a wrapped box with this font and line width displays it, without
// a box: each paragraph between words (Thai ones too), or inside a word wider than the line. An
// empty last line is not counted.
QStringList WrappedLines(const QString& text, const QFont& font, qreal lineWidth);

// `text` as it would go into `box`, with a line break put into every paragraph too long to
// lay out quickly wherever the box would otherwise have to wrap it, so that each of its lines
// shows as one line. Shorter paragraphs are left to the box's own wrapping.
QString BreakLongParagraphs(const QString& text, const QPlainTextEdit& box);

// The displayed lines of a box on screen, counted in the box's own document layout. The
// layout keeps the line count of every block and their running sums; this index only lays
// out the blocks that changed since it was last asked (all of them after the box was resized
// or given another font), so asking costs about as much as one edited block.
class DisplayedLineIndex : public QObject {
 public:
  explicit DisplayedLineIndex(QPlainTextEdit& box);

  // The number of displayed lines; an empty last line is not counted.
  int Count();
  // The zero-based displayed line that holds the text position `position`. A position after
  // a final line break is on the uncounted empty last line.
  int LineAt(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NoteChange(int position, int removed, int added);
  void LayOutChanged();

  QPlainTextEdit& box_;
  // Text positions whose blocks may have lost their layout; an empty range when `to_` < `from_`.
  int from_ = 0;
  int to_ = -1;
  // The box lays out its whole text again at another width or font.
  bool allChanged_ = true;
};

}  // namespace platform
