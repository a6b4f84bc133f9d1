#include "platform/displayed_lines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <optional>

namespace platform {
namespace {

// A paragraph this much narrower than the line, by the bound below, is surely one line.
constexpr qreal kHeadroom = 0.97;
// Shaped widths are compared with the line's with this much to spare, for rounding.
constexpr qreal kSpare = 0.5;
// A paragraph this much wider than the line by the bound is laid out without shaping it first.
constexpr qreal kSurelyWraps = 1.2;
// Longer paragraphs are broken into lines before they go into the box: the toolkit lays a
// paragraph out in time that grows with the square of its length where it has no blanks.
constexpr qsizetype kLongParagraph = 4096;

// An upper bound of a text's width, from each character's own advance, which shaping only
// narrows (kerning, ligatures); a mark on a character before it adds nothing. Nothing for a
// text whose width depends on where it stands (tabs) or which breaks inside.
class WidthBound {
 public:
  explicit WidthBound(const QFont& font) : metrics_(font) {}

  // The text's width as shaped, for telling whether it fits without breaking it into lines.
  qreal Shaped(const QString& text) const { return metrics_.horizontalAdvance(text); }

  std::optional<qreal> Of(QStringView text) {
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      char32_t c = text[i].unicode();
      if (c == u'\t' || c == QChar::LineSeparator) return std::nullopt;
      if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        ++i;
      }
      const QChar::Category category = QChar::category(c);
      if (i > 0 && (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing))
        continue;
      auto known = advances_.constFind(c);
      if (known == advances_.cend()) {
        known = advances_.insert(c, metrics_.horizontalAdvance(QString::fromUcs4(&c, 1)));
      }
      width += *known;
    }
    return width;
  }

 private:
  QFontMetricsF metrics_;
  QHash<char32_t, qreal> advances_;
};

struct Line {
  int start;
  int length;
};

// The displayed lines of one block, as text positions within the block.
QList<Line> BlockLines(const QTextBlock& block, const QFont& font, const QTextOption& option,
                       qreal width) {
  QTextLayout layout(block.text(), font);
  layout.setTextOption(option);
  layout.setFormats(block.textFormats());
  layout.beginLayout();
  QList<Line> lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    lines.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  if (lines.isEmpty()) lines.append({0, 0});
  return lines;
}

bool IsUncountedLastBlock(const QTextBlock& block) {
  return !block.next().isValid() && block.text().isEmpty();
}

// The lines the box itself has laid `block` out in, when it has done so at `width`.
QList<Line> LaidOutLines(const QTextBlock& block, qreal width) {
  QList<Line> lines;
  const QTextLayout* layout = block.layout();
  if (layout == nullptr || layout->lineCount() == 0 ||
      !qFuzzyCompare(layout->lineAt(0).width(), width)) {
    return lines;
  }
  for (int i = 0; i < layout->lineCount(); ++i)
    lines.append({layout->lineAt(i).textStart(), layout->lineAt(i).textLength()});
  return lines;
}

// A displayed line's text: a line separator inside a block ends the line; it is not part of
// the text.
QString ShownText(const QString& blockText, const Line& line) {
  QString shown = blockText.mid(line.start, line.length);
  if (shown.endsWith(QChar::LineSeparator)) shown.chop(1);
  return shown;
}

}  // namespace

// The width QPlainTextDocumentLayout gives each line. The viewport is computed as the scroll
// area lays it out, because a hidden box has not been laid out yet.
qreal DisplayedLineWidth(const QPlainTextEdit& box) {
  if (box.lineWrapMode() == QPlainTextEdit::NoWrap) return qreal(INT_MAX);
  int viewportWidth = box.contentsRect().width();
  const bool scrollBarShown = box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                              (box.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                               box.isVisible() && box.verticalScrollBar()->isVisible());
  if (scrollBarShown) viewportWidth -= box.verticalScrollBar()->sizeHint().width();
  return qreal(viewportWidth) - 2 * box.document()->documentMargin();
}

QStringList WrappedLines(const QString& text, const QFont& font, qreal lineWidth) {
  // A document splits the text into paragraphs as the box's own does.
  QTextDocument document;
  document.setPlainText(text);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStringList result;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (IsUncountedLastBlock(block)) break;
    for (const Line& line : BlockLines(block, font, option, lineWidth))
      result.append(ShownText(block.text(), line));
  }
  return result;
}

