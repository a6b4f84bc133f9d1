#include "ui/main/factor_field_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "model/factors.h"
#include "platform/read_only_accessible_text.h"
#include "ui/main/mask_edit.h"

namespace {

// What a screen reader says for a field not entered, which shows nothing on screen.
QString NotEntered() {
  return QCoreApplication::translate("FactorField", "ไม่ได้ป้อน");
}
// A field not entered holds no score; its value lies below every score, so a step from 0 to
// not entered is a change of value too.
constexpr int kNoScore = -1;

class FactorFieldAccessible : public QAccessibleWidget,
                              public QAccessibleValueInterface,
                              public platform::ReadOnlyAccessibleText {
 public:
  explicit FactorFieldAccessible(TMaskEdit* field)
      : QAccessibleWidget(field, QAccessible::SpinBox) {}

  // The casts matter: with several base classes each interface lies at its own address inside the
  // object, and the caller takes the returned void pointer for exactly the type it asked for.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  using platform::ReadOnlyAccessibleText::text;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return ShownText();
    return QAccessibleWidget::text(t);
  }

  // The score; the field is a spin field whether or not it takes typing.
  QVariant currentValue() const override {
    const model::FactorReading reading = model::ReadFactorText(Field()->Text().toStdString());
    return reading.kind == model::FactorTextKind::Score ? int(reading.score) : kNoScore;
  }
  void setCurrentValue(const QVariant& value) override {
    const int score = value.toInt();
    if (score >= 0 && score <= Field()->Maximum()) Field()->SetText(QString::number(score));
  }
  QVariant maximumValue() const override { return Field()->Maximum(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

  // The text as a screen reader reads it: the character shown, or that none is entered; whole,
  // with nothing before or after it.
  QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                           int* endOffset) const override {
    *startOffset = *endOffset = -1;
    return QString();
  }
  QString textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                          int* endOffset) const override {
    *startOffset = *endOffset = -1;
    return QString();
  }
  QString textAtOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                       int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return ShownText();
  }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }

 private:
  TMaskEdit* Field() const { return static_cast<TMaskEdit*>(widget()); }
  QString ShownText() const override {
    return Field()->text().isEmpty() ? NotEntered() : Field()->text();
  }
};

QAccessibleInterface* FactorFieldFactory(const QString& className, QObject* object) {
  // Qt also asks for the names of base classes and for other widgets; null lets it go on to its
  // other factories.
  if (className != QLatin1String("TMaskEdit") || object == nullptr) return nullptr;
  return new FactorFieldAccessible(static_cast<TMaskEdit*>(object));
}

}  // namespace

void InstallFactorFieldAccessibility() {
  // A static local is initialised once, so repeated calls do not register the factory again.
  static const bool installed = (QAccessible::installFactory(FactorFieldFactory), true);
  (void)installed;
}

void NotifyFactorFieldChanged(TMaskEdit& field) {
  // An empty field is reported as -1, matching currentValue, so that clearing it is announced as a
  // change.
  QAccessibleValueChangeEvent changed(
      &field, field.text().isEmpty() ? QVariant(kNoScore) : QVariant(field.text()));
  QAccessible::updateAccessibility(&changed);
}
