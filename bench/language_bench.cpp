#include <benchmark/benchmark.h>

#include <QApplication>

#include "file/assessment_file.h"
#include "platform/language.h"
#include "ui/main/form1.h"
#include "ui/main/program.h"

// One switch of language with the main window showing a result and every dialog created: each
// window retranslates, the main window lays out and redraws its result.
static void LanguageSwitch(benchmark::State& state) {
  Program program;
  program.Form1().show();
  file::Assessment entries;
  entries.FactorTexts = {"2", "1", "2", "3", "1", "2", "2", "1", "1", "1"};
  program.Form1().BringBack(entries);
  QApplication::processEvents();
  if (!program.Form1().Document().ShowsResult()) {
    state.SkipWithError("no result is shown");
    return;
  }
  const QString languages[] = {QStringLiteral("en"), QStringLiteral("th")};
  int i = 0;
  for (auto _ : state) {
    if (!platform::SetLanguage(languages[i ^= 1])) state.SkipWithError("no translation");
    QApplication::processEvents();
  }
  platform::SetLanguage(QStringLiteral("th"));
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond);
