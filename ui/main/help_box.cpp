/*
 * Builds a fixed-size dialog from a grooved panel, a read-only text box inside it and one closing
 * button. The text is a constant table of lines that the constructor joins once, so showing the
 * dialog again does no work on it. Qt's parent links own the child widgets, and each show event
 * hands the window and its button to CentreAndFocus.
 */
#include "ui/main/help_box.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/read_only_memo.h"
#include "platform/window_place.h"
#include "ui/main/groove_panel.h"

namespace {

// One entry per line of the text box; empty entries are empty lines.
const char* const kHelpLines[] = {
    " เติมตัวเลขที่สัมพันธ์กันกับข้อมูลในช่องข้อมูลด้านขวา กดปุ่ม",
    " ลูกศร \"ขึ้น\" หรือ \"ลง\"  (ถ้าไม่ปรากฏตัวเลขใดๆในช่อง",
    " ให้เริ่มจากการกดปุ่มลูกศร \"ขึ้น\") เมื่อเติมข้อมูลครบ 7 ค่า",
    " แผนภูมิกงจะปรากฏขึ้นกลางหน้าจอ ",
    "",
    " ถ้าท่านต้องการทราบว่าตัวเลขนั้นๆแสดงค่าอะไรใช้เมาส์",
    " ลากตัวชี้ไปที่บริเวณตัวเลข 0-3 หรือ 0-2 ทางด้านขวา",
    " ของช่องข้อมูล รายละเอียดดังกล่าวจะปรากฏขึ้น",
    " ในตัวแปรทุกตัว ค่าตัวเลข \"0\" แสดงค่าที่มากที่สุด และ",
    " \"3\" (หรือ \"2\" ในกรณีที่มีค่าสูงสุดเพียง 2) แสดงถึงค่า",
    " ที่ต่ำที่สุด",
    "",
    " ในโปรแกรมนี้มี \"คำแนะนำ\" อยู่หลายแห่ง ใช้เมาส์ลากตัวชี้",
    " ไปในตำแหน่งที่มีข้อความที่เกี่ยวข้อง",
    "",
    " เมื่อค่า \"ข้อพิจารณาทางคลินิก ของผู้ตรวจ\" เท่ากับ \"1\" ค่านี้",
    " จะมีผลต่อค่าตัวแปรอื่นๆในการแสดงผลของ \"โอกาสเลี่ยงการ",
    " เกิดฟันผุใหม่\"    ถ้าท่านมีเหตุผลเชื่อว่า \"โอกาส\" ดังกล่าวน่าจะ",
    " มากหรือน้อยกว่า ค่าที่โปรแกรมคำนวณได้เมื่อป้อนค่าตัวแปร",
    " อื่นๆแล้ว  ให้ลดค่าดังกล่าวเป็น 0 หรือ เพิ่มค่าเป็น 2 หรือ 3 ",
    " ตามลำดับ",
    "",
    " พื้นที่ส่วนสีเขียว (โอกาสเลี่ยงการเกิดฟันผุใหม่) ที่มีบริเวณ",
    " กว้าง แสดงถึง สถานการณ์ที่ดี  พื้นที่ส่วนสีเขียวที่มากกว่า",
    " หรือเท่ากับ 80% บ่งชี้โอกาสเลี่ยงการเกิดฟันผุใหม่ที่สูงมาก",
    " ถ้าไม่มีสภาวะใดเปลี่ยนแปลงในอนาคต ",
    " พื้นที่ส่วนสีเขียว 20% หรือน้อยกว่าบ่งชี้ความเสี่ยงต่อการ",
    " เกิดโรคฟันผุที่สูง",
    "",
    " โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ แสดงความเสี่ยง",
    " ต่อการเกิดโรคฟันผุโดยรวม",
    " เท่านั้น ไม่ได้รวมถึงปัญหาอื่นๆ เช่น ฟันแตก วัสดุอุดแตก",
    " วัสดุอุดเปลี่ยนสี ฯลฯ ซึ่งอาจต้องการการแก้ไขด้วยวิธีการ",
    " อุดฟันเช่นเดียวกันก็ตาม",
};

}  // namespace

THelpBox1::THelpBox1(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpBox1");
  setWindowTitle("วิธีใช้");
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(444, 397);
  setFont(platform::PixelFont(platform::Face::FormText, 16));

  // The groove takes two pixels on each side, so this 411 × 319 panel leaves 407 × 315 for the
  // text box.
  QFrame* panel = CreateGroovePanel(this, {16, 14, 411, 319});

  QStringList lines;
  for (const char* line : kHelpLines) lines << QString::fromUtf8(line);
  Memo1 = new QPlainTextEdit(panel);
  Memo1->setObjectName("Memo1");
  // Reads back the title set above, so setWindowTitle has to come first.
  platform::SetUpReadOnlyMemo(*Memo1, windowTitle().trimmed());
  Memo1->setPlainText(lines.join(u'\n'));
  auto* layout = new QVBoxLayout(panel);
  // Without margins the text box fills the panel right up to the groove.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);

  OKButton = new QPushButton("ตกลง", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(169, 348, 101, 36);
  OKButton->setDefault(true);
  // accept() hides the dialog without deleting it, so the same object can be shown again.
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void THelpBox1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done at every show, so the focus returns to the button even if the text box had it last time.
  platform::CentreAndFocus(*this, *OKButton);
}
