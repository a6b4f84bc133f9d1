#pragma once

#include <memory>

#include "advice/advice_page_set.h"
#include "print/print_dlg.h"
#include "ui/advice/tadvice.h"
#include "ui/main/about_box.h"
#include "ui/main/form1_windows.h"
#include "ui/main/help_box.h"
#include "ui/notes/patient_ident.h"

// A printer that is never there, so no test reaches the machine's own print service.
class NoPrinter final : public platform::Printer {
 public:
  QSize PageSize() override { Refuse(); }
  QPageSize Paper() override { Refuse(); }
  void BeginDoc(const QString&) override { Refuse(); }
  void NewPage() override { Refuse(); }
  void EndDoc() override { Refuse(); }
  platform::PrintCanvas& Canvas() override { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw platform::PrintError("no printer in this test"); }
};

// The main window's dialogs without the rest of the program: each made when a command first
// asks for it, none a child of the main window.
class StandaloneWindows final : public Form1Windows {
 public:
  TAboutBox& AboutBox() override { return Made(aboutBox); }
  THelpBox1& HelpBox1() override { return Made(helpBox1); }
  TPatientIdent& PatientIdent() override { return Made(patientIdent); }
  advice::TAdvice& Advice() override { return Made(advice); }
  advice::AdvicePageSets PageSets() override {
    return {&pageSets[0], &pageSets[1], &pageSets[2], &pageSets[3], &pageSets[4]};
  }
  TPrintDlg& PrintDlg() override { return Made(printDlg); }
  std::unique_ptr<platform::Printer> NewPrinter() override { return std::make_unique<NoPrinter>(); }

 private:
  template <typename T>
  static T& Made(std::unique_ptr<T>& window) {
    if (!window) window = std::make_unique<T>();
    return *window;
  }

  std::unique_ptr<TAboutBox> aboutBox;
  std::unique_ptr<THelpBox1> helpBox1;
  std::unique_ptr<TPatientIdent> patientIdent;
  std::unique_ptr<advice::TAdvice> advice;
  const advice::AdvicePageSet pageSets[advice::kPageSetCount]{
      advice::AdvicePageSet{0}, advice::AdvicePageSet{1}, advice::AdvicePageSet{2},
      advice::AdvicePageSet{3}, advice::AdvicePageSet{4}};
  std::unique_ptr<TPrintDlg> printDlg;
};
