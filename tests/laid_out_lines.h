#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>

// The lines the shown box has really laid out, read from its own document layout.
inline QStringList LaidOutLines(const QPlainTextEdit& box) {
  QTextDocument& document = *box.document();
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.next().isValid() && block.text().isEmpty()) break;
    document.documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      lines.append(block.text().mid(line.textStart(), line.textLength()));
    }
  }
  return lines;
}
