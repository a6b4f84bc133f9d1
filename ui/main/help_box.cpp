/*
 * Builds the help window and fills it with text in the program's language. The paragraphs are
 * stored as Thai source strings that are only marked for translation; they are looked up each time
 * the text is put together. The constructor creates the controls without their wording, then calls
 * Retranslate, which sets the title, the text and the accessible name. A language change runs the
 * same method again, so an open window switches at once.
 */
#include "ui/main/help_box.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/read_only_memo.h"
#include "ui/main/groove_panel.h"

namespace {

// One entry per paragraph of the text box, its lines as the Thai text box breaks them; an empty
// line stands between paragraphs. Translations need not keep the Thai line breaks.
const char* const kHelpParagraphs[] = {
    QT_TRANSLATE_NOOP("THelpBox1",
                      " เติมตัวเลขที่สัมพันธ์กันกับข้อมูลในช่องข้อมูลด้านขวา กดปุ่ม\n"
                      " ลูกศร \"ขึ้น\" หรือ \"ลง\"  (ถ้าไม่ปรากฏตัวเลขใดๆในช่อง\n"
                      " ให้เริ่มจากการกดปุ่มลูกศร \"ขึ้น\") เมื่อเติมข้อมูลครบ 7 ค่า\n"
                      " แผนภูมิกงจะปรากฏขึ้นกลางหน้าจอ "),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " ถ้าท่านต้องการทราบว่าตัวเลขนั้นๆแสดงค่าอะไรใช้เมาส์\n"
                      " ลากตัวชี้ไปที่บริเวณตัวเลข 0-3 หรือ 0-2 ทางด้านขวา\n"
                      " ของช่องข้อมูล รายละเอียดดังกล่าวจะปรากฏขึ้น\n"
                      " ในตัวแปรทุกตัว ค่าตัวเลข \"0\" แสดงค่าที่มากที่สุด และ\n"
                      " \"3\" (หรือ \"2\" ในกรณีที่มีค่าสูงสุดเพียง 2) แสดงถึงค่า\n"
                      " ที่ต่ำที่สุด"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " ในโปรแกรมนี้มี \"คำแนะนำ\" อยู่หลายแห่ง ใช้เมาส์ลากตัวชี้\n"
                      " ไปในตำแหน่งที่มีข้อความที่เกี่ยวข้อง"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " เมื่อค่า \"ข้อพิจารณาทางคลินิก ของผู้ตรวจ\" เท่ากับ \"1\" ค่านี้\n"
                      " จะมีผลต่อค่าตัวแปรอื่นๆในการแสดงผลของ \"โอกาสเลี่ยงการ\n"
                      " เกิดฟันผุใหม่\"    ถ้าท่านมีเหตุผลเชื่อว่า \"โอกาส\" ดังกล่าวน่าจะ\n"
                      " มากหรือน้อยกว่า ค่าที่โปรแกรมคำนวณได้เมื่อป้อนค่าตัวแปร\n"
                      " อื่นๆแล้ว  ให้ลดค่าดังกล่าวเป็น 0 หรือ เพิ่มค่าเป็น 2 หรือ 3 \n"
                      " ตามลำดับ"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " พื้นที่ส่วนสีเขียว (โอกาสเลี่ยงการเกิดฟันผุใหม่) ที่มีบริเวณ\n"
                      " กว้าง แสดงถึง สถานการณ์ที่ดี  พื้นที่ส่วนสีเขียวที่มากกว่า\n"
                      " หรือเท่ากับ 80% บ่งชี้โอกาสเลี่ยงการเกิดฟันผุใหม่ที่สูงมาก\n"
                      " ถ้าไม่มีสภาวะใดเปลี่ยนแปลงในอนาคต \n"
                      " พื้นที่ส่วนสีเขียว 20% หรือน้อยกว่าบ่งชี้ความเสี่ยงต่อการ\n"
                      " เกิดโรคฟันผุที่สูง"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ แสดงความเสี่ยง\n"
                      " ต่อการเกิดโรคฟันผุโดยรวม\n"
                      " เท่านั้น ไม่ได้รวมถึงปัญหาอื่นๆ เช่น ฟันแตก วัสดุอุดแตก\n"
                      " วัสดุอุดเปลี่ยนสี ฯลฯ ซึ่งอาจต้องการการแก้ไขด้วยวิธีการ\n"
                      " อุดฟันเช่นเดียวกันก็ตาม"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " กดปุ่ม F1 ขณะอยู่ในช่องข้อมูล ความหมายของตัวเลข\n"
                      " แต่ละค่าของช่องนั้นจะปรากฏขึ้นใต้ช่องข้อมูล"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " การใช้แป้นพิมพ์\n"
                      " Tab ไปยังช่องถัดไป Shift+Tab ย้อนกลับ ตามลำดับ\n"
                      " ช่องข้อมูลทั้ง 10 ช่อง แผนภูมิ ปุ่มด้านบนจากซ้ายไปขวา\n"
                      " แล้วช่อง \"ประเทศ/จังหวัด\" และ \"กลุ่ม\"\n"
                      " ลูกศรขึ้นและลงในช่องข้อมูล เพิ่มหรือลดคะแนนทีละ 1\n"
                      " ลูกศรขึ้นและลงในช่อง \"ประเทศ/จังหวัด\" และ \"กลุ่ม\"\n"
                      " เลือกรายการก่อนหน้าหรือถัดไป\n"
                      " F1 ในช่องข้อมูล แสดงความหมายของคะแนนแต่ละค่า\n"
                      " Ctrl+O เปิด  Ctrl+S บันทึก  Ctrl+Shift+S บันทึกเป็น\n"
                      " Space หรือ Enter กดปุ่มที่เลือกอยู่"),
    QT_TRANSLATE_NOOP("THelpBox1",
                      " ปุ่ม \"ภาษา / Language\" บนแถบเครื่องมือ เปลี่ยนภาษาของ\n"
                      " โปรแกรมเป็นภาษาไทยหรือภาษาอังกฤษได้ทันที โปรแกรมจำภาษา\n"
                      " ที่เลือกไว้ใช้ในครั้งต่อไป หรือเริ่มโปรแกรมด้วย\n"
                      " --language th หรือ --language en"),
};

}  // namespace

