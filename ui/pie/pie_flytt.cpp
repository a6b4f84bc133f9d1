#include "ui/pie/pie_flytt.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/colour.h"
#include "platform/pie.h"
#include "platform/rounding.h"
#include "platform/text.h"
#include "ui/pie/pie_flytt_accessible.h"

using pie::AngleOf;
using pie::ChartLabel;
using pie::ParseNumber;
using pie::TrimSpaces;
using platform::RoundHalfEven;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The direction points lie this far from the centre; only their direction matters.
constexpr int kDirectionRadius = 1000;
// The pie keeps a tenth of the width free on every side; the first wedge moves out by half.
constexpr double kInsetShare = 0.1;
// A zero item's end point equals its start; below this sweep that means "nothing to draw"
// rather than "a whole turn".
constexpr double kEmptyWedgeSweep = 0.15;
// Wedges this thin or thinner carry no label.
constexpr double kLabelledSweep = 0.13;
constexpr double kLabelRadiusShare = 0.75;
constexpr int kColourCount = 6;

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

QPoint DirectionPoint(int cx, int cy, double angle) {
  return {cx + RoundHalfEven(kDirectionRadius * std::cos(angle)),
          cy - RoundHalfEven(kDirectionRadius * std::sin(angle))};
}

}  // namespace

namespace pie {

QString TrimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

std::optional<double> ParseNumber(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  const auto skipSign = [&] {
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  };
  const auto skipDigits = [&] {
    const qsizetype start = i;
    while (i < n && IsDigit(text[i])) ++i;
    return i - start;
  };

  skipSign();
  qsizetype mantissaDigits = skipDigits();
  if (i < n && text[i] == u'.') {
    ++i;
    mantissaDigits += skipDigits();
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    skipSign();
    if (skipDigits() == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;

  // Only ASCII is left; from_chars reads it in the C locale but refuses a leading "+".
  std::string ascii = text.toString().toStdString();
  if (ascii.front() == '+') ascii.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
  return value;
}

QString ChartLabel(const QString& storedText) {
  const qsizetype blank = storedText.indexOf(u' ');
  return blank < 0 ? QString() : TrimSpaces(storedText.mid(blank));
}

double AngleOf(double y, double x) {
  constexpr double pi = std::numbers::pi;
  if (x == 0) return y >= 0 ? pi / 2 : -pi / 2;
  if (y == 0) return x > 0 ? 0 : pi;
  const double t = std::atan(std::abs(y / x));
  if (x > 0) return y > 0 ? t : -t;
  return y > 0 ? pi - t : -(pi - t);
}

}  // namespace pie

TPieFlytt::TPieFlytt(QWidget* parent) : QWidget(parent) {
  pie::InstallPieFlyttAccessibility();
  ResolvePalette();
  resize(65, 65);
}

void TPieFlytt::SetData(const QStringList& lines, const QList<QObject*>& objects) {
  const int previousCount = int(dataList_.size());
  const QStringList previousLabels = Labels();
  dataList_.clear();
  labels_.clear();
  if (listBox_) listBox_->clear();
  total_ = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString s = TrimSpaces(lines[i]);
    const qsizetype blank = s.indexOf(u' ');
    const std::optional<double> value = ParseNumber(blank < 0 ? s : s.left(blank));
    if (!value) continue;
    total_ += *value;
    dataList_.append({s, i < objects.size() ? objects[i] : nullptr, *value});
    labels_.append(ChartLabel(s));
  }
  if (listBox_) {
    for (const Entry& entry : dataList_) {
      auto* item = new QListWidgetItem(entry.text, listBox_);
      item->setData(Qt::UserRole, QVariant::fromValue(entry.obj.data()));
    }
  }
  update();
  // Data given again unchanged, as at every recompute that changes nothing, tells nobody.
  if (Labels() != previousLabels) pie::NotifyPieFlyttWedgesChanged(*this, previousCount);
}

void TPieFlytt::SetWedgeNames(const QStringList& names) {
  wedgeNames_ = names;
  pie::NotifyPieFlyttWedgesChanged(*this, int(dataList_.size()));
}

void TPieFlytt::SetDepthPalette(DepthPalette palette) {
  depthPalette_ = std::move(palette);
  ResolvePalette();
  update();
}

void TPieFlytt::SetBitsPerPixel(int bitsPerPixel) {
  bitsPerPixel_ = bitsPerPixel;
  ResolvePalette();
  update();
}

void TPieFlytt::SetColour(int index, std::uint32_t colour) {
  colours_[index] = colour;
  if (index == 2) {
    const QScreen* display = screen();
    bitsPerPixel_ = display ? display->depth() : 0;
  }
  ResolvePalette();
  update();
}

void TPieFlytt::ResolvePalette() {
  paintColours_ = colours_;
  if (!depthPalette_) return;
  for (std::size_t position = 0; position < paintColours_.size(); ++position) {
    if (const std::optional<std::uint32_t> colour = depthPalette_(position, bitsPerPixel_))
      paintColours_[position] = *colour;
  }
}

QList<TPieFlytt::Wedge> TPieFlytt::Wedges() const {
  const int cx = width() / 2;
  const int cy = height() / 2;
  QList<Wedge> wedges;
  double startAngle = 0;
  QPoint prev(cx + kDirectionRadius, cy);
  for (const Entry& entry : dataList_) {
    const double endAngle = startAngle + kTwoPi * entry.value / total_;
    const QPoint end = DirectionPoint(cx, cy, endAngle);
    wedges.append({startAngle, endAngle, prev, end});
    startAngle = endAngle;
    prev = end;
  }
  return wedges;
}

int TPieFlytt::Inset() const {
  return RoundHalfEven(width() * kInsetShare);
}

void TPieFlytt::paintEvent(QPaintEvent*) {
  if (total_ <= 0) return;
  QPainter painter(this);
  // Beneath the wedges, so that their colours stay those of the legend.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));

  const QList<Wedge> wedges = Wedges();
  for (qsizetype i = 0; i < wedges.size(); ++i) DrawSector(painter, wedges[i], i);

  // The labels go on top of all wedges, in the control's font, always black.
  painter.setFont(font());
  for (qsizetype i = 0; i < wedges.size(); ++i) {
    DrawLabel(painter, wedges[i], labels_[i]);
  }
}

void TPieFlytt::DrawSector(QPainter& painter, const Wedge& wedge, qsizetype position) const {
  // Colours repeat every six wedges, and so does the pull-out.
  const qsizetype colourIndex = position % kColourCount;
  painter.setBrush(platform::FromBgr(paintColours_[colourIndex]));

  const double sweep = wedge.endAngle - wedge.startAngle;
  if (wedge.end == wedge.prev && sweep <= kEmptyWedgeSweep) return;

  const int inset = Inset();
  if (colourIndex != 0) {
    platform::DrawPie(painter, inset, inset, width() - inset, height() - inset, wedge.prev,
                      wedge.end);
    return;
  }
  // The first wedge moves out along the middle of the first value read as a percentage,
  // whatever the total.
  const double first = dataList_.front().value;
  const double mid = first / 100 * std::numbers::pi;
  const double offset = width() * kInsetShare / 2;
  const QPoint shift(RoundHalfEven(std::cos(mid) * offset), -RoundHalfEven(std::sin(mid) * offset));
  // A negative value runs clockwise; swapping the rays draws it over its own angle.
  const QPoint from = (first >= 0 ? wedge.prev : wedge.end) + shift;
  const QPoint to = (first >= 0 ? wedge.end : wedge.prev) + shift;
  platform::DrawPie(painter, inset + shift.x(), inset + shift.y(), width() - inset + shift.x(),
                    height() - inset + shift.y(), from, to);
}

void TPieFlytt::DrawLabel(QPainter& painter, const Wedge& wedge, const QString& label) const {
  if (wedge.endAngle - wedge.startAngle <= kLabelledSweep || label.isEmpty()) return;
  painter.save();
  painter.setBackgroundMode(Qt::TransparentMode);

  const int cx = width() / 2;
  const int cy = height() / 2;
  const int m = std::min(width(), height());
  // A multiple of six items fills the whole colour cycle and gets the wider ring.
  const bool wholeCycles = dataList_.size() % kColourCount == 0;
  const int radius = wholeCycles ? m / 2 : RoundHalfEven(m * kLabelRadiusShare) / 2;
  const QFontMetrics metrics(painter.font());
  const int w2 = metrics.horizontalAdvance(label) / 2;
  const int h2 = metrics.height() / 2;
  const double mid = (wedge.startAngle + wedge.endAngle) / 2;
  const auto placed = [&](int r) {
    return QPoint(cx + RoundHalfEven(std::cos(mid) * r), cy - RoundHalfEven(std::sin(mid) * r));
  };

  // Move the label's box inwards by as much as its farthest corner sticks out beyond the ring.
  const QPoint first = placed(radius);
  int farthest = 0;
  for (const int dx : {-w2, w2}) {
    for (const int dy : {-h2, h2}) {
      farthest =
          std::max(farthest, RoundHalfEven(std::hypot(first.x() + dx - cx, first.y() + dy - cy)));
    }
  }
  const QPoint centre = placed(2 * radius - farthest);
  platform::DrawTextTopLeft(painter, centre - QPoint(w2, h2), label);
  painter.restore();
}

void TPieFlytt::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  pressX_ = position.x();
  pressY_ = position.y();
}

