#include "ui/main/form1.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "model/factors.h"
#include "model/sectors.h"
#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/model_text.h"
#include "platform/press_on_enter.h"
#include "platform/rounding.h"
#include "platform/screen_fit.h"
#include "print/print_command.h"
#include "print/print_dlg.h"
#include "ui/advice/tadvice.h"
#include "ui/main/about_box.h"
#include "ui/main/factor_field_accessible.h"
#include "ui/main/help_box.h"
#include "ui/main/language_choice.h"
#include "ui/main/mask_edit.h"
#include "ui/main/program_picture.h"
#include "ui/main/spin_button.h"
#include "ui/main/toolbar_icons.h"
#include "ui/notes/notes_command.h"
#include "ui/notes/patient_ident.h"
#include "ui/pie/earlier_visit.h"
#include "ui/pie/legend.h"
#include "ui/pie/pie_flytt.h"
#include "ui/pie/result_display.h"

namespace {

const QString kBlank = QLatin1StringView(model::kNotEnteredText);
// The language button reads the same in every language, so that anyone finds it.
const QString kLanguageButtonText = QStringLiteral("ภาษา / Language");

// Client area of the window as designed: the outer 819 x 643 less frame and title bar.
constexpr QSize kDesignClientSize(811, 616);
constexpr int kToolbarHeight = 42;
constexpr int kPanel2CreationWidth = 263;
constexpr int kPanel2ResizeWidth = 252;
// The setting panel's gap to the toolbar's right edge, and the legend's above Panel4's bottom.
constexpr int kPanel5Margin = 2;
// The setting panel's design width, its room right of the last box and the gap after each
// caption and box.
constexpr int kPanel5Width = 480;
constexpr int kPanel5Padding = 8;
constexpr int kSettingGap = 4;
constexpr int kLegendMargin = 7;

// A factor row's top and hints; its caption and range come from the factor table.
struct FactorRow {
  int top;
  const char* captionHint;
  const char* rangeHint;
};

constexpr FactorRow kFactorRows[] = {
    {12,
     QT_TRANSLATE_NOOP(
         "TForm1",
         " ฟันผุที่มี หมายถึง ฟันผุ ฟันที่อุดแล้วและ ฟันที่ถูกถอน@ เนื่องจากโรคฟันผุ ถ้ามีฟันผุใหม่บางซี่ ที่สังเกตเห็นได้@ "
         "ชัดเจนในช่วงปีที่ทำการศึกษา ควรให้คะแนนการประเมิน@ =  \"3\"  ถึงแม้จะมีจำนวนฟันที่อุดแล้วน้อยมากก็ตาม"),
     QT_TRANSLATE_NOOP(
         "TForm1",
         "0 = ไม่มีฟันผุ และ ไม่มีฟันที่อุด@1 =  ดีกว่าปกติ@2 =  ปกติ เมื่อเทียบในกลุ่มอายุเดียวกัน @3 =  แย่กว่าปกติ")},
    {65, QT_TRANSLATE_NOOP("TForm1", "โรคหรือสภาวะโดยทั่วไปที่@เกี่ยวข้องกับโรคฟันผุ "),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = ไม่มีโรค@1 = มีโรคหรือสภาวะในระดับต่ำ@2 = มีโรคหรือสภาวะในระดับรุนแรงและเรื้อรัง ")},
    {118,
     QT_TRANSLATE_NOOP("TForm1",
                       "การประมาณค่าประเภทอาหารที่ก่อให้เกิดโรคฟันผุ  @โดยเฉพาะอาหารประเภทแป้งและน้ำตาล"),
     QT_TRANSLATE_NOOP("TForm1",
                       "ลักษณะของอาหารที่เป็นแป้งและน้ำตาล:@0 = ต่ำมาก (lactobacillus count ต่ำที่สุด)@1 = "
                       "ต่ำ, อาหารประเภทที่ \"ไม่เป็นสาเหตุทำให้เกิดโรคฟันผุ\"  @2 = ปานกลาง@3 = สูง, "
                       "ประเภทอาหารที่ไม่เหมาะสม")},
    {170,
     QT_TRANSLATE_NOOP("TForm1",
                       "การประมาณค่าความถี่ในการบริโภคอาหารและ@ของว่างต่อวัน, ค่าเฉลี่ย ของ \"วันปกติ\""),
     QT_TRANSLATE_NOOP("TForm1",
                       "ปริมาณอาหารและของว่างที่บริโภคต่อวัน: @Score 0:   0 - 3 มื้อ@Score 1:   4 - 5 "
                       "มื้อ@Score 2:   6 - 7 มื้อ@Score 3:   มากกว่า 7 มื้อ ")},
    {223,
     QT_TRANSLATE_NOOP(
         "TForm1",
         "การประมาณค่า สุขภาพช่องปาก เช่น จาก Plaque Index (PI)@ของ Silness-Loe พบว่า ฟันซ้อนเก "
         "เป็นปัจจัยที่ทำให้ยากต่อ@การกำจัดคราบจุลินทรีย์ในบริเวณซอกฟัน @จึงควรถือเป็นคะแนน \"สูง\""),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = สุขภาพช่องปากดีมาก, Plaque Index = 0 @1 = สุขภาพช่องปากดี, PI = 1@2 = "
                       "สุขภาพช่องปากไม่ค่อยดี, PI= 2@3 = สุขภาพช่องปากไม่ดี, PI = 3")},
    {276,
     QT_TRANSLATE_NOOP("TForm1",
                       "การประมาณค่าระดับของ Mutans streptococci@(Streptococcus mutans และ "
                       "Streptococcus sobrinus)@ในน้ำลาย  เช่น การใช้ Strip mutans test."),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = Strip mutans ระดับ 0@1 = Strip mutans ระดับ 1@2 = Strip mutans ระดับ 2@3 "
                       "= Strip mutans ระดับ 3 ")},
    {329, QT_TRANSLATE_NOOP("TForm1", "การประมาณปริมาณของฟลูโอไรด์ที่มีอยู่ @ในช่องปากในช่วงเวลาหนึ่ง"),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = ได้รับฟลูโอไรด์เสริม \"อย่างสมบูรณ์\"@1 = ได้รับฟลูโอไรด์เสริม, อย่างไม่สม่ำเสมอ@2 = "
                       "ใช้ยาสีฟันผสมฟลูโอไรด์ แต่ ไม่ได้รับฟลูโอไรด์เสริม@3 = ไม่ได้ใช้ยาสีฟันผสมฟลูโอไรด์ และ "
                       "ไม่ได้รับฟลูโอไรด์เสริม ")},
    {381,
     QT_TRANSLATE_NOOP("TForm1",
                       "การประมาณปริมาณของน้ำลาย เช่น การเคี้ยวพาราฟิน@เพื่อกระตุ้นการหลั่งน้ำลาย "
                       "แล้วแสดงผลด้วยค่าปริมาณ@น้ำลายเป็น มล./นาที"),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = ค่าการหลั่งของน้ำลายปกติ@1 = ค่าการหลั่งของน้ำลายค่อนข้างต่ำ, 0.9 - 1.1 ml "
                       "มล./นาที@2 = ค่าการหลั่งของน้ำลายต่ำ, 0.5- 0.9  ml มล./นาที@3 = "
                       "ค่าการหลั่งของน้ำลายต่ำ, Xerostomia, <0.5 มล./นาที และ เป็นเวลานาน  ")},
    {434,
     QT_TRANSLATE_NOOP("TForm1",
                       "การประมาณประสิทธิภาพ การปรับสภาวะ @กรดด่างของน้ำลาย เช่น การใช้ Dentobuff test "),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = เพียงพอ, Dentobuff ให้ค่าเป็นสีน้ำเงิน @1 = ลดลง, Dentobuff ให้ค่าเป็นสีเขียว@2 = "
                       "ต่ำ, Dentobuff ให้ค่าเป็นสีเหลือง")},
    {487, QT_TRANSLATE_NOOP("TForm1", "ความคิดเห็นของผู้ตรวจ, 'ลักษณะที่พบทางคลินิก'"),
     QT_TRANSLATE_NOOP("TForm1",
                       "0 = ดีกว่าผลการประเมิน@1 = ปกติและสอดคล้องกับผลการประเมิน@2 = "
                       "มีความเสี่ยงต่อการเกิดโรคฟันผุมากกว่าผลการประเมิน@3 = "
                       "มีความเสี่ยงต่อการเกิดโรคฟันผุมากกว่าผลการประเมินมาก ")},
};
static_assert(std::size(kFactorRows) == TForm1::kRows);

