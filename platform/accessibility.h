#pragma once

#include <QString>

class QWidget;

namespace platform {

// Gives the program's own windows and containers the roles a screen reader looks for: a
// top-level window that is not a dialog is a frame (which is active while it has the focus),
// and a plain frame or widget that only holds other controls is a panel. Needs a QApplication;
// installs once.
void InstallAccessibleRoles();

// Says short messages to a screen reader without moving the focus, as a notification that
// appears: the text of each announcement is the notification's name. Invisible on screen.
class Announcer {
 public:
  explicit Announcer(QWidget* parent);

  // Announces `text` while the window is shown, at once or as soon as the window is active
  // again; before the window shows there is nobody to tell.
  void Say(const QString& text);

 private:
  QWidget* notice_;
};

}  // namespace platform
