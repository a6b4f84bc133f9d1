#include "ui/notes/patient_ident.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

#include "platform/fonts.h"
#include "platform/language.h"
#include "ui/notes/code_points.h"
#include "ui/notes/one_line_edit.h"
#include "ui/notes/smemo.h"

namespace {

constexpr int kFormFontPixels = 13;
constexpr int kFieldFontPixels = 16;

struct FieldEdit {
  const char* name;
  int maximum;  // characters the edit takes
  QRect geometry;
};

// In the note's field order, which is also the tab order.
const std::array<FieldEdit, model::kNoteFields> kFieldEdits{{
    {"Edit1", 31, {98, 34, 223, 28}},
    {"Edit5", 50, {98, 80, 223, 28}},
    {"Edit2", 31, {446, 80, 223, 28}},
    {"Edit3", 23, {101, 145, 162, 28}},
    {"Edit4", 50, {447, 145, 223, 28}},
}};

struct Caption {
  const char* name;
  QPoint place;
  const char* text;
};

// The fields' captions in field order, the comment box's last.
const std::array<Caption, model::kNoteFields + 1> kCaptions{{
    {"Label1", {34, 39}, QT_TRANSLATE_NOOP("TPatientIdent", "ชื่อ")},
    {"Label5", {34, 86}, QT_TRANSLATE_NOOP("TPatientIdent", "นามสกุล")},
    {"Label2", {355, 86}, QT_TRANSLATE_NOOP("TPatientIdent", "รหัสประจำตัว")},
    {"Label3", {36, 154}, QT_TRANSLATE_NOOP("TPatientIdent", "วันที่")},
    {"Label4", {357, 152}, QT_TRANSLATE_NOOP("TPatientIdent", "ชื่อผู้ตรวจ")},
    {"Label7", {74, 202}, QT_TRANSLATE_NOOP("TPatientIdent", "ข้อคิดเห็น")},
}};

struct BevelLine {
  const char* name;
  QFrame::Shape shape;
  QRect geometry;
};

// A framed bevel around the fields and thin lines between their rows and columns.
const BevelLine kBevels[] = {
    {"Bevel1", QFrame::Box, {16, 12, 674, 492}},
    {"Bevel2", QFrame::HLine, {20, 125, 669, 2}},
    {"Bevel3", QFrame::HLine, {20, 188, 669, 2}},
    {"Bevel4", QFrame::VLine, {340, 127, 2, 62}},
};

const QPoint kPageIndicatorPlace{589, 202};
const QRect kMemoGeometry{60, 236, 604, 243};
const QRect kOkGeometry{237, 531, 102, 38};
const QRect kCancelGeometry{371, 531, 102, 37};
const QSize kClientSize{707, 592};
// Where a caption is wider than the room the Thai design left it, its field starts this far
// after it.
constexpr int kCaptionGap = 8;

bool InDesignedLanguage() {
  return platform::CurrentLanguage() == platform::Languages().front().code;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(platform::PixelFont(platform::Face::FormText, kFieldFontPixels));
  label->move(place);
  return label;
}

void WhiteBackground(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, Qt::white);
  widget->setPalette(palette);
}

QPixmap Tick(const QColor& colour) {
  QPixmap pixmap(18, 18);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygon{{3, 9}, {7, 14}, {15, 4}});
  return pixmap;
}

