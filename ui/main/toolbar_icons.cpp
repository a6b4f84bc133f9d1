/*
 * Paints the toolbar pictures as vector shapes and wraps them as icons. ToolbarIcon lists the
 * pixel sizes and supplies a callback; Picture then scales a painter from the design grid to the
 * requested size, and Paint picks the drawing for the command. The drawings take their colours
 * through Ink, so one set of shapes gives both the enabled and the disabled look. Later shapes
 * cover earlier ones, so the order of the drawing calls matters throughout.
 */
#include "ui/main/toolbar_icons.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>

#include "ui/main/drawn_icon.h"

namespace {

// The pictures are designed on a 32 × 32 grid.
constexpr int kDesignSide = 32;

// Maps the enabled look's colours to the disabled look: light, flat greys that keep the shapes
// readable.
class Ink {
 public:
  explicit Ink(bool enabled) : enabled(enabled) {}

  QColor operator()(QRgb rgb) const {
    const QColor colour = QColor::fromRgb(rgb);
    if (enabled) return colour;
    // Brightness is squeezed into a narrow light band: black becomes 110 and white 225, so
    // neighbouring shapes still differ.
    const int grey = qRound(0.45 * qGray(rgb) + 0.55 * 200);
    return QColor(grey, grey, grey);
  }

  // Width is in grid units and scales with the picture. Round caps and joins keep small corners
  // soft.
  QPen Pen(QRgb rgb, qreal width = 1.0) const {
    return QPen((*this)(rgb), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  }

  // `top` and `bottom` are grid coordinates, not fractions of a shape. Both end colours go through
  // the ink, so a disabled gradient is grey too.
  QLinearGradient Vertical(qreal top, qreal bottom, QRgb from, QRgb to) const {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, (*this)(from));
    gradient.setColorAt(1, (*this)(to));
    return gradient;
  }

 private:
  bool enabled;
};

// On the 32 × 32 grid shapes sit on half pixels, so one-pixel outlines fill whole device pixels.

void PaintExit(QPainter& p, const Ink& ink) {
  // The doorway comes first, then the door leaf hinged on its left edge. The leaf's free edge sits
  // lower, from 7.5 to 29.5 against 4.5 to 27.5 at the hinge, which makes it look swung open.
  p.setPen(ink.Pen(0x6B4A2B));
  p.setBrush(ink(0xF4EBDC));
  p.drawRect(QRectF(5.5, 4.5, 14, 23));
  p.setBrush(ink.Vertical(5, 29, 0xB98248, 0x8A5A2A));
  p.drawPolygon(QPolygonF({{5.5, 4.5}, {13.5, 7.5}, {13.5, 29.5}, {5.5, 27.5}}));
  p.setBrush(ink(0xF2C23A));
  p.setPen(ink.Pen(0x7A5A10));
  p.drawEllipse(QPointF(11.5, 18), 1.2, 1.2);

  p.setPen(ink.Pen(0x8E1E16));
  p.setBrush(ink.Vertical(10, 22, 0xF0604C, 0xC8321F));
  // The arrow starts inside the doorway and ends outside it, so it has to be drawn after both door
  // shapes.
  p.drawPolygon(QPolygonF({{15.5, 13.5},
                           {22.5, 13.5},
                           {22.5, 9.5},
                           {29.5, 16},
                           {22.5, 22.5},
                           {22.5, 18.5},
                           {15.5, 18.5}}));
}

void PaintNew(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0x505A66));
  p.setBrush(ink(0xFFFFFF));
  // The sheet's upper right corner is cut off from (18.5, 3.5) to (24.5, 9.5), and the darker
  // triangle below fills in the fold along that same cut.
  p.drawPolygon(QPolygonF({{6.5, 3.5}, {18.5, 3.5}, {24.5, 9.5}, {24.5, 28.5}, {6.5, 28.5}}));
  p.setBrush(ink(0xD5DCE5));
  p.drawPolygon(QPolygonF({{18.5, 3.5}, {18.5, 9.5}, {24.5, 9.5}}));

  QPolygonF star;
  const QPointF centre(22.5, 22.5);
  // Sixteen points 22.5 degrees apart go once round the circle, alternating between radius 7.5 and
  // 3.2. Starting at 90 degrees puts the first of the eight rays straight up; the next point, at
  // 112.5 degrees, is an inner one.
  for (int i = 0; i < 16; ++i) {
    const qreal radius = i % 2 == 0 ? 7.5 : 3.2;
    star << centre + QLineF::fromPolar(radius, 90 + i * 22.5).p2();
  }
  p.setPen(ink.Pen(0xB07A00));
  QRadialGradient glow(centre, 7.5);
  glow.setColorAt(0, ink(0xFFF7C0));
  glow.setColorAt(1, ink(0xFFC820));
  p.setBrush(glow);
  p.drawPolygon(star);
}

