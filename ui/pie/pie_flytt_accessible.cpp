/*
 * Makes a pie chart's wedges readable by assistive tools, although they are painted and are not
 * widgets of their own. The factory gives the chart an interface, which registers a child
 * interface per wedge on request and keeps the children's ids in line order. A child holds just
 * the chart and its index, so its text is read from the chart at the time of the query.
 * NotifyPieFlyttWedgesChanged has to run once the chart holds its new labels, because the new
 * wedge count is taken from them.
 */
#include "ui/pie/pie_flytt_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "ui/pie/pie_flytt.h"

namespace {

// What a screen reader says for one wedge: its name, when the chart has one, and its label.
QString WedgeText(const TPieFlytt& chart, int index) {
  const QStringList names = chart.WedgeNames();
  // value() gives an empty text for an index past the end, so a missing label ends in the name
  // alone or in nothing.
  const QString label = chart.Labels().value(index);
  if (index >= names.size() || names[index].isEmpty()) return label;
  return label.isEmpty() ? names[index] : names[index] + QStringLiteral(", ") + label;
}

class WedgeAccessible : public QAccessibleInterface {
 public:
  WedgeAccessible(TPieFlytt* chart, int index) : chart_(chart), index_(index) {}

  // The pointer turns null when the chart is destroyed, and the index test fails once the data
  // shrinks below this wedge.
  bool isValid() const override { return chart_ && index_ < chart_->Labels().size(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
  QAccessibleInterface* parent() const override {
    return chart_ ? QAccessible::queryAccessibleInterface(chart_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? WedgeText(*chart_, index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Wedges are not hit-tested; each reports the chart's own rectangle.
  QRect rect() const override { return parent() ? parent()->rect() : QRect(); }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // The null test comes first: without a chart there is no parent to ask, and the wedge counts
    // as invisible.
    state.invisible = !parent() || parent()->state().invisible;
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<TPieFlytt> chart_;
  int index_;
};

class PieFlyttAccessible : public QAccessibleWidget {
 public:
  explicit PieFlyttAccessible(TPieFlytt* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

  ~PieFlyttAccessible() override {
    // Wedge interfaces have no QObject whose destruction would remove them, so the chart's
    // interface must delete them itself.
    for (const QAccessible::Id id : wedgeIds_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return int(Chart()->Labels().size()); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Fills every slot up to the index, so that a position in wedgeIds_ is the wedge's index.
    // Asking for child 2 first registers 0, 1 and 2.
    while (int(wedgeIds_.size()) <= index) {
      wedgeIds_.push_back(QAccessible::registerAccessibleInterface(
          new WedgeAccessible(Chart(), int(wedgeIds_.size()))));
    }
    return QAccessible::accessibleInterface(wedgeIds_[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // Interfaces beyond the wedges shown may linger until a screen reader hears of the change.
    for (int i = 0; i < std::min(int(wedgeIds_.size()), childCount()); ++i) {
      if (QAccessible::accessibleInterface(wedgeIds_[i]) == child) return i;
    }
    return -1;
  }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Description) return QAccessibleWidget::text(t);
    QStringList lines;
    for (int i = 0; i < childCount(); ++i) lines << WedgeText(*Chart(), i);
    return lines.join(u'\n');
  }

  void WedgesChanged(int previousCount) {
    const int count = childCount();
    // Surplus wedges go from the back, which leaves the remaining ids at their own index. With 5
    // registered and 3 labels left, 4 and then 3 are dropped. The event is sent before the
    // deletion because it refers to the interface.
    while (int(wedgeIds_.size()) > count) {
      QAccessibleEvent gone(QAccessible::accessibleInterface(wedgeIds_.back()),
                            QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&gone);
      QAccessible::deleteAccessibleInterface(wedgeIds_.back());
      wedgeIds_.pop_back();
    }
    // child(i) also registers wedges nobody has asked for yet. Going from 3 wedges to 5, indices 0
    // to 2 report a changed name and 3 and 4 report a new object.
    for (int i = 0; i < count; ++i) {
      QAccessibleEvent event(
          child(i), i < previousCount ? QAccessible::NameChanged : QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&event);
    }
    QAccessibleEvent description(Chart(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
  }

 private:
  // The cast holds because the constructor accepts nothing but a TPieFlytt.
  TPieFlytt* Chart() const { return static_cast<TPieFlytt*>(widget()); }

  // Wedge interfaces are made when first asked for and kept while their wedge exists, so a
  // screen reader sees the same object for the same wedge across results.
  mutable std::vector<QAccessible::Id> wedgeIds_;
};

QAccessibleInterface* PieFlyttFactory(const QString& className, QObject* object) {
  // Returning null lets Qt go on to other factories. The class name is compared before the cast,
  // which has no check of its own.
  if (className != QLatin1String("TPieFlytt") || !object || !object->isWidgetType()) return nullptr;
  return new PieFlyttAccessible(static_cast<TPieFlytt*>(object));
}

}  // namespace

namespace pie {

void InstallPieFlyttAccessibility() {
  // The static's initialiser runs once, so further calls do not install the factory again.
  static const bool installed = (QAccessible::installFactory(PieFlyttFactory), true);
  (void)installed;
}

void NotifyPieFlyttWedgesChanged(TPieFlytt& chart, int previousCount) {
  // Without a screen reader nobody listens; the interfaces are made when one first asks.
  if (!QAccessible::isActive()) return;
  // The cast gives null when the chart has no interface or one of another class, and then nothing
  // is announced.
  if (auto* iface =
          dynamic_cast<PieFlyttAccessible*>(QAccessible::queryAccessibleInterface(&chart))) {
    iface->WedgesChanged(previousCount);
  }
}

}  // namespace pie
