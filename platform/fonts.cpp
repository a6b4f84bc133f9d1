#include "platform/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace platform {
namespace {

constexpr char16_t kAngsanaUpc[] = u"AngsanaUPC";
constexpr char16_t kMsSansSerif[] = u"MS Sans Serif";
constexpr char16_t kTimesNewRoman[] = u"Times New Roman";

struct StandIn {
  QString family;
  // Angsana is a condensed face; a stand-in of normal width is narrowed to take its room.
  int stretch = QFont::Unstretched;
};

QList<StandIn> StandIns(const QString& family) {
  constexpr int kAngsanaWidth = 75;
  if (family == kAngsanaUpc) {
    return {{"Angsana New"},
            {"Kinnari", kAngsanaWidth},
            {"Norasi", kAngsanaWidth},
            {"Garuda", kAngsanaWidth}};
  }
  if (family == kMsSansSerif) {
    return {{"Tahoma"}, {"Laksaman"}, {"Sawasdee"}, {"Loma"}, {"Garuda"}};
  }
  if (family == kTimesNewRoman) return {{"Liberation Serif"}, {"DejaVu Serif"}, {"Norasi"}};
  return {};
}

// Windows has none of the Thai stand-ins; its installation carries them beside the program.
void AddFontsBesideProgram() {
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : fonts.entryList({"*.ttf", "*.otf"}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(file));
}

// The installed families by their own names. An alias that fontconfig would map to some other
// face does not count: the stand-ins are chosen for their Thai glyphs. One listing is also much
// cheaper than asking for each name.
bool IsInstalled(const QString& family) {
  static const QSet<QString> installed = [] {
    AddFontsBesideProgram();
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

// Only the program's name and version are drawn in "Times New Roman"; every other face draws
// Thai.
bool DrawsThai(const QString& family) {
  return family != kTimesNewRoman;
}

// A family the program may draw with in place of `family`: one that scales smoothly (a bitmap
// face, such as the Latin-only "MS Sans Serif" of every Windows, turns into small blocks at
// other sizes) and has Thai glyphs where `family` draws Thai.
bool IsUsableFor(const QString& family, const QString& candidate) {
  if (!IsInstalled(candidate) || !QFontDatabase::isSmoothlyScalable(candidate)) return false;
  return !DrawsThai(family) ||
         QFontDatabase::writingSystems(candidate).contains(QFontDatabase::Thai);
}

const StandIn& Resolve(const QString& family) {
  static QHash<QString, StandIn> resolved;
  if (const auto it = resolved.constFind(family); it != resolved.cend()) return *it;

  StandIn chosen{family};
  if (!IsUsableFor(family, family)) {
    for (const StandIn& standIn : StandIns(family)) {
      if (IsUsableFor(family, standIn.family)) {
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

// On paper a stand-in for "AngsanaUPC" is scaled so that its tallest Thai stacks (upper vowel
// and tone mark above a tall consonant, a lower vowel below) take this share of the em. The
// pages' line pitches leave that room between two lines down to a page 264 mm high (the print
// canvas shrinks text on shorter pages). The share is what it
// takes for 14-point consonants of about 2 mm in the chosen face.
constexpr double kPaperStackEm = 0.92;
const QString kTallestStacks = QStringLiteral("ปั้น ฟื้น ญู่ ฐู ฝุ่น ป่ะ");
const QString kConsonants = QStringLiteral("กขคงนมอ");

// Looped faces, as AngsanaUPC is: the loopless and handwriting faces, whose stacks are lower,
// read less easily as body text.
QStringList PaperCandidates(const QString& family) {
  if (family != kAngsanaUpc) return {};
  return {"Angsana New", "Loma", "Waree", "Garuda", "Kinnari", "Norasi", "Laksaman", "Umpush"};
}

// Scaled to its consonants, a stand-in runs much wider than the condensed AngsanaUPC the pages'
// columns were made for; narrowed to this share of its width, the captions keep to them.
constexpr int kPaperStretch = 80;

struct PaperStandIn {
  QString family;
  double sizeFactor = 1;
  int stretch = QFont::Unstretched;
};

double InkHeight(const QString& family, const QString& text) {
  QFont font(family);
  font.setPixelSize(1000);
  QPainterPath ink;
  ink.addText(0, 0, font, text);
  return ink.boundingRect().height() / 1000;
}

// Of the installed stand-ins, the one whose consonants come out largest once its tallest
// stacks are scaled into their room, with that scale.
const PaperStandIn& ResolvePaper(const QString& family) {
  static QHash<QString, PaperStandIn> resolved;
  if (const auto it = resolved.constFind(family); it != resolved.cend()) return *it;

  PaperStandIn chosen{Resolve(family).family};
  if (!IsUsableFor(family, family)) {
    double largest = 0;
    for (const QString& candidate : PaperCandidates(family)) {
      if (!IsUsableFor(family, candidate)) continue;
      const double factor = std::min(1.0, kPaperStackEm / InkHeight(candidate, kTallestStacks));
      const double consonants = factor * InkHeight(candidate, kConsonants);
      if (consonants > largest) {
        largest = consonants;
        chosen = {candidate, factor, kPaperStretch};
      }
    }
  }
  return *resolved.insert(family, chosen);
}

}  // namespace

QString Family(Face face) {
  switch (face) {
    case Face::FormText:
    case Face::ChartLabels:
      return QString::fromUtf16(kMsSansSerif);
    case Face::ChartMessage:
    case Face::PrintText:
      return QString::fromUtf16(kAngsanaUpc);
    case Face::Title:
      return QString::fromUtf16(kTimesNewRoman);
  }
  Q_UNREACHABLE();
}

QString InstalledFamily(const QString& family) {
  return Resolve(family).family;
}

QStringList StandInFamilies() {
  QStringList families;
  for (const char16_t* family : {kAngsanaUpc, kMsSansSerif, kTimesNewRoman}) {
    for (const StandIn& standIn : StandIns(QString::fromUtf16(family)))
      if (!families.contains(standIn.family)) families.append(standIn.family);
  }
  return families;
}

QFont PixelFont(Face face, int pixelSize, bool bold) {
  QFont font = FontOf(Family(face), bold);
  font.setPixelSize(pixelSize);
  return font;
}

QFont PaperFont(const QString& family, double pixelSize, bool bold) {
  const PaperStandIn& standIn = ResolvePaper(family);
  QFont font(standIn.family);
  font.setBold(bold);
  font.setStretch(standIn.stretch);
  font.setPixelSize(std::max(1, qRound(pixelSize * standIn.sizeFactor)));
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