void PaintAbout(QPainter& p, const Ink& ink) {
  // The gradient's centre lies up and to the left of the ball's centre at (16, 16), so the ball
  // looks lit from there.
  QRadialGradient ball(QPointF(13, 11), 16);
  ball.setColorAt(0, ink(0x74B0F2));
  ball.setColorAt(1, ink(0x1D5AB0));
  p.setPen(ink.Pen(0x143F7E));
  p.setBrush(ball);
  p.drawEllipse(QPointF(16, 16), 12.5, 12.5);

  // The letter is put together from overlapping white shapes: dot, stem, foot and serif. Without a
  // pen no outline shows where they overlap.
  p.setPen(Qt::NoPen);
  p.setBrush(ink(0xFFFFFF));
  p.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
  p.drawRoundedRect(QRectF(14, 13, 4, 11), 1, 1);
  p.drawRoundedRect(QRectF(12, 22, 8, 2.5), 1, 1);
  p.drawRoundedRect(QRectF(12.5, 13, 4, 2.5), 1, 1);
}

void PaintHelp(QPainter& p, const Ink& ink) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(3.5, 3.5, 25, 21), 6, 6);
  QPainterPath tail;
  tail.addPolygon(QPolygonF({{9, 22}, {7.5, 29.5}, {16, 22}}));
  tail.closeSubpath();
  p.setPen(ink.Pen(0x9A7410));
  p.setBrush(ink.Vertical(3, 25, 0xFFF1A8, 0xFFD54A));
  // The tail begins inside the bubble, at y = 22 against the bubble's lower edge at 24.5. Uniting
  // the paths drops the lines between them, leaving one outline around both.
  p.drawPath(bubble.united(tail));

  QPainterPath question;
  question.moveTo(12, 10.5);
  // The arc starts at 180 degrees, which is the point (12, 10.5) just moved to, so no stray line
  // joins them. The negative sweep runs clockwise over the top and ends at the lower right, from
  // where the line leads down to the stem.
  question.arcTo(QRectF(12, 6.5, 8, 8), 180, -250);
  question.lineTo(16, 16.5);
  p.setPen(QPen(ink(0x3A3020), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Without this the open curve would be filled with the bubble's gradient.
  p.setBrush(Qt::NoBrush);
  p.drawPath(question);
  p.setPen(Qt::NoPen);
  p.setBrush(ink(0x3A3020));
  p.drawEllipse(QPointF(16, 20.5), 1.8, 1.8);
}

void PaintNotes(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0x8A7A40));
  p.setBrush(ink(0xFFF8D2));
  p.drawRect(QRectF(4.5, 5.5, 18, 23));
  p.setPen(ink.Pen(0x8E2A22));
  p.setBrush(ink(0xCC4A3E));
  p.drawRect(QRectF(4.5, 3.5, 18, 4));
  p.setPen(ink.Pen(0x8FA8CC));
  // The ruled lines come before the pencil, which lies across them.
  for (const qreal y : {12.5, 16.5, 20.5, 24.5}) p.drawLine(QPointF(7.5, y), QPointF(19.5, y));

  p.save();
  // The pencil is drawn along the x axis with its point at the origin, then placed and turned. The
  // negative angle turns it anticlockwise, so it rises to the right from its point on the pad.
  // restore() puts the caller's scaling back in force.
  p.translate(14.5, 26.5);
  p.rotate(-50);
  p.setPen(ink.Pen(0x6E5000));
  p.setBrush(ink(0xF3D3A0));
  p.drawPolygon(QPolygonF({{0, 0}, {5, -2.2}, {5, 2.2}}));
  p.setBrush(ink(0x303030));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({{0, 0}, {1.8, -0.8}, {1.8, 0.8}}));
  p.setPen(ink.Pen(0x6E5000));
  // The gradient turns with the pencil, so it shades across the shaft instead of down the picture.
  p.setBrush(ink.Vertical(-2.2, 2.2, 0xFFD34A, 0xE09A00));
  p.drawRect(QRectF(5, -2.2, 12, 4.4));
  p.setBrush(ink(0xE8899A));
  p.drawRoundedRect(QRectF(17, -2.2, 3.5, 4.4), 1, 1);
  p.restore();
}

