/*
 * Backs an icon with a caller's painting function and a cache. DrawnIcon hands the function to an
 * engine that the returned QIcon owns. Both painting and the style's derived looks go through
 * pixmap, so a picture made for one request serves later ones of the same size and mode.
 */
#include "ui/main/drawn_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <tuple>
#include <utility>

namespace {

class DrawnIconEngine : public QIconEngine {
 public:
  DrawnIconEngine(IconPainter draw, QList<QSize> sizes, QList<QIcon::Mode> drawnModes)
      : draw_(std::move(draw)), sizes_(std::move(sizes)), drawnModes_(std::move(drawnModes)) {}

  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (size.isEmpty()) return QPixmap();
    // The on or off state is not part of the key, because the painting function is not told of it:
    // both states share one picture.
    const Key key{size.width(), size.height(), mode};
    if (const auto it = drawn_.find(key); it != drawn_.end()) return it->second;
    QPixmap picture;
    if (drawnModes_.contains(mode)) {
      picture = draw_(size, mode);
    } else {
      QStyleOption option(0);
      option.palette = QGuiApplication::palette();
      // Normal must be among the drawn modes. This call asks for it, and a Normal look that had to
      // be derived would ask for itself without end.
      picture = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, state),
                                                           &option);
    }
    drawn_.emplace(key, picture);
    return picture;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    // A 24 × 24 rectangle at ratio 1.5 is drawn as 36 × 36 device pixels. The ratio is then set on
    // this copy, so the cached picture keeps its own.
    QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

 private:
  using Key = std::tuple<int, int, QIcon::Mode>;

  IconPainter draw_;
  QList<QSize> sizes_;
  QList<QIcon::Mode> drawnModes_;
  std::map<Key, QPixmap> drawn_;
};

}  // namespace

QIcon DrawnIcon(IconPainter draw, QList<QSize> sizes, QList<QIcon::Mode> drawnModes) {
  return QIcon(new DrawnIconEngine(std::move(draw), std::move(sizes), std::move(drawnModes)));
}
