#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/assessment.h"
#include "standalone_windows.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/pie/pie_flytt.h"

// One factor change as the user makes it: the field's change runs Recompute, EnterFactor and
// PaintPie, and the chart is repainted at its largest, 525 x 525.
static void RecomputeCycle(benchmark::State& state) {
  model::InitAssessment();
  StandaloneWindows windows;
  TForm1 form(windows, DisplayFacts{32, 1920});
  form.resize(1300, 760);
  form.show();
  QApplication::processEvents();

  auto* chart = FindChild<TPieFlytt>(form, QStringLiteral("PieFlytt1"));
  const char* texts[] = {"2", "1", "2", "3", "1", "2", "2", "1", "1"};
  for (int row = 1; row <= 9; ++row) {
    FindChild<TMaskEdit>(form, QStringLiteral("MaskEdit%1").arg(row))->SetText(texts[row - 1]);
  }
  if (chart->size() != QSize(525, 525) || !chart->isVisible()) {
    state.SkipWithError("the chart is not shown at 525 x 525");
    return;
  }

  auto* plaque = FindChild<TMaskEdit>(form, QStringLiteral("MaskEdit5"));
  const QString values[] = {QStringLiteral("3"), QStringLiteral("1")};
  int i = 0;
  for (auto _ : state) {
    plaque->SetText(values[i ^= 1]);
    chart->repaint();
  }
}
BENCHMARK(RecomputeCycle)->Unit(benchmark::kMicrosecond);