// The captions' column as designed, left of the fields.
constexpr int kCaptionWidth = 152;
constexpr int kEditLeft = 161;
constexpr int kSpinLeft = 187;
constexpr int kRangeLeft = 219;
constexpr QSize kEditSize(28, 37);
constexpr QSize kSpinSize(25, 37);

struct ToolbarButton {
  const char* name;
  int x;
  const char* hint;
  ToolbarCommand command;
  void (TForm1::*click)();
  QKeyCombination shortcut = {};
};

constexpr ToolbarButton kToolbarButtons[] = {
    {"SpeedButton1", 7, QT_TRANSLATE_NOOP("TForm1", "จบการทำงาน"), ToolbarCommand::Exit,
     &TForm1::SpeedButton1Click},
    {"SpeedButton4", 38, QT_TRANSLATE_NOOP("TForm1", "สร้าง"), ToolbarCommand::New,
     &TForm1::SpeedButton4Click},
    {"SpeedButton2", 69, QT_TRANSLATE_NOOP("TForm1", "เกี่ยวกับ"), ToolbarCommand::About,
     &TForm1::SpeedButton2Click},
    {"SpeedButton3", 100, QT_TRANSLATE_NOOP("TForm1", "วิธีใช้"), ToolbarCommand::Help,
     &TForm1::SpeedButton3Click},
    {"SpeedButton8", 131, QT_TRANSLATE_NOOP("TForm1", "หมายเหตุ"), ToolbarCommand::Notes,
     &TForm1::SpeedButton8Click},
    // The advice's heading in Thai; a shorter word where a language has room for less.
    {"SpeedButton5", 162, QT_TRANSLATE_NOOP("TForm1", "การแปลผลและมาตรการที่แนะนำ"),
     ToolbarCommand::Advice, &TForm1::SpeedButton5Click},
    {"SpeedButton7", 193, QT_TRANSLATE_NOOP("TForm1", "พิมพ์"), ToolbarCommand::Print,
     &TForm1::SpeedButton7Click},
    {"OpenButton", 224, QT_TRANSLATE_NOOP("TForm1", "เปิด"), ToolbarCommand::Open,
     &TForm1::OpenClick, Qt::CTRL | Qt::Key_O},
    {"SaveButton", 255, QT_TRANSLATE_NOOP("TForm1", "บันทึก"), ToolbarCommand::Save,
     &TForm1::SaveClick, Qt::CTRL | Qt::Key_S},
    {"SaveAsButton", 286, QT_TRANSLATE_NOOP("TForm1", "บันทึกเป็น…"), ToolbarCommand::SaveAs,
     &TForm1::SaveAsClick, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {"CompareButton", 317, QT_TRANSLATE_NOOP("TForm1", "เปรียบเทียบกับการตรวจครั้งก่อน…"),
     ToolbarCommand::Compare, &TForm1::CompareClick},
    {"ExportButton", 348, QT_TRANSLATE_NOOP("TForm1", "ส่งออกเป็นตาราง…"), ToolbarCommand::Export,
     &TForm1::ExportClick},
};
// The language button follows the file commands at the toolbar's pitch.
constexpr int kLanguageButtonX = 379;

// A setting box with its caption on the setting panel.
struct Setting {
  const char* box;
  const char* label;
  int left;       // of the box; the caption ends 4 pixels before it
  int labelLeft;  // of the caption
  int width;      // of the box
  const char* caption;
  const char* hint;
  void (TForm1::*change)();
};
constexpr Setting kCountryAreaSetting{
    .box = "ComboBox2",
    .label = "CountryAreaCaption",
    .left = 144,
    .labelLeft = 6,
    .width = 132,
    .caption = QT_TRANSLATE_NOOP("TForm1", "ประเทศ/จังหวัด"),
    .hint = QT_TRANSLATE_NOOP("TForm1",
                              "ผู้ตรวจ อาจต้องการ Orvalin เพื่อแสดงค่าต่อเนื่องของ@\"โอกาส\" ที่อาจมีค่า มากกว่า "
                              "หรือ น้อยกว่า ค่ามาตรฐาน,@โดยไม่ทำการเปลี่ยนแปลง ปัจจัย ที่มี ผลกระทบ เกี่ยวข้อง"),
    .change = &TForm1::ComboBox2Change};
constexpr Setting kRiskGroupSetting{
    .box = "ComboBox1",
    .label = "RiskGroupCaption",
    .left = 318,
    .labelLeft = 280,
    .width = 150,
    .caption = QT_TRANSLATE_NOOP("TForm1", "กลุ่ม"),
    .hint = QT_TRANSLATE_NOOP("TForm1",
                              "ผู้ป่วย อาจ อยู่ใน \"กลุ่ม\"  ที่มี ความเสี่ยง ต่อโรคฟันผุ@มากกว่า หรือ น้อยกว่า@เช่น: "
                              "ผู้ป่วยสูงอายุ ที่มีพื้นผิวของรากฟัน@โผล่เหนือเหงือกจะมี ความเสี่ยงต่อโรคสูงกว่า@-เลือก "
                              "\"ความเสี่ยงสูง\""),
    .change = &TForm1::ComboBox1Change};

QLabel* PlainLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QFont ControlFont(int pixelSize) {
  return platform::PixelFont(platform::Face::FormText, pixelSize);
}

// Factor captions share their column with the field at x 161, so they are set a little smaller.
QFont CaptionFont() {
  return ControlFont(15);
}

// The digits a spin step reads are ASCII digits only.
std::optional<int> FieldNumber(const QString& text) {
  const model::FactorReading reading = model::ReadFactorText(text.toStdString());
  if (reading.kind != model::FactorTextKind::Score) return std::nullopt;
  return reading.score;
}

// The selected item's position, or -1 while the box shows a text that is not its selected item.
int ItemPosition(const QComboBox* box) {
  const int index = box->currentIndex();
  return index >= 0 && box->currentText() == box->itemText(index) ? index : -1;
}

int Maximum(int row) {
  return model::kFactors[row].maximum;
}

QString RangeText(int row) {
  return QStringLiteral("0-%1").arg(Maximum(row));
}

QString Translated(const char* text) {
  return QCoreApplication::translate("TForm1", text);
}

QString Title() {
  return QCoreApplication::translate("TForm1",
                                     " โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ - ประเมินความเสี่ยงต่อโรคฟันผุ");
}

// The width a setting box needs to show `text` whole, with its arrow and frame.
int BoxWidthFor(const QComboBox& box, const QString& text) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  const QSize content(box.fontMetrics().horizontalAdvance(text), box.fontMetrics().height());
  return box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, &box).width();
}

