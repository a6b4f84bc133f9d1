#pragma once

#include <QWidget>
#include <cstdint>

// A square colour sample: filled with one colour and outlined with another, the outline
// `penWidth` pixels wide inside the edge (0 is the thinnest line). An outline at least half
// the side wide covers the whole square.
class Swatch : public QWidget {
  Q_OBJECT

 public:
  explicit Swatch(QWidget* parent = nullptr);

  // Colours are 0xBBGGRR.
  void SetFill(std::uint32_t colour);
  void SetPen(std::uint32_t colour, int penWidth);
  std::uint32_t Fill() const { return fill_; }
  std::uint32_t PenColour() const { return penColour_; }
  int PenWidth() const { return penWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint32_t fill_ = 0xFFFFFF;
  std::uint32_t penColour_ = 0x000000;
  int penWidth_ = 1;
};
