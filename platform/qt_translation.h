#pragma once

namespace platform {

// Qt ships no Thai translation, so the texts Qt draws itself (the text fields' and scroll bars'
// context menus, the standard buttons of message boxes, the parts of its file dialog the program
// does not label) come from the program's own, compiled in. Call once, after the application
// object exists.
void InstallQtTranslation();

}  // namespace platform
