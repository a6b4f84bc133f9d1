#pragma once

#include <QString>

namespace platform {

// The program's name as its windows, documents and files show it.
inline constexpr char kProgramName[] = "Orvalin";

inline QString ProgramName() {
  return QString::fromLatin1(kProgramName);
}

}  // namespace platform
