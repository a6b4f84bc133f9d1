#pragma once

#include <QFrame>
#include <QRect>

// The panel of the about and help windows: a lowered outer and a raised inner bevel, an etched
// groove two pixels wide around their contents.
inline QFrame* CreateGroovePanel(QWidget* window, const QRect& geometry) {
  auto* panel = new QFrame(window);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setMidLineWidth(0);
  panel->setGeometry(geometry);
  return panel;
}
