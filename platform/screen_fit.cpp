#include "platform/screen_fit.h"

#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

const QString kScrollAreaName = QStringLiteral("ScreenFitArea");

// Moves the window's controls, each keeping its place, and its layout into the content of a
// scroll area that fills the window. Child windows, the dialogs the window owns, stay its own.
QScrollArea* MoveIntoScrollArea(QWidget& window) {
  QWidget* focus = window.focusWidget();
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("ScreenFitContent"));
  // In stacking order, so that what lay on top still does.
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const bool shown = !child->isHidden();
    child->setParent(content);
    if (shown) child->show();
  }
  if (QLayout* layout = window.layout()) content->setLayout(layout);

  auto* area = new QScrollArea;
  area->setObjectName(kScrollAreaName);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // Tab goes from control to control and brings each into view; the area itself is no stop.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(content);
  auto* fill = new QVBoxLayout(&window);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(area);
  area->show();
  if (focus != nullptr) focus->setFocus();
  return area;
}

}  // namespace

void FitToWorkArea(QWidget& window, QSize minimum, QSize wanted) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect workArea = screen->availableGeometry();
  const QSize frame = window.frameGeometry().size() - window.size();
  const QSize room = workArea.size() - frame;
  const bool fixed = window.minimumSize() == window.maximumSize();

  auto* area = window.findChild<QScrollArea*>(kScrollAreaName, Qt::FindDirectChildrenOnly);
  if (area == nullptr && (minimum.width() > room.width() || minimum.height() > room.height()))
    area = MoveIntoScrollArea(window);
  if (area != nullptr) area->widget()->setMinimumSize(minimum);

  const QSize size = wanted.boundedTo(room);
  window.setMinimumSize(minimum.boundedTo(room));
  if (fixed) window.setMaximumSize(size);
  window.resize(size);

  QRect placed(window.frameGeometry().topLeft(), size + frame);
  if (workArea.contains(placed)) return;
  placed.moveRight(std::min(placed.right(), workArea.right()));
  placed.moveBottom(std::min(placed.bottom(), workArea.bottom()));
  placed.moveLeft(std::max(placed.left(), workArea.left()));
  placed.moveTop(std::max(placed.top(), workArea.top()));
  window.move(placed.topLeft());
}

}  // namespace platform
