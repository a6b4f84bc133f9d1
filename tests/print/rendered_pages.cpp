#include "rendered_pages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <numbers>

namespace {

// A point given in page units on the rasterised page.
QPoint PixelAt(const QImage& page, QRectF printable, double x, double y) {
  return {qRound((printable.left() + printable.width() * x / 12000) * page.width()),
          qRound((printable.top() + printable.height() * y / 17220) * page.height())};
}

bool Near(QColor a, QColor b) {
  constexpr int kTolerance = 24;
  return std::abs(a.red() - b.red()) <= kTolerance &&
         std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

bool Dark(QColor c) {
  return qGray(c.rgb()) < 96;
}
bool Light(QColor c) {
  return qGray(c.rgb()) > 208;
}

// The share of pixels around `centre` (a square of `half` pixels each way) that are near
// `colour`.
double ShareNear(const QImage& page, QPoint centre, int half, QColor colour) {
  int near = 0;
  int all = 0;
  for (int y = centre.y() - half; y <= centre.y() + half; ++y) {
    for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
      ++all;
      if (Near(page.pixelColor(x, y), colour)) ++near;
    }
  }
  return double(near) / all;
}

// Dark runs separated by light pixels down the column x from y0 to y1.
int LinesDownColumn(const QImage& page, int x, int y0, int y1) {
  int lines = 0;
  bool inLine = false;
  bool lightSince = true;
  for (int y = y0; y <= y1; ++y) {
    const QColor c = page.pixelColor(x, y);
    if (Dark(c) && !inLine && lightSince) {
      ++lines;
      inLine = true;
      lightSince = false;
    } else if (Light(c)) {
      inLine = false;
      lightSince = true;
    }
  }
  return lines;
}

}  // namespace

int PdfPageCount(const QString& pdf) {
  QProcess info;
  info.start("pdfinfo", {pdf});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
  const QRegularExpressionMatch pages =
      QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(info.readAllStandardOutput()));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QImage RasterisePage(const QString& pdf, int page, int dpi) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath("page");
  QProcess raster;
  // Poppler warns about every odd glyph a spooler's PDF may hold.
  raster.setStandardErrorFile(QProcess::nullDevice());
  raster.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                            QString::number(page), "-singlefile", pdf, prefix});
  if (!raster.waitForFinished(60000) || raster.exitCode() != 0) return {};
  return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

QRectF SavedPdfPrintable(QSizeF points) {
  const double border = 5 / 25.4 * 72;
  return {border / points.width(), border / points.height(), 1 - 2 * border / points.width(),
          1 - 2 * border / points.height()};
}

double InkFromEdgeMm(const QImage& page, int dpi) {
  int nearest = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) >= 192) continue;
      const int distance = std::min({x, y, page.width() - 1 - x, page.height() - 1 - y});
      if (nearest < 0 || distance < nearest) nearest = distance;
    }
  }
  return nearest < 0 ? -1 : nearest * 25.4 / dpi;
}

QStringList SampleAdviceLines() {
  QStringList lines;
  for (int i = 1; i <= 20; ++i)
    lines.append(QString("%1. ควรแปรงฟันด้วยยาสีฟันผสมฟลูออไรด์วันละ 2 ครั้ง").arg(i));
  return lines;
}

void CheckResultPage(const QImage& page, QRectF printable, print::ColourMode mode,
                     const std::array<double, model::kSectorCount>& percentages) {
  QVERIFY(!page.isNull());
  const int half = qMax(2, page.width() / 400);
  // Sector interiors in page units, halfway out along each sector's bisector: Chance from its
  // pulled-out centre, Bacteria (after Chance, Surroundings and Susceptibility) from the centre.
  const auto [chancePct, dietPct, bacteriaPct, susceptibilityPct, surroundingsPct] = percentages;
  (void)dietPct;
  const double chanceMid = std::numbers::pi * chancePct / 100;
  const QPoint chance = PixelAt(page, printable, 6939 + (302 + 755) * std::cos(chanceMid),
                                4670 - (302 + 755) * std::sin(chanceMid));
  const double bacteriaMid = 2 * std::numbers::pi *
                             (chancePct + surroundingsPct + susceptibilityPct + bacteriaPct / 2) /
                             100;
  const QPoint bacteria = PixelAt(page, printable, 6939 + 755 * std::cos(bacteriaMid),
                                  4670 - 755 * std::sin(bacteriaMid));
  if (mode == print::ColourMode::Colour) {
    QVERIFY2(ShareNear(page, chance, half, QColor(100, 169, 50)) > 0.9, "Chance is green");
    QVERIFY2(ShareNear(page, bacteria, half, QColor(255, 102, 102)) > 0.9, "Bacteria is red");
    return;
  }
  QVERIFY2(ShareNear(page, chance, half, Qt::white) > 0.9, "Chance is white");
  QVERIFY2(ShareNear(page, bacteria, half, Qt::black) > 0.9, "Bacteria is black");
  // Legend boxes are 325 units square from x 1420. Down the Susceptibility box (horizontal
  // hatch) and the Surroundings box (cross hatch) run black lines with white between them; a
  // column may run along a vertical line of the cross, so several columns are tried.
  for (const int top : {4500 + 4 * 325 + 2 * 150, 4500 + 5 * 325 + 3 * 150}) {
    int lines = 0;
    for (int x = 1420 + 110; x <= 1420 + 215; x += 15) {
      const QPoint upper = PixelAt(page, printable, x, top + 40);
      const QPoint lower = PixelAt(page, printable, x, top + 325 - 40);
      lines = std::max(lines, LinesDownColumn(page, upper.x(), upper.y(), lower.y()));
    }
    QVERIFY2(lines >= 3, qPrintable(QString("%1 hatch lines at %2").arg(lines).arg(top)));
  }
}
