/*
 * Drives the notes dialog and the summary labels beside it with keys, clicks, pastes, drops and
 * scrolling, and checks what ends up in the fields, the labels and the stored note. Most tests
 * hand RunCommand an answer that acts inside the modal dialog. On OK the edits go in full to the
 * labels and, cut to the kept lengths, to the note; on Cancel both stay as they were. One field
 * number, 0 to 4, picks the same field in the edits, the labels, the limits and the lists of
 * stored texts, so these must keep one order.
 */
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>

#include "platform/fonts.h"
#include "platform/language.h"
#include "tests/find_child.h"
#include "tests/laid_out_lines.h"
#include "tests/ui/notes/sample_note.h"
#include "tests/ui/shown_texts.h"
#include "ui/notes/code_points.h"
#include "ui/notes/elided_label.h"
#include "ui/notes/notes_command.h"
#include "ui/notes/patient_ident.h"
#include "ui/notes/smemo.h"

namespace {

// One code point in two UTF-16 units, so a limit that counts units instead of characters gives a
// wrong length in the tests that use it.
const QString kGrin = QString::fromUtf8("😀");
// What the summary labels show for fields without text, in field order; the same words are the
// dialog's captions.
const QStringList kEmptyTexts{"ชื่อ", "นามสกุล", "รหัสประจำตัว", "วันที่", "ชื่อผู้ตรวจ"};
// Edits in the note's field order, with the characters each takes and the note keeps.
const char* const kEditNames[] = {"Edit1", "Edit5", "Edit2", "Edit3", "Edit4"};
// The two tables differ for fields 1 and 4: a name of 40 characters fits the edit's 50 and shows
// whole in the label, while the note keeps 31 of them.
const int kEditMaximums[] = {31, 50, 31, 23, 50};
const int kKeptLengths[] = {31, 31, 31, 23, 31};

// What the main window holds of the notes: the panel with the labels, the note, the dialog.
struct NotesHost {
  // Has to stay above `labels`: members are made in the order they are declared, and
  // CreateNoteLabels gets this panel's address.
  QWidget panel12;
  NoteLabels labels = CreateNoteLabels(&panel12);
  model::PatientNote note;
  TPatientIdent dialog;

  NotesHost() { panel12.resize(205, 183); }

  template <typename T = QWidget>
  T* Child(const char* name) {
    return FindChild<T>(dialog, name);
  }
  QLineEdit* Edit(std::size_t field) { return Child<QLineEdit>(kEditNames[field]); }
  TSMemo* Memo() { return Child<TSMemo>("SMemo1"); }
  QString PageIndicator() { return Child<QLabel>("Label6")->text(); }
  QStringList LabelTexts() const {
    QStringList texts;
    for (const QLabel* label : labels) texts << label->text();
    return texts;
  }

  // Runs the notes command; `answer` acts inside the modal dialog once it is active. A dialog
  // the answer left open is cancelled, so a failing answer cannot hang the test.
  bool RunCommand(const std::function<void()>& answer) {
    // The timer is set before the command because RunNotesCommand does not return until the dialog
    // closes; the timer then fires in the dialog's own event loop. A failed QVERIFY or QCOMPARE in
    // `answer` returns from that lambda alone, so the steps after it, often the click on OK, are
    // left out and the line that rejects the dialog ends the command with false.
    QTimer::singleShot(0, &dialog, [this, answer] {
      if (QTest::qWaitForWindowActive(&dialog)) answer();
      if (dialog.isVisible()) dialog.reject();
    });
    return RunNotesCommand(dialog, note, labels);
  }
  void ClickOk() { QTest::mouseClick(Child<QPushButton>("OKBtn"), Qt::LeftButton); }
  void ClickCancel() { QTest::mouseClick(Child<QPushButton>("Cancel"), Qt::LeftButton); }
};

// Types text one character (code point) per key, as a keyboard or an input method delivers
// it. QTest::keyClicks cannot: it sends Latin-1 only and splits surrogate pairs.
void Type(QWidget* widget, const QString& text) {
  // Takes two units at a high surrogate and one otherwise, so "👍🏽" arrives as two keys, the thumb
  // and then the skin tone. Each character is a press and a release, and the release matters in
  // the comment box, where it is what refreshes the page indicator. The text must hold no line
  // breaks meant as Enter; tests send those keys themselves.
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, units);
    const Qt::Key key = character == " " ? Qt::Key_Space : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, character, Qt::NoModifier);
    i += units;
  }
}

// Empties the field through key events rather than clear(), so the widget handles it as a user's
// edit, key releases included.
void ClearByKeyboard(QWidget* widget) {
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(widget, Qt::Key_Delete);
}

// A high surrogate followed by a low one is stepped over as a pair; any other surrogate, such as a
// high one at the very end, makes the result true. It shows that a cut fell between the two units
// of an emoji.
bool HasUnpairedSurrogate(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
    } else if (text[i].isSurrogate()) {
      return true;
    }
  }
  return false;
}

// The first `count` characters of `characters` (one code point each) repeated over and over.
QString FirstCharacters(const QStringList& characters, int count) {
  // Counts list entries, wrapping round with the remainder: four entries and a count of 6 give
  // entries 0, 1, 2, 3, 0, 1. The result has `count` characters only when each entry is a single
  // code point.
  QString text;
  for (int i = 0; i < count; ++i) text += characters[i % characters.size()];
  return text;
}

QStringList NumberedLines(int count, const QString& stem) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << stem.arg(i);
  return lines;
}

}  // namespace

// Each test makes its own NotesHost, so notes, labels and dialog start afresh for every data row.
// The clipboard and the language belong to the whole process and outlive a test.
class NotesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void LaysOutControls_data();
  void LaysOutControls();
  void DialogFrameAndButtons();
  void TabOrderEndsWithTheButtons();
  void FocusStartsInEdit1OnEveryOpening();
  void EditsCountCharacters_data();
  void EditsCountCharacters();
  void PasteIsCutToFit();
  void OneLineFieldsTakeOneLine_data();
  void OneLineFieldsTakeOneLine();
  void UndoTakesBackACutPaste_data();
  void UndoTakesBackACutPaste();
  void EveryNewLineInCommentBoxIsALine_data();
  void EveryNewLineInCommentBoxIsALine();
  void PageIndicatorFollowsEdits();
  void LongLabelTextIsElided_data();
  void LongLabelTextIsElided();
  void WaysOfClosing_data();
  void WaysOfClosing();
  void EnterInCommentBoxStartsNewLine();
  void LongFamilyNameIsCutInNoteOnly();
  void OkWithAllEditsEmptyShowsEmptyTexts();
  void CancelKeepsNoteAndLabels();
  void SummaryLabelsSayTheirFields_data();
  void SummaryLabelsSayTheirFields();
  void PageIndicator_data();
  void PageIndicator();
  void PageIndicatorChangesOnlyOnKeyRelease();
  void NewEmptiesNoteLabelsAndIndicator();
  void WrappedLineIsStoredAsDisplayedLines();
  void LargeCommentsSurvive_data();
  void LargeCommentsSurvive();
  void HugePasteIsStoredAsShown_data();
  void HugePasteIsStoredAsShown();
  void OverlongDisplayedLineKeeps255Characters();
  void EmojiAndCombiningMarksInEveryField();
  void TypedTextShowsAsPlainText();
  void ReportsVerticalScrolling_data();
  void ReportsVerticalScrolling();
  void ReportsHorizontalScrolling();

  // The language tests stay last because Qt Test runs the slots in the order they are declared.
  // Once cleanup has set Thai again, Qt's own menu texts are Thai too, and Enter() finds the paste
  // action by its English text "&Paste".
  void EnglishAfterASwitch_data();
  void EnglishAfterASwitch();
  void SwitchingBackShowsTheSameThai();
  void cleanup();
};