QStringList DisplayedLines(const QPlainTextEdit& box) {
  const QTextDocument& document = *box.document();
  const qreal width = DisplayedLineWidth(box);
  WidthBound bound(document.defaultFont());
  QStringList result;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (IsUncountedLastBlock(block)) break;
    const QString text = block.text();
    QList<Line> lines = LaidOutLines(block, width);
    if (lines.isEmpty()) {
      // Shaped, but not broken into lines: far cheaper than laying out, for Thai above all.
      // Blanks at the end of a line may run past the box's edge.
      qsizetype end = text.size();
      while (end > 0 && text[end - 1] == u' ') --end;
      const QString ink = text.left(end);
      const std::optional<qreal> upTo = bound.Of(ink);
      if (upTo && (*upTo <= width * kHeadroom ||
                   (*upTo <= width * kSurelyWraps && bound.Shaped(ink) <= width - kSpare))) {
        result.append(text);
        continue;
      }
    }
    if (lines.isEmpty())
      lines = BlockLines(block, document.defaultFont(), document.defaultTextOption(), width);
    for (const Line& line : lines) result.append(ShownText(text, line));
  }
  return result;
}

QString BreakLongParagraphs(const QString& text, const QPlainTextEdit& box) {
  const qreal limit = DisplayedLineWidth(box) * kHeadroom;
  WidthBound bound(box.document()->defaultFont());
  QString broken;
  broken.reserve(text.size() + text.size() / 16);
  const auto breakParagraph = [&](QStringView paragraph) {
    if (paragraph.size() <= kLongParagraph) {
      broken += paragraph;
      return;
    }
    qreal used = 0;
    // Appends `piece` to the current line, or ends the line first when it would not fit.
    const auto place = [&](QStringView piece, qreal width) {
      if (used > 0 && used + width > limit) {
        broken += u'\n';
        used = 0;
      }
      broken += piece;
      used += width;
    };
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, paragraph.data(), paragraph.size());
    qsizetype start = 0;
    for (qsizetype end = words.toNextBoundary(); end > 0; end = words.toNextBoundary()) {
      const QStringView word = paragraph.sliced(start, end - start);
      start = end;
      const std::optional<qreal> width = bound.Of(word);
      if (width && *width <= limit) {
        place(word, *width);
        continue;
      }
      // A word wider than the box goes over as many lines as it needs, whole characters each.
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word.data(), word.size());
      qsizetype from = 0;
      for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        const QStringView character = word.sliced(from, to - from);
        from = to;
        place(character, bound.Of(character).value_or(limit));
      }
    }
  };
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool ends = i == text.size() || text[i] == u'\n' || text[i] == u'\r' ||
                      text[i] == QChar::ParagraphSeparator;
    if (!ends) continue;
    breakParagraph(QStringView(text).sliced(start, i - start));
    if (i < text.size()) broken += text[i];
    start = i + 1;
  }
  return broken;
}

DisplayedLineIndex::DisplayedLineIndex(QPlainTextEdit& box) : QObject(&box), box_(box) {
  connect(box.document(), &QTextDocument::contentsChange, this, &DisplayedLineIndex::NoteChange);
  box.installEventFilter(this);
  box.viewport()->installEventFilter(this);
}

bool DisplayedLineIndex::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) allChanged_ = true;
  return false;
}

void DisplayedLineIndex::NoteChange(int position, int removed, int added) {
  // The document layout drops the layouts of the blocks that hold as many characters after
  // `position` as were removed and added together, not only of those that changed.
  const int end = position + removed + added;
  const int shift = added - removed;
  const auto moved = [&](int p) { return p < position ? p : std::max(position, p + shift); };
  if (to_ < from_) {
    from_ = position;
    to_ = end;
  } else {
    from_ = std::min(moved(from_), position);
    to_ = std::max(moved(to_), end);
  }
}

void DisplayedLineIndex::LayOutChanged() {
  QTextDocument& document = *box_.document();
  auto& layout = *qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout());
  if (allChanged_) {
    allChanged_ = false;
    from_ = 0;
    to_ = document.characterCount();
  }
  if (to_ < from_) return;
  const QTextBlock last = document.findBlock(std::min(to_, document.characterCount() - 1));
  for (QTextBlock block = document.findBlock(from_); block.isValid(); block = block.next()) {
    layout.ensureBlockLayout(block);  // nothing to do for a block that kept its layout
    if (block == last) break;
  }
  to_ = -1;
}

int DisplayedLineIndex::Count() {
  LayOutChanged();
  const QTextDocument& document = *box_.document();
  return document.lineCount() - (document.lastBlock().text().isEmpty() ? 1 : 0);
}

int DisplayedLineIndex::LineAt(int position) {
  LayOutChanged();
  const QTextDocument& document = *box_.document();
  position = std::clamp(position, 0, document.characterCount() - 1);
  const QTextBlock block = document.findBlock(position);
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

}  // namespace platform
