#pragma once

#include <QIcon>

// The commands of the main window's toolbar, left to right; the buttons that carry them are
// SpeedButton1, SpeedButton4, SpeedButton2, SpeedButton3, SpeedButton8, SpeedButton5,
// SpeedButton7, then the assessment file commands OpenButton, SaveButton, SaveAsButton,
// CompareButton and ExportButton, and the language choice's LanguageButton.
enum class ToolbarCommand {
  Exit,
  New,
  About,
  Help,
  Notes,
  Advice,
  Print,
  Open,
  Save,
  SaveAs,
  Compare,
  Export,
  Language
};

// The button picture for `command` with a Normal and a greyed Disabled look, offered at 32 × 32
// and at 24 × 24 for device pixel ratios 1, 2 and 3, and drawn at the pixel size it is shown at
// so that it stays crisp on dense screens. The drawing keeps three pixels clear at the 32 × 32
// edges.
QIcon ToolbarIcon(ToolbarCommand command);
