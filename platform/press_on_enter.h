#pragma once

class QAbstractButton;

namespace platform {

// Enter (either key) on the focused `button` presses it, as Space does: a tool button takes
// only Space, and keyboard users press buttons with Enter as often. A held key presses once.
void PressOnEnter(QAbstractButton& button);

}  // namespace platform
