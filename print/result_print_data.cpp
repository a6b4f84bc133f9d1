/*
 * Turns page units into device pixels and percentages into printed text; ForPage must fill the
 * scales first, since Sx and Sy give 0 with the default scales.
 */
#include "print/result_print_data.h"

#include "platform/print_canvas.h"
#include "platform/rounding.h"

namespace print {

PageScale PageScale::ForPage(QSize printable) {
  // An upright page 6000 pixels wide gives ScaleX 0.5, so Sx(1280) is 640.
  const QSize page = platform::UprightPage(printable);
  return {page.width() / double(kPageWidthUnits), page.height() / double(kPageHeightUnits)};
}

int PageScale::Sx(double units) const {
  return platform::RoundHalfEven(units * ScaleX);
}
int PageScale::Sy(double units) const {
  return platform::RoundHalfEven(units * ScaleY);
}

QString PercentText(double percentage) {
  return QString::number(platform::RoundHalfEven(percentage));
}

}  // namespace print
