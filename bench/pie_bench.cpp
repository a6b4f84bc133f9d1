#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "ui/pie/pie_flytt.h"
#include "ui/pie/result_display.h"

namespace {

// Widgets need an application; the benchmark runs without a display.
QApplication& Application() {
  static int argc = 1;
  static char name[] = "pie_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

}  // namespace

// One repaint of the main window's chart at a large window size: five wedges and labels.
static void PaintPieFlytt1(benchmark::State& state) {
  Application();
  TPieFlytt chart;
  chart.resize(525, 525);
  pie::ApplyChartFormSettings(chart);
  chart.SetData({pie::ChartLine(45.678), pie::ChartLine(20.5), pie::ChartLine(14.25),
                 pie::ChartLine(11.0), pie::ChartLine(8.572)});
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);

  for (auto _ : state) {
    image.fill(Qt::white);
    chart.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(PaintPieFlytt1);