namespace {

// A note half filled in: the family name and the date are empty.
model::PatientNote PartlyFilledNote() {
  // The two gaps let one note show both forms of a summary label: the typed value where there is
  // one and the field's name where there is none.
  model::PatientNote note = SampleNote();
  note.Surname.clear();
  note.ExamDate.clear();
  return note;
}

// The note as the main window and the opened dialog show it.
void ShowNote(NotesHost& host, const model::PatientNote& note) {
  host.note = note;
  ShowNoteLabels(host.labels, note);
  host.dialog.LoadNote(note);
}

// The dialog's texts come first and the panel's after them; SwitchingBackShowsTheSameThai compares
// two such lists position by position.
QList<ShownText> NotesTexts(NotesHost& host) {
  return ShownTexts(host.dialog) + ShownTexts(host.panel12);
}

// `text` without the patient's data, which stays as typed in every language.
QString WithoutNote(QString text, const model::PatientNote& note) {
  // Names and dates in the note may be Thai, so they are taken out before a text is searched for
  // Thai letters; what is left is the program's own wording.
  for (const QString& data :
       {note.GivenName, note.Surname, note.IdCode, note.ExamDate, note.Examiner})
    if (!data.isEmpty()) text.remove(data);
  return text;
}

}  // namespace

// Qt Test calls this slot after every test and data row, also after a failed one, so a test that
// stops while English is on does not hand English to the next.
void NotesDialogTest::cleanup() {
  // Setting Thai also puts Qt's own texts into Thai, which the other tests do not expect.
  if (platform::CurrentLanguage() != "th") platform::SetLanguage("th");
}

// `where` is the control's object name and the kind of text, as ShownTexts spells them. Label33
// and Label37 show the two forms of a summary label: the name typed in the note stays Thai, while
// the empty family name falls back to the English field name.
void NotesDialogTest::EnglishAfterASwitch_data() {
  QTest::addColumn<QString>("where");
  QTest::addColumn<QString>("english");
  const auto row = [](const char* where, const QString& english) {
    QTest::newRow(where) << where << english;
  };
  row("PatientIdent title", " Notes");
  row("Label1 text", "Name");
  row("Label5 text", "Family name");
  row("Label2 text", "Patient ID");
  row("Label3 text", "Date");
  row("Label4 text", "Examiner");
  row("Label7 text", "Comments");
  row("Label6 text", "Page 1/1");
  row("Cancel text", "Cancel");
  row("Edit5 accessible name", "Family name");
  row("SMemo1 accessible name", "Comments");
  row("Label33 text", "สมชาย");
  row("Label33 accessible name", "Name สมชาย");
  row("Label37 text", "Family name");
  row("Label35 accessible name", "Date");
  row("Label36 accessible name", "Examiner ทพญ. วรรณา ศรีสุข");
}

// The note is shown in Thai first and the language switched afterwards, so the test covers windows
// that already exist and must renew their texts, not windows made in English.
void NotesDialogTest::EnglishAfterASwitch() {
  QFETCH(QString, where);
  QFETCH(QString, english);
  NotesHost host;
  const model::PatientNote note = PartlyFilledNote();
  ShowNote(host, note);
  QVERIFY(platform::SetLanguage("en"));
  const QList<ShownText> texts = NotesTexts(host);
  const auto shown = std::find_if(texts.begin(), texts.end(),
                                  [&](const ShownText& text) { return text.where == where; });
  QVERIFY(shown != texts.end());
  QCOMPARE(shown->text, english);
  for (const ShownText& text : texts) {
    // The OK button is the dialog frame's own, which answers for its text.
    if (text.where == "OKBtn text") continue;
    QVERIFY2(!HasThaiLetter(WithoutNote(text.text, note)), qPrintable(text.where));
  }
  // Joining the list puts the names of cut labels into the failure message; no cut label gives an
  // empty text.
  QCOMPARE(CutLabels(host.dialog).join(" | "), QString());
  // Every caption stands clear of its field.
  for (QLabel* caption : host.dialog.findChildren<QLabel*>()) {
    // Only captions tied to a field are measured. The comment box is left out because its caption
    // stands above it, not to its left. QRect::right() is the last pixel inside, so a caption at x
    // 34 before a field at x 98 may be 64 pixels wide.
    QWidget* field = caption->buddy();
    if (!field || field == host.Memo()) continue;
    QVERIFY2(caption->geometry().right() < field->x(), qPrintable(caption->text()));
  }
}

// Takes texts, places and typed data in Thai, goes to English and back, and compares all of them.
// The summary labels of the two empty fields must again show the Thai field names, not the English
// ones.
void NotesDialogTest::SwitchingBackShowsTheSameThai() {
  NotesHost host;
  ShowNote(host, PartlyFilledNote());
  const auto geometries = [&host] {
    QList<QRect> places;
    for (const QWidget* control : host.dialog.findChildren<QWidget*>())
      places << control->geometry();
    return places;
  };
  const QList<ShownText> thai = NotesTexts(host);
  const QList<QRect> thaiPlaces = geometries();
  const auto typed = host.dialog.FieldTexts();
  const QString comments = host.Memo()->toPlainText();

  QVERIFY(platform::SetLanguage("en"));
  // Shows that English really moves or resizes something; without this the comparison of places at
  // the end would also pass if no layout ever changed.
  QVERIFY(geometries() != thaiPlaces);
  QVERIFY(platform::SetLanguage("th"));
  const QList<ShownText> again = NotesTexts(host);
  QCOMPARE(again.size(), thai.size());
  for (qsizetype i = 0; i < thai.size(); ++i) {
    QCOMPARE(again[i].where, thai[i].where);
    QCOMPARE(again[i].text, thai[i].text);
  }
  QCOMPARE(geometries(), thaiPlaces);
  QCOMPARE(host.dialog.FieldTexts(), typed);
  QCOMPARE(host.Memo()->toPlainText(), comments);
  QCOMPARE(host.LabelTexts(),
           QStringList({"สมชาย", "นามสกุล", "HN 2545-0173", "วันที่", "ทพญ. วรรณา ศรีสุข"}));
}

void NotesDialogTest::LaysOutControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // an empty size: a label that sizes itself
  QTest::addColumn<QString>("text");

  const auto row = [](const char* name, QRect geometry, const QString& text) {
    QTest::newRow(name) << QString(name) << geometry << text;
  };
  row("Label1", {34, 39, 0, 0}, "ชื่อ");
  row("Label5", {34, 86, 0, 0}, "นามสกุล");
  row("Label2", {355, 86, 0, 0}, "รหัสประจำตัว");
  row("Label3", {36, 154, 0, 0}, "วันที่");
  row("Label4", {357, 152, 0, 0}, "ชื่อผู้ตรวจ");
  row("Label7", {74, 202, 0, 0}, "ข้อคิดเห็น");
  row("Label6", {589, 202, 0, 0}, "หน้า 1/1");
  row("Edit1", {98, 34, 223, 28}, "");
  row("Edit5", {98, 80, 223, 28}, "");
  row("Edit2", {446, 80, 223, 28}, "");
  row("Edit3", {101, 145, 162, 28}, "");
  row("Edit4", {447, 145, 223, 28}, "");
  row("SMemo1", {60, 236, 604, 243}, "");
  row("OKBtn", {237, 531, 102, 38}, "ตกลง");
  row("Cancel", {371, 531, 102, 37}, "ยกเลิก");
  row("Bevel1", {16, 12, 674, 492}, "");
  row("Bevel2", {20, 125, 669, 2}, "");
  row("Bevel3", {20, 188, 669, 2}, "");
  row("Bevel4", {340, 127, 2, 62}, "");
}

