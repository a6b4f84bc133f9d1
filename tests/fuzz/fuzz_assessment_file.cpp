// Arbitrary bytes through the assessment file reader: no crash, no sanitizer report, and every
// file it accepts is one that writes back and reads again to the same assessment.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "file/assessment_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const file::ReadOutcome read = file::ParseAssessment(bytes);
  if (read.File.has_value() == !read.Problem.isEmpty()) std::abort();
  if (!read.File) return 0;
  const file::ReadOutcome again =
      file::ParseAssessment(file::WriteAssessment(read.File->Entries, read.File->Saved));
  if (!again.File || !(again.File->Entries == read.File->Entries) ||
      again.File->Saved != read.File->Saved) {
    std::abort();
  }
  return 0;
}
