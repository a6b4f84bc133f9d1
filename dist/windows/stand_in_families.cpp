// Prints the font families that can stand in for the program's Windows ones, one a line, for
// the packaging script to carry their files in the program folder.

#include <cstdio>

#include "platform/fonts.h"

int main() {
  for (const QString& family : platform::StandInFamilies())
    std::printf("%s\n", family.toUtf8().constData());
  return 0;
}