// The OK button's picture, with its own look while the button is disabled.
QIcon OkGlyph(const QPalette& palette) {
  QIcon icon;
  icon.addPixmap(Tick(QColor(0, 128, 0)), QIcon::Normal);
  icon.addPixmap(Tick(palette.color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
  return icon;
}

}  // namespace

TPatientIdent::TPatientIdent(QWidget* parent)
    : FixedDialog(parent, "PatientIdent", QString(), kClientSize) {
  for (const BevelLine& bevel : kBevels) {
    auto* frame = new QFrame(this);
    frame->setObjectName(bevel.name);
    frame->setFrameStyle(bevel.shape | QFrame::Sunken);
    frame->setGeometry(bevel.geometry);
  }
  for (std::size_t i = 0; i < kCaptions.size(); ++i)
    captions_[i] = MakeLabel(this, kCaptions[i].name, kCaptions[i].place);
  Label6 = MakeLabel(this, "Label6", kPageIndicatorPlace);

  for (std::size_t i = 0; i < model::kNoteFields; ++i) {
    auto* edit = new OneLineEdit(kFieldEdits[i].maximum, this);
    edit->setObjectName(kFieldEdits[i].name);
    edit->setFont(platform::PixelFont(platform::Face::FormText, kFieldFontPixels));
    edit->setGeometry(kFieldEdits[i].geometry);
    WhiteBackground(edit);
    edits_[i] = edit;
  }

  SMemo1 = new TSMemo(this);
  SMemo1->setObjectName("SMemo1");
  SMemo1->setFont(platform::PixelFont(platform::Face::FormText, kFieldFontPixels));
  SMemo1->setGeometry(kMemoGeometry);
  SMemo1->setTabChangesFocus(true);
  WhiteBackground(SMemo1);
  SMemo1->installEventFilter(this);

  for (std::size_t i = 0; i < model::kNoteFields; ++i) captions_[i]->setBuddy(edits_[i]);
  captions_.back()->setBuddy(SMemo1);

  for (std::size_t i = 0; i + 1 < model::kNoteFields; ++i) setTabOrder(edits_[i], edits_[i + 1]);
  setTabOrder(edits_.back(), SMemo1);

  // Each opening starts at the first field.
  SetOpeningFocus(edits_.front());
  QPushButton* okBtn = AddOkButton("OKBtn", kOkGeometry);
  okBtn->setIcon(OkGlyph(okBtn->palette()));

  cancel_ = new QPushButton(this);
  cancel_->setObjectName("Cancel");
  cancel_->setGeometry(kCancelGeometry);
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // A keyboard alone reaches both buttons, after the comment box.
  setTabOrder(SMemo1, okBtn);
  setTabOrder(okBtn, cancel_);

  // The form's font, which the buttons show, comes last: an edit field lays out its text in the
  // font it has when it is made, and only the first showing needs this font loaded.
  setFont(platform::PixelFont(platform::Face::FormText, kFormFontPixels, true));
  Retranslate();
}

void TPatientIdent::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  FixedDialog::changeEvent(event);
}

void TPatientIdent::Retranslate() {
  setWindowTitle(tr(" หมายเหตุ"));
  const bool designed = InDesignedLanguage();
  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    QLabel* caption = captions_[i];
    caption->setText(tr(kCaptions[i].text));
    caption->adjustSize();
    // A screen reader announces each control by its caption.
    caption->buddy()->setAccessibleName(caption->text());
    if (i == model::kNoteFields) continue;
    // A longer caption than the Thai design's narrows its field from the left.
    QRect field = kFieldEdits[i].geometry;
    if (!designed) field.setLeft(std::max(field.left(), caption->geometry().right() + kCaptionGap));
    edits_[i]->setGeometry(field);
  }
  cancel_->setText(tr("ยกเลิก"));
  ShowPage(shownPage_, shownPages_);
}

void TPatientIdent::LoadNote(const model::PatientNote& note) {
  for (std::size_t i = 0; i < model::kNoteFields; ++i)
    edits_[i]->setText(note.*model::kNoteFieldOrder[i]);
  // Every line ends with a line break, so an empty last stored line survives the round trip.
  QString text;
  for (const QString& line : note.CommentLines) text += line + u'\n';
  SMemo1->setPlainText(text);
}

void TPatientIdent::StoreNote(model::PatientNote& note) const {
  for (std::size_t i = 0; i < model::kNoteFields; ++i) {
    note.*model::kNoteFieldOrder[i] =
        CutToCodePoints(edits_[i]->text(), model::kNoteFieldLengths[i]);
  }
  note.CommentLines.clear();
  for (const QString& line : SMemo1->Lines()) {
    note.CommentLines.append(CutToCodePoints(line, model::kCommentLineLength));
  }
}

std::array<QString, model::kNoteFields> TPatientIdent::FieldTexts() const {
  std::array<QString, model::kNoteFields> texts;
  for (std::size_t i = 0; i < model::kNoteFields; ++i) texts[i] = edits_[i]->text();
  return texts;
}

void TPatientIdent::ResetPageIndicator() {
  ShowPage(1, 1);
}

bool TPatientIdent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SMemo1 && event->type() == QEvent::KeyRelease) SMemo1KeyUp();
  return FixedDialog::eventFilter(watched, event);
}

void TPatientIdent::SMemo1KeyUp() {
  ShowPage(model::CommentPageOfLine(SMemo1->CaretLine()),
           model::CommentPageOfLine(SMemo1->LineCount()));
}

void TPatientIdent::ShowPage(int page, int pages) {
  shownPage_ = page;
  shownPages_ = pages;
  Label6->setText(tr("หน้า %1/%2").arg(page).arg(pages));
  Label6->adjustSize();
  // In another language than Thai a longer indicator ends where the comment box ends, inside
  // the bevel.
  const int boxEnd = kMemoGeometry.right() + 1;
  Label6->move(InDesignedLanguage() ? kPageIndicatorPlace.x()
                                    : std::min(kPageIndicatorPlace.x(), boxEnd - Label6->width()),
               kPageIndicatorPlace.y());
}