// Each row checks one control. The text column is compared for labels and buttons only; for edits,
// the comment box and the bevels it is left unread.
void NotesDialogTest::LaysOutControls() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);

  NotesHost host;
  const QWidget* control = host.Child(name.toLatin1().constData());
  // QSize counts as empty when either side is zero or less. Those rows are captions whose size
  // follows their text and font, so only the top left corner is fixed and the width just has to be
  // positive.
  if (geometry.size().isEmpty()) {
    QCOMPARE(control->pos(), geometry.topLeft());
    QVERIFY(control->width() > 0);
  } else {
    QCOMPARE(control->geometry(), geometry);
  }

  // The family is compared with what InstalledFamily returns for the name, not with the name
  // itself, so the check holds on a machine where the two differ.
  const QString family = platform::InstalledFamily("MS Sans Serif");
  QCOMPARE(control->font().family(), family);
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
  }
  // Buttons are bold at 13 pixels, which is also the dialog's own font; labels, edits and the
  // comment box carry a plain font of 16 pixels.
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
    QCOMPARE(button->font().pixelSize(), 13);
    QVERIFY(button->font().bold());
  } else if (qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control) ||
             qobject_cast<const TSMemo*>(control)) {
    QCOMPARE(control->font().pixelSize(), 16);
    QVERIFY(!control->font().bold());
  }
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const TSMemo*>(control)) {
    QCOMPARE(control->palette().color(QPalette::Base), QColor(Qt::white));
  }
}

void NotesDialogTest::DialogFrameAndButtons() {
  NotesHost host;
  TPatientIdent& dialog = host.dialog;
  QCOMPARE(dialog.windowTitle(), QString(" หมายเหตุ"));
  QCOMPARE(dialog.size(), QSize(707, 592));
  // Equal limits are what keep the user from resizing the window; the positions in LaysOutControls
  // are fixed pixels for this one size.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QCOMPARE(dialog.font().pixelSize(), 13);
  QVERIFY(dialog.font().bold());

  auto* ok = host.Child<QPushButton>("OKBtn");
  auto* cancel = host.Child<QPushButton>("Cancel");
  QVERIFY(ok->isDefault());
  QVERIFY(!cancel->isDefault());
  // A button with autoDefault becomes the default while it has the focus. With it off, OK stays
  // the default button even when Tab has reached Cancel.
  QVERIFY(!cancel->autoDefault());
  // Two states of the glyph: the disabled picture differs from the normal one.
  const QSize glyph = ok->iconSize();
  const QImage normal = ok->icon().pixmap(glyph, QIcon::Normal).toImage();
  const QImage disabled = ok->icon().pixmap(glyph, QIcon::Disabled).toImage();
  QVERIFY(!normal.isNull());
  QVERIFY(normal != disabled);

  dialog.show();
  // Measured with the window frame and against the whole screen, not the area left free by a task
  // bar, and only after show(), when the dialog has been placed.
  QCOMPARE(dialog.frameGeometry().center(), dialog.screen()->geometry().center());

  // A scroll bar that came and went would change the width at which lines wrap. Lines are stored
  // as displayed, so the same comment could then be stored differently depending on how full the
  // box is.
  QVERIFY(host.Memo()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
  QVERIFY(host.Memo()->lineWrapMode() == QPlainTextEdit::WidgetWidth);
}

// The answer leaves the dialog open, so RunCommand cancels it; the result is not needed here and
// is ignored.
void NotesDialogTest::TabOrderEndsWithTheButtons() {
  NotesHost host;
  QStringList visited;
  host.RunCommand([&] {
    // Eight controls take the focus and the dialog opens in Edit1, so the eighth Tab must be back
    // at Edit1 and the ninth repeats Edit5, which shows that the ring is closed. Each key goes to
    // the widget focused at that moment.
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
  });
  QCOMPARE(visited, QStringList({"Edit5", "Edit2", "Edit3", "Edit4", "SMemo1", "OKBtn", "Cancel",
                                 "Edit1", "Edit5"}));
  // Tab in the comment box moved on instead of typing a tab.
  QVERIFY(!host.Memo()->toPlainText().contains('\t'));
}

// The same dialog object is opened twice, and a hidden dialog can remember its focus widget. The
// first opening therefore ends with the focus in the comment box, and the second must still start
// in Edit1.
void NotesDialogTest::FocusStartsInEdit1OnEveryOpening() {
  NotesHost host;
  for (int opening = 0; opening < 2; ++opening) {
    QString focused;
    QVERIFY(host.RunCommand([&] {
      focused = QApplication::focusWidget()->objectName();
      // Leave the focus elsewhere: the next opening must not start there.
      QTest::mouseClick(host.Memo()->viewport(), Qt::LeftButton);
      QCOMPARE(QApplication::focusWidget(), host.Memo());
      host.ClickOk();
    }));
    QCOMPARE(focused, QString("Edit1"));
  }
}

// Every list is run against every field. Typing 70 characters overruns even the largest limit of
// 50, so each row reaches the limit.
void NotesDialogTest::EditsCountCharacters_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QStringList>("characters");  // typed over and over, 70 characters in all

  const QStringList thai{"ก", "ุ", "้", "ง"};
  const QStringList emoji{kGrin, "👍", "🏽"};  // the last two show as one sign
  const QStringList combining{"e", "\u0301", "a", "\u0308"};
  for (int field = 0; field < int(model::kNoteFields); ++field) {
    QTest::addRow("%s thai", kEditNames[field]) << field << thai;
    QTest::addRow("%s emoji", kEditNames[field]) << field << emoji;
    QTest::addRow("%s combining", kEditNames[field]) << field << combining;
  }
}

// The limit on typing counts code points: Edit3 keeps 23 emoji characters, which are 46 UTF-16
// units. Unlike a paste, typing may stop inside a sign, since the base letter is already in the
// field when its mark no longer fits.
void NotesDialogTest::EditsCountCharacters() {
  QFETCH(int, field);
  QFETCH(QStringList, characters);

  NotesHost host;
  QLineEdit* edit = host.Edit(field);
  Type(edit, FirstCharacters(characters, 70));
  QCOMPARE(edit->text(), FirstCharacters(characters, kEditMaximums[field]));
  QVERIFY(!HasUnpairedSurrogate(edit->text()));
}

// Pastes in the middle of the text: 4 of the 23 characters are taken, so 19 of the 30 emoji go in
// at the cursor and "cd" is pushed along, not dropped.
void NotesDialogTest::PasteIsCutToFit() {
  NotesHost host;
  QLineEdit* edit = host.Edit(3);  // Edit3 takes 23 characters
  Type(edit, "abcd");
  edit->setCursorPosition(2);
  QApplication::clipboard()->setText(kGrin.repeated(30));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  // What was there stays; the paste keeps as many whole characters as fit.
  QCOMPARE(edit->text(), "ab" + kGrin.repeated(19) + "cd");
  // QLineEdit counts cursor positions in UTF-16 units, so 19 emoji move it by 38, from 2 to 40.
  QCOMPARE(edit->cursorPosition(), 2 + 19 * 2);
}

// How text reaches a one-line field.
enum class Entry { CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };

