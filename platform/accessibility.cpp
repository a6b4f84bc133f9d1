#include "platform/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>

#include "platform/read_only_accessible_text.h"

namespace platform {

namespace {

// A widget that exists only to be announced; Qt 6.4 has no announcement event, and Orca speaks
// a notification the moment it is shown. While its window is not active (a dialog just closed)
// it waits for the window to be active again and for the focus to be back, which a screen
// reader speaks first and would otherwise speak over the notice.
class Notice : public QWidget {
  Q_OBJECT

 public:
  explicit Notice(QWidget* parent) : QWidget(parent) { window()->installEventFilter(this); }

  void Tell(const QString& text) {
    hide();
    setAccessibleName(text);
    waiting_ = false;
    if (!window()->isVisible()) return;
    if (window()->isActiveWindow()) {
      show();
    } else {
      waiting_ = true;
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && waiting_) {
      waiting_ = false;
      QMetaObject::invokeMethod(this, &QWidget::show, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool waiting_ = false;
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

// Tells a screen reader that the text a combo box shows changed, chosen or typed: the box itself
// reads that text, its edit field being hidden.
class ShownTextWatcher : public QObject {
 public:
  explicit ShownTextWatcher(QComboBox* box) : QObject(box), shown_(box->currentText()) {
    connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString& text) {
      QAccessibleTextUpdateEvent changed(box, 0, shown_, text);
      shown_ = text;
      QAccessible::updateAccessibility(&changed);
    });
  }

 private:
  QString shown_;
};

// A combo box named by its caption, whatever item it shows, with the shown text as its value
// and as its read-only text; Qt on Linux names a combo box by its text. Its only child is its
// list: a screen reader that finds an edit field in a combo box calls it an "editable combo box",
// a role it has no Thai word for, and reads the field's selection as it comes and goes.
class ComboBoxAccessible : public QAccessibleWidget, public ReadOnlyAccessibleText {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
    new ListCloseWatcher(box);
    new ShownTextWatcher(box);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The box's read-only text is the shown item; its value is the same.
  using ReadOnlyAccessibleText::text;
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return ShownText();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == this->child(0) ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.collapsed = !state.expanded;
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

  // On screen, as the box's edit field lays its text out from the left.
  QRect characterRect(int offset) const override {
    const QString shown = Box()->currentText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QWidget* field = Box()->lineEdit();
    if (field == nullptr) field = Box();
    const QFontMetrics metrics(field->font());
    const QRect area = field->contentsRect();
    const int left = area.left() + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, area.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      area.height());
    return QRect(field->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
  }

 private:
  QString ShownText() const override { return Box()->currentText(); }
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// The edit field of an editable combo box, which the box reads for it: hidden from a screen
// reader, and without a text of its own whose selection it would hear at every Tab.
class ComboBoxFieldAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxFieldAccessible(QWidget* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

// Besides combo boxes, their edit fields and hints, only the class names that Qt's own factory
// would expose as a filler or a frame are taken: every other control keeps Qt's own interface.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("platform::Notice")) return new NoticeAccessible(widget);
  if (className == QLatin1String("QComboBox"))
    return new ComboBoxAccessible(static_cast<QComboBox*>(widget));
  // A hint is drawn for the eye: its text is the control's description, and F1's hint is
  // announced. A screen reader that saw a tool tip go after F1 would read the focus again.
  if (className == QLatin1String("QTipLabel"))
    return new QAccessibleWidget(widget, QAccessible::StaticText);
  if (className == QLatin1String("QLineEdit") &&
      qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr)
    return new ComboBoxFieldAccessible(widget);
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
  static_cast<Notice*>(notice_)->Tell(text);
}

}  // namespace platform

#include "accessibility.moc"
