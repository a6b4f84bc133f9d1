#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "platform/print_combined_pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "tests/print/sample_data.h"

namespace {

// Fonts need an application object; the benchmark runs without a display.
void EnsureApplication() {
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "print_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

// A full assessment: every field filled in, 30 comment lines, so the result document takes a
// continuation page, and 45 advice lines.
print::PrintData FullAssessment(QSize page) {
  print::PrintData data = SampleData(page);
  for (int i = 1; i <= 30; ++i)
    data.Note.CommentLines.append(QString("%1. ผู้ป่วยควรลดอาหารหวานระหว่างมื้อและมาตรวจซ้ำ").arg(i));
  for (int i = 1; i <= 45; ++i)
    data.AdviceLines.append(QString("%1. ควรแปรงฟันด้วยยาสีฟันผสมฟลูออไรด์อย่างน้อยวันละ 2 ครั้ง").arg(i));
  return data;
}

void BothDocumentsToPdf(benchmark::State& state) {
  EnsureApplication();
  QBuffer sizing;
  sizing.open(QIODevice::WriteOnly);
  const print::PrintData data =
      FullAssessment(platform::CombinedPdfPrinter(sizing, QPageSize::A4).PageSize());
  const auto mode = state.range(0) ? print::ColourMode::Colour : print::ColourMode::BlackAndWhite;
  for (auto _ : state) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    platform::CombinedPdfPrinter printer(pdf, QPageSize::A4);
    print::PrintResultDocument(printer, data, mode);
    print::PrintAdviceDocument(printer, data);
    printer.Finish();
  }
  state.SetLabel(state.range(0) ? "colour" : "black-and-white");
}

}  // namespace

// Target: median at most 150 ms per run of both documents.
BENCHMARK(BothDocumentsToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);
