#pragma once

namespace platform {

// Switches the program's character type to UTF-8 when the user's locale has another character
// set (a machine where LANG is unset gives plain ASCII): the window system then receives the
// Thai window titles in a form every reader of them decodes, not as Latin-1. The other parts of
// the locale stay the user's. Call once the QApplication exists, before any window is shown.
void UseUtf8Characters();

}  // namespace platform
