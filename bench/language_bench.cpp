#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

#include "platform/language.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/main/program.h"
#include "ui/main/splash_form.h"

// A switch of language as the language button makes it, with the program's windows as
// start-up creates them (the main window shown, every dialog made) and a visit entered whose
// advice was shown: each iteration switches Thai to English and back, until every window has
// rebuilt its texts and the events the switch left are handled. "switch" is the time of one.
static void LanguageSwitch(benchmark::State& state) {
  Program program;
  TForm1& form = program.Form1();
  form.show();
  program.SplashForm().hide();
  const char* scores[] = {"2", "1", "2", "3", "1", "2", "0", "3", "1"};
  for (int row = 1; row <= 9; ++row)
    FindChild<TMaskEdit>(form, QStringLiteral("MaskEdit%1").arg(row))->SetText(scores[row - 1]);
  // The advice window's text and what-if lines, as the interpretation command leaves them.
  QTimer::singleShot(0, &form, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  FindChild<QToolButton>(form, QStringLiteral("SpeedButton5"))->click();
  QApplication::processEvents();

  for (auto _ : state) {
    for (const char* code : {"en", "th"}) {
      if (!platform::SetLanguage(QString::fromLatin1(code))) {
        state.SkipWithError("no English translation");
        return;
      }
      QApplication::processEvents();
    }
  }
  state.counters["switch"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond);
