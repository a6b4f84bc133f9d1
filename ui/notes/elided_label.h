#pragma once

#include <QLabel>

// A one-line label that keeps its text in full but, when the text is wider than the label,
// draws it cut at a grapheme-cluster boundary and ended with "…", and shows the full text as
// its hint.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent);

  // The text as drawn.
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