// Sends `text` into the edit by the chosen route. The three paste routes read the clipboard; the
// drop and the input method carry the text in their own event. A failed QVERIFY here returns from
// this function only, and the caller notices it by the text that did not arrive.
void Enter(QLineEdit* edit, Entry entry, const QString& text) {
  QApplication::clipboard()->setText(text);
  switch (entry) {
    case Entry::CtrlV:
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case Entry::ShiftInsert:
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Entry::ContextMenu: {
      // A context menu asked for by keyboard. The line edit pops it up without waiting for it to
      // close, so it can be picked up as the active popup straight after the event.
      QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5}, edit->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(edit, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      const QList<QAction*> actions = menu->actions();
      const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
        return action->text().startsWith("&Paste");
      });
      QVERIFY(paste != actions.end());
      (*paste)->trigger();
      menu->close();
      break;
    }
    case Entry::Drop: {
      QMimeData data;
      data.setText(text);
      // Two pixels from the right edge, past the text, so the drop lands at its end. The enter
      // event comes before the drop, as in a real drag.
      const QPointF end(edit->width() - 2, edit->height() / 2);
      QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      QVERIFY(drop.isAccepted());
      break;
    }
    case Entry::InputMethod: {
      QInputMethodEvent event;
      event.setCommitString(text);
      QApplication::sendEvent(edit, &event);
      break;
    }
  }
}

// A run of line breaks, tabs or other controls becomes one blank: "12\n\n\nก.ค." gives "12 ก.ค.".
// The last row shows the order of steps: 20 letters, one blank and 10 letters make the 31 that
// Edit1 takes; cutting first would count both breaks and leave only 9 letters after them.
void NotesDialogTest::OneLineFieldsTakeOneLine_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<Entry>("entry");
  QTest::addColumn<QString>("entered");
  QTest::addColumn<QString>("expected");

  QTest::newRow("line break, Ctrl+V") << 0 << Entry::CtrlV << "บรรทัดหนึ่ง\nบรรทัดสอง"
                                      << "บรรทัดหนึ่ง บรรทัดสอง";
  QTest::newRow("Windows line break, Shift+Insert") << 1 << Entry::ShiftInsert << "นาง\r\nใจดี"
                                                    << "นาง ใจดี";
  QTest::newRow("tab and separators, context menu")
      << 2 << Entry::ContextMenu << QString("a\tb\u2028c\u2029d") << "a b c d";
  QTest::newRow("empty lines, drop") << 3 << Entry::Drop << "12\n\n\nก.ค."
                                     << "12 ก.ค.";
  QTest::newRow("input method") << 4 << Entry::InputMethod << "ทพ.\rสมศรี"
                                << "ทพ. สมศรี";
  QTest::newRow("other controls") << 0 << Entry::CtrlV << QString("a\x0b\x0c\u0085b") << "a b";
  // Joiners belong to emoji and Thai text; they stay.
  QTest::newRow("format characters stay")
      << 0 << Entry::CtrlV << QString("👨\u200D👩 a\u200Bb") << QString("👨\u200D👩 a\u200Bb");
  // Made one line before the cut: the blank counts once.
  QTest::newRow("cut after the line break")
      << 0 << Entry::CtrlV << QString(20, 'a') + "\n\n" + QString(20, 'b')
      << QString(20, 'a') + " " + QString(10, 'b');
}

// Follows one text through all its stations: the edit right after entry, the summary label and the
// note. The edit is read inside the answer, before OK, to show that the text is made one line on
// entry and not when stored.
void NotesDialogTest::OneLineFieldsTakeOneLine() {
  QFETCH(int, field);
  QFETCH(Entry, entry);
  QFETCH(QString, entered);
  QFETCH(QString, expected);

  NotesHost host;
  QString shown;
  QVERIFY(host.RunCommand([&] {
    Enter(host.Edit(field), entry, entered);
    shown = host.Edit(field)->text();
    host.ClickOk();
  }));
  QCOMPARE(shown, expected);
  QCOMPARE(host.labels[field]->text(), expected);
  const QString stored[] = {host.note.GivenName, host.note.Surname, host.note.IdCode,
                            host.note.ExamDate, host.note.Examiner};
  // The note's cut goes through CutToCodePoints, so the expected value is made with the same call
  // and keeps signs whole; for texts shorter than the kept length it changes nothing.
  QCOMPARE(stored[field], CutToCodePoints(expected, kKeptLengths[field]));
}

void NotesDialogTest::UndoTakesBackACutPaste_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("afterPaste");

  // Three typed letters leave room for 28 more in a field of 31.
  QTest::newRow("latin") << 0 << "abc" << QString(40, 'x') << "abc" + QString(28, 'x');
  // 23 characters hold "ab" and ten whole thumbs of two characters each.
  QTest::newRow("emoji with skin tone") << 3 << "ab" << QString::fromUtf8("👍🏽").repeated(15)
                                        << "ab" + QString::fromUtf8("👍🏽").repeated(10);
  // 3 characters for the typed word, 11 times 4 for the syllable with its blank and 3 for a last
  // syllable make exactly the 50 that Edit5 takes.
  QTest::newRow("thai with line breaks")
      << 1 << "นาย" << QString::fromUtf8("ที่\n").repeated(30)
      << "นาย" + QString::fromUtf8("ที่ ").repeated(11) + QString::fromUtf8("ที่");
}

// The paste and its cutting have to be one undo step: a single Ctrl+Z goes back to the typed text,
// without stopping at an uncut or half-changed paste. Ctrl+Shift+Z must then bring back the cut
// text, not the whole clipboard.
void NotesDialogTest::UndoTakesBackACutPaste() {
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, pasted);
  QFETCH(QString, afterPaste);

  NotesHost host;
  host.dialog.show();
  QLineEdit* edit = host.Edit(field);
  Type(edit, typed);
  QApplication::clipboard()->setText(pasted);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit->text(), afterPaste);
  QVERIFY(edit->isUndoAvailable());
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(edit->text(), typed);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(edit->text(), afterPaste);
}

// Each row is a function that fills the box with the same 24 lines by another route. The pasted
// texts end with a separator too, so all rows can expect the same page, block count and stored
// lines.
void NotesDialogTest::EveryNewLineInCommentBoxIsALine_data() {
  QTest::addColumn<std::function<void(TSMemo*)>>("enter");
  using Enter = std::function<void(TSMemo*)>;
  const auto typeLines = [](Qt::KeyboardModifiers modifiers, Qt::Key key) {
    return Enter([=](TSMemo* memo) {
      for (int i = 1; i <= 24; ++i) {
        Type(memo, QString("line %1").arg(i));
        QTest::keyClick(memo, key, modifiers);
      }
    });
  };
  QTest::newRow("Enter") << typeLines(Qt::NoModifier, Qt::Key_Return);
  // Qt's text controls by default answer Shift+Enter with a line separator inside the same
  // paragraph. The expected 25 blocks show that here it must start a real new line.
  QTest::newRow("Shift+Enter") << typeLines(Qt::ShiftModifier, Qt::Key_Return);
  QTest::newRow("Shift+keypad Enter")
      << typeLines(Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Enter);
  const auto paste = [](const QString& separator) {
    return Enter([=](TSMemo* memo) {
      QApplication::clipboard()->setText(NumberedLines(24, "line %1").join(separator) + separator);
      QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    });
  };
  QTest::newRow("pasted line feeds") << paste("\n");
  QTest::newRow("pasted Windows line breaks") << paste("\r\n");
  QTest::newRow("pasted line separators") << paste(QString(QChar::LineSeparator));
  QTest::newRow("pasted paragraph separators") << paste(QString(QChar::ParagraphSeparator));
}