THelpBox1::THelpBox1(QWidget* parent) : FixedDialog(parent, "HelpBox1", {}, QSize(444, 397)) {
  // Setting the font can already send a FontChange to changeEvent, before Memo1 has a value. The
  // test for LanguageChange there keeps Retranslate from using the pointer too early.
  setFont(platform::PixelFont(platform::Face::FormText, 16));

  QFrame* panel = CreateGroovePanel(this, {16, 14, 411, 319});

  Memo1 = new QPlainTextEdit(panel);
  Memo1->setObjectName("Memo1");
  platform::SetUpReadOnlyMemo(*Memo1, QString());
  auto* layout = new QVBoxLayout(panel);
  // The frame keeps its own two pixels on each side out of the layout's area, so with no further
  // margin the text box fills 407 by 315 of the panel's 411 by 319 and leaves the groove visible.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);

  OKButton = AddOkButton("OKButton", {169, 348, 101, 36});
  // Must come after Memo1 is created, since it writes to it.
  Retranslate();
}

// Safe to repeat: each call replaces the title, name and text as a whole, which also takes the
// reader back to the top of the text.
void THelpBox1::Retranslate() {
  setWindowTitle(tr("วิธีใช้"));
  QStringList paragraphs;
  // tr looks a string up under this class's name, so the context given in kHelpParagraphs must
  // stay "THelpBox1". A paragraph without a translation appears in Thai.
  for (const char* paragraph : kHelpParagraphs) paragraphs << tr(paragraph);
  // Reads the title set above, so the title has to be translated first; trimming drops blanks
  // around it from the spoken name.
  Memo1->setAccessibleName(windowTitle().trimmed());
  // The first line break ends a paragraph's last line and the second makes the empty line; the
  // nine paragraphs get eight such gaps, none after the last.
  Memo1->setPlainText(paragraphs.join(u"\n\n"));
}

void THelpBox1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  // The base class gets every change event, including the language change handled here.
  FixedDialog::changeEvent(event);
}
