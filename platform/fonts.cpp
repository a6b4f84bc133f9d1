#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace platform {
namespace {

struct StandIn {
  QString family;
  // Angsana is a condensed face; a stand-in of normal width is narrowed to take its room.
  int stretch = QFont::Unstretched;
};

QList<StandIn> StandIns(const QString& family) {
  constexpr int kAngsanaWidth = 75;
  if (family == u"AngsanaUPC") {
    return {{"Angsana New"},
            {"Kinnari", kAngsanaWidth},
            {"Norasi", kAngsanaWidth},
            {"Garuda", kAngsanaWidth}};
  }
  if (family == u"MS Sans Serif") {
    return {{"Tahoma"}, {"Laksaman"}, {"Sawasdee"}, {"Loma"}, {"Garuda"}};
  }
  if (family == u"Times New Roman") return {{"Liberation Serif"}, {"DejaVu Serif"}, {"Norasi"}};
  return {};
}

// The installed families by their own names. An alias that fontconfig would map to some other
// face does not count: the stand-ins are chosen for their Thai glyphs. One listing is also much
// cheaper than asking for each name.
bool IsInstalled(const QString& family) {
  static const QSet<QString> installed = [] {
    QSet<QString> names;
    for (QString name : QFontDatabase::families()) {
      // A family offered by several foundries is listed as "Family [Foundry]".
      if (const qsizetype foundry = name.indexOf(u" ["); foundry > 0) name.truncate(foundry);
      names.insert(name);
    }
    return names;
  }();
  return installed.contains(family);
}

const StandIn& Resolve(const QString& family) {
  static QHash<QString, StandIn> resolved;
  if (const auto it = resolved.constFind(family); it != resolved.cend()) return *it;

  StandIn chosen{family};
  if (!IsInstalled(family)) {
    for (const StandIn& standIn : StandIns(family)) {
      if (IsInstalled(standIn.family)) {
        chosen = standIn;
        break;
      }
    }
  }
  return *resolved.insert(family, chosen);
}

QFont FontOf(const QString& family, bool bold) {
  const StandIn& standIn = Resolve(family);
  QFont font(standIn.family);
  font.setStretch(standIn.stretch);
  font.setBold(bold);
  return font;
}

}  // namespace

QString InstalledFamily(const QString& family) {
  return Resolve(family).family;
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
  QFont font = FontOf(family, bold);
  font.setPixelSize(pixelSize);
  return font;
}

QFont PointFont(const QString& family, qreal pointSize, bool bold) {
  QFont font = FontOf(family, bold);
  font.setPointSizeF(pointSize);
  return font;
}

QFont CondensedToFit(const QFont& font, const QString& text, int width) {
  QString ink = text;
  while (ink.endsWith(u' ')) ink.chop(1);
  const int inkWidth = QFontMetrics(font).horizontalAdvance(ink);
  if (inkWidth <= width || inkWidth == 0) return font;
  QFont condensed = font;
  const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
  condensed.setStretch(std::max(1, stretch * width / inkWidth));
  return condensed;
}

QFont WithinLineHeight(const QFont& font, int height) {
  QFont fitted = font;
  while (fitted.pixelSize() > 1 && QFontMetrics(fitted).height() > height)
    fitted.setPixelSize(fitted.pixelSize() - 1);
  return fitted;
}

}  // namespace platform
