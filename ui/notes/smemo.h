#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include "platform/displayed_lines.h"

// The comment box: a word-wrapping multi-line text box with a vertical scroll bar that reports
// its scrolling and tells the caret's line as displayed. Every new line in it is a paragraph
// of its own, however it was typed or pasted, so its lines are the ones it stores and counts.
class TSMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TSMemo(QWidget* parent);

  // The zero-based displayed line (wrapped lines counting separately) that holds the start of
  // the selection. Both this and LineCount() read the layout on screen and cost next to
  // nothing, however long the text.
  int CaretLine();
  // The number of displayed lines; an empty last line is not counted.
  int LineCount();

  // The lines as the box displays them; an empty last line is not counted.
  QStringList Lines() const;

 signals:
  // Raised after the box has scrolled vertically or horizontally.
  void OnVScroll(TSMemo* sender);
  void OnHScroll(TSMemo* sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  platform::DisplayedLineIndex lineIndex_{*this};
};
