#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "platform/print_combined_pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"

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
  print::PrintData data;
  data.ScoreTexts = {"2", "1", "3", "2", "2", "3", "1", "2", "1", "2"};
  data.CountryText = " ค่ามาตรฐาน";
  data.GroupText = " กลุ่มเสี่ยงสูง";
  data.Percentages = {21.4, 22.6, 27.1, 17.3, 11.6};
  data.Note = {"สมชาย", "ใจดี", "HN 4711", "12 ม.ค. 2567", "ทพ. สมหญิง", {}};
  for (int i = 1; i <= 30; ++i)
    data.Note.CommentLines.append(QString("%1. ผู้ป่วยควรลดอาหารหวานระหว่างมื้อและมาตรวจซ้ำ").arg(i));
  for (int i = 1; i <= 45; ++i)
    data.AdviceLines.append(QString("%1. ควรแปรงฟันด้วยยาสีฟันผสมฟลูออไรด์อย่างน้อยวันละ 2 ครั้ง").arg(i));
  data.Scale = print::PageScale::ForPage(page);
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
