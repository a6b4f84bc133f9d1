#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

namespace platform {
namespace {

QStringList StandIns(const QString& family) {
  if (family == u"AngsanaUPC") return {"Angsana New", "Kinnari", "Norasi", "Garuda"};
  if (family == u"MS Sans Serif") return {"Tahoma", "Laksaman", "Sawasdee", "Loma", "Garuda"};
  if (family == u"Times New Roman") return {"Liberation Serif", "DejaVu Serif", "Norasi"};
  return {};
}

}  // namespace

QString InstalledFamily(const QString& family) {
  static QHash<QString, QString> resolved;
  if (const auto it = resolved.constFind(family); it != resolved.cend()) return *it;

  QString chosen = family;
  if (!QFontDatabase::hasFamily(family)) {
    for (const QString& standIn : StandIns(family)) {
      if (QFontDatabase::hasFamily(standIn)) {
        chosen = standIn;
        break;
      }
    }
  }
  resolved.insert(family, chosen);
  return chosen;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
  QFont font(InstalledFamily(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont PointFont(const QString& family, qreal pointSize, bool bold) {
  QFont font(InstalledFamily(family));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFont CondensedToFit(const QFont& font, const QString& text, int width) {
  QString ink = text;
  while (ink.endsWith(u' ')) ink.chop(1);
  const int inkWidth = QFontMetrics(font).horizontalAdvance(ink);
  if (inkWidth <= width || inkWidth == 0) return font;
  QFont condensed = font;
  condensed.setStretch(std::max(1, 100 * width / inkWidth));
  return condensed;
}

}  // namespace platform
