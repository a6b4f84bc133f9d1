#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file/assessment_file.h"
#include "file/recovery_copy.h"
#include "file/research_table.h"
#include "model/assessment.h"
#include "platform/saved_file.h"
#include "standalone_windows.h"
#include "ui/main/form1.h"
#include "ui/pie/pie_flytt.h"

namespace {

// A full visit with a filled note and a few comment lines.
file::Assessment Visit(int variant) {
  file::Assessment entries;
  for (std::size_t i = 0; i < entries.FactorTexts.size(); ++i) {
    entries.FactorTexts[i] = QString::number(int(i + variant) % 3);
  }
  entries.CountryArea = std::uint8_t(1 + variant % 3);
  entries.RiskGroup = std::uint8_t(1 + (variant / 3) % 3);
  entries.Note.GivenName = QStringLiteral("สมชาย");
  entries.Note.Surname = QStringLiteral("ใจดี");
  entries.Note.IdCode = QStringLiteral("HN %1").arg(variant);
  entries.Note.ExamDate = QStringLiteral("12 ก.ค. 2567");
  entries.Note.Examiner = QStringLiteral("ทพญ. วรรณา ศรีสุข");
  entries.Note.CommentLines = {QStringLiteral("ฟันกรามล่างซ้ายมีคราบจุลินทรีย์มาก"),
                               QStringLiteral("นัดตรวจซ้ำในสามเดือน")};
  return entries;
}

void Write(const QString& path, const file::Assessment& entries) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  out.write(file::WriteAssessment(entries, QDateTime::currentDateTime()));
}

}  // namespace

// Opening a file as the user does, from reading it to the chart repainted at its largest,
// 525 x 525; two different visits take turns so every opening changes every field.
static void OpenToRepaintedChart(benchmark::State& state) {
  model::InitAssessment();
  QTemporaryDir folder;
  const QString paths[] = {folder.filePath("a.orvalin"), folder.filePath("b.orvalin")};
  Write(paths[0], Visit(0));
  Write(paths[1], Visit(1));
  StandaloneWindows windows;
  TForm1 form(windows, DisplayFacts{32, 1920});
  form.resize(1300, 760);
  form.show();
  QApplication::processEvents();
  auto* chart = form.findChild<TPieFlytt*>(QStringLiteral("PieFlytt1"));
  int i = 0;
  for (auto _ : state) {
    if (!form.OpenFile(paths[i ^= 1])) {
      state.SkipWithError("the file did not open");
      return;
    }
    chart->repaint();
  }
  if (chart->size() != QSize(525, 525) || !chart->isVisible())
    state.SkipWithError("the chart is not shown at 525 x 525");
}
BENCHMARK(OpenToRepaintedChart)->Unit(benchmark::kMillisecond);

// The research table of 10,000 files in one folder, read from disk (warm in the page cache);
// with a study key (argument 1) each of the 10,000 patients also gets a pseudonym.
static void ExportTenThousandFiles(benchmark::State& state) {
  const QByteArray studyKey =
      state.range(0) != 0 ? QByteArray("a study key of 2027") : QByteArray();
  QTemporaryDir folder;
  constexpr int kFiles = 10000;
  for (int i = 0; i < kFiles; ++i)
    Write(folder.filePath(QStringLiteral("%1.orvalin").arg(i)), Visit(i));
  for (auto _ : state) {
    const file::ResearchTable table =
        file::MakeResearchTable(file::AssessmentFilesIn(folder.path()), false, studyKey);
    if (table.Rows != kFiles) state.SkipWithError("not every file was read");
    benchmark::DoNotOptimize(table.Csv.data());
  }
}
BENCHMARK(ExportTenThousandFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeping the recovery copy of a visit with its note, as after a change: written whole beside
// itself and put in place, in a folder on the same disk as the user's state folder
// (ORVALIN_BENCH_FOLDER moves it).
static void WriteRecoveryCopy(benchmark::State& state) {
  const QString base = qEnvironmentVariable("ORVALIN_BENCH_FOLDER", QDir::tempPath());
  QTemporaryDir folder(QDir(base).filePath(QStringLiteral("orvalin-bench-XXXXXX")));
  file::RecoveryCopy copy(folder.filePath(QStringLiteral("state")));
  int i = 0;
  for (auto _ : state) {
    if (copy.Write(Visit(i++ % 2))) {
      state.SkipWithError("the copy was not written");
      return;
    }
  }
}
BENCHMARK(WriteRecoveryCopy)->Unit(benchmark::kMicrosecond);

// Saving one assessment into a folder that holds 10,000 others, as a clinic's folder does: the
// look for temporaries a killed save left, the write, the sync to the disk and the rename.
static void SaveBesideTenThousandFiles(benchmark::State& state) {
  QTemporaryDir folder;
  constexpr int kFiles = 10000;
  for (int i = 0; i < kFiles; ++i)
    Write(folder.filePath(QStringLiteral("%1.orvalin").arg(i)), Visit(i));
  const QByteArray bytes = file::WriteAssessment(Visit(0), QDateTime::currentDateTime());
  for (auto _ : state) {
    if (platform::SaveWhole(folder.filePath("saved.orvalin"), bytes, "failed",
                            platform::Readers::OwnerOnly))
      state.SkipWithError("the file was not saved");
  }
}
BENCHMARK(SaveBesideTenThousandFiles)->Unit(benchmark::kMillisecond);
