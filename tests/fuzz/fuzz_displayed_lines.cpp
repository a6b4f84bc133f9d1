// Arbitrary edits of a wrapped text box on screen, each followed by a question to its displayed
// line index: the count equals a full layout of the text, and so does the line of every tested
// position, counted block by block from layouts of their own.
#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdint>
#include <cstdlib>

#include "platform/displayed_lines.h"

namespace {

struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool More() const { return at < size; }
  int Byte() { return at < size ? data[at++] : 0; }
  QString Text() {
    const std::size_t length = std::min<std::size_t>(std::size_t(Byte()), size - at);
    const auto* start = reinterpret_cast<const char*>(data + at);
    at += length;
    return QString::fromUtf8(start, qsizetype(length));
  }
};

int FullLineAt(QPlainTextEdit& box, int position) {
  QTextDocument& document = *box.document();
  auto& layout = *qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout());
  const QTextBlock target = document.findBlock(position);
  int line = 0;
  for (QTextBlock block = document.begin(); block != target; block = block.next()) {
    layout.ensureBlockLayout(block);
    line += block.layout()->lineCount();
  }
  layout.ensureBlockLayout(target);
  return line + target.layout()->lineForTextPosition(position - target.position()).lineNumber();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One box for every run, as a dialog keeps its comment box; each run starts it afresh.
  static QPlainTextEdit box;
  static platform::DisplayedLineIndex index(box);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box.resize(300, 200);
  box.show();
  box.clear();
  box.document()->clearUndoRedoStacks();
  Reader in{data, size};
  while (in.More()) {
    QTextCursor cursor(box.document());
    const int characters = box.document()->characterCount();
    switch (in.Byte() % 6) {
      case 0: {
        cursor.setPosition(in.Byte() * 7 % characters);
        const int times = in.Byte() % 16 + 1;  // long lines that wrap
        cursor.insertText(in.Text().repeated(times));
        break;
      }
      case 1:
        cursor.setPosition(in.Byte() * 7 % characters);
        cursor.setPosition(in.Byte() * 7 % characters, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
      case 2:
        box.setPlainText(in.Text());
        break;
      case 3:
        box.resize(60 + in.Byte() * 2, 200);
        break;
      case 4:
        box.undo();
        break;
      default:
        box.redo();
        break;
    }
    const int count = index.Count();
    const int position = in.Byte() * 7 % box.document()->characterCount();
    const int line = index.LineAt(position);
    if (count != platform::DisplayedLines(box).size()) std::abort();
    if (line != FullLineAt(box, position)) std::abort();
  }
  return 0;
}
