#pragma once

#include <QValidator>

// Limits a line edit to a number of characters (code points). QLineEdit::maxLength counts
// UTF-16 units, so it would let in half as many emoji and could split one in two.
//
// Like a length-limited edit, it keeps what was there and drops the surplus of the latest
// insertion: the characters just before the cursor, whole grapheme clusters only. The edit
// cuts what it inserts beforehand, which keeps its undo history; this is the last guard for
// text that reaches it any other way.
class CodePointLimit : public QValidator {
  Q_OBJECT

 public:
  CodePointLimit(int maximum, QObject* parent);

  State validate(QString& input, int& pos) const override;

 private:
  int maximum_;
};
