// Writes the program's picture as desktop icons, <directory>/<n>x<n>/apps/orvalin.png for each
// size n given, so that the installed icon and the window icon come from the same drawing.
//
//   render_icons <directory> <size>...

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/main/program_picture.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <directory> <size>...\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    bool isNumber = false;
    const int side = QString::fromLatin1(argv[i]).toInt(&isNumber);
    if (!isNumber || side < 1) {
      std::fprintf(stderr, "render_icons: not a size: %s\n", argv[i]);
      return 2;
    }
    const QString folder = QStringLiteral("%1x%1/apps").arg(side);
    const QString file = root.filePath(folder + QStringLiteral("/orvalin.png"));
    if (!root.mkpath(folder) || !ProgramPicture(QSize(side, side), 1.0).save(file, "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
