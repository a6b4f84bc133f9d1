// Draws the splash window's title picture once, at build time, and writes it as runs of equal
// pixels (TitlePictureRuns), so that start-up only has to copy them to the screen.
//
//   render_title_picture <file>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>

#include "ui/main/program_picture.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  QImage picture(kTitlePictureSize, QImage::Format_RGB32);
  QPainter painter(&picture);
  PaintTitlePicture(painter);
  painter.end();

  const QByteArray runs = TitlePictureRuns(picture);
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(runs) != runs.size() || !file.commit()) {
    std::fprintf(stderr, "render_title_picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
