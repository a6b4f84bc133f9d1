#pragma once

#include <QPageSize>
#include <QSize>
#include <QString>
#include <stdexcept>

#include "platform/print_canvas.h"

namespace platform {

// A failure of the printing service; what() is the message shown to the user (UTF-8).
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A document handed over whole whose answer was lost: the printer may print it.
  static PrintError MayHavePrinted(const std::string& message) {
    PrintError error(message);
    error.mayHavePrinted_ = true;
    return error;
  }
  bool MayHavePrinted() const { return mayHavePrinted_; }

 private:
  bool mayHavePrinted_ = false;
};

// The printing service: one document at a time, each ended by EndDoc also after a failure so
// the pages drawn so far are output. Every operation may throw PrintError.
class Printer {
 public:
  virtual ~Printer() = default;

  // Printable width and height in device pixels: between BeginDoc and EndDoc those of the
  // document's own printer, otherwise of the printer as it is now.
  virtual QSize PageSize() = 0;
  // The sheet the printer as it is now prints on, whichever way up.
  virtual QPageSize Paper() = 0;
  // `name` is the document's name in the print queue.
  virtual void BeginDoc(const QString& name) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // Valid between BeginDoc and EndDoc.
  virtual PrintCanvas& Canvas() = 0;
};

}  // namespace platform
