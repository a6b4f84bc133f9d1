// Arbitrary chart lines through the pie chart: parsing, the total and a full paint must neither
// crash nor raise a sanitizer report.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ui/pie/pie_flytt.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), size);
  const QStringList lines = text.split(u'\n');

  for (const QString& line : lines) {
    const QString trimmed = pie::TrimSpaces(line);
    if (trimmed.startsWith(u' ') || trimmed.endsWith(u' ')) std::abort();
    if (const auto value = pie::ParseNumber(trimmed.section(u' ', 0, 0));
        value && !std::isfinite(*value)) {
      std::abort();
    }
  }

  static TPieFlytt chart;
  chart.resize(120, 120);
  chart.SetData(lines);
  QImage image(chart.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  chart.render(&image);
  return 0;
}