void PaintAdvice(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0xF0A000, 1.6));
  for (const qreal angle : {0.0, 40.0, 90.0, 140.0, 180.0}) {
    // A ray of length 1 gives a direction that can be scaled. Each stroke runs from 9.5 to 12
    // units from the centre, clear of the glass, whose round part has a radius of 7 about the same
    // centre.
    const QLineF ray = QLineF::fromPolar(1, angle);
    const QPointF centre(16, 12.5);
    p.drawLine(centre + ray.p2() * 9.5, centre + ray.p2() * 12);
  }

  QPainterPath bulb;
  bulb.moveTo(12.5, 20.5);
  bulb.cubicTo(12.5, 17.5, 9, 16.5, 9, 12.5);
  // Half a turn clockwise over the top, from (9, 12.5) to (23, 12.5). The two curves lead from
  // those points to a neck as wide as the socket, from x = 12.5 to 19.5.
  bulb.arcTo(QRectF(9, 5.5, 14, 14), 180, -180);
  bulb.cubicTo(23, 16.5, 19.5, 17.5, 19.5, 20.5);
  bulb.closeSubpath();
  QRadialGradient glass(QPointF(14, 10), 11);
  glass.setColorAt(0, ink(0xFFFBD8));
  glass.setColorAt(1, ink(0xFFCC1A));
  p.setPen(ink.Pen(0x9C7A00));
  p.setBrush(glass);
  p.drawPath(bulb);

  p.setPen(ink.Pen(0x4E555E));
  p.setBrush(ink.Vertical(20, 27, 0xC4CAD2, 0x858D97));
  p.drawRoundedRect(QRectF(12.5, 20.5, 7, 6), 1, 1);
  p.drawLine(QPointF(12.5, 23.5), QPointF(19.5, 23.5));
  p.setBrush(ink(0x4E555E));
  p.drawRect(QRectF(14.5, 26.5, 3, 2));
}

void PaintPrint(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0x59616B));
  p.setBrush(ink(0xFFFFFF));
  // The paper going in is drawn before the body, which hides its lower end.
  p.drawRect(QRectF(9.5, 3.5, 13, 10));

  p.setPen(ink.Pen(0x3E444C));
  p.setBrush(ink.Vertical(11, 24, 0xD8DCE1, 0x8F969F));
  p.drawRoundedRect(QRectF(3.5, 11.5, 25, 12), 2, 2);
  p.setBrush(ink(0x2E3238));
  p.drawRect(QRectF(7.5, 19.5, 17, 1));
  p.setPen(Qt::NoPen);
  p.setBrush(ink(0x36C24A));
  p.drawEllipse(QPointF(24.5, 15.5), 1.4, 1.4);

  p.setPen(ink.Pen(0x59616B));
  p.setBrush(ink(0xFFFFFF));
  // The printed sheet is drawn after the body and starts at the slot's lower edge, y = 20.5, so it
  // seems to come out of the slot.
  p.drawRect(QRectF(8.5, 20.5, 15, 8));
  p.setPen(ink.Pen(0x9AA6B4));
  for (const qreal y : {23.5, 25.5}) p.drawLine(QPointF(11, y), QPointF(21, y));
}

void PaintFolder(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0x8A6410));
  p.setBrush(ink(0xE8B03A));
  p.drawPolygon(
      QPolygonF({{3.5, 8.5}, {11.5, 8.5}, {14.5, 11.5}, {26.5, 11.5}, {26.5, 26.5}, {3.5, 26.5}}));
  // The slanted front flap covers the lower part of the back, whose tab and top edge stay visible.
  // PaintOpen uses this folder as its base.
  p.setBrush(ink.Vertical(14, 27, 0xFFD66A, 0xF0A81E));
  p.drawPolygon(QPolygonF({{3.5, 26.5}, {7.5, 15.5}, {29.5, 15.5}, {26.5, 26.5}}));
}

