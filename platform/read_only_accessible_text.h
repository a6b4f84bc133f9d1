#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace platform {

// The accessible text of a control that shows one short text, read-only, with neither caret nor
// selection: a screen reader reads ShownText() whole. The control itself says where its
// characters stand on screen.
class ReadOnlyAccessibleText : public QAccessibleTextInterface {
 public:
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return ShownText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(ShownText().size()); }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 protected:
  virtual QString ShownText() const = 0;
};

}  // namespace platform
