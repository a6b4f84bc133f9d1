#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform {

// Centres a window, frame included, on the usable area of its screen.
inline void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace platform