// A factor field reads as its caption and range, "ฟันผุที่มี, 0-3", and describes the factor and
// the meaning of each score, as the row's hints do on screen.
void NameFactorRow(int i, const QString& range, TMaskEdit& edit, TSpinButton& spin) {
  const FactorRow& row = kFactorRows[i];
  const QString caption = platform::ModelCaption(model::kFactors[i].caption);
  edit.setAccessibleName(caption + QStringLiteral(", ") + range);
  edit.setAccessibleDescription(platform::ReadableHint(Translated(row.captionHint)) + u'\n' +
                                platform::ReadableHint(Translated(row.rangeHint)));
  spin.NameArrows(caption);
}

QComboBox* CreateSetting(const Setting& setting, QFrame* panel, TForm1* form) {
  QLabel* label = PlainLabel(QString::fromLatin1(setting.label), QString(), panel);
  label->setFont(ControlFont(16));

  auto* box = new QComboBox(panel);
  box->setObjectName(QString::fromLatin1(setting.box));
  // The font first: the edit field the box creates next is laid out once, in that font.
  box->setFont(ControlFont(16));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(document::SettingItems());
  label->setBuddy(box);
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, form, setting.change);
  return box;
}

void RetranslateSetting(const Setting& setting, QComboBox& box) {
  const QString caption = Translated(setting.caption);
  const QString hint = Translated(setting.hint);
  auto* label = box.parentWidget()->findChild<QLabel*>(QString::fromLatin1(setting.label),
                                                       Qt::FindDirectChildrenOnly);
  label->setText(caption);
  platform::SetHint(label, hint);
  box.setAccessibleName(caption);
  // The focus sits in the box's edit field, which a screen reader announces on its own.
  box.lineEdit()->setAccessibleName(caption);
  box.setAccessibleDescription(platform::ReadableHint(hint));
  // A shown item is shown in the new language, whether or not it is the selected one; a text
  // the user typed stays.
  const QString shown = box.currentText();
  const int shownItem = box.findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  const QStringList items = document::SettingItems();
  for (int k = 0; k < box.count(); ++k) box.setItemText(k, items.at(k));
  box.setEditText(shownItem < 0 ? shown : items.at(shownItem));
}

void ShowFirstItemUnselected(QComboBox* box) {
  box->setCurrentIndex(-1);
  box->setEditText(document::SettingItems().front());
}

// Only a box that shows something else is set, so that a screen reader hears only that.
void ShowSetting(QComboBox* box, std::uint8_t index) {
  if (index == 0) {
    if (box->currentIndex() == -1 && box->currentText().isEmpty()) return;
    box->setCurrentIndex(-1);
    box->setEditText(QString());
  } else if (ItemPosition(box) != index - 1) {
    box->setCurrentIndex(index - 1);
  }
}

bool InThai() {
  return platform::CurrentLanguage() == QStringLiteral("th");
}

