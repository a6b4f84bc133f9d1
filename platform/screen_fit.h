#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Keeps every control of a top-level window reachable on a screen whose work area is smaller
// than the window. `minimum` is the smallest client area the window's content needs, `wanted`
// the client size it would have. When the window, frame included, fits the work area, it gets
// `wanted` and nothing else changes. Otherwise it is cut to the work area and moved inside it,
// and when even `minimum` does not fit, its controls move, once, into a scroll area that fills
// the window; they keep their positions inside it.
void FitToWorkArea(QWidget& window, QSize minimum, QSize wanted);

}  // namespace platform
