#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

namespace {

// A note of many comment lines as the notes dialog stores it: each line one line of the box.
model::PatientNote StoredComments(int lines) {
  TPatientIdent dialog;
  dialog.LoadNote(LongComments(lines));
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the notes dialog did not show");
  model::PatientNote stored;
  dialog.StoreNote(stored);
  return stored;
}

// Opening the notes dialog on a long stored note, until it is on screen and drawn.
void OpenStoredNote(benchmark::State& state) {
  const model::PatientNote note = StoredComments(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<TPatientIdent>();
    state.ResumeTiming();
    dialog->LoadNote(note);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) state.SkipWithError("not shown");
    dialog->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    dialog.reset();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(note.CommentLines.size()) + " lines");
}
BENCHMARK(OpenStoredNote)->Arg(50000)->Unit(benchmark::kMillisecond);

// OK on the opened dialog: the lines as shown are stored.
void OkStoredNote(benchmark::State& state) {
  const model::PatientNote note = StoredComments(int(state.range(0)));
  OpenDialog open(note, 0);
  model::PatientNote stored;
  for (auto _ : state) open.dialog.StoreNote(stored);
  if (stored.CommentLines != note.CommentLines) state.SkipWithError("the lines changed");
}
BENCHMARK(OkStoredNote)->Arg(50000)->Unit(benchmark::kMillisecond);

// OK on text not yet stored, one paragraph in ten wrapping: those are laid out afresh.
void OkWrappingNote(benchmark::State& state) {
  const model::PatientNote note = LongComments(int(state.range(0)));
  OpenDialog open(note, 0);
  model::PatientNote stored;
  for (auto _ : state) open.dialog.StoreNote(stored);
  state.SetLabel(std::to_string(stored.CommentLines.size()) + " lines");
}
BENCHMARK(OkWrappingNote)->Arg(50000)->Unit(benchmark::kMillisecond);

// A megabyte pasted into the comment box: until the box has settled and drawn it, then OK.
QString Paste(int kind) {
  constexpr int kMegabyte = 1 << 20;
  switch (kind) {
    case 0:  // Latin letters without a break
      return QString("x").repeated(kMegabyte);
    case 1:  // Thai letters without a blank
      return QString("ฟันผุ").repeated(kMegabyte / 3 / 5);
    default:  // Thai words between blanks
      return QString("ฟันผุ ").repeated(kMegabyte / 3 / 6);
  }
}

void PasteMegabyte(benchmark::State& state) {
  const QString text = Paste(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenDialog>(model::PatientNote{}, 0);
    QApplication::clipboard()->setText(text);
    state.ResumeTiming();
    open->memo->paste();
    open->memo->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(PasteMegabyte)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void OkAfterPasteMegabyte(benchmark::State& state) {
  const QString text = Paste(int(state.range(0)));
  OpenDialog open(model::PatientNote{}, 0);
  QApplication::clipboard()->setText(text);
  open.memo->paste();
  QApplication::processEvents();
  model::PatientNote stored;
  for (auto _ : state) open.dialog.StoreNote(stored);
  state.SetLabel(std::to_string(stored.CommentLines.size()) + " lines");
}
BENCHMARK(OkAfterPasteMegabyte)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A megabyte pasted with Ctrl+V into the given name's field, which keeps 31 characters.
void PasteMegabyteIntoName(benchmark::State& state) {
  const QString text = Paste(int(state.range(0)));
  OpenDialog open(model::PatientNote{}, 0);
  auto* name = open.dialog.findChild<QLineEdit*>("Edit1");
  QApplication::clipboard()->setText(text);
  for (auto _ : state) {
    name->clear();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  }
  state.SetLabel(std::to_string(name->text().size()) + " characters kept");
}
BENCHMARK(PasteMegabyteIntoName)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