// The width a control needs for `text` in its font, at least its designed `width`; Thai keeps
// the designed width whatever it measures, so the Thai window stays as it was drawn.
int WidthFor(const QWidget& control, const QString& text, int width) {
  if (InThai()) return width;
  // A pixel more than the advances add up to, for the last glyph's ink.
  return std::max(width, control.fontMetrics().horizontalAdvance(text) + 1);
}

}  // namespace

// How the chart is placed in the result area: the room beside the legend added to before the
// chart's side is taken from it, the chart's shift to the right, and whether the side is kept to
// what the screen allows.
struct TForm1::ChartRule {
  int sideSlack;
  int shift;
  bool capped;
};

TForm1::TForm1(Form1Windows& windows, std::optional<DisplayFacts> display)
    : windows_(windows), display_(display) {
  platform::InstallAccessibleRoles();
  InstallFactorFieldAccessibility();
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(ProgramIcon());
  move(0, 1);
  resize(kDesignClientSize);
  CreateToolbar();
  CreateFactorRows();
  CreateResultArea();
  OrderTabStops();
  Retranslate();
  FormCreate();
  connect(&document_, &document::AssessmentDocument::Changed, this, &TForm1::Redraw);
  // An examiner starts with the first factor, not with a setting box.
  maskEdits_[0]->setFocus();
}

TForm1::~TForm1() {
  // Controls going away move the focus and emit signals; none may reach a half-destroyed window.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TForm1::CreateToolbar() {
  Panel3 = new QFrame(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);

  for (const ToolbarButton& b : kToolbarButtons) {
    auto* button = new QToolButton(Panel3);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setGeometry(b.x, 5, 32, 32);
    button->setIcon(ToolbarIcon(b.command));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    platform::PressOnEnter(*button);
    connect(button, &QToolButton::clicked, this, b.click);
    if (b.shortcut != QKeyCombination())
      connect(new QShortcut(QKeySequence(b.shortcut), this), &QShortcut::activated, this, b.click);
    if (b.command == ToolbarCommand::Advice) SpeedButton5 = button;
    if (b.command == ToolbarCommand::Print) SpeedButton7 = button;
  }
  SpeedButton5->setEnabled(false);
  SpeedButton7->setEnabled(false);
  CreateLanguageButton(kLanguageButtonX);

  Panel5 = new QFrame(Panel3);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  Panel5->resize(kPanel5Width, kToolbarHeight - 4);
  // Drawn over the toolbar, so it paints its own background as a panel does.
  Panel5->setAutoFillBackground(true);
  ComboBox2 = CreateSetting(kCountryAreaSetting, Panel5, this);
  ComboBox1 = CreateSetting(kRiskGroupSetting, Panel5, this);
  // A screen reader hears the item chosen in the box it is in, with the result it gives: the
  // box itself cannot tell it that its shown text changed. A box left with a text that names an
  // item takes that item as the focus goes, which nobody chose.
  for (const auto& [box, change] : {std::pair{ComboBox2, kCountryAreaSetting.change},
                                    std::pair{ComboBox1, kRiskGroupSetting.change}}) {
    connect(box, &QComboBox::activated, this, [this, box, change] {
      if (box->hasFocus()) chosenSetting_ = box->currentText().trimmed();
      (this->*change)();
    });
  }
}

void TForm1::CreateLanguageButton(int x) {
  LanguageButton = new QToolButton(Panel3);
  LanguageButton->setObjectName(QStringLiteral("LanguageButton"));
  LanguageButton->setGeometry(x, 5, 32, 32);
  LanguageButton->setIcon(ToolbarIcon(ToolbarCommand::Language));
  LanguageButton->setIconSize(QSize(24, 24));
  LanguageButton->setAutoRaise(true);
  LanguageButton->setFocusPolicy(Qt::TabFocus);
  platform::PressOnEnter(*LanguageButton);
  LanguageButton->setText(kLanguageButtonText);
  platform::SetHint(LanguageButton, kLanguageButtonText);
  LanguageButton->setAccessibleName(kLanguageButtonText);

  auto* menu = new QMenu(LanguageButton);
  menu->setObjectName(QStringLiteral("LanguageMenu"));
  auto* group = new QActionGroup(menu);
  // Each language by its own name, so that whoever cannot read the present one finds theirs.
  for (const platform::Language& language : platform::Languages()) {
    QAction* action = menu->addAction(language.name);
    action->setCheckable(true);
    action->setData(language.code);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [code = language.code] { ChooseLanguage(code); });
  }
  // Opened below the button as a command, so the button looks and reads like its neighbours.
  connect(LanguageButton, &QToolButton::clicked, menu, [this, menu] {
    // Open on the language in use, which a screen reader then says; highlighted once the menu
    // shows, as only then is the highlight told.
    QTimer::singleShot(0, menu, [menu] {
      for (QAction* action : menu->actions()) {
        if (action->isChecked()) menu->setActiveAction(action);
      }
    });
    menu->exec(LanguageButton->mapToGlobal(QPoint(0, LanguageButton->height())));
  });
}

void TForm1::CreateFactorRows() {
  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  for (int i = 0; i < kRows; ++i) CreateFactorRow(i);
}

