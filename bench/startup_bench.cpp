// Start-up time and peak memory of the program, from process start to the main window's first
// paint, against a bare Qt program with one main window and one label, measured the same way.
// The targets are set against the label in Thai, as any Thai program shows: the first Thai text
// laid out makes Qt load its Thai word-break dictionary. The English label is reported too.
//
//   startup_bench [runs]   runs per variant (default 21), alternating, offscreen
//
// The harness re-executes itself once per run. The child starts its variant unchanged and
// watches it from outside with an application-wide event filter: once the main window's first
// paint pass has finished it writes one byte to a pipe and exits at once. The parent times
// fork to byte and reads the child's peak resident set from wait4.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ui/main/program.h"

namespace {

constexpr char kChildMode[] = "--child";
constexpr char kThaiBaseline[] = "thai-baseline";
constexpr char kEnglishBaseline[] = "english-baseline";
constexpr char kProgram[] = "program";
constexpr int kDefaultRuns = 21;

int signalFd = -1;
const QWidget* (*mainWindow)() = nullptr;
const QWidget* baselineWindow = nullptr;

const QWidget* ProgramMainWindow() {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == u"Form1") return window;
  }
  return nullptr;
}
const QWidget* BaselineMainWindow() {
  return baselineWindow;
}

class FirstPaintWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
      const QWidget* window = mainWindow();
      if (window != nullptr && static_cast<QWidget*>(watched)->window() == window) {
        seen_ = true;
        // The main window's children paint in the same pass; report once it is complete.
        QTimer::singleShot(0, [] {
          const char byte = 1;
          const bool written = write(signalFd, &byte, 1) == 1;
          _exit(written ? 0 : 3);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

// Qt's warnings about what the offscreen platform cannot do would bury the report.
void DropNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

// Runs as the application is constructed, before any window of the variant exists.
void InstallWatcher() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new FirstPaintWatcher(application));
}

int RunBaseline(int argc, char* argv[], const char* text) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QString::fromUtf8(text)));
  baselineWindow = &window;
  window.show();
  return QApplication::exec();
}

int RunChild(const std::string& variant, int fd, char* program) {
  signalFd = fd;
  qInstallMessageHandler(DropNotices);
  qAddPreRoutine(InstallWatcher);
  int argc = 1;
  char* argv[] = {program, nullptr};
  if (variant == kProgram) {
    mainWindow = ProgramMainWindow;
    RunOrvalin(argc, argv);
  } else {
    mainWindow = BaselineMainWindow;
    RunBaseline(argc, argv, variant == kThaiBaseline ? "โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ" : "Orvalin");
  }
  // Reaching here means the main window closed without ever being painted.
  return 4;
}

struct Sample {
  double milliseconds;
  long peakKib;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "startup_bench: %s: %s\n", what, std::strerror(errno));
  std::exit(1);
}

Sample RunOnce(const char* variant) {
  int fds[2];
  if (pipe(fds) != 0) Fail("pipe");
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl("/proc/self/exe", "startup_bench", kChildMode, variant, fd.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char byte = 0;
  ssize_t got;
  do {
    got = read(fds[0], &byte, 1);
  } while (got < 0 && errno == EINTR);
  const auto stop = std::chrono::steady_clock::now();
  close(fds[0]);

  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) Fail("wait4");
  if (got != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup_bench: the %s run ended without painting its main window\n",
                 variant);
    std::exit(1);
  }
  return {std::chrono::duration<double, std::milli>(stop - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
  double milliseconds;
  double peakMib;
};

Summary Summarise(const std::vector<Sample>& samples) {
  std::vector<double> times;
  std::vector<long> peaks;
  for (const Sample& s : samples) {
    times.push_back(s.milliseconds);
    peaks.push_back(s.peakKib);
  }
  return {Median(times), static_cast<double>(Median(peaks)) / 1024.0};
}

// The machine's speed drifts over seconds, so each run of the program is set against the
// baseline run just before it, and the ratios' median is reported.
Summary MedianRatio(const std::vector<Sample>& program, const std::vector<Sample>& baseline) {
  std::vector<double> times;
  std::vector<double> peaks;
  for (std::size_t i = 0; i < program.size(); ++i) {
    times.push_back(program[i].milliseconds / baseline[i].milliseconds);
    peaks.push_back(static_cast<double>(program[i].peakKib) / baseline[i].peakKib);
  }
  return {Median(times), Median(peaks)};
}

int RunParent(int runs) {
  const char* const variants[] = {kThaiBaseline, kEnglishBaseline, kProgram};
  // One unrecorded round first, so that no variant pays alone for cold file caches.
  for (const char* variant : variants) RunOnce(variant);
  std::vector<Sample> samples[std::size(variants)];
  for (int i = 0; i < runs; ++i) {
    for (std::size_t v = 0; v < std::size(variants); ++v) {
      samples[v].push_back(RunOnce(variants[v]));
    }
  }
  const std::vector<Sample>& thai = samples[0];
  const std::vector<Sample>& english = samples[1];
  const std::vector<Sample>& program = samples[2];
  std::printf("Start-up to the main window's first paint, medians of %d runs each (offscreen)\n",
              runs);
  std::printf("%-34s %10s %14s\n", "", "time (ms)", "peak RSS (MiB)");
  const std::pair<const char*, const std::vector<Sample>*> rows[] = {
      {"bare QMainWindow + Thai QLabel", &thai},
      {"bare QMainWindow + English QLabel", &english},
      {"Orvalin", &program}};
  for (const auto& [name, row] : rows) {
    const Summary summary = Summarise(*row);
    std::printf("%-34s %10.1f %14.1f\n", name, summary.milliseconds, summary.peakMib);
  }
  const Summary againstThai = MedianRatio(program, thai);
  const Summary againstEnglish = MedianRatio(program, english);
  std::printf(
      "against the Thai label: start-up ratio %.2f, peak memory ratio %.2f"
      " (targets at most 1.30)\n",
      againstThai.milliseconds, againstThai.peakMib);
  std::printf("against the English label: start-up ratio %.2f, peak memory ratio %.2f\n",
              againstEnglish.milliseconds, againstEnglish.peakMib);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && std::strcmp(argv[1], kChildMode) == 0) {
    return RunChild(argv[2], std::atoi(argv[3]), argv[0]);
  }
  const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
  if (runs < 1) {
    std::fprintf(stderr, "usage: %s [runs per variant]\n", argv[0]);
    return 2;
  }
  return RunParent(runs);
}