// 24 lines, each ended with a new line, leave the caret on the uncounted empty line: one page.
void NotesDialogTest::EveryNewLineInCommentBoxIsALine() {
  QFETCH(std::function<void(TSMemo*)>, enter);

  NotesHost host;
  QString indicator;
  int blocks = 0;
  QVERIFY(host.RunCommand([&] {
    enter(host.Memo());
    indicator = host.PageIndicator();
    blocks = host.Memo()->blockCount();
    host.ClickOk();
  }));
  QCOMPARE(indicator, QString("หน้า 1/1"));
  // 24 lines and the empty one after the last break make 25 blocks; the note leaves out that last
  // empty one.
  QCOMPARE(blocks, 25);
  QCOMPARE(host.note.CommentLines, NumberedLines(24, "line %1"));
}

// Changes of many lines at once, each followed by a key release, against counted figures.
void NotesDialogTest::PageIndicatorFollowsEdits() {
  // Starts with 20 lines and a caret after them, then changes the number of lines by a paste, by
  // typing over a selection and by deleting all, so a line count kept from before an edit would
  // show.
  NotesHost host;
  host.note.CommentLines = NumberedLines(20, "line %1");
  host.dialog.LoadNote(host.note);
  host.dialog.show();
  TSMemo* memo = host.Memo();
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 1/1"));

  QApplication::clipboard()->setText(NumberedLines(60, "more %1").join('\n') + '\n');
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 3/3"));  // 80 lines, caret on line 80
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 1/3"));

  // Lines 3 to 7 become one wrapped line of several displayed lines.
  QTextCursor cursor(memo->document()->findBlockByNumber(2));
  // The selection runs from the start of block 2 to the start of block 7, counted from 0. It takes
  // in the break before block 7, so that line ends up behind the typed text in the same paragraph.
  cursor.setPosition(memo->document()->findBlockByNumber(7).position(), QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  Type(memo, QString("wrapping ").repeated(200));
  const int lines = int(memo->Lines().size());
  QVERIFY2(lines > 80, qPrintable(QString::number(lines)));
  // Page 1 is followed by pages of 53 lines, as in PageIndicator_data. The wrapped part depends on
  // the font, so the figures come from the box's own line numbers. The formula holds from 25 up
  // only: integer division would give page 2 for a smaller caret line as well.
  QCOMPARE(host.PageIndicator(),
           QString("หน้า %1/%2").arg((memo->CaretLine() - 25) / 53 + 2).arg((lines - 25) / 53 + 2));

  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Delete);
  QCOMPARE(host.PageIndicator(), QString("หน้า 1/1"));
}

// The typed texts must fit their edits, because the label is compared with what the edit holds
// after OK. The 15 flags are 30 characters in a field of 31, and the 25 accented letters are
// exactly the 50 that Edit5 takes.
void NotesDialogTest::LongLabelTextIsElided_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("elided");

  QTest::newRow("short name") << 0 << "สมชาย" << false;
  // Two of the entries hold several code points, so these 40 entries come to 49 characters, one
  // less than the field takes.
  QTest::newRow("40-character Thai family name")
      << 1 << FirstCharacters({"ศ", "ร", "ี", "ส", "ุ", "ข", "เ", "จ", "ญ", "า", "ที่", "ดี"}, 40)
      << true;
  QTest::newRow("Latin examiner") << 4 << QString("Dr. Wannapa Srisuk-Chaiyaporn, DDS, MSc")
                                  << true;
  QTest::newRow("flags") << 2 << QString::fromUtf8("🇹🇭").repeated(15) << true;
  QTest::newRow("accents") << 1 << QString::fromUtf8("w\u0301").repeated(25) << true;
}

// Checks the shortened text in three ways: it fits the label and ends in an ellipsis, it is cut
// between whole signs, and it is drawn like a plain label with that text.
void NotesDialogTest::LongLabelTextIsElided() {
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(bool, elided);

  NotesHost host;
  host.panel12.show();
  QVERIFY(host.RunCommand([&] {
    Type(host.Edit(field), typed);
    host.ClickOk();
  }));
  auto* label = qobject_cast<ElidedLabel*>(host.labels[field]);
  QVERIFY(label);
  // The text stays in full; only the drawing is cut.
  QCOMPARE(label->text(), host.Edit(field)->text());
  const QString text = label->text();
  const QString shown = label->ShownText();
  QCOMPARE(shown != text, elided);
  QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
  if (elided) {
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const QString kept = shown.chopped(1);
    // Keeps a label that shows little more than the ellipsis from passing. The next two checks say
    // that the kept part is the start of the text and that its end is a border between signs: half
    // a flag or a letter without its accent would give an earlier start.
    QVERIFY(kept.size() > 3);
    QVERIFY(text.startsWith(kept));
    QCOMPARE(ClusterStartAtOrBefore(text, kept.size()), kept.size());
  }

  // Drawn as a plain label showing the cut text would draw it.
  QLabel plain(shown);
  // The plain label has no parent to take a font from, so font and size are copied before the
  // pictures are compared.
  plain.setFont(label->font());
  plain.setGeometry(label->geometry());
  QCOMPARE(label->grab().toImage().convertToFormat(QImage::Format_RGB32),
           plain.grab().toImage().convertToFormat(QImage::Format_RGB32));

  const QPoint inside(10, 10);
  QHelpEvent help(QEvent::ToolTip, inside, label->mapToGlobal(inside));
  QApplication::sendEvent(label, &help);
  QCOMPARE(QToolTip::isVisible(), elided);
  // A tool tip may be drawn as rich text, so the label has to pass its text escaped. It appears
  // only when the drawing leaves something out.
  if (elided) QVERIFY(QToolTip::text().contains(text.toHtmlEscaped()));
  QToolTip::hideText();
}

// A row gives a control and a key, or a button to click, or neither, which means the window's
// close box. The first four rows store the note, the others drop what was typed.
void NotesDialogTest::WaysOfClosing_data() {
  QTest::addColumn<QString>("control");  // where the key goes; empty: a click or the close box
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("click");
  QTest::addColumn<bool>("stored");

  QTest::newRow("OK button") << "" << 0 << "OKBtn" << true;
  QTest::newRow("Enter in Edit1") << "Edit1" << int(Qt::Key_Return) << "" << true;
  QTest::newRow("keypad Enter in Edit4") << "Edit4" << int(Qt::Key_Enter) << "" << true;
  QTest::newRow("Enter in Edit3") << "Edit3" << int(Qt::Key_Return) << "" << true;
  QTest::newRow("Cancel button") << "" << 0 << "Cancel" << false;
  QTest::newRow("Esc in Edit5") << "Edit5" << int(Qt::Key_Escape) << "" << false;
  QTest::newRow("Esc in the comment box") << "SMemo1" << int(Qt::Key_Escape) << "" << false;
  QTest::newRow("close box") << "" << 0 << "" << false;
}

void NotesDialogTest::WaysOfClosing() {
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(QString, click);
  QFETCH(bool, stored);

  NotesHost host;
  bool closedByAnswer = false;
  const bool result = host.RunCommand([&] {
    Type(host.Edit(0), "Nok");
    Type(host.Memo(), "fine");
    if (!control.isEmpty()) {
      QTest::keyClick(host.Child(control.toLatin1().constData()), Qt::Key(key));
    } else if (!click.isEmpty()) {
      QTest::mouseClick(host.Child<QPushButton>(click.toLatin1().constData()), Qt::LeftButton);
    } else {
      host.dialog.close();
    }
    // Read inside the answer because RunCommand rejects a dialog that is still open. Read
    // afterwards, a key that did nothing would look like a cancel.
    closedByAnswer = !host.dialog.isVisible();
  });
  QVERIFY(closedByAnswer);
  QCOMPARE(result, stored);
  QCOMPARE(host.note.GivenName, stored ? QString("Nok") : QString());
  QCOMPARE(host.note.CommentLines, stored ? QStringList{"fine"} : QStringList{});
  QCOMPARE(host.labels[0]->text(), stored ? QString("Nok") : kEmptyTexts[0]);
}

