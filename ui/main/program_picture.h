#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

// The program's picture: a five-sector pie in the sector colours with the wedge of the chance
// to avoid new cavities pulled out.

inline constexpr char kProgramName[] = "Orvalin";
inline constexpr char kEdition[] = "รูปแบบ อินเทอเน็ต";
inline constexpr char kVersion[] = "2.02  70402th";

class QPainter;

// The title picture of the splash window: the pie with the program's name, edition and
// version below it, opaque, kTitlePictureSize logical pixels with its top-left corner at the
// painter's origin.
inline constexpr QSize kTitlePictureSize{619, 592};
void PaintTitlePicture(QPainter& painter);

// The title picture as PaintTitlePicture drew it at build time, one pixel per logical pixel.
// The image reads the pixels where they are stored in the program; it is null if the stored
// pixels do not make a picture of that size.
QImage StoredTitlePicture();

// The pie alone on a transparent ground, centred in `size` logical pixels: at small sizes
// text would not be legible.
QPixmap ProgramPicture(QSize size, qreal devicePixelRatio);

// The window icon: ProgramPicture at the usual icon sizes, each drawn when first asked for.
QIcon ProgramIcon();
