#include "ui/main/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "advice/advice_page_set.h"
#include "file/recovery_copy.h"
#include "model/assessment.h"
#include "platform/focus_ring.h"
#include "platform/language.h"
#include "platform/print_default_printer.h"
#include "platform/program_name.h"
#include "platform/utf8_characters.h"
#include "print/print_dlg.h"
#include "ui/advice/tadvice.h"
#include "ui/main/about_box.h"
#include "ui/main/form1.h"
#include "ui/main/help_box.h"
#include "ui/main/language_choice.h"
#include "ui/main/recovery_keeper.h"
#include "ui/main/splash_form.h"
#include "ui/notes/patient_ident.h"

Program::Program() {
  // The texts Qt draws itself follow the program's language from the first window on.
  platform::SetLanguage(platform::CurrentLanguage());
  model::InitAssessment();

  splashForm_ = std::make_unique<TSplashForm>();
  splashForm_->ShowAtOnce();

  form1_ = std::make_unique<TForm1>(*this);
  aboutBox_ = std::make_unique<TAboutBox>(form1_.get());
  helpBox1_ = std::make_unique<THelpBox1>(form1_.get());
  patientIdent_ = std::make_unique<TPatientIdent>(form1_.get());
  dlg0020_ = std::make_unique<advice::AdvicePageSet>(0);
  advice_ = std::make_unique<advice::TAdvice>(form1_.get());
  dlg2040_ = std::make_unique<advice::AdvicePageSet>(1);
  dlg4060_ = std::make_unique<advice::AdvicePageSet>(2);
  dlg6080_ = std::make_unique<advice::AdvicePageSet>(3);
  dlg80100_ = std::make_unique<advice::AdvicePageSet>(4);
  printDlg_ = std::make_unique<TPrintDlg>(form1_.get());
  printers_ = [] { return std::make_unique<platform::DefaultPrinter>(); };
}

Program::~Program() = default;

advice::AdvicePageSets Program::PageSets() {
  return {dlg0020_.get(), dlg2040_.get(), dlg4060_.get(), dlg6080_.get(), dlg80100_.get()};
}

CommandLine ReadCommandLine(const QStringList& arguments) {
  QStringList codes;
  for (const platform::Language& language : platform::Languages()) codes.append(language.code);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Orvalin: การประเมินความเสี่ยงต่อโรคฟันผุ"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption language(
      QStringLiteral("language"),
      QCoreApplication::translate("CommandLine",
                                  "ใช้ภาษานี้ในครั้งนี้ ภาษาที่เลือกจากปุ่ม \"ภาษา / Language\" ยังคงอยู่: %1")
          .arg(codes.join(QStringLiteral(", "))),
      QCoreApplication::translate("CommandLine", "ภาษา"));
  parser.addOption(language);
  parser.addPositionalArgument(QStringLiteral("file"),
                               QCoreApplication::translate("CommandLine", "แฟ้มการประเมินที่จะเปิด"),
                               QStringLiteral("[file]"));

  if (!parser.parse(arguments)) return {std::nullopt, parser.errorText() + u'\n', 2};
  if (parser.isSet(help)) return {std::nullopt, parser.helpText(), 0};
  QString code = RememberedLanguage();
  if (parser.isSet(language)) {
    code = parser.value(language);
    if (!codes.contains(code)) {
      return {std::nullopt,
              QCoreApplication::translate("CommandLine", "Orvalin ไม่มีภาษา \"%1\": เลือกได้ %2")
                      .arg(code, codes.join(QStringLiteral(", "))) +
                  u'\n',
              2};
    }
  }
  return {StartRequest{code, parser.positionalArguments().value(0)}, QString(), 0};
}

int RunOrvalin(int argc, char* argv[]) {
  QApplication application(argc, argv);
  platform::UseUtf8Characters();
  QApplication::setApplicationName(platform::ProgramName());
  // The help and a refusal speak the language the program would start in.
  platform::SetLanguage(RememberedLanguage());
  const CommandLine commandLine = ReadCommandLine(QApplication::arguments());
  if (!commandLine.start) {
    std::fputs(commandLine.message.toLocal8Bit().constData(),
               commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }
  // A language asked for on the command line is for this run only; the menu's choice stays.
  platform::SetLanguage(commandLine.start->language);
  platform::InstallFocusRing(application);
  QApplication::setDesktopFileName(QStringLiteral(ORVALIN_APP_ID));
  Program program;
  program.Form1().show();
  // Without a window manager to keep it on top, the splash window is raised over the main one.
  if (program.SplashForm().isVisible()) program.SplashForm().raise();
  file::RecoveryCopy recoveryCopy;
  RecoveryKeeper keeper(program.Form1(), recoveryCopy);
  // Once the event loop runs, so that its boxes show over the main window: first what a crash
  // left, then the assessment file the command line names.
  const QString file = commandLine.start->file;
  QTimer::singleShot(0, &program.Form1(), [&program, &keeper, file] {
    keeper.OfferLeftAssessment();
    if (!file.isEmpty()) program.Form1().OpenAfterAsking(file);
  });
  return QApplication::exec();
}
