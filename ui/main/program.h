#pragma once

namespace advice {
class TAdvice;
class TDlg0020;
class TDlg2040;
class TDlg4060;
class TDlg6080;
class TDlg80100;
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
extern advice::TDlg0020* Dlg0020;
extern advice::TAdvice* Advice;
extern advice::TDlg2040* Dlg2040;
extern advice::TDlg4060* Dlg4060;
extern advice::TDlg6080* Dlg6080;
extern advice::TDlg80100* Dlg80100;
extern TPrintDlg* PrintDlg;

// Initialises the model, shows the splash window at once and creates every window.
// Needs a QApplication.
void CreateProgramWindows();
void DestroyProgramWindows();

// The whole program: start-up, the event loop until the main window closes, exit code 0.
int RunOrvalin(int argc, char* argv[]);
