#include "ui/main/about_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "platform/fonts.h"
#include "platform/program_name.h"
#include "ui/main/groove_panel.h"
#include "ui/main/program_picture.h"

namespace {

using platform::Face;

// The panel's inside ends at x = 435.
constexpr int kPanelInsideRight = 435;
// Space kept between a text and whatever follows it on its line.
constexpr int kGap = 4;

struct Line {
  const char* name;
  QPoint place;  // inside the panel
  // Put through translation; the first line of a group holds the group's text, its lines
  // separated by "\n", and the group's further lines hold nothing of their own.
  const char* text;
  Face face;
  int right = kPanelInsideRight;      // where the next label or the panel edge begins
  int width = 0;                      // 0: as wide as the text
  const char* context = "TAboutBox";  // where the text's translation is found
};

// The credit lines are Label3, Label4 and Label11 to Label14.
const Line kLines[] = {
    {"ProductName", {120, 12}, platform::kProgramName, Face::FormText, 305},
    {"Label22", {305, 12}, kEdition, Face::FormText, 426, 121, "ProgramPicture"},
    {"Version", {120, 56}, QT_TRANSLATE_NOOP("TAboutBox", "เวอร์ชั่น  "), Face::FormText, 182},
    {"Label26", {182, 57}, kVersion, Face::Title},
    {"Label23", {120, 78}, QT_TRANSLATE_NOOP("TAboutBox", "ความละเอียดของภาพ"), Face::FormText, 256},
    {"Label5", {256, 79}, "1024*768", Face::Title},
    {"Label3",
     {16, 103},
     QT_TRANSLATE_NOOP("TAboutBox",
                       "โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ\n"
                       "สำหรับการศึกษาทางทันตกรรมและการใช้งานในคลินิก"),
     Face::FormText},
    {"Label4", {16, 125}, nullptr, Face::FormText},
    {"Label1",
     {16, 177},
     QT_TRANSLATE_NOOP("TAboutBox",
                       "โปรแกรมการศึกษานี้ได้รับการพัฒนาขึ้น เพื่อเพิ่มความเข้าใจ\n"
                       "เกี่ยวกับโรคฟันผุ ซึ่งเป็นโรคที่มีปัจจัยเกี่ยวข้อง หลายประการ\n"
                       "แผนภูมิและผลการประมาณค่าแสดงถึง \"ความเสี่ยงต่อการเกิด\n"
                       "โรคฟันผุ\" และตัวแปรต่างๆที่เกี่ยวข้อง  เป้าหมายต่อไปคือการ\n"
                       "กระตุ้นให้เกิดมาตรการใหม่ๆในการป้องกันโรคฟันผุ อย่างไรก็\n"
                       "ตาม โปรแกรมนี้ไม่สามารถใช้ทดแทนการพิจารณาของบุคลากร\n"
                       "ทางทันตกรรมในเรื่อง ความเสี่ยงต่อการเกิดโรคฟันผุได้"),
     Face::FormText},
    {"Label2", {16, 201}, nullptr, Face::FormText},
    {"Label6", {16, 225}, nullptr, Face::FormText},
    {"Label7", {16, 249}, nullptr, Face::FormText},
    {"Label8", {16, 272}, nullptr, Face::FormText},
    {"Label9", {16, 296}, nullptr, Face::FormText},
    {"Label10", {16, 320}, nullptr, Face::FormText},
    {"Label11",
     {16, 353},
     QT_TRANSLATE_NOOP("TAboutBox",
                       "Orvalin จัดทำขึ้นเพื่อใช้ในการเรียนการสอนทางทันตกรรม\n"
                       "และเป็นเครื่องมือช่วยอธิบายผลการประเมินแก่ผู้ป่วยในคลินิก"),
     Face::FormText},
    {"Label12", {16, 377}, nullptr, Face::FormText},
    {"Label13",
     {16, 425},
     QT_TRANSLATE_NOOP("TAboutBox",
                       "ข้อเสนอแนะและคำถามเกี่ยวกับการใช้งานโปรแกรม\n"
                       "กรุณาติดต่อผู้ดูแลโปรแกรมในหน่วยงานของท่าน"),
     Face::FormText},
    {"Label14", {16, 449}, nullptr, Face::FormText},
};

QFont LineFont(Face face) {
  return platform::PixelFont(face, face == Face::Title ? 17 : 16);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : FixedDialog(parent, "AboutBox", {}, QSize(468, 589)) {
  setFont(LineFont(Face::FormText));

  QFrame* panel = CreateGroovePanel(this, {14, 13, 437, 508});

  // The picture is drawn at 90 × 79 when the box is first shown, not at start-up, and shown
  // stretched to the label's 93 × 81.
  ProgramIcon = new QLabel(panel);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(16, 14, 93, 81);
  ProgramIcon->setScaledContents(true);

  for (const Line& line : kLines) {
    auto* label = new QLabel(panel);
    label->setObjectName(line.name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LineFont(line.face));
    label->move(line.place);
    lines_.append(label);
  }

  OKButton = AddOkButton("OKButton", {187, 539, 87, 34});
  Retranslate();
}

void TAboutBox::Retranslate() {
  setWindowTitle(tr("เกี่ยวกับOrvalin"));
  QStringList group;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const Line& line = kLines[i];
    if (line.text != nullptr)
      group = QCoreApplication::translate(line.context, line.text).split(u'\n');
    lines_[i]->setText(group.isEmpty() ? QString() : group.takeFirst());
  }
  if (!ProgramIcon->pixmap().isNull()) FitLines();
}

void TAboutBox::FitLines() {
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    QLabel* label = lines_[i];
    const Line& line = kLines[i];
    // Trailing blanks may reach into the next label; the ink must keep to its room.
    label->setFont(platform::CondensedToFit(LineFont(line.face), label->text(),
                                            line.right - kGap - line.place.x()));
    label->adjustSize();
    if (line.width > 0) label->resize(line.width, label->height());
  }
}

void TAboutBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  FixedDialog::changeEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Drawing the picture and measuring the texts, which loads their fonts, wait for the first
  // showing: start-up need not pay for them.
  if (ProgramIcon->pixmap().isNull()) {
    ProgramIcon->setPixmap(ProgramPicture(QSize(90, 79), devicePixelRatioF()));
    FitLines();
  }
  FixedDialog::showEvent(event);
}