// Enter closes the dialog from a one-line field, as WaysOfClosing shows, but must not do so here;
// `stillOpen` is taken before the click on OK.
void NotesDialogTest::EnterInCommentBoxStartsNewLine() {
  NotesHost host;
  bool stillOpen = false;
  QVERIFY(host.RunCommand([&] {
    Type(host.Memo(), "one");
    QTest::keyClick(host.Memo(), Qt::Key_Return);
    QTest::keyClick(host.Memo(), Qt::Key_Return);
    Type(host.Memo(), "two");
    QTest::keyClick(host.Memo(), Qt::Key_Return);
    stillOpen = host.dialog.isVisible();
    host.ClickOk();
  }));
  QVERIFY(stillOpen);
  // The empty line between counts; the empty one after the last line break does not.
  QCOMPARE(host.note.CommentLines, QStringList({"one", "", "two"}));
}

// Typing 40 characters passes the edit's limit of 50, so the label shows all of them while the
// note keeps 31. The second opening shows that the dialog is filled from the note and not from its
// old contents.
void NotesDialogTest::LongFamilyNameIsCutInNoteOnly() {
  NotesHost host;
  const QString typed = FirstCharacters({"ศ", "ร", "ี", "ส", "ุ", "ข", "เ", "จ", "ญ", "า"}, 40);
  QVERIFY(host.RunCommand([&] {
    Type(host.Edit(1), typed);
    host.ClickOk();
  }));
  QCOMPARE(host.labels[1]->text(), typed);
  QCOMPARE(host.note.Surname, typed.left(31));  // Thai: one UTF-16 unit per character

  QString shown;
  host.RunCommand([&] {
    shown = host.Edit(1)->text();
    host.ClickCancel();
  });
  QCOMPARE(shown, typed.left(31));
  // The cancelled opening showed the short name, yet the label keeps the long one: labels change
  // on OK only.
  QCOMPARE(host.labels[1]->text(), typed);
}

// The first OK puts real values into labels and note, so the second run shows them being emptied,
// not merely never filled.
void NotesDialogTest::OkWithAllEditsEmptyShowsEmptyTexts() {
  NotesHost host;
  host.note = SampleNote();
  QVERIFY(host.RunCommand([&] { host.ClickOk(); }));
  QCOMPARE(host.LabelTexts(), QStringList({host.note.GivenName, host.note.Surname, host.note.IdCode,
                                           host.note.ExamDate, host.note.Examiner}));

  QVERIFY(host.RunCommand([&] {
    for (std::size_t field = 0; field < model::kNoteFields; ++field)
      ClearByKeyboard(host.Edit(field));
    ClearByKeyboard(host.Memo());
    host.ClickOk();
  }));
  QCOMPARE(host.LabelTexts(), kEmptyTexts);
  QCOMPARE(host.note, model::PatientNote());
}

void NotesDialogTest::SummaryLabelsSayTheirFields_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("name");
  QTest::newRow("given name") << 0 << "สมชาย"
                              << "ชื่อ สมชาย";
  QTest::newRow("family name") << 1 << "ใจดี"
                               << "นามสกุล ใจดี";
  QTest::newRow("date") << 3 << "1 ม.ค. 2567"
                        << "วันที่ 1 ม.ค. 2567";
  QTest::newRow("empty examiner") << 4 << ""
                                  << "ชื่อผู้ตรวจ";
}

// The summary shows a value without its field's name; a screen reader says both.
void NotesDialogTest::SummaryLabelsSayTheirFields() {
  // Field 4 is typed empty, and its name must then be the field name alone, with no blank after
  // it.
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, name);
  NotesHost host;
  QVERIFY(host.RunCommand([&] {
    host.Edit(field)->setText(typed);
    host.ClickOk();
  }));
  QCOMPARE(QAccessible::queryAccessibleInterface(host.labels[field])->text(QAccessible::Name),
           name);
}

// The note first goes through OK once, so that `kept` holds it in the form the dialog stores. Then
// every field is changed and the dialog cancelled.
void NotesDialogTest::CancelKeepsNoteAndLabels() {
  NotesHost host;
  host.note = SampleNote();
  QVERIFY(host.RunCommand([&] { host.ClickOk(); }));
  const model::PatientNote kept = host.note;
  const QStringList keptLabels = host.LabelTexts();

  QVERIFY(!host.RunCommand([&] {
    for (std::size_t field = 0; field < model::kNoteFields; ++field) {
      ClearByKeyboard(host.Edit(field));
      Type(host.Edit(field), "เปลี่ยน");
    }
    Type(host.Memo(), "บรรทัดใหม่");
    QTest::keyClick(host.Memo(), Qt::Key_Return);
    host.ClickCancel();
  }));
  QCOMPARE(host.note, kept);
  QCOMPARE(host.LabelTexts(), keptLabels);

  // The dialog object is reused, so the cancelled typing could still sit in its fields. Opening it
  // again must fill them from the note.
  QStringList shown;
  QStringList shownLines;
  host.RunCommand([&] {
    for (std::size_t field = 0; field < model::kNoteFields; ++field)
      shown << host.Edit(field)->text();
    shownLines = host.Memo()->Lines();
    host.ClickCancel();
  });
  QCOMPARE(shown,
           QStringList({kept.GivenName, kept.Surname, kept.IdCode, kept.ExamDate, kept.Examiner}));
  QCOMPARE(shownLines, kept.CommentLines);
}

// Page 1 ends at 24 lines and later pages hold 53, so from 25 on the page is (n - 25) / 53 + 2: 77
// gives 2, 78 gives 3 and 200 gives 5. The same sum serves the caret, but its line is counted from
// 0. That is why a box of 25 lines has two pages while the caret on its last line, number 24, is
// still on page 1.
void NotesDialogTest::PageIndicator_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<int>("caretLine");  // -1: the empty line after the last one
  QTest::addColumn<QString>("expected");

  QTest::newRow("24 lines") << 24 << 0 << "หน้า 1/1";
  QTest::newRow("25 lines") << 25 << 0 << "หน้า 1/2";
  QTest::newRow("77 lines") << 77 << 0 << "หน้า 1/2";
  QTest::newRow("78 lines") << 78 << 0 << "หน้า 1/3";
  QTest::newRow("caret on line 24") << 100 << 24 << "หน้า 1/3";
  QTest::newRow("caret on line 25") << 100 << 25 << "หน้า 2/3";
  QTest::newRow("caret on line 77") << 100 << 77 << "หน้า 2/3";
  QTest::newRow("caret on line 78") << 100 << 78 << "หน้า 3/3";
  QTest::newRow("caret after 24 lines") << 24 << -1 << "หน้า 1/1";
  QTest::newRow("caret after 25 lines") << 25 << -1 << "หน้า 2/2";
  QTest::newRow("caret after 80 lines") << 80 << -1 << "หน้า 3/3";
  QTest::newRow("caret on line 130 of 200") << 200 << 130 << "หน้า 3/5";
  QTest::newRow("caret on line 131 of 200") << 200 << 131 << "หน้า 4/5";
  QTest::newRow("empty box") << 0 << -1 << "หน้า 1/1";
}

