#include "platform/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>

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

// Forgets the list's current item when the list closes: a screen reader would otherwise go on
// finding that item marked focused while the focus is back in the box. Each opening marks the
// box's item again.
class ListCloseWatcher : public QObject {
 public:
  explicit ListCloseWatcher(QComboBox* box) : QObject(box), box_(box) {
    box->view()->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Afterwards: the box takes the chosen item from the list's current one once it has closed.
    if (event->type() == QEvent::Hide) {
      QMetaObject::invokeMethod(
          box_,
          [box = box_] {
            box->view()->selectionModel()->setCurrentIndex(QModelIndex(),
                                                           QItemSelectionModel::NoUpdate);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QComboBox* box_;
};

// A combo box named by its caption, whatever item it shows, with the shown text as its value;
// Qt on Linux names a combo box by its text. Its children are its list and its edit field.
class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
    new ListCloseWatcher(box);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return Box()->lineEdit() != nullptr ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->lineEdit() != nullptr)
      return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* edit = childCount() > 1 ? child(1) : nullptr;
    return edit != nullptr && edit->rect().contains(x, y) ? edit : nullptr;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = Box()->isEditable();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (Box()->view()->isVisible()) {
        Box()->hidePopup();
      } else {
        Box()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// Besides combo boxes, only the class names that Qt's own factory would expose as a filler or a
// frame are taken: every other control keeps Qt's own interface.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("platform::Notice")) return new NoticeAccessible(widget);
  if (className == QLatin1String("QComboBox"))
    return new ComboBoxAccessible(static_cast<QComboBox*>(widget));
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

}  // namespace platform

#include "accessibility.moc"
