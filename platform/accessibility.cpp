#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QFrame>

namespace platform {

namespace {

// A widget that exists only to be announced; Qt 6.4 has no announcement event, and Orca speaks
// a notification the moment it is shown.
class Notice : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? widget()->accessibleName() : QString();
  }
};

// Only the class names that Qt's own factory would expose as a filler or a frame are taken:
// every other control keeps Qt's own interface.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("platform::Notice")) return new NoticeAccessible(widget);
  if (className != QLatin1String("QWidget") && className != QLatin1String("QFrame")) return nullptr;
  if (widget->isWindow()) {
    if (qobject_cast<QDialog*>(widget) != nullptr) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return new QAccessibleWidget(widget, QAccessible::Pane);
}

}  // namespace

void InstallAccessibleRoles() {
  // Installed after Qt's own widget factory, so it is asked first.
  static const bool installed = (QAccessible::installFactory(RoleFactory), true);
  (void)installed;
}

Announcer::Announcer(QWidget* parent) : notice_(new Notice(parent)) {
  notice_->setObjectName(QStringLiteral("Announcer"));
  notice_->setGeometry(0, 0, 0, 0);
  notice_->hide();
}

void Announcer::Say(const QString& text) {
  notice_->hide();
  notice_->setAccessibleName(text);
  if (notice_->parentWidget()->isVisible()) notice_->show();
}

QString Announcer::LastSaid() const {
  return notice_->accessibleName();
}

}  // namespace platform

#include "accessibility.moc"
