/*
 * Builds a read-only grid that sets an earlier visit's rounded percentages against the current
 * result and words the same comparison for a screen reader. ShowVisit() supplies the earlier side
 * and SetCurrent() the current one; both end in ShowChanges(), which fills the change column and
 * then rebuilds the accessible description. The labels double as the store for the spoken texts:
 * Summary(), Announcement() and ChanceChange() read them back, so labels must be written before
 * those run. A language change goes through Retranslate(), which rewrites the words from the kept
 * visit and result.
 */
#include "ui/pie/earlier_visit.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/model_text.h"
#include "platform/rounding.h"
#include "ui/pie/legend.h"

namespace pie {
namespace {

constexpr int kFontPixels = 16;
// Below the title, the date and the column headings.
constexpr int kFirstSectorRow = 3;

QLabel* PanelLabel(QWidget* parent, const QString& name, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// The column headings, which the screen reader and the printed page use as well.
QString EarlierWord() {
  return platform::ModelText(model::kEarlierHeading);
}
QString ChangeWord() {
  return platform::ModelText(model::kChangeHeading);
}

// The sector's name as the legend shows it.
QString SectorName(model::Sector sector) {
  // SectorNames() is in chart order, not sector order, so the sector's position has to be looked
  // up first: Diet is sector 1 but stands at index 4 there. A sector missing from the chart order
  // gives an empty name.
  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    if (model::kChartOrder[i] == sector) return SectorNames()[qsizetype(i)];
  }
  return {};
}

}  // namespace

TEarlierVisit::TEarlierVisit(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("EarlierVisit"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(10);

  title_ = PanelLabel(this, QStringLiteral("EarlierVisitTitle"), Qt::AlignLeft);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  grid->addWidget(title_, 0, 0, 1, 3);
  date_ = PanelLabel(this, QStringLiteral("EarlierVisitDate"), Qt::AlignLeft);
  grid->addWidget(date_, 1, 0, 1, 3);
  earlierHeading_ = PanelLabel(this, QStringLiteral("EarlierHeading"), Qt::AlignRight);
  grid->addWidget(earlierHeading_, 2, 1);
  changeHeading_ = PanelLabel(this, QStringLiteral("ChangeHeading"), Qt::AlignRight);
  grid->addWidget(changeHeading_, 2, 2);
  // In the legend's order, so each row sits level with the sector it compares.
  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    // The three label arrays are indexed by sector value, which is also the row offset: Chance,
    // sector 0, lands in grid row 3.
    names_[i] = PanelLabel(this, QStringLiteral("EarlierName%1").arg(i + 1), Qt::AlignLeft);
    earlier_[i] = PanelLabel(this, QStringLiteral("EarlierPercent%1").arg(i + 1), Qt::AlignRight);
    changes_[i] = PanelLabel(this, QStringLiteral("EarlierChange%1").arg(i + 1), Qt::AlignRight);
    // Room for the widest texts, so a new result never needs a wider panel.
    const QFontMetrics metrics(changes_[i]->font());
    earlier_[i]->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("100%")));
    changes_[i]->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("\u221299")));
    const int row = int(i) + kFirstSectorRow;
    grid->addWidget(names_[i], row, 0);
    grid->addWidget(earlier_[i], row, 1);
    grid->addWidget(changes_[i], row, 2);
  }
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("CloseComparison"));
  close_->setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));
  close_->setFocusPolicy(Qt::TabFocus);
  grid->addWidget(close_, int(model::kSectorCount) + kFirstSectorRow, 0, 1, 3, Qt::AlignRight);
  // The empty row below the button takes up spare height, so the rows above stay together at the
  // top.
  grid->setRowStretch(int(model::kSectorCount) + kFirstSectorRow + 1, 1);
  // The click is only passed on as a signal; the panel does not hide itself.
  connect(close_, &QPushButton::clicked, this, &TEarlierVisit::Closed);
  Retranslate();
}

void TEarlierVisit::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  Retranslate();
  // Emitted after the texts are replaced, so a receiver that measures the panel gets the new
  // width.
  emit Relabelled();
}

void TEarlierVisit::Retranslate() {
  setAccessibleName(tr("การตรวจครั้งก่อน"));
  title_->setText(accessibleName());
  earlierHeading_->setText(EarlierWord());
  changeHeading_->setText(ChangeWord());
  for (std::size_t i = 0; i < model::kSectorCount; ++i)
    names_[i]->setText(SectorName(static_cast<model::Sector>(i)));
  close_->setText(tr("ปิดการเปรียบเทียบ"));
  // Before the first visit there is nothing to say.
  if (!visitDate_) return;
  // The percentages need no rewriting, but the description built in ShowChanges() contains
  // translated words and the date, so the date label comes first.
  ShowDate();
  ShowChanges();
}

// Requires a stored visit date, since the optional is dereferenced unchecked.
void TEarlierVisit::ShowDate() {
  date_->setText(tr("วันที่ %1").arg(*visitDate_));
}

void TEarlierVisit::ShowVisit(const QString& date, const Percentages& earlier) {
  visitDate_ = date;
  ShowDate();
  earlierPercentages_ = earlier;
  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    earlier_[i]->setText(QString::number(platform::RoundHalfEven(earlier[i])) + u'%');
  }
  ShowChanges();
}

// May come before or after ShowVisit(); until a visit is shown the changes are reckoned from
// zeros, and ShowVisit() recomputes them.
void TEarlierVisit::SetCurrent(const std::optional<Percentages>& current) {
  current_ = current;
  ShowChanges();
}

void TEarlierVisit::ShowChanges() {
  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    // Both sides are rounded before they are compared, so the change agrees with the percentages
    // on screen: 40.4 and 48.6 are compared as 40 and 49, not by their difference of 8.2.
    changes_[i]->setText(current_ ? QString::fromStdString(model::ChangeText(
                                        platform::RoundHalfEven(earlierPercentages_[i]),
                                        platform::RoundHalfEven((*current_)[i])))
                                  : QStringLiteral("–"));
  }
  setAccessibleDescription(Summary());
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

QString TEarlierVisit::Summary() const {
  QStringList lines{date_->text()};
  for (std::size_t i = 0; i < model::kSectorCount; ++i) {
    lines << SectorName(static_cast<model::Sector>(i)) + u' ' + EarlierWord() + u' ' +
                 earlier_[i]->text() + u' ' + ChangeWord() + u' ' + changes_[i]->text();
  }
  return lines.join(u'\n');
}

QString TEarlierVisit::Announcement() const {
  const QString chance = SectorName(model::Chance);
  const QString earlier = earlier_[model::Chance]->text();
  const QString now =
      current_
          ? tr("วันนี้ %1 %2 %3")
                .arg(QString::number(platform::RoundHalfEven((*current_)[model::Chance])) + u'%',
                     ChangeWord(), changes_[model::Chance]->text())
          : tr("วันนี้ไม่มีผลการประเมิน");
  // One arg() call fills all the places in a single pass; chained calls would search the inserted
  // texts, which contain percent signs, for further place markers.
  return QStringLiteral("%1 %2: %3 %4 %5")
      .arg(accessibleName(), date_->text(), chance, earlier, now);
}

// Reads the labels as they stand, so a new result must go through SetCurrent() first; without a
// result the change is the dash.
QString TEarlierVisit::ChanceChange() const {
  return QStringLiteral("%1 %2 %3 %4")
      .arg(EarlierWord(), earlier_[model::Chance]->text(), ChangeWord(),
           changes_[model::Chance]->text());
}

}  // namespace pie
