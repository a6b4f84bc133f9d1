/*
 * Draws the pie emblem and builds the title picture and the icon from it. One pie painter works in
 * fractions of the radius, so the same drawing serves a large title picture and a 16-pixel icon.
 * The title picture can also be packed into runs and painted back from them. Packing and unpacking
 * share the mask and word layout here, but the runs carry no width or height, so the reader takes
 * both from kTitlePictureSize. A change to that size or to the layout makes stored runs unreadable
 * until they are made again.
 */
#include "ui/main/program_picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <array>

#include "model/sectors.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/program_name.h"
#include "ui/main/drawn_icon.h"

namespace {

// The sectors' shares in percent, in the chart order; only a pleasing example.
constexpr std::array<qreal, model::kSectorCount> kShares{40, 12, 16, 14, 18};

// A stored run: its length in the top byte, its colour below.
constexpr QRgb kRunColour = 0xffffff;
// The length has to fit in eight bits: 256 shifted into the top byte would leave 0, which the
// reader refuses.
constexpr int kLongestRun = 255;

// Distances as fractions of the pie's radius.
constexpr qreal kPullOut = 0.09;
constexpr qreal kShadowOffset = 0.06;
constexpr qreal kSeparatorWidth = 0.025;

// The pie, its pulled-out wedge and its shadow fit a box of this many radii.
constexpr qreal kExtentWidth = 2.0 + kShadowOffset + 0.04;
// This gives 2.15 radii in height against 2.10 in width.
constexpr qreal kExtentHeight = 2.0 + kShadowOffset + kPullOut;

void PaintPie(QPainter& painter, const QRectF& box) {
  // The tighter side decides: a box of 359 by 380 allows 359 / 2.10 = 170.9 across and 380 / 2.15
  // = 176.7 down, so r is about 170.9.
  const qreal r = std::min(box.width() / kExtentWidth, box.height() / kExtentHeight);
  // Off the box's middle, to the left to leave room for the shadow and down by 0.015 r because the
  // wedge moves up further than the shadow moves down.
  const QPointF centre(box.center().x() - 0.02 * r,
                       box.center().y() + (kPullOut - kShadowOffset) / 2 * r);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);

  const QPointF shadowCentre = centre + QPointF(kShadowOffset, kShadowOffset) * r;
  QRadialGradient shadow(shadowCentre, 1.04 * r);
  // The shadow stays nearly even up to nine tenths of its radius and then fades to nothing, which
  // softens its rim.
  shadow.setColorAt(0.0, QColor(0, 0, 0, 70));
  shadow.setColorAt(0.9, QColor(0, 0, 0, 55));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shadow);
  painter.drawEllipse(shadowCentre, 1.04 * r, 1.04 * r);

  painter.setPen(QPen(Qt::white, kSeparatorWidth * r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  qreal start = 0;
  for (std::size_t position = 0; position < kShares.size(); ++position) {
    // One percent is 3.6 degrees, so the first share of 40 spans 144 degrees. The shares must add
    // up to 100 for the pie to close.
    const qreal span = kShares[position] * 3.6;
    QPointF at = centre;
    if (position == 0) {
      // Qt measures these angles anticlockwise from three o'clock. The first wedge therefore moves
      // along 72 degrees, up and slightly to the right.
      const QLineF bisector = QLineF::fromPolar(kPullOut * r, start + span / 2);
      at += bisector.p2();
    }
    QPainterPath path(at);
    path.arcTo(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), start, span);
    path.closeSubpath();
    // Shares are listed by place in the chart, colours by sector, so the chart order translates
    // between them.
    const model::Sector sector = model::kChartOrder[position];
    painter.setBrush(platform::FromBgr(model::kSectors[sector].richColour));
    painter.drawPath(path);
    start += span;
  }
  painter.restore();
}

}  // namespace

