#include "ui/main/program.h"

#include <QApplication>

#include "model/assessment.h"
#include "print/print_dlg.h"
#include "ui/advice/advice_page_set.h"
#include "ui/advice/tadvice.h"
#include "ui/main/about_box.h"
#include "ui/main/form1.h"
#include "ui/main/help_box.h"
#include "ui/main/splash_form.h"
#include "ui/notes/patient_ident.h"

TSplashForm* SplashForm = nullptr;
TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;
THelpBox1* HelpBox1 = nullptr;
TPatientIdent* PatientIdent = nullptr;
advice::AdvicePageSet* Dlg0020 = nullptr;
advice::TAdvice* Advice = nullptr;
advice::AdvicePageSet* Dlg2040 = nullptr;
advice::AdvicePageSet* Dlg4060 = nullptr;
advice::AdvicePageSet* Dlg6080 = nullptr;
advice::AdvicePageSet* Dlg80100 = nullptr;
TPrintDlg* PrintDlg = nullptr;

void CreateProgramWindows() {
  model::InitAssessment();

  SplashForm = new TSplashForm;
  SplashForm->ShowAtOnce();

  Form1 = new TForm1;
  AboutBox = new TAboutBox(Form1);
  HelpBox1 = new THelpBox1(Form1);
  PatientIdent = new TPatientIdent(Form1);
  Dlg0020 = new advice::AdvicePageSet(0);
  Advice = new advice::TAdvice(Form1);
  Dlg2040 = new advice::AdvicePageSet(1);
  Dlg4060 = new advice::AdvicePageSet(2);
  Dlg6080 = new advice::AdvicePageSet(3);
  Dlg80100 = new advice::AdvicePageSet(4);
  PrintDlg = new TPrintDlg(Form1);
}

void DestroyProgramWindows() {
  // The dialogs are children of the main window and go with it; the page sets are not widgets.
  delete Form1;
  delete SplashForm;
  delete Dlg0020;
  delete Dlg2040;
  delete Dlg4060;
  delete Dlg6080;
  delete Dlg80100;
  Form1 = nullptr;
  SplashForm = nullptr;
  AboutBox = nullptr;
  HelpBox1 = nullptr;
  PatientIdent = nullptr;
  Dlg0020 = nullptr;
  Advice = nullptr;
  Dlg2040 = nullptr;
  Dlg4060 = nullptr;
  Dlg6080 = nullptr;
  Dlg80100 = nullptr;
  PrintDlg = nullptr;
}

int RunOrvalin(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvalin"));
  CreateProgramWindows();
  Form1->show();
  // Without a window manager to keep it on top, the splash window is raised over the main one.
  if (SplashForm->isVisible()) SplashForm->raise();
  const int exitCode = QApplication::exec();
  DestroyProgramWindows();
  return exitCode;
}
