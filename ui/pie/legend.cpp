#include "ui/pie/legend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <array>

#include "model/sectors.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/language.h"
#include "platform/model_text.h"
#include "platform/rounding.h"
#include "ui/pie/swatch.h"

namespace pie {

namespace {

constexpr int kFormOutline = 1;
// The light blue swatch is drawn with the thinnest outline below 16 bits.
constexpr int kThinnestOutline = 0;

// Where a line of the sector's caption stands; the second's name is empty for a one-line one.
struct CaptionPlace {
  const char* name = nullptr;
  int x = 0;
  int y = 0;
};

struct LegendRow {
  const char* panel;
  int y;
  int height;
  const char* swatch;
  int swatchY;
  model::Sector sector;
  // Outline width below 16 bits.
  int pureOutline;
  std::array<CaptionPlace, 2> captions;
  const char* hint;
};

// In sector order: Chance first, then the chart's wedges read clockwise from 3 o'clock.
constexpr std::array<LegendRow, model::kSectorCount> kLegendRows{{
    {.panel = "Panel1",
     .y = 6,
     .height = 51,
     .swatch = "Shape1",
     .swatchY = 15,
     .sector = model::Chance,
     .pureOutline = kFormOutline,
     .captions = {{{"Label23", 36, 6}, {"Label38", 36, 26}}},
     .hint = QT_TRANSLATE_NOOP(
         "Legend",
         "พื้นที่ส่วนสีเขียวแสดงผลการประเมินของโอกาสเลี่ยงการเกิดโรคฟันผุ@มีพื้นที่ส่วนสีเขียวมากเท่าใด "
         "สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น @พื้นที่ส่วนสีเขียวที่มีขนาดเล็กหมายถึงโอกาสที่สามารถเลี่ยงโรคฟันผุ @ได้น้อย = "
         "มีความเสี่ยงต่อโรคฟันผุสูง")},
    {.panel = "Panel8",
     .y = 70,
     .height = 29,
     .swatch = "Shape2",
     .swatchY = 2,
     .sector = model::Diet,
     .pureOutline = kFormOutline,
     .captions = {{{"Label24", 35, 2}}},
     .hint = QT_TRANSLATE_NOOP(
         "Legend",
         "พื้นที่ส่วน สีน้ำเงิน แสดง ผลการประเมินเรื่อง\"อาหาร\"  เป็นผลรวมของ@การประเมินข้อมูล: "
         "จากลักษณะอาหารและ ความถี่ ในการบริโภคอาหาร@มีพื้นที่ส่วนสีน้ำเงินน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น")},
    {.panel = "Panel9",
     .y = 105,
     .height = 28,
     .swatch = "Shape3",
     .swatchY = 2,
     .sector = model::Bacteria,
     .pureOutline = kFormOutline,
     .captions = {{{"Label25", 35, 3}}},
     .hint = QT_TRANSLATE_NOOP("Legend",
                               "พื้นที่ส่วนสีแดงแสดงผลการประเมินเรื่อง\"แบคทีเรีย\"  "
                               "เป็นผลรวมของ@การประเมินข้อมูล:จากปริมาณคราบจุลินทรีย์และ MUTANS "
                               "STREPTOCOCCI@มีพื้นที่ส่วนสีแดงน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้น เท่านั้น")},
    {.panel = "Panel10",
     .y = 134,
     .height = 47,
     .swatch = "Shape4",
     .swatchY = 10,
     .sector = model::Susceptibility,
     .pureOutline = kThinnestOutline,
     .captions = {{{"Label26", 36, 3}, {"Label39", 36, 22}}},
     .hint = QT_TRANSLATE_NOOP(
         "Legend",
         "พื้นที่ส่วนสีฟ้าแสดงผลการประเมินเรื่อง\"ความไวต่อการเกิดโรคฟันผุ\"@เป็นผลรวมของ การประเมินข้อมูล: "
         "จากประวัติการได้รับฟลูโอไรด์,@การหลั่งและ "
         "ประสิทธิภาพการปรับสภาวะกรดด่างของน้ำลาย@มีพื้นที่ส่วนสีฟ้าน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น")},
    {.panel = "Panel11",
     .y = 181,
     .height = 33,
     .swatch = "Shape5",
     .swatchY = 2,
     .sector = model::Surroundings,
     .pureOutline = kFormOutline,
     .captions = {{{"Label27", 35, 2}}},
     .hint = QT_TRANSLATE_NOOP(
         "Legend",
         "พื้นที่ส่วนสีเหลืองแสดงผลการประเมินเรื่อง\"สภาวะแวดล้อม\"@เป็นผลรวมของ การประเมินข้อมูล:จาก "
         "ฟันผุที่มีและโรคที่เกี่ยวข้อง@มีพื้นที่ส่วนสีเหลืองน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น")},
}};

constexpr bool RowsInSectorOrder() {
  for (std::size_t i = 0; i < kLegendRows.size(); ++i) {
    if (kLegendRows[i].sector != i) return false;
  }
  return true;
}
static_assert(RowsInSectorOrder(), "the legend rows are indexed by sector");

constexpr bool PlacesForEveryCaptionLine() {
  for (const LegendRow& row : kLegendRows) {
    const bool twoLines = model::kSectors[row.sector].caption.secondLine[0] != '\0';
    if ((row.captions.back().name != nullptr) != twoLines) return false;
  }
  return true;
}
static_assert(PlacesForEveryCaptionLine(), "each caption line has its label");

constexpr int kLegendWidth = 207;
constexpr int kLegendHeight = 217;
constexpr int kRowX = 6;
constexpr int kRowWidth = 195;
constexpr int kSwatchX = 3;
constexpr int kSwatchSide = 21;
constexpr int kCaptionPixelSize = 16;
// Twelve pixels inside each edge cover the 21-pixel square.
constexpr int kCoveringOutline = 12;

struct PlaceholderLine {
  const char* name;
  int x;
  int y;
  int width;
  const char* text;
};

const std::array<PlaceholderLine, 5> kPlaceholderLines{{
    {"Label28", 23, 0, 149, QT_TRANSLATE_NOOP("Placeholder", " Orvalinจะปรากฏ")},
    {"Label29", 69, 29, 56, QT_TRANSLATE_NOOP("Placeholder", "บริเวณนี้")},
    {"Label30", 19, 58, 156, QT_TRANSLATE_NOOP("Placeholder", " เมื่อท่านได้บันทึกข้อมูล")},
    {"Label31", 35, 88, 129, QT_TRANSLATE_NOOP("Placeholder", "อย่างน้อย 7 ค่าลงใน")},
    {"Label32", 19, 115, 156, QT_TRANSLATE_NOOP("Placeholder", "กล่องข้อมูลทางด้านขวา")},
}};

constexpr int kPlaceholderWidth = 200;
constexpr int kPlaceholderHeight = 151;
constexpr int kPlaceholderPixelSize = 24;
// The least distance between two lines' tops, Label31 to Label32.
constexpr int kPlaceholderLinePitch = 27;

QString LineText(const PlaceholderLine& line) {
  return QCoreApplication::translate("Placeholder", line.text);
}

// The five lines as one sentence. Thai runs its words together, so the lines join without a
// blank; a language that writes blanks starts its lines after the first with one.
QString FactorsMessage() {
  QString message;
  for (const PlaceholderLine& line : kPlaceholderLines) message += LineText(line);
  return message.simplified();
}

// A plain-text label in black, never read as markup.
QLabel* BlackLabel(QWidget* parent, const char* name, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

// A panel that shows its texts again, from `show`, when the program's language changes.
class RetranslatedFrame : public QFrame {
 public:
  RetranslatedFrame(QWidget* parent, void (*show)(QFrame&)) : QFrame(parent), show_(show) {}

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) show_(*this);
    QFrame::changeEvent(event);
  }

