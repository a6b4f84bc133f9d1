#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// The comment box: a word-wrapping multi-line text box with a vertical scroll bar that reports
// its scrolling and tells the caret's line as displayed.
class TSMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TSMemo(QWidget* parent);

  // The zero-based displayed line (wrapped lines counting separately) that holds the start of
  // the selection.
  int CaretLine() const;

  // The lines as the box displays them; an empty last line is not counted.
  QStringList Lines() const;

 signals:
  // Raised after the box has scrolled vertically or horizontally.
  void OnVScroll(TSMemo* sender);
  void OnHScroll(TSMemo* sender);

 protected:
  void scrollContentsBy(int dx, int dy) override;
};
