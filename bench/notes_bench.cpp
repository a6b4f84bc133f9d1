#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "platform/displayed_lines.h"
#include "tests/find_child.h"
#include "ui/notes/patient_ident.h"
#include "ui/notes/smemo.h"

namespace {

// Comment lines as an examiner writes them; every tenth is long enough to wrap.
model::PatientNote LongComments(int lines) {
  model::PatientNote note;
  for (int i = 1; i <= lines; ++i) {
    QString line = QString("บรรทัดที่ %1 ฟันกรามล่างซ้ายมีคราบจุลินทรีย์").arg(i);
    if (i % 10 == 0) line += QString(" แนะนำให้ใช้ยาสีฟันผสมฟลูออไรด์").repeated(4);
    note.CommentLines.append(line);
  }
  return note;
}

struct OpenDialog {
  TPatientIdent dialog;
  TSMemo* memo = FindChild<TSMemo>(dialog, "SMemo1");
  QLabel* indicator = FindChild<QLabel>(dialog, "Label6");

  OpenDialog(const model::PatientNote& note, int caretBlock) {
    dialog.LoadNote(note);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the notes dialog did not show");
    memo->setFocus();
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(caretBlock)));
  }

  void Send(QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(memo, &event);
  }
  void Release() { Send(QEvent::KeyRelease, Qt::Key_unknown, QString()); }
};

// One key release while typing in the middle of a long comment: the page indicator is brought
// up to date. Each iteration first types a character or takes it back again (not timed).
void KeyRelease(benchmark::State& state) {
  const int lines = int(state.range(0));
  const model::PatientNote note = LongComments(lines);
  OpenDialog open(note, lines / 2);
  open.Release();  // the first release after opening lays out the whole text once

  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (i++ % 2 == 0) {
      open.Send(QEvent::KeyPress, Qt::Key_unknown, "ก");
    } else {
      open.Send(QEvent::KeyPress, Qt::Key_Backspace, QString());
    }
    state.ResumeTiming();
    open.Release();
  }

  // A dialog opened afresh on the same text lays out every line for its first release.
  model::PatientNote now;
  now.CommentLines = open.memo->toPlainText().split(u'\n');
  now.CommentLines.removeLast();
  OpenDialog fresh(now, 0);
  fresh.memo->setTextCursor(open.memo->textCursor());
  fresh.Release();
  if (open.indicator->text() != fresh.indicator->text() ||
      open.memo->LineCount() != platform::DisplayedLines(*open.memo).size()) {
    state.SkipWithError("the indicator differs from a full recount");
  }
  state.SetLabel(open.indicator->text().toStdString());
}
BENCHMARK(KeyRelease)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// What a person waits for on the first key after opening the dialog on a long comment.
void FirstKeyReleaseAfterOpening(benchmark::State& state) {
  const model::PatientNote note = LongComments(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenDialog>(note, 0);
    state.ResumeTiming();
    open->Release();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstKeyReleaseAfterOpening)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