void PaintTitlePicture(QPainter& painter) {
  const QSize size = kTitlePictureSize;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
  ground.setColorAt(1.0, QColor(0xD9, 0xE4, 0xF0));
  // The opaque ground covers the whole picture first, and with it whatever a failed
  // PaintTitlePictureRuns has already painted.
  painter.fillRect(QRect(QPoint(0, 0), size), ground);

  // The box is centred on the width of 619 and ends at y = 406, just above the name at 408.
  PaintPie(painter, QRectF(130, 26, 359, 380));

  const QColor ink(0x1B, 0x35, 0x5C);
  painter.setPen(ink);
  painter.setFont(platform::PixelFont(platform::Face::Title, 80, true));
  painter.drawText(QRectF(0, 408, size.width(), 100), Qt::AlignHCenter | Qt::AlignTop,
                   platform::kProgramName);
  painter.setFont(platform::PixelFont(platform::Face::FormText, 26));
  painter.drawText(QRectF(0, 500, size.width(), 40), Qt::AlignHCenter | Qt::AlignTop,
                   QCoreApplication::translate("ProgramPicture", kEdition));
  painter.setPen(ink.lighter(170));
  painter.setFont(platform::PixelFont(platform::Face::Title, 19));
  painter.drawText(QRectF(0, 545, size.width(), 30), Qt::AlignHCenter | Qt::AlignTop, kVersion);
  painter.restore();
}

// Each row starts a new run, and a long stretch is split: a row of 619 equal pixels gives runs of
// 255, 255 and 109.
QByteArray TitlePictureRuns(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QByteArray runs;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width();) {
      // The top byte of an RGB32 pixel is not colour and would collide with the length stored
      // there.
      const QRgb colour = pixels[x] & kRunColour;
      int length = 1;
      while (x + length < rgb.width() && length < kLongestRun &&
             (pixels[x + length] & kRunColour) == colour) {
        ++length;
      }
      // For example, 109 white pixels become 0x6DFFFFFF, stored as the bytes FF FF FF 6D on any
      // machine.
      const quint32 run = qToLittleEndian(quint32(length) << 24 | colour);
      runs.append(reinterpret_cast<const char*>(&run), sizeof run);
      x += length;
    }
  }
  return runs;
}

bool PaintTitlePictureRuns(QPainter& painter, QByteArrayView runs) {
  // Rows are gathered into bands, so a few small copies paint the picture.
  constexpr int kBandRows = 16;
  const int width = kTitlePictureSize.width();
  const int height = kTitlePictureSize.height();
  QImage band(width, kBandRows, QImage::Format_RGB32);
  qsizetype next = 0;
  for (int y = 0; y < height; ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(band.scanLine(y % kBandRows));
    for (int x = 0; x < width;) {
      // Runs that are empty or cut short end here, before anything is read past their end.
      if (runs.size() - next < qsizetype(sizeof(quint32))) return false;
      const quint32 run = qFromLittleEndian<quint32>(runs.data() + next);
      next += sizeof run;
      const int length = int(run >> 24);
      // A zero length would keep the loop from advancing, and one longer than the rest of the row
      // would write outside it.
      if (length == 0 || length > width - x) return false;
      std::fill_n(pixels + x, length, QRgb(0xff000000 | (run & kRunColour)));
      x += length;
    }
    // The band is painted when its last row is filled: at y = 15 it holds 16 rows and goes to y =
    // 0. The second condition covers a height that is not a multiple of 16.
    const int rowsInBand = y % kBandRows + 1;
    if (rowsInBand == kBandRows || y == height - 1) {
      painter.drawImage(QPoint(0, y + 1 - rowsInBand), band, QRect(0, 0, width, rowsInBand));
    }
  }
  // Bytes left over after the last row also mean that the runs belong to some other picture.
  return next == runs.size();
}

bool PaintStoredTitlePicture(QPainter& painter) {
  // Stored uncompressed, the runs are read where they lie in the program.
  const QResource stored(QStringLiteral(":/pictures/title_picture.runs"));
  return PaintTitlePictureRuns(painter, stored.uncompressedData());
}

QPixmap ProgramPicture(QSize size, qreal devicePixelRatio) {
  // The image is sized in device pixels while the painter works in logical ones: 32 by 32 at a
  // ratio of 2 gives 64 by 64 pixels.
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintPie(painter, QRectF(QPointF(0, 0), size));
  painter.end();
  return QPixmap::fromImage(image);
}

QIcon ProgramIcon() {
  // Built on the first call and shared afterwards. The sizes handed to the painter are already
  // device pixels, hence the ratio of 1.0.
  static const QIcon icon = DrawnIcon(
      [](QSize pixels, QIcon::Mode) { return ProgramPicture(pixels, 1.0); },
      {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}, {QIcon::Normal});
  return icon;
}
