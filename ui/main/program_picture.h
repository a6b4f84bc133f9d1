#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's picture: a five-sector pie in the sector colours with the wedge of the chance
// to avoid new cavities pulled out.

inline constexpr char kProgramName[] = "Orvalin";
inline constexpr char kEdition[] = "รูปแบบ อินเทอเน็ต";
inline constexpr char kVersion[] = "2.02  70402th";

// The title picture of the splash window: the pie with the program's name, edition and
// version below it, opaque (24-bit colour), 619 × 592 logical pixels drawn at
// `devicePixelRatio`.
QPixmap TitlePicture(qreal devicePixelRatio);

// The pie alone on a transparent ground, centred in `size` logical pixels: at small sizes
// text would not be legible.
QPixmap ProgramPicture(QSize size, qreal devicePixelRatio);

// The window icon: ProgramPicture at the usual icon sizes, each drawn when first asked for.
QIcon ProgramIcon();