void NotesDialogTest::PageIndicator() {
  QFETCH(int, lines);
  QFETCH(int, caretLine);
  QFETCH(QString, expected);

  NotesHost host;
  TSMemo* memo = host.Memo();
  host.dialog.show();
  // Start from a different reading, so every row shows a fresh computation.
  host.note.CommentLines = NumberedLines(300, "line %1");
  // Loading a note leaves the indicator as it was; it needs the key that follows. 300 lines give
  // 275 / 53 + 2 = 7, a reading that no row expects.
  host.dialog.LoadNote(host.note);
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 7/7"));

  host.note.CommentLines = NumberedLines(lines, "line %1");
  host.dialog.LoadNote(host.note);
  if (caretLine < 0) {
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  } else {
    // Moving the cursor by code does not refresh the indicator. The plain End key stays on the
    // same line, and its release does the refresh.
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(caretLine)));
    QTest::keyClick(memo, Qt::Key_End);
  }
  QCOMPARE(host.PageIndicator(), expected);
}

void NotesDialogTest::PageIndicatorChangesOnlyOnKeyRelease() {
  NotesHost host;
  host.note.CommentLines = NumberedLines(30, "line %1");
  host.dialog.LoadNote(host.note);
  host.dialog.show();
  TSMemo* memo = host.Memo();
  QTest::keyPress(memo, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 1/1"));
  QTest::keyRelease(memo, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 2/2"));

  // A wrapped long line counts every displayed line of its own.
  host.dialog.LoadNote(model::PatientNote());
  // Even an emptied box keeps the old reading until the next key release; this is why
  // NewEmptiesNoteLabelsAndIndicator calls ResetPageIndicator.
  QCOMPARE(host.PageIndicator(), QString("หน้า 2/2"));
  Type(memo, QString("wrapping ").repeated(300));
  const int displayed = int(memo->Lines().size());
  // How many lines the 2700 characters wrap into depends on the font. With at least 26 of them the
  // last has number 25 or more, so the caret at the end is past page 1.
  QVERIFY2(displayed >= 26 && displayed < 80, qPrintable(QString::number(displayed)));
  QCOMPARE(host.PageIndicator(), QString("หน้า 2/2"));
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(host.PageIndicator(), QString("หน้า 1/2"));
}

// First brings the host to page 2 of 2 with a filled note, so that each of the three things to be
// emptied has something to lose.
void NotesDialogTest::NewEmptiesNoteLabelsAndIndicator() {
  NotesHost host;
  host.note = SampleNote();
  host.note.CommentLines = NumberedLines(40, "ความเห็น %1");
  QVERIFY(host.RunCommand([&] {
    QTest::keyClick(host.Memo(), Qt::Key_End, Qt::ControlModifier);
    host.ClickOk();
  }));
  QCOMPARE(host.PageIndicator(), QString("หน้า 2/2"));

  // Note, labels and indicator are reset by three separate calls; none of them empties the
  // dialog's fields. Those are expected to be empty at the next opening, when the dialog is filled
  // from the new note.
  host.note = model::PatientNote();
  ShowEmptyNoteLabels(host.labels);
  host.dialog.ResetPageIndicator();

  QCOMPARE(host.note, model::PatientNote());
  QCOMPARE(host.LabelTexts(), kEmptyTexts);
  QString indicator;
  QStringList shown;
  QString comments;
  host.RunCommand([&] {
    indicator = host.PageIndicator();
    for (std::size_t field = 0; field < model::kNoteFields; ++field)
      shown << host.Edit(field)->text();
    comments = host.Memo()->toPlainText();
    host.ClickCancel();
  });
  QCOMPARE(indicator, QString("หน้า 1/1"));
  QCOMPARE(shown, QStringList(5, QString()));
  QCOMPARE(comments, QString());
}

// What is stored depends on how the box wraps: one typed paragraph shown on three lines becomes
// three lines in the note and three paragraphs when opened again.
void NotesDialogTest::WrappedLineIsStoredAsDisplayedLines() {
  NotesHost host;
  QString typed;
  QVERIFY(host.RunCommand([&] {
    // Word by word, until the box wraps the line onto a third displayed line.
    while (host.Memo()->Lines().size() < 3) {
      Type(host.Memo(), "ฟันผุ ");
      typed += "ฟันผุ ";
    }
    Type(host.Memo(), "ฟัน");
    typed += "ฟัน";
    host.ClickOk();
  }));
  QCOMPARE(host.note.CommentLines.size(), 3);
  // Joined without a separator, the lines give the typed text exactly, so the blanks at which the
  // line wrapped are kept as well.
  QCOMPARE(host.note.CommentLines.join(QString()), typed);

  QStringList blocks;
  QStringList displayed;
  host.RunCommand([&] {
    for (QTextBlock b = host.Memo()->document()->begin(); b.isValid(); b = b.next()) {
      blocks << b.text();
    }
    displayed = host.Memo()->Lines();
    host.ClickCancel();
  });
  // Three separate lines now, and the empty one after the last line break.
  QCOMPARE(blocks, host.note.CommentLines + QStringList{QString()});
  QCOMPARE(displayed, host.note.CommentLines);
}

void NotesDialogTest::LargeCommentsSurvive_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<bool>("fitsTheBox");  // no line is wider than the box

  QString longLine;
  while (longLine.size() < 10000) longLine += "ความเสี่ยง caries ";
  // The Thai and Latin letters here take one UTF-16 unit each, so cutting by units gives 10000
  // characters and splits none.
  longLine.truncate(10000);
  QTest::newRow("a 10000-character line") << QStringList{longLine} << false;
  QTest::newRow("5000 lines") << NumberedLines(5000, "บรรทัดที่ %1") << true;
  QTest::newRow("emoji and combining marks")
      << QStringList{FirstCharacters({kGrin, "e", "\u0301", " ", "ก", "ี", "่"}, 3000), kGrin}
      << false;
}

// Opens the dialog on the note and presses OK at once, so any difference comes from loading,
// wrapping and storing alone.
void NotesDialogTest::LargeCommentsSurvive() {
  QFETCH(QStringList, lines);
  QFETCH(bool, fitsTheBox);

  NotesHost host;
  host.note.CommentLines = lines;
  QVERIFY(host.RunCommand([&] { host.ClickOk(); }));
  const QStringList& stored = host.note.CommentLines;
  if (fitsTheBox) QCOMPARE(stored, lines);
  // A text too wide for the box must come back as more lines than went in; otherwise the row would
  // not have tested wrapping.
  QVERIFY(stored.size() > lines.size() || fitsTheBox);
  // Wrapping splits lines but keeps every character, and never splits one.
  QCOMPARE(stored.join(QString()), lines.join(QString()));
  for (const QString& line : stored) {
    // The note keeps at most 255 characters of a line. The joined text still matched above, so no
    // displayed line was long enough to lose any.
    QVERIFY(CodePointCount(line) <= 255);
    QVERIFY(!HasUnpairedSurrogate(line));
  }
}

void NotesDialogTest::HugePasteIsStoredAsShown_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<int>("fewestLines");
  // Far past the length from which the box breaks a pasted paragraph itself.
  constexpr int kCharacters = 20000;
  QTest::newRow("Latin letters without a break") << QString("x").repeated(kCharacters) << 100;
  // The divisors are the lengths of the repeated texts, 5, 6 and 10 characters, so these rows too
  // come to about 20000 characters. At least 100 lines then means no more than about 200
  // characters a line on average.
  QTest::newRow("Thai without blanks") << QString("ฟันผุ").repeated(kCharacters / 5) << 100;
  QTest::newRow("Thai words and blanks") << QString("ฟันผุ ").repeated(kCharacters / 6) << 100;
  // One character that cannot be broken, however long.
  QTest::newRow("a letter with many marks")
      << "a" + QString(QChar(0x0301)).repeated(kCharacters) + "b" << 1;
  QTest::newRow("short paragraph, then a long one")
      << "first line\n" + QString("ความเสี่ยง").repeated(kCharacters / 10) << 100;
}

