#pragma once

class QApplication;

namespace platform {

// Draws a solid two-pixel ring just inside whichever control has the keyboard focus, in black
// with a white line inside it, so the focus stands out at least 3:1 on any background and in
// every style: toolbar buttons, the chart, check boxes, radio buttons, default buttons and
// read-only texts included. A control whose focus goes to an inner field (an editable combo
// box) is ringed as a whole. Installs once.
void InstallFocusRing(QApplication& application);

}  // namespace platform