 private:
  void (*show_)(QFrame&);
};
// The captions' letters stand level with their swatch, as they did in the design's font: a
// stand-in leaves more room above its letters for stacked Thai marks, so the design's caption
// tops would set them low. All captions of a row move together, keeping their line pitch.
int CaptionShift(const LegendRow& row, const QFontMetrics& metrics) {
  const int firstTop = row.captions.front().y;
  const int lastTop = row.captions.back().name ? row.captions.back().y : firstTop;
  // A consonant's body stands on the baseline, below the marks that stack over it; a label
  // sets its baseline the font's leading and ascent below its top.
  const QRect body = metrics.tightBoundingRect(QStringLiteral("อ"));
  const double lettersMiddle = (firstTop + lastTop) / 2.0 + metrics.leading() + metrics.ascent() +
                               (body.top() + body.bottom() + 1) / 2.0;
  return platform::RoundHalfEven(row.swatchY + kSwatchSide / 2.0 - lettersMiddle);
}

// The form gives each swatch its pure colour, fill and outline alike; from 16 bits an outline in
// the rich colour covers a swatch whose sector changes colour with the depth.
void ColourSwatch(Swatch& swatch, const LegendRow& row, int bitsPerPixel) {
  const model::SectorInfo& sector = model::kSectors[row.sector];
  swatch.SetFill(sector.pureColour);
  if (bitsPerPixel < model::kRichBitsPerPixel) {
    swatch.SetPen(sector.pureColour, row.pureOutline);
  } else if (sector.richColour != sector.pureColour) {
    swatch.SetPen(sector.richColour, kCoveringOutline);
  } else {
    swatch.SetPen(sector.pureColour, kFormOutline);
  }
}

bool InDesignedLanguage() {
  return platform::CurrentLanguage() == platform::Languages().front().code;
}

// The row panels' hints and the captions, in the program's language. A caption longer than its
// row has room for, which only another language than Thai can give, is condensed to fit.
void ShowLegendTexts(QFrame& legend) {
  const QFont font = platform::PixelFont(platform::Face::FormText, kCaptionPixelSize);
  for (const LegendRow& row : kLegendRows) {
    auto* panel = legend.findChild<QFrame*>(row.panel);
    platform::SetHint(panel, QCoreApplication::translate("Legend", row.hint));
    const model::Caption& lines = model::kSectors[row.sector].caption;
    for (const CaptionPlace& place : row.captions) {
      if (!place.name) continue;
      const char* line = &place == &row.captions.front() ? lines.firstLine : lines.secondLine;
      const QString text = platform::ModelText(line);
      auto* label = panel->findChild<QLabel*>(place.name);
      label->setText(text);
      label->setFont(
          InDesignedLanguage() ? font : platform::CondensedToFit(font, text, kRowWidth - place.x));
      label->adjustSize();
    }
  }
}

QFont PlaceholderFont() {
  const QFont font = platform::PixelFont(platform::Face::ChartMessage, kPlaceholderPixelSize);
  // A stand-in's Thai glyphs stand much taller than Angsana's at the same size; at the size
  // whose lines fit the design's line pitch they neither crowd nor leave the panel.
  if (font.family() == platform::Family(platform::Face::ChartMessage)) return font;
  return platform::WithinLineHeight(font, kPlaceholderLinePitch);
}

// The five lines in the program's language. Thai keeps the design's places; the lines of
// another language may take the panel's whole width, centred as the design's are.
void ShowPlaceholderTexts(QFrame& placeholder) {
  const QFont font = PlaceholderFont();
  const bool designed = InDesignedLanguage();
  for (const PlaceholderLine& line : kPlaceholderLines) {
    const QString text = LineText(line);
    const int x = designed ? line.x : 0;
    const int width = designed ? line.width : kPlaceholderWidth;
    auto* label = placeholder.findChild<QLabel*>(line.name);
    label->setText(text);
    label->setFont(platform::CondensedToFit(font, text, width));
    label->setGeometry(x, line.y, width, label->sizeHint().height());
  }
  // A setting's reason, while shown, is the main window's to say again.
  if (placeholder.findChild<QLabel*>(QStringLiteral("SettingReason"))->isHidden())
    placeholder.setAccessibleName(FactorsMessage());
}

}  // namespace