void PaintOpen(QPainter& p, const Ink& ink) {
  PaintFolder(p, ink);
  p.setPen(ink.Pen(0x1F6E2C));
  p.setBrush(ink(0x3CB44B));
  // The upward arrow overlaps the folder's back by two units but ends above the front flap at y =
  // 15.5.
  p.drawPolygon(QPolygonF({{18.5, 3.5},
                           {24.5, 8.5},
                           {21.5, 8.5},
                           {21.5, 13.5},
                           {15.5, 13.5},
                           {15.5, 8.5},
                           {12.5, 8.5}}));
}

// A diskette: body, metal shutter and label.
void PaintDiskette(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0x1C3560));
  p.setBrush(ink.Vertical(4, 28, 0x3D6FC4, 0x244C94));
  // The upper right corner is cut by three units, as on a real diskette. This drawing is the whole
  // Save picture and also the base of the Save As one.
  p.drawPolygon(QPolygonF({{4.5, 4.5}, {24.5, 4.5}, {27.5, 7.5}, {27.5, 27.5}, {4.5, 27.5}}));
  p.setBrush(ink(0xC8CED6));
  p.drawRect(QRectF(9.5, 4.5, 12, 8));
  p.setBrush(ink(0x1C3560));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(17, 6, 3, 5));
  p.setPen(ink.Pen(0x1C3560));
  p.setBrush(ink(0xFFFFFF));
  p.drawRect(QRectF(7.5, 16.5, 17, 11));
  p.setPen(ink.Pen(0x9AA6B4));
  for (const qreal y : {20.5, 23.5}) p.drawLine(QPointF(10, y), QPointF(22, y));
}

void PaintSaveAs(QPainter& p, const Ink& ink) {
  PaintDiskette(p, ink);
  p.save();
  // A shorter pencil, drawn along the x axis from its point and turned like the one in PaintNotes.
  // It lies over the label, so the diskette has to be painted first.
  p.translate(18.5, 28.5);
  p.rotate(-45);
  p.setPen(ink.Pen(0x6E5000));
  p.setBrush(ink(0xF3D3A0));
  p.drawPolygon(QPolygonF({{0, 0}, {4, -2}, {4, 2}}));
  p.setBrush(ink.Vertical(-2, 2, 0xFFD34A, 0xE09A00));
  p.drawRect(QRectF(4, -2, 11, 4));
  p.restore();
}

// Two small charts side by side: the earlier visit faded, the current one bright.
void PaintCompare(QPainter& p, const Ink& ink) {
  const auto pie = [&p, &ink](QPointF centre, qreal radius, QRgb chance, QRgb risk) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(ink.Pen(0x3A4048));
    p.setBrush(ink(risk));
    p.drawEllipse(box);
    p.setBrush(ink(chance));
    // drawPie counts in sixteenths of a degree, so this is 200 degrees anticlockwise from three
    // o'clock. The other 160 degrees keep the risk colour of the full disc beneath.
    p.drawPie(box, 0, 16 * 200);
  };
  pie(QPointF(10, 12), 7, 0x9CC98A, 0xE6A0A0);
  // The circles overlap, and the bright one is drawn second so that it lies in front.
  pie(QPointF(20.5, 19.5), 8.5, 0x64A932, 0xFF6666);
  p.setPen(ink.Pen(0x1F4F9C, 1.6));
  p.drawLine(QPointF(4, 28), QPointF(11, 28));
  p.drawLine(QPointF(8.5, 25.5), QPointF(11, 28));
}

void PaintExport(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0x2E6B3A));
  p.setBrush(ink(0xFFFFFF));
  p.drawRect(QRectF(3.5, 4.5, 19, 22));
  p.setBrush(ink(0x7CC68A));
  p.drawRect(QRectF(3.5, 4.5, 19, 5));
  p.setPen(ink.Pen(0x8FB89A));
  for (const qreal y : {14.5, 19.5}) p.drawLine(QPointF(3.5, y), QPointF(22.5, y));
  // The column lines start at y = 9.5, the header band's lower edge, so the header stays
  // undivided.
  for (const qreal x : {9.5, 15.5}) p.drawLine(QPointF(x, 9.5), QPointF(x, 26.5));
  p.setPen(ink.Pen(0x1F4F9C));
  p.setBrush(ink(0x3D7FE0));
  p.drawPolygon(QPolygonF({{17.5, 19.5},
                           {23.5, 19.5},
                           {23.5, 16.5},
                           {29.5, 22},
                           {23.5, 27.5},
                           {23.5, 24.5},
                           {17.5, 24.5}}));
}

