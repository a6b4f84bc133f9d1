#pragma once

namespace advice {
class AdvicePageSet;
class TAdvice;
}  // namespace advice

class TAboutBox;
class TForm1;
class THelpBox1;
class TPatientIdent;
class TPrintDlg;
class TSplashForm;

// The program's windows: created once at start-up, in this order after the splash window,
// and kept until the program ends. All but Form1 stay hidden until a command shows them.
extern TSplashForm* SplashForm;
extern TForm1* Form1;
extern TAboutBox* AboutBox;
extern THelpBox1* HelpBox1;
extern TPatientIdent* PatientIdent;
extern advice::AdvicePageSet* Dlg0020;
extern advice::TAdvice* Advice;
extern advice::AdvicePageSet* Dlg2040;
extern advice::AdvicePageSet* Dlg4060;
extern advice::AdvicePageSet* Dlg6080;
extern advice::AdvicePageSet* Dlg80100;
extern TPrintDlg* PrintDlg;

// Initialises the model, shows the splash window at once and creates every window.
// Needs a QApplication.
void CreateProgramWindows();
void DestroyProgramWindows();

// The whole program: start-up, the event loop until the main window closes, exit code 0.
int RunOrvalin(int argc, char* argv[]);
