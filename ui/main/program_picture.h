#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

// The program's picture: a five-sector pie in the sector colours with the wedge of the chance
// to avoid new cavities pulled out.

// Shown through QCoreApplication::translate("ProgramPicture", kEdition).
inline constexpr char kEdition[] = QT_TRANSLATE_NOOP("ProgramPicture", "รูปแบบ อินเทอร์เน็ต");
inline constexpr char kVersion[] = "2.02  70402th";

class QPainter;

// The title picture of the splash window: the pie with the program's name, edition (in the
// program's language) and version below it, opaque, kTitlePictureSize logical pixels with its
// top-left corner at the painter's origin.
inline constexpr QSize kTitlePictureSize{619, 592};
void PaintTitlePicture(QPainter& painter);

// The title picture is drawn in Thai at build time and stored as runs of equal pixels, row by row
// and never across a row's end: each run is one little-endian 32-bit word with its length (1 to
// 255) in the top byte and its colour as 0xRRGGBB below. The picture is mostly plain ground, so the
// runs take about a twentieth of its pixels' room, and start-up only copies them to the screen.
QByteArray TitlePictureRuns(const QImage& picture);

// Paints a title picture of kTitlePictureSize from its runs, one pixel per logical pixel, with
// its top-left corner at the painter's origin. Returns false if the runs do not make exactly
// such a picture; it may then have painted part of it.
bool PaintTitlePictureRuns(QPainter& painter, QByteArrayView runs);

// The same, from the runs stored in the program at build time.
bool PaintStoredTitlePicture(QPainter& painter);

// The pie alone on a transparent ground, centred in `size` logical pixels: at small sizes
// text would not be legible.
QPixmap ProgramPicture(QSize size, qreal devicePixelRatio);

// The window icon: ProgramPicture at the usual icon sizes, each drawn when first asked for.
QIcon ProgramIcon();