// A globe with its meridian and parallels, and a speech bubble: what is said, in which tongue.
void PaintLanguage(QPainter& p, const Ink& ink) {
  const QRectF globe(3.5, 3.5, 19, 19);
  p.setPen(ink.Pen(0x1F4F9C));
  QRadialGradient sea(QPointF(10, 9), 14);
  sea.setColorAt(0, ink(0x9FD0F5));
  sea.setColorAt(1, ink(0x3D7FE0));
  p.setBrush(sea);
  p.drawEllipse(globe);
  // The meridian is a full ellipse, and with the sea brush still set it would paint over the
  // globe.
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(0xEAF4FC));
  p.drawEllipse(QRectF(8.5, 3.5, 9, 19));
  p.drawLine(QPointF(13, 3.5), QPointF(13, 22.5));
  p.drawLine(QPointF(3.5, 13), QPointF(22.5, 13));
  // These two parallels are shorter than the equator because the globe is narrower 4.5 units from
  // its centre; they stop just inside the outline.
  p.drawLine(QPointF(5.5, 8.5), QPointF(20.5, 8.5));
  p.drawLine(QPointF(5.5, 17.5), QPointF(20.5, 17.5));

  p.setPen(ink.Pen(0x7A5A10));
  p.setBrush(ink.Vertical(16, 29, 0xFFE680, 0xF2C23A));
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(15.5, 15.5, 14, 10), 3, 3);
  bubble.moveTo(19.5, 25.5);
  bubble.lineTo(18, 29.5);
  bubble.lineTo(23.5, 25.5);
  // The tail's base lies on the bubble's lower edge at y = 25.5. simplified() merges the subpaths
  // before the outline is drawn.
  p.drawPath(bubble.simplified());
  p.setPen(ink.Pen(0x7A5A10, 1.4));
  // With a round cap each point becomes a dot as wide as the pen.
  for (const qreal x : {19.5, 22.5, 25.5}) p.drawPoint(QPointF(x, 20.5));
}

void Paint(ToolbarCommand command, QPainter& painter, const Ink& ink) {
  // There is no default case, so compilers that check switches over enumerations can report a
  // command without a picture. A value that matches no case draws nothing and leaves the picture
  // transparent.
  switch (command) {
    case ToolbarCommand::Exit:
      return PaintExit(painter, ink);
    case ToolbarCommand::New:
      return PaintNew(painter, ink);
    case ToolbarCommand::About:
      return PaintAbout(painter, ink);
    case ToolbarCommand::Help:
      return PaintHelp(painter, ink);
    case ToolbarCommand::Notes:
      return PaintNotes(painter, ink);
    case ToolbarCommand::Advice:
      return PaintAdvice(painter, ink);
    case ToolbarCommand::Print:
      return PaintPrint(painter, ink);
    case ToolbarCommand::Open:
      return PaintOpen(painter, ink);
    case ToolbarCommand::Save:
      return PaintDiskette(painter, ink);
    case ToolbarCommand::SaveAs:
      return PaintSaveAs(painter, ink);
    case ToolbarCommand::Compare:
      return PaintCompare(painter, ink);
    case ToolbarCommand::Export:
      return PaintExport(painter, ink);
    case ToolbarCommand::Language:
      return PaintLanguage(painter, ink);
  }
}

QPixmap Picture(ToolbarCommand command, bool enabled, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it is cleared before anything is drawn on it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // At 48 by 48 pixels one grid unit becomes 1.5 pixels. Width and height scale separately, so a
  // size that is not square stretches the picture.
  painter.scale(qreal(pixels.width()) / kDesignSide, qreal(pixels.height()) / kDesignSide);
  Paint(command, painter, Ink(enabled));
  // Painting ends before the image is converted.
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon ToolbarIcon(ToolbarCommand command) {
  QList<QSize> sizes;
  for (const int side : {24, kDesignSide}) {
    // Two base sides at ratios 1 to 3 give 24, 48, 72, 32, 64 and 96 pixels, so screens with those
    // device pixel ratios have a picture of matching size.
    for (const int ratio : {1, 2, 3}) sizes.append(QSize(side, side) * ratio);
  }
  return DrawnIcon(
      [command](QSize pixels, QIcon::Mode mode) {
        // Modes other than Normal get the grey look; the list below names Disabled as the only
        // other one.
        return Picture(command, mode == QIcon::Normal, pixels);
      },
      sizes, {QIcon::Normal, QIcon::Disabled});
}