void TPieFlytt::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  emit Click();
  if (!isSignalConnected(QMetaMethod::fromSignal(&TPieFlytt::DblClick))) return;
  const Entry* hit = HitEntry();
  if (!hit) return;
  clickedObject_ = hit->obj;
  emit DblClick();
}

const TPieFlytt::Entry* TPieFlytt::HitEntry() const {
  if (dataList_.isEmpty()) return nullptr;
  // The press counts as inside the chart when it lies inside the unmoved ellipse the wedges
  // are drawn on, and its direction is taken from the pie centre with y pointing up, as the
  // drawing measures its angles. A press on the pulled-out part of the first wedge beyond that
  // ellipse counts as outside.
  const int inset = Inset();
  const double rx = (width() - 2 * inset) / 2.0;
  const double ry = (height() - 2 * inset) / 2.0;
  const double x = pressX_ - width() / 2;
  const double y = height() / 2 - pressY_;
  if (rx <= 0 || ry <= 0 || !(std::hypot(x / rx, y / ry) < 1.0)) return nullptr;

  double angle = AngleOf(y, x);
  if (angle < 0) angle += kTwoPi;
  const QList<Wedge> wedges = Wedges();
  for (qsizetype i = 0; i < wedges.size(); ++i) {
    if (wedges[i].startAngle < angle && angle < wedges[i].endAngle) return &dataList_[i];
  }
  return nullptr;
}
