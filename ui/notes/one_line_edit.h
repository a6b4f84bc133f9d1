#pragma once

#include <QClipboard>
#include <QLineEdit>

// A one-line note field of at most `maximum` characters. Text typed, pasted or dropped into it
// is made one line first (every run of line breaks, tabs and other control characters becomes
// one blank) and cut to the room left, at a grapheme-cluster boundary, before it is inserted:
// so a cut paste is one step that undo takes back.
class OneLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  OneLineEdit(int maximum, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // `text` made one line and cut to what fits when it replaces `replaced` characters.
  QString Fitting(const QString& text, qsizetype replaced) const;
  void Paste(QClipboard::Mode mode);

  int maximum_;
};
