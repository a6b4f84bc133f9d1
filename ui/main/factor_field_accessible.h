#pragma once

class TMaskEdit;

// Exposes every factor field to screen readers as what it is: a spin field whose value is the
// score, within 0 to the row's maximum, stepped by Up and Down. Needs a QApplication; installs
// once.
void InstallFactorFieldAccessibility();

// Tells screen readers that the field's score changed.
void NotifyFactorFieldChanged(TMaskEdit& field);