// A one-line caption is a label; a two-line one is a panel of two labels, one control for the
// hint.
QWidget* TForm1::CreateCaption(int i) {
  const FactorRow& row = kFactorRows[i];
  const int n = i + 1;
  if (*model::kFactors[i].caption.secondLine == '\0') {
    QLabel* label = PlainLabel(QStringLiteral("Caption%1").arg(n), QString(), Panel2);
    label->setGeometry(6, row.top + 6, kCaptionWidth, 26);
    label->setFont(CaptionFont());
    return label;
  }
  auto* panel = new QWidget(Panel2);
  panel->setObjectName(QStringLiteral("CaptionPanel%1").arg(n));
  panel->setGeometry(6, row.top - 6, kCaptionWidth, 48);
  for (const int y : {0, 22}) {
    QLabel* label = PlainLabel(QString(), QString(), panel);
    label->setFont(CaptionFont());
    label->setGeometry(0, y, kCaptionWidth, 26);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return panel;
}

void TForm1::CreateFactorRow(int i) {
  const FactorRow& row = kFactorRows[i];
  const int n = i + 1;
  CreateCaption(i);

  auto* edit = new TMaskEdit(
      n == 1 ? TMaskEdit::Accepts::StepsOnly : TMaskEdit::Accepts::LetterOrDigit, Panel2);
  edit->setObjectName(QStringLiteral("MaskEdit%1").arg(n));
  edit->setGeometry(QRect(QPoint(kEditLeft, row.top), kEditSize));
  edit->setFont(ControlFont(24));
  edit->setAlignment(Qt::AlignCenter);
  edit->SetMaximum(Maximum(i));
  connect(edit, &TMaskEdit::ScoreChanged, edit, [edit] { NotifyFactorFieldChanged(*edit); });
  edit->SetText(document_.FactorTexts()[i]);
  maskEdits_[i] = edit;

  auto* spin = new TSpinButton(Panel2);
  spin->setObjectName(QStringLiteral("SpinButton%1").arg(n));
  spin->setGeometry(QRect(QPoint(kSpinLeft, row.top), kSpinSize));

  const QString rangeText = RangeText(i);
  QLabel* range = PlainLabel(QStringLiteral("Range%1").arg(n), rangeText, Panel2);
  range->setFont(ControlFont(16));
  range->setGeometry(kRangeLeft, row.top + 6, 30, 26);

  const auto factor = static_cast<model::Factor>(i);
  const auto recompute = [this, factor] { Recompute(factor); };
  // The document holds what the field shows once it redrew the field itself; any other change
  // of the text is the user's.
  connect(edit, &QLineEdit::textChanged, this, [this, edit, factor, recompute] {
    if (edit->Text() != document_.FactorTexts()[factor]) recompute();
  });
  connect(edit, &TMaskEdit::Exit, this, recompute);
  const auto up = [this, edit, i] { SpinUp(edit, Maximum(i)); };
  const auto down = [this, edit] { SpinDown(edit); };
  connect(spin, &TSpinButton::UpClick, this, up);
  connect(spin, &TSpinButton::DownClick, this, down);
  connect(edit, &TMaskEdit::UpKey, this, up);
  connect(edit, &TMaskEdit::DownKey, this, down);
  // The keyboard's way to what the mouse finds on the range label; a screen reader hears it as
  // it appears.
  connect(edit, &TMaskEdit::HelpKey, this, [this, edit, range] {
    platform::ShowHintBelow(edit, platform::Hint(range));
    announcer_.Say(platform::ReadableHint(platform::Hint(range)));
  });
  connect(edit, &TMaskEdit::TypingRefused, this,
          [this, edit] { Refuse(edit, tr("ช่องนี้เปลี่ยนค่าได้ด้วยปุ่มลูกศรขึ้นและลงเท่านั้น")); });
}

void TForm1::CreateResultArea() {
  Panel4 = new QFrame(this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->installEventFilter(this);

  PieFlytt1 = new TPieFlytt(Panel4);
  PieFlytt1->setObjectName(QStringLiteral("PieFlytt1"));
  PieFlytt1->setGeometry(-46, 142, 291, 293);
  pie::ApplyChartFormSettings(*PieFlytt1);
  // The chart paints for the depth the legend is coloured for.
  PieFlytt1->SetBitsPerPixel(BitsPerPixel());

  auto* bevel = new QFrame(Panel4);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setGeometry(-1, -23, 214, 214);

  Panel12 = new QFrame(Panel4);
  Panel12->setObjectName(QStringLiteral("Panel12"));
  Panel12->setGeometry(6, 2, 205, 183);
  noteLabels_ = CreateNoteLabels(Panel12);

  Panel6 = pie::CreateLegend(Panel4, BitsPerPixel());
  Panel6->move(8, 342);
  Panel7 = pie::CreatePlaceholder(Panel4);
  Panel7->move(251, 212);

  EarlierVisit = new pie::TEarlierVisit(this);
  EarlierVisit->hide();
  connect(EarlierVisit, &pie::TEarlierVisit::Closed, this, &TForm1::CloseComparison);
  // The panel hears of a new language after the window: it then takes the width its new texts
  // need, and the window grows or shrinks by as much.
  connect(EarlierVisit, &pie::TEarlierVisit::Relabelled, this, [this] {
    if (EarlierVisit->isHidden()) return;
    const int before = EarlierVisit->width();
    EarlierVisit->adjustSize();
    resize(width() + EarlierVisit->width() - before, height());
    DockPanels();
  });
}

void TForm1::Retranslate() {
  RetranslateToolbar();
  RetranslateFactorRows();
  RetranslateSettings();
  platform::SetHint(Panel4->findChild<QFrame*>(QStringLiteral("Bevel1")),
                    tr(" ป้อนข้อมูล, กดปุ่ม \"หมายเหตุ\" ด้านบน"));
  ShowFileInTitle();
  DockPanels();
  // The window's own least size, or that of the scrolled content a small screen moved the
  // controls into.
  Panel3->parentWidget()->setMinimumSize(MinimumClientSize());
}

void TForm1::RetranslateToolbar() {
  for (const ToolbarButton& b : kToolbarButtons) {
    auto* button =
        Panel3->findChild<QToolButton*>(QString::fromLatin1(b.name), Qt::FindDirectChildrenOnly);
    const QString hint = Translated(b.hint);
    platform::SetHint(button, hint);
    // The hint is all the button says, so it is its name rather than a description; the
    // description is the button's shortcut, where it has one.
    button->setAccessibleName(hint);
    button->setAccessibleDescription(
        b.shortcut == QKeyCombination()
            ? QString()
            : tr("ปุ่มลัด %1").arg(QKeySequence(b.shortcut).toString(QKeySequence::NativeText)));
  }
  for (QAction* action : LanguageButton->findChild<QMenu*>()->actions())
    action->setChecked(action->data().toString() == platform::CurrentLanguage());
}

void TForm1::RetranslateFactorRows() {
  for (int i = 0; i < kRows; ++i) {
    const FactorRow& row = kFactorRows[i];
    const model::Caption& caption = model::kFactors[i].caption;
    const int n = i + 1;
    QWidget* captionControl =
        Panel2->findChild<QWidget*>(QStringLiteral("Caption%1").arg(n), Qt::FindDirectChildrenOnly);
    if (auto* label = qobject_cast<QLabel*>(captionControl)) {
      label->setText(platform::ModelText(caption.firstLine));
    } else {
      captionControl = Panel2->findChild<QWidget*>(QStringLiteral("CaptionPanel%1").arg(n),
                                                   Qt::FindDirectChildrenOnly);
      const QList<QLabel*> lines =
          captionControl->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      lines[0]->setText(platform::ModelText(caption.firstLine));
      lines[1]->setText(platform::ModelText(caption.secondLine));
    }
    platform::SetHint(captionControl, Translated(row.captionHint));
    platform::SetHint(
        Panel2->findChild<QLabel*>(QStringLiteral("Range%1").arg(n), Qt::FindDirectChildrenOnly),
        Translated(row.rangeHint));
    NameFactorRow(i, RangeText(i), *maskEdits_[i],
                  *Panel2->findChild<TSpinButton*>(QStringLiteral("SpinButton%1").arg(n),
                                                   Qt::FindDirectChildrenOnly));
  }
  PlaceFactorColumns();
}

// Thai captions keep their designed column; captions wider than it widen the column, and the
// fields, arrows and ranges move right by as much.
void TForm1::PlaceFactorColumns() {
  QList<QLabel*> captions;
  for (QWidget* control : Panel2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->objectName().startsWith(QStringLiteral("Caption")))
      captions << control->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)
               << qobject_cast<QLabel*>(control);
  }
  captions.removeAll(nullptr);
  int captionWidth = kCaptionWidth;
  for (const QLabel* caption : captions)
    captionWidth = std::max(captionWidth, WidthFor(*caption, caption->text(), kCaptionWidth));
  captionExtra_ = captionWidth - kCaptionWidth;
  for (QLabel* caption : captions) caption->resize(captionWidth, caption->height());
  for (int n = 1; n <= kRows; ++n) {
    const int top = kFactorRows[n - 1].top;
    if (auto* panel = Panel2->findChild<QWidget*>(QStringLiteral("CaptionPanel%1").arg(n),
                                                  Qt::FindDirectChildrenOnly))
      panel->resize(captionWidth, panel->height());
    maskEdits_[n - 1]->move(kEditLeft + captionExtra_, top);
    Panel2->findChild<QWidget*>(QStringLiteral("SpinButton%1").arg(n), Qt::FindDirectChildrenOnly)
        ->move(kSpinLeft + captionExtra_, top);
    Panel2->findChild<QWidget*>(QStringLiteral("Range%1").arg(n), Qt::FindDirectChildrenOnly)
        ->move(kRangeLeft + captionExtra_, top + 6);
  }
}

