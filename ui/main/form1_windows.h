#pragma once

#include <memory>

#include "advice/build_advice_text.h"
#include "platform/printer.h"

class TAboutBox;
class THelpBox1;
class TPatientIdent;
class TPrintDlg;

namespace advice {
class TAdvice;
}  // namespace advice

// The windows the main window's commands open. They are the main window's children, created
// after it, so the main window asks for one only when a command runs.
class Form1Windows {
 public:
  virtual TAboutBox& AboutBox() = 0;
  virtual THelpBox1& HelpBox1() = 0;
  virtual TPatientIdent& PatientIdent() = 0;
  virtual advice::TAdvice& Advice() = 0;
  virtual advice::AdvicePageSets PageSets() = 0;
  virtual TPrintDlg& PrintDlg() = 0;
  // A printer for one print command.
  virtual std::unique_ptr<platform::Printer> NewPrinter() = 0;

 protected:
  ~Form1Windows() = default;
};