QFrame* CreateLegend(QWidget* parent, int bitsPerPixel) {
  auto* legend = new RetranslatedFrame(parent, ShowLegendTexts);
  legend->setObjectName("Panel6");
  legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  legend->resize(kLegendWidth, kLegendHeight);
  // The chart's square can reach under the legend; a panel paints its own background.
  legend->setAutoFillBackground(true);

  const QFont font = platform::PixelFont(platform::Face::FormText, kCaptionPixelSize);
  for (const LegendRow& row : kLegendRows) {
    auto* panel = new QFrame(legend);
    panel->setObjectName(row.panel);
    panel->setGeometry(kRowX, row.y, kRowWidth, row.height);

    auto* swatch = new Swatch(panel);
    swatch->setObjectName(row.swatch);
    swatch->setGeometry(kSwatchX, row.swatchY, kSwatchSide, kSwatchSide);
    ColourSwatch(*swatch, row, bitsPerPixel);

    const int shift = CaptionShift(row, QFontMetrics(font));
    for (const CaptionPlace& place : row.captions) {
      if (!place.name) continue;
      BlackLabel(panel, place.name, font)->move(place.x, place.y + shift);
    }
  }
  ShowLegendTexts(*legend);
  return legend;
}

QStringList SectorNames() {
  QStringList names;
  for (const model::Sector sector : model::kChartOrder) {
    names << platform::ModelCaption(model::kSectors[sector].caption);
  }
  return names;
}

QFrame* CreatePlaceholder(QWidget* parent) {
  auto* placeholder = new RetranslatedFrame(parent, ShowPlaceholderTexts);
  placeholder->setObjectName("Panel7");
  placeholder->setFrameStyle(QFrame::NoFrame);
  placeholder->resize(kPlaceholderWidth, kPlaceholderHeight);
  placeholder->setAutoFillBackground(true);

  const QFont font = PlaceholderFont();
  for (const PlaceholderLine& line : kPlaceholderLines) {
    BlackLabel(placeholder, line.name, font)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  // Shown instead of the five lines when the factors are enough but a setting is not chosen.
  QLabel* setting = BlackLabel(placeholder, "SettingReason", font);
  setting->setAlignment(Qt::AlignCenter);
  setting->setWordWrap(true);
  setting->setGeometry(placeholder->rect());
  setting->hide();
  ShowPlaceholderTexts(*placeholder);
  return placeholder;
}

void ShowPlaceholderReason(QFrame& placeholder, const QString& settingMessage) {
  for (const PlaceholderLine& line : kPlaceholderLines) {
    placeholder.findChild<QLabel*>(QString::fromLatin1(line.name))
        ->setVisible(settingMessage.isEmpty());
  }
  auto* setting = placeholder.findChild<QLabel*>(QStringLiteral("SettingReason"));
  setting->setText(settingMessage);
  setting->setVisible(!settingMessage.isEmpty());
  // A name set again is announced again, so only a new reason is set.
  const QString name = settingMessage.isEmpty() ? FactorsMessage() : settingMessage;
  if (placeholder.accessibleName() != name) placeholder.setAccessibleName(name);
}

}  // namespace pie