void TForm1::RetranslateSettings() {
  RetranslateSetting(kCountryAreaSetting, *ComboBox2);
  RetranslateSetting(kRiskGroupSetting, *ComboBox1);
  LayOutSettings();
}

// The setting panel as designed; in another language a caption or a box grows to its text and
// moves what follows it to the right.
void TForm1::LayOutSettings() {
  int x = kCountryAreaSetting.labelLeft;
  for (const auto& [setting, box] :
       {std::pair{&kCountryAreaSetting, ComboBox2}, std::pair{&kRiskGroupSetting, ComboBox1}}) {
    auto* label =
        Panel5->findChild<QLabel*>(QString::fromLatin1(setting->label), Qt::FindDirectChildrenOnly);
    const int labelWidth =
        WidthFor(*label, label->text(), setting->left - setting->labelLeft - kSettingGap);
    label->setGeometry(x, 8, labelWidth, 24);
    x += labelWidth + kSettingGap;
    int boxWidth = setting->width;
    if (!InThai()) {
      for (int k = 0; k < box->count(); ++k)
        boxWidth = std::max(boxWidth, BoxWidthFor(*box, box->itemText(k)));
    }
    box->setGeometry(x, 6, boxWidth, 28);
    x += boxWidth + kSettingGap;
  }
  Panel5->resize(std::max(kPanel5Width, x + kPanel5Padding), kToolbarHeight - 4);
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  Retranslate();
  ResizeLayout();
  // The result's chart lines and placeholder, and what a screen reader hears of the result, in
  // the new language; the result area's views name themselves.
  PaintPie(document_.MissingCount());
}