// Compares four stages of one paste: the lines laid out in the box, the lines TSMemo reports, the
// lines in the note and the lines laid out when the note is opened again.
void NotesDialogTest::HugePasteIsStoredAsShown() {
  QFETCH(QString, pasted);
  QFETCH(int, fewestLines);
  NotesHost host;
  QStringList shown;
  QVERIFY(host.RunCommand([&] {
    QApplication::clipboard()->setText(pasted);
    host.Memo()->setFocus();
    QTest::keyClick(host.Memo(), Qt::Key_V, Qt::ControlModifier);
    shown = LaidOutLines(*host.Memo());
    QCOMPARE(host.Memo()->Lines(), shown);
    host.ClickOk();
  }));
  QVERIFY2(shown.size() >= fewestLines, qPrintable(QString::number(shown.size())));
  // Every character arrives, in lines the box shows as they are.
  QCOMPARE(shown.join(QString()), QString(pasted).remove(u'\n'));
  // One stored line for each shown line, cut to 255 characters separately, so a cut in one line
  // must not shift text into the next.
  QCOMPARE(host.note.CommentLines.size(), shown.size());
  for (qsizetype i = 0; i < shown.size(); ++i)
    QCOMPARE(host.note.CommentLines[i], CutToCodePoints(shown[i], 255));
  // Opened again, the stored lines are the lines shown.
  QStringList reopened;
  host.RunCommand([&] {
    reopened = LaidOutLines(*host.Memo());
    host.ClickCancel();
  });
  QCOMPARE(reopened, host.note.CommentLines);
}

// The limit of 255 falls among the accents, which belong to the "e" before them. The whole sign is
// dropped and "ab" stays, and the following line is stored untouched.
void NotesDialogTest::OverlongDisplayedLineKeeps255Characters() {
  NotesHost host;
  // A letter carrying 300 accents cannot wrap: a single displayed line of 303 characters,
  // cut before the letter that would lose its accents.
  const QString accents = QString::fromUtf8("\u0301").repeated(300);
  host.note.CommentLines = {"abe" + accents, "next"};
  QVERIFY(host.RunCommand([&] { host.ClickOk(); }));
  QCOMPARE(host.note.CommentLines, QStringList({"ab", "next"}));
}

// 80 characters overrun every field. The list has seven entries on purpose for the kept length of
// 31: that cut falls after the accent on "e" and before a new letter, so the note keeps exactly 31
// and no sign has to be dropped whole.
void NotesDialogTest::EmojiAndCombiningMarksInEveryField() {
  NotesHost host;
  const QStringList characters{kGrin, "e", "\u0301", "ญ", "ั", "👍", "🏽"};
  QVERIFY(host.RunCommand([&] {
    for (std::size_t field = 0; field < model::kNoteFields; ++field) {
      Type(host.Edit(field), FirstCharacters(characters, 80));
    }
    host.ClickOk();
  }));
  const QStringList stored{host.note.GivenName, host.note.Surname, host.note.IdCode,
                           host.note.ExamDate, host.note.Examiner};
  for (std::size_t field = 0; field < model::kNoteFields; ++field) {
    QCOMPARE(stored[field], FirstCharacters(characters, kKeptLengths[field]));
    QCOMPARE(host.labels[field]->text(), FirstCharacters(characters, kEditMaximums[field]));
  }
}

// Qt labels guess by default whether a text is rich text. Typed markup must show as its
// characters, so the format has to be plain in the summary and in the dialog.
void NotesDialogTest::TypedTextShowsAsPlainText() {
  NotesHost host;
  const QStringList typed{"<b>x</b>", "<img src=\"a.png\">", "<i>y</i>&amp;", "<a href=\"z\">z</a>",
                          "<h1>big</h1>"};
  QVERIFY(host.RunCommand([&] {
    for (std::size_t field = 0; field < model::kNoteFields; ++field)
      Type(host.Edit(field), typed[field]);
    host.ClickOk();
  }));
  QCOMPARE(host.LabelTexts(), typed);
  for (std::size_t field = 0; field < model::kNoteFields; ++field) {
    const QLabel* label = host.labels[field];
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Shown literally, the markup is as wide as its characters.
    QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(typed[field]));
  }
  for (const QLabel* label : host.dialog.findChildren<QLabel*>()) {
    QCOMPARE(label->textFormat(), Qt::PlainText);
  }
}

void NotesDialogTest::ReportsVerticalScrolling_data() {
  QTest::addColumn<QString>("how");
  for (const char* how : {"bar value", "arrow", "page down", "page up", "to the end", "wheel"}) {
    QTest::newRow(how) << QString(how);
  }
}

// Each way of scrolling must raise the vertical signal once and the horizontal one not at all,
// with the box itself as the argument.
void NotesDialogTest::ReportsVerticalScrolling() {
  QFETCH(QString, how);

  NotesHost host;
  host.note.CommentLines = NumberedLines(100, "line %1");
  host.dialog.LoadNote(host.note);
  host.dialog.show();
  TSMemo* memo = host.Memo();
  QScrollBar* bar = memo->verticalScrollBar();
  // Starts in the middle, so there is room to scroll both up and down, and before the signal is
  // connected, so this move is not counted.
  bar->setValue(40);

  QList<int> valuesSeen;
  connect(memo, &TSMemo::OnVScroll, memo, [&](TSMemo* sender) {
    QCOMPARE(sender, memo);
    // Stores the bar's value at the moment of the signal. If it equals the value at the end, the
    // box had scrolled before it reported.
    valuesSeen << bar->value();
  });
  QSignalSpy horizontal(memo, &TSMemo::OnHScroll);
  if (how == "bar value") {
    bar->setValue(10);
  } else if (how == "arrow") {
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  } else if (how == "page down") {
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  } else if (how == "page up") {
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  } else if (how == "to the end") {
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
  } else {
    const QPointF inside(20, 20);
    // An angle of -120 is one notch of an ordinary wheel, turned to scroll down.
    QWheelEvent wheel(inside, memo->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo->viewport(), &wheel);
  }
  // Raised once, when the box has already scrolled.
  QCOMPARE(valuesSeen.size(), 1);
  QCOMPARE(valuesSeen.front(), bar->value());
  QVERIFY(bar->value() != 40);
  QCOMPARE(horizontal.count(), 0);
}

void NotesDialogTest::ReportsHorizontalScrolling() {
  NotesHost host;
  host.dialog.show();
  TSMemo* memo = host.Memo();
  // With wrapping on, no line is wider than the box and there is nothing to scroll sideways. Mode
  // and text are set before the spies are made, so only the move of the bar is counted.
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setPlainText(QString("wide ").repeated(200));
  QSignalSpy vertical(memo, &TSMemo::OnVScroll);
  QSignalSpy horizontal(memo, &TSMemo::OnHScroll);
  memo->horizontalScrollBar()->setValue(40);
  QCOMPARE(horizontal.count(), 1);
  QCOMPARE(horizontal.front().front().value<TSMemo*>(), memo);
  QCOMPARE(vertical.count(), 0);
}

QTEST_MAIN(NotesDialogTest)
#include "notes_dialog_test.moc"
