#pragma once

#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

// The chart's text and angle helpers.
namespace pie {

// Removes leading and trailing blanks (the character 0x20 only; tabs stay).
QString TrimSpaces(const QString& text);

// A decimal number in the C locale: optional sign, digits with an optional fraction after
// ".", optional exponent after "E" or "e", and nothing else. "inf", "nan", hexadecimal,
// locale commas, the empty text and values beyond the double range are not numbers.
std::optional<double> ParseNumber(QStringView text);

// The label of a stored chart line: the trimmed text from its first blank on; empty when it
// has no blank. "20 20%" gives "20%".
QString ChartLabel(const QString& storedText);

// Angle of the vector (x, y), y pointing up, in (-pi, pi]; (0, 0) gives pi / 2.
double AngleOf(double y, double x);

}  // namespace pie

// A pie chart of text lines such as "20 20%": the number before the first blank sizes the
// wedge, the rest is its label. Wedges follow each other counter-clockwise from 3 o'clock in
// line order, the first pulled out from the centre, coloured Colour1 .. Colour6 by position.
// A depth palette, when given, lets the display's colour depth decide colours in some
// positions, whatever the properties say.
// Paints no background of its own, only a focus frame while it has the keyboard focus.
class TPieFlytt : public QWidget {
  Q_OBJECT
  Q_PROPERTY(uint Colour1 READ Colour1 WRITE SetColour1)
  Q_PROPERTY(uint Colour2 READ Colour2 WRITE SetColour2)
  Q_PROPERTY(uint Colour3 READ Colour3 WRITE SetColour3)
  Q_PROPERTY(uint Colour4 READ Colour4 WRITE SetColour4)
  Q_PROPERTY(uint Colour5 READ Colour5 WRITE SetColour5)
  Q_PROPERTY(uint Colour6 READ Colour6 WRITE SetColour6)

 public:
  explicit TPieFlytt(QWidget* parent = nullptr);

  // Replaces the data with the lines whose first word is a number; the others are dropped.
  // objects[i], when given, is attached to lines[i] (not owned). Fills the linked list box.
  void SetData(const QStringList& lines, const QList<QObject*>& objects = {});
  double Total() const { return total_; }
  // The label of every accepted line, in line order.
  const QStringList& Labels() const { return labels_; }

  // What each wedge stands for, in line order; screen readers say it before the wedge's label.
  void SetWedgeNames(const QStringList& names);
  QStringList WedgeNames() const { return wedgeNames_; }

  // Colours are 0xBBGGRR. Writing Colour3 also samples the chart's display's colour depth.
  std::uint32_t Colour1() const { return colours_[0]; }
  std::uint32_t Colour2() const { return colours_[1]; }
  std::uint32_t Colour3() const { return colours_[2]; }
  std::uint32_t Colour4() const { return colours_[3]; }
  std::uint32_t Colour5() const { return colours_[4]; }
  std::uint32_t Colour6() const { return colours_[5]; }
  void SetColour1(std::uint32_t colour) { SetColour(0, colour); }
  void SetColour2(std::uint32_t colour) { SetColour(1, colour); }
  void SetColour3(std::uint32_t colour) { SetColour(2, colour); }
  void SetColour4(std::uint32_t colour) { SetColour(3, colour); }
  void SetColour5(std::uint32_t colour) { SetColour(4, colour); }
  void SetColour6(std::uint32_t colour) { SetColour(5, colour); }

  // A position's colour (0xBBGGRR) on a display of the given bits per pixel, or none where the
  // position's property holds.
  using DepthPalette =
      std::function<std::optional<std::uint32_t>(std::size_t position, int bitsPerPixel)>;
  void SetDepthPalette(DepthPalette palette);

  // The colour depth this chart paints for, 0 until a Colour3 is written.
  int BitsPerPixel() const { return bitsPerPixel_; }
  // Paints for a display of `bitsPerPixel` until the next Colour3 samples the screen again.
  void SetBitsPerPixel(int bitsPerPixel);

  // A list box that receives a copy of the accepted lines, each with its object as
  // Qt::UserRole data. Not owned.
  void SetListBox(QListWidget* listBox) { listBox_ = listBox; }
  QListWidget* ListBox() const { return listBox_; }

  int PressX() const { return pressX_; }
  int PressY() const { return pressY_; }
  // The object attached to the wedge last hit by a double click.
  QObject* ClickedObject() const { return clickedObject_; }

 signals:
  // Raised first by every double click.
  void Click();
  // Raised by a double click on a wedge, after ClickedObject is set. Without a receiver the
  // double click does no hit test.
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Entry {
    QString text;
    QPointer<QObject> obj;
    double value;
  };
  // One item's place on the pie: its angles and the two direction points, 1000 pixels out.
  struct Wedge {
    double startAngle;
    double endAngle;
    QPoint prev;
    QPoint end;
  };

  void SetColour(int index, std::uint32_t colour);
  void ResolvePalette();
  QList<Wedge> Wedges() const;
  int Inset() const;
  void DrawSector(QPainter& painter, const Wedge& wedge, qsizetype position) const;
  void DrawLabel(QPainter& painter, const Wedge& wedge, const QString& label) const;
  const Entry* HitEntry() const;

  QList<Entry> dataList_;
  // Each entry's label, cut from its line once.
  QStringList labels_;
  QStringList wedgeNames_;
  double total_ = 0;
  std::array<std::uint32_t, 6> colours_{0xE0E0FF, 0xE0FFFF, 0xE0FFE0, 0xFFFFE0, 0xFFE0E0, 0xFFE0FF};
  int bitsPerPixel_ = 0;
  DepthPalette depthPalette_;
  // The colours the wedges are painted in: the properties with the depth's colours laid over.
  std::array<std::uint32_t, 6> paintColours_{};
  QPointer<QListWidget> listBox_;
  int pressX_ = 0;
  int pressY_ = 0;
  QPointer<QObject> clickedObject_;
};