// The factor fields first, then the result they give, the toolbar left to right and the
// settings, so every command can be reached with Tab.
void TForm1::OrderTabStops() {
  PieFlytt1->setFocusPolicy(Qt::TabFocus);
  QWidget* previous = maskEdits_.back();
  const auto follow = [this, &previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  follow(PieFlytt1);
  for (QToolButton* button : Panel3->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    follow(button);
  }
  follow(ComboBox2);
  follow(ComboBox1);
}

// The start state, shown once every control exists; the document has entered the preset
// clinical judgement.
void TForm1::FormCreate() {
  ShowFirstItemUnselected(ComboBox1);
  ShowFirstItemUnselected(ComboBox2);
  PaintPie(document_.MissingCount());
  CreationLayout();
  platform::InstallHints(*qApp);
}

// The smallest client area at which no control lies over another and every one can be reached:
// the setting panel clears the toolbar's buttons, the factor column shows all ten rows and the
// legend keeps below the identification summary's frame.
QSize TForm1::MinimumClientSize() const {
  int buttonsRight = 0;
  for (const QToolButton* button : Panel3->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    buttonsRight = std::max(buttonsRight, button->geometry().right() + 1);
  const int rowsBottom = Panel2->childrenRect().bottom() + 1 + Panel2->frameWidth();
  const int summaryBottom =
      Panel4->findChild<QFrame*>(QStringLiteral("Bevel1"))->geometry().bottom() + 1;
  const int legendBottom = summaryBottom + Panel6->height() + kLegendMargin;
  return {buttonsRight + Panel5->width() + kPanel5Margin,
          kToolbarHeight + std::max(rowsBottom, legendBottom)};
}

// Creation lays out the result area for the column width it had before, then narrows the
// column; every later resize sets the column first and lays out for the area that leaves.
void TForm1::CreationLayout() {
  LayOutResultArea({.sideSlack = 0, .shift = 8, .capped = false});
  SetPanel2Width(kPanel2CreationWidth + captionExtra_);
}

void TForm1::ResizeLayout() {
  SetPanel2Width(kPanel2ResizeWidth + captionExtra_);
  LayOutResultArea({.sideSlack = 5, .shift = 0, .capped = true});
}

void TForm1::SetPanel2Width(int width) {
  if (panel2Width_ == width) return;
  panel2Width_ = width;
  DockPanels();
}

void TForm1::LayOutResultArea(const ChartRule& rule) {
  const int p4w = Panel4->width();
  const int p4h = Panel4->height();
  const int p6w = Panel6->width();
  Panel6->move(Panel6->x(), p4h - Panel6->height() - kLegendMargin);

  const int t = p4w - p6w + 5;
  int side = platform::RoundHalfEven((p4w - p6w + rule.sideSlack) * 0.75 * 1.25);
  if (rule.capped) side = std::clamp(side, 0, ScreenWidth() > 800 ? 525 : 400);
  PieFlytt1->setGeometry((p4w - p6w) / 2 + p6w - side / 2 + rule.shift,
                         platform::RoundHalfEven(p4h / 2.0 - side / 2.0) + 1, side, side);
  Panel7->move(
      p6w + platform::RoundHalfEven(t / 2.0) - platform::RoundHalfEven(Panel7->width() / 2.0),
      platform::RoundHalfEven(p4h / 2.0 - Panel7->height() / 2.0) + 1);
}

// The panels dock in the window, or in the scroll area's content once a small screen moved them
// there.
void TForm1::DockPanels() {
  const QSize area = Panel3->parentWidget()->size();
  const int w = area.width();
  const int h = area.height();
  const int below = std::max(0, h - kToolbarHeight);
  Panel3->setGeometry(0, 0, w, kToolbarHeight);
  Panel5->move(std::max(0, w - Panel5->width() - kPanel5Margin), kPanel5Margin);
  Panel2->setGeometry(w - panel2Width_, kToolbarHeight, panel2Width_, below);
  const bool comparing = !EarlierVisit->isHidden();
  const int earlierWidth = comparing ? EarlierVisit->width() : 0;
  const int resultWidth = std::max(0, w - panel2Width_ - earlierWidth);
  Panel4->setGeometry(0, kToolbarHeight, resultWidth, below);
  if (comparing) EarlierVisit->setGeometry(resultWidth, kToolbarHeight, earlierWidth, below);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!MayReplaceAssessment()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  emit Closed();
  // Closing the main window ends the program, even while the splash window still shows.
  QCoreApplication::quit();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  DockPanels();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::FitToWorkArea(*this, MinimumClientSize(), size());
  if (QWidget* content = Panel3->parentWidget(); content != this) content->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel3->parentWidget() && event->type() == QEvent::Resize) DockPanels();
  if (watched == Panel4 && event->type() == QEvent::Resize) ResizeLayout();
  return QWidget::eventFilter(watched, event);
}

int TForm1::BitsPerPixel() const {
  return display_ ? display_->bitsPerPixel : screen()->depth();
}

int TForm1::ScreenWidth() const {
  return display_ ? display_->screenWidth : screen()->geometry().width();
}

void TForm1::PaintPie(std::uint8_t missingCount) {
  const bool factorsEnough = model::HasResult(missingCount);
  const bool shown =
      model::ShowsResult(missingCount, document_.CountryArea(), document_.RiskGroup());
  if (shown) PieFlytt1->SetData(pie::ResultChartLines(document_.Percentages()));
  PieFlytt1->setVisible(shown);
  Panel7->setVisible(!shown);
  SpeedButton7->setEnabled(shown);
  SpeedButton5->setEnabled(shown);
  const QString settingMessage = factorsEnough && !shown ? MissingSettingMessage() : QString();
  pie::ShowPlaceholderReason(*Panel7, settingMessage);
  // A hidden panel is brought up to date when it shows.
  if (document_.Earlier())
    EarlierVisit->SetCurrent(shown ? std::optional(document_.Percentages()) : std::nullopt);
  AnnounceResult(shown, missingCount, settingMessage);
  ShowFileInTitle();
}

QString TForm1::ResultText() const {
  const QString result = pie::ResultAnnouncement(document_.Percentages());
  return document_.Earlier() ? result + QStringLiteral(", ") + EarlierVisit->ChanceChange()
                             : result;
}

// Which setting box to choose an item in, when its text is none of its items.
QString TForm1::MissingSettingMessage() const {
  const QComboBox* box = document_.CountryArea() == 0 ? ComboBox2 : ComboBox1;
  return tr("เลือก \"%1\" จากรายการ").arg(box->accessibleName());
}

// A screen reader hears once that a result appeared, changed or went, and why it went, and
// while comparing how the chance changed since the earlier visit; a recompute that leaves the
// result as it was says nothing.
void TForm1::AnnounceResult(bool shown, std::uint8_t missingCount, const QString& settingMessage) {
  const QString result = shown ? ResultText() : QString();
  const QString chosen = std::exchange(chosenSetting_, QString());
  const QString before = chosen.isEmpty() ? QString() : chosen + QStringLiteral(", ");
  if (result == announcedResult_) {
    if (!chosen.isEmpty()) announcer_.Say(chosen);
    return;
  }
  announcedResult_ = result;
  if (shown) {
    announcer_.Say(before + result);
    return;
  }
  const QString missing = settingMessage.isEmpty()
                              ? tr("ป้อนข้อมูลอีก %n ค่า", nullptr, missingCount - model::kMostMissing)
                              : settingMessage;
  announcer_.Say(before + tr("ไม่มีผลการประเมิน: %1").arg(missing));
}

void TForm1::ShowFileInTitle() {
  if (document_.FilePath().isEmpty()) {
    setWindowTitle(Title());
    setWindowModified(false);
    return;
  }
  // "[*]" is where the title shows the unsaved mark; one in the name itself is doubled.
  QString name = QFileInfo(document_.FilePath()).fileName();
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(name + QStringLiteral("[*] -") + Title());
  setWindowModified(document_.IsModified());
}

// Every action on the document ends here once. New and Open tell a screen reader where the
// assessment now stands even when the result reads as it did.
void TForm1::Redraw(document::AssessmentDocument::Change change) {
  using Change = document::AssessmentDocument::Change;
  switch (change) {
    case Change::Factor:
    case Change::Setting:
      break;
    case Change::New:
      ShowComparison();
      ShowEmptyNoteLabels(noteLabels_);
      ShowEntries();
      ShowFirstItemUnselected(ComboBox1);
      windows_.PatientIdent().ResetPageIndicator();
      announcedResult_.reset();
      break;
    case Change::Open:
      ShowComparison();
      ShowNoteLabels(noteLabels_, document_.Note());
      windows_.PatientIdent().ResetPageIndicator();
      ShowEntries();
      ShowSetting(ComboBox2, document_.CountryArea());
      ShowSetting(ComboBox1, document_.RiskGroup());
      announcedResult_.reset();
      break;
    case Change::Comparison:
      ShowComparison();
      if (document_.Earlier()) announcer_.Say(EarlierVisit->Announcement());
      // As the result now reads, so that the next recompute does not tell it again.
      if (document_.ShowsResult()) announcedResult_ = ResultText();
      return;
    case Change::Note:
    case Change::Saved:
      ShowFileInTitle();
      return;
  }
  PaintPie(document_.MissingCount());
}

// Only what changed, so that a screen reader hears only that.
void TForm1::ShowEntries() {
  for (int i = 0; i < kRows; ++i) {
    if (maskEdits_[i]->Text() != document_.FactorTexts()[i])
      maskEdits_[i]->ShowText(document_.FactorTexts()[i]);
  }
}

// The field's accessible name, its caption and range, tells a screen reader which field the box
// refuses and what it allows.
void TForm1::Refuse(TMaskEdit* edit, const QString& message) {
  platform::MessageBox::Stop(this, message, edit->accessibleName());
  edit->setFocus();
}

// The row's range is the document's, from the factor table.
void TForm1::Recompute(TMaskEdit* edit, int, std::uint8_t row) {
  const auto factor = static_cast<model::Factor>(row - 1);
  if (const std::optional<QString> refusal = document_.SetFactorText(factor, edit->Text()))
    Refuse(edit, *refusal);
}

void TForm1::Recompute(model::Factor factor) {
  Recompute(maskEdits_[factor], model::kFactors[factor].maximum, model::RowOf(factor));
}

// A field holding a refused text keeps the focus when it is asked to leave; the step is then
// part of that refused attempt and changes nothing.
bool TForm1::TakesFocus(TMaskEdit* edit) {
  edit->setFocus();
  return window()->focusWidget() == edit;
}

void TForm1::SpinUp(TMaskEdit* edit, int maximum) {
  if (!TakesFocus(edit)) return;
  const QString text = edit->Text();
  if (text == kBlank) {
    edit->SetText(QStringLiteral("0"));
  } else if (const std::optional<int> value = FieldNumber(text); !value) {
    edit->SetText(kBlank);
  } else if (*value < maximum) {
    edit->SetText(QString::number(*value + 1));
  }
}

void TForm1::SpinDown(TMaskEdit* edit) {
  if (!TakesFocus(edit)) return;
  const std::optional<int> value = FieldNumber(edit->Text());
  edit->SetText(value && *value > 0 ? QString::number(*value - 1) : kBlank);
}

void TForm1::ComboBox2Change() {
  if (const std::optional<QString> refusal =
          document_.SetCountryArea(static_cast<std::uint8_t>(ItemPosition(ComboBox2) + 1)))
    Refuse(maskEdits_[model::CariesExperience], *refusal);
}

void TForm1::ComboBox1Change() {
  if (const std::optional<QString> refusal =
          document_.SetRiskGroup(static_cast<std::uint8_t>(ItemPosition(ComboBox1) + 1)))
    Refuse(maskEdits_[model::CariesExperience], *refusal);
}

void TForm1::SpeedButton1Click() {
  close();
}

void TForm1::SpeedButton4Click() {
  if (MayReplaceAssessment()) document_.New();
}

void TForm1::SpeedButton2Click() {
  windows_.AboutBox().exec();
}
void TForm1::SpeedButton3Click() {
  windows_.HelpBox1().exec();
}
void TForm1::SpeedButton8Click() {
  model::PatientNote note = document_.Note();
  if (RunNotesCommand(windows_.PatientIdent(), note, noteLabels_)) document_.SetNote(note);
}

bool TForm1::BuildAdviceText() {
  if (const std::optional<QString> refusal = document_.BuildAdvice(windows_.PageSets())) {
    platform::MessageBox::Error(this, *refusal);
    return false;
  }
  windows_.Advice().SetAdviceText(document_.AdviceText());
  windows_.Advice().SetWhatIfLines(document_.WhatIfLines());
  return true;
}

// The chart was computed from accepted texts only, so a digit the entry refused must not be
// advised, printed or saved. The first refused text, top to bottom, decides; the advice and
// print commands leave a text that is not a number to their own check, while a file keeps
// accepted texts only.
bool TForm1::ReportsRefusedField(bool notANumberToo) {
  const std::optional<document::RefusedField> refused = document_.FirstRefusedField();
  if (!refused || (!refused->outOfRange && !notANumberToo)) return false;
  Refuse(maskEdits_[refused->factor], refused->message);
  return true;
}

void TForm1::SpeedButton5Click() {
  if (ReportsRefusedField(false)) return;
  if (BuildAdviceText()) windows_.Advice().exec();
}

void TForm1::SpeedButton7Click() {
  if (ReportsRefusedField(false) || !BuildAdviceText()) return;
  const QString done = print::RunPrintCommand(this, document_.PrintData(), windows_.PrintDlg(),
                                              *windows_.NewPrinter());
  if (!done.isEmpty()) announcer_.Say(done);
}
