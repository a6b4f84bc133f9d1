#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "ui/main/form1_windows.h"

class TForm1;
class TSplashForm;

// The program's windows: created once, the splash window first and then the others in their
// fixed order, and kept until the program object goes. All but Form1 stay hidden until a
// command shows them.
class Program final : public Form1Windows {
 public:
  // Installs the texts of the program's language, initialises the model and shows the splash
  // window at once. Needs a QApplication.
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TSplashForm& SplashForm() { return *splashForm_; }
  TForm1& Form1() { return *form1_; }
  TAboutBox& AboutBox() override { return *aboutBox_; }
  THelpBox1& HelpBox1() override { return *helpBox1_; }
  TPatientIdent& PatientIdent() override { return *patientIdent_; }
  advice::TAdvice& Advice() override { return *advice_; }
  advice::AdvicePageSets PageSets() override;
  TPrintDlg& PrintDlg() override { return *printDlg_; }
  std::unique_ptr<platform::Printer> NewPrinter() override { return printers_(); }
  // The print commands print on what `make` gives instead of the system's default printer, as
  // message boxes are answered in tests.
  void UsePrinters(std::function<std::unique_ptr<platform::Printer>()> make) {
    printers_ = std::move(make);
  }

 private:
  // In creation order, so the dialogs, Form1's children, are destroyed before it.
  std::unique_ptr<TSplashForm> splashForm_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<THelpBox1> helpBox1_;
  std::unique_ptr<TPatientIdent> patientIdent_;
  std::unique_ptr<advice::AdvicePageSet> dlg0020_;
  std::unique_ptr<advice::TAdvice> advice_;
  std::unique_ptr<advice::AdvicePageSet> dlg2040_;
  std::unique_ptr<advice::AdvicePageSet> dlg4060_;
  std::unique_ptr<advice::AdvicePageSet> dlg6080_;
  std::unique_ptr<advice::AdvicePageSet> dlg80100_;
  std::unique_ptr<TPrintDlg> printDlg_;
  std::function<std::unique_ptr<platform::Printer>()> printers_;
};

// What the command line asks a start for.
struct StartRequest {
  // `--language`'s, else the language the user chose last, else Thai.
  QString language;
  // An assessment file to open, as the desktop passes one; empty for none.
  QString file;
};

// The command line read: what to start with, or, when it asked for help or was refused, the
// text for the terminal and the exit code, 0 after the help and 2 after a refusal.
struct CommandLine {
  std::optional<StartRequest> start;
  QString message;
  int exitCode = 0;
};

// Reads `arguments`, the program's name first, in the program's present language. Needs an
// application object.
CommandLine ReadCommandLine(const QStringList& arguments);

// The whole program: start-up, the event loop until the main window closes, exit code 0.
int RunOrvalin(int argc, char* argv[]);
