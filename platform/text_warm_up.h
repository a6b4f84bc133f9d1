#pragma once

namespace platform {

// The first Thai text a window lays out waits for two slow loads: fontconfig's configuration
// with its font list, and the Thai word-break dictionary. StartTextWarmUp begins both on threads
// of their own, so that they overlap the application's own start.
//
// Start it from the thread that goes on to make the QApplication, before making it. Finish it
// before any text is laid out: Qt's Thai word breaking must not run on two threads while its
// dictionary loads.
void StartTextWarmUp();

// Waits for the warm-up; returns at once when none was started or it has finished.
void FinishTextWarmUp();

}  // namespace platform
