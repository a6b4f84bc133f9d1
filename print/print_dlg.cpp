#include "print/print_dlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "advice/advice_heading.h"
#include "platform/fonts.h"
#include "platform/language.h"

namespace {

constexpr int kDialogFontPixels = 11;
constexpr int kControlFontPixels = 16;
// The check boxes' left edge in the group, which the group keeps on its right as well.
constexpr int kCheckBoxLeft = 17;
constexpr QRect kBlackAndWhite(149, 108, 78, 17);
constexpr QRect kColour(276, 106, 53, 25);

QFont ControlFont() {
  return platform::PixelFont(platform::Face::FormText, kControlFontPixels);
}

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
  control->setObjectName(name);
  control->setGeometry(geometry);
  control->setFont(ControlFont());
  return control;
}

// A stand-in font may run wider than the designed width of a check box; its caption is condensed
// just enough to show whole beside the box.
void KeepCaptionInside(QCheckBox* box) {
  const QStyle* style = box->style();
  const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  box->setFont(platform::CondensedToFit(ControlFont(), box->text(), box->width() - indicator));
}

// The two colour choices stand as designed in Thai. A language whose words run longer widens
// them to their captions, the second one moving right of the first as far as it must, and both
// moving left as far as the group's right edge needs, no farther than the check boxes' edge.
void KeepBesideEachOther(QRadioButton* first, QRadioButton* second) {
  constexpr int kGap = 12;
  QRect one = kBlackAndWhite;
  QRect two = kColour;
  if (platform::CurrentLanguage() != QStringLiteral("th")) {
    one.setWidth(std::max(one.width(), first->sizeHint().width()));
    two.moveLeft(std::max(two.left(), one.right() + 1 + kGap));
    two.setWidth(std::max(two.width(), second->sizeHint().width()));
    const int overhang = two.right() + 1 - (first->parentWidget()->width() - kCheckBoxLeft);
    const int shift = std::min(std::max(overhang, 0), one.left() - kCheckBoxLeft);
    one.translate(-shift, 0);
    two.translate(-shift, 0);
  }
  first->setGeometry(one);
  second->setGeometry(two);
}

}  // namespace

TPrintDlg::TPrintDlg(QWidget* parent)
    // Taller than the designed 218 pixels by the row of the PDF button below OK and Cancel.
    : FixedDialog(parent, "PrintDlg", QString(), QSize(385, 262)) {
  QPalette black = palette();
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    black.setColor(role, Qt::black);
  setPalette(black);

  GroupBox1 = Place(new QGroupBox(this), "GroupBox1", {14, 13, 356, 140});
  CheckBox1 = Place(new QCheckBox(GroupBox1), "CheckBox1", {kCheckBoxLeft, 24, 330, 27});
  CheckBox2 = Place(new QCheckBox(GroupBox1), "CheckBox2", {kCheckBoxLeft, 52, 325, 29});
  // Under the advice it enlarges, off until asked for.
  LargePrintCheck = Place(new QCheckBox(GroupBox1), "LargePrintCheck", {37, 81, 250, 24});
  connect(CheckBox2, &QCheckBox::toggled, LargePrintCheck, &QCheckBox::setEnabled);
  // Siblings, so exactly one of the two is selected.
  RadioButton1 = Place(new QRadioButton(GroupBox1), "RadioButton1", kBlackAndWhite);
  RadioButton2 = Place(new QRadioButton(GroupBox1), "RadioButton2", kColour);
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  RadioButton1->setChecked(true);

  OKBtn = AddOkButton("OKBtn", {87, 171, 95, 32});
  OKBtn->setFont(ControlFont());
  CancelBtn = Place(new QPushButton(this), "CancelBtn", {205, 171, 95, 32});
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  PdfBtn = Place(new QPushButton(this), "PdfBtn", {87, 215, 213, 32});
  connect(PdfBtn, &QPushButton::clicked, this, &TPrintDlg::SaveAsPdfClicked);
  // A PDF without pages is no file anyone wants.
  for (QCheckBox* box : {CheckBox1, CheckBox2}) {
    connect(box, &QCheckBox::toggled, this,
            [this] { PdfBtn->setEnabled(PrintsResult() || PrintsAdvice()); });
  }
  Retranslate();

  // The form's font comes last: every control has its own, and a group box measures its title
  // in the font it has when it is made, which would load this one at start-up for nothing.
  setFont(platform::PixelFont(platform::Face::FormText, kDialogFontPixels));
}

void TPrintDlg::Retranslate() {
  setWindowTitle(tr("พิมพ์"));
  GroupBox1->setTitle(tr("เลือกแบบการพิมพ์"));
  CheckBox1->setText(tr(" โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น"));
  CheckBox2->setText(u' ' + advice::AdviceHeading());
  RadioButton1->setText(tr(" ขาว-ดำ"));
  RadioButton2->setText(tr(" สี"));
  LargePrintCheck->setText(tr("ตัวอักษรขนาดใหญ่"));
  KeepCaptionInside(CheckBox1);
  KeepCaptionInside(CheckBox2);
  KeepBesideEachOther(RadioButton1, RadioButton2);
  CancelBtn->setText(tr("ยกเลิก"));
  PdfBtn->setText(tr("บันทึกเป็น PDF…"));
  PdfBtn->setAccessibleName(tr("บันทึกเป็น PDF"));
  PdfBtn->setAccessibleDescription(tr("บันทึกเอกสารที่เลือกเป็นไฟล์ PDF แทนการพิมพ์"));
}

void TPrintDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  FixedDialog::changeEvent(event);
}

bool TPrintDlg::PrintsResult() const {
  return CheckBox1->isChecked();
}
bool TPrintDlg::PrintsAdvice() const {
  return CheckBox2->isChecked();
}

void TPrintDlg::Choose(bool result, bool advice) {
  CheckBox1->setChecked(result);
  CheckBox2->setChecked(advice);
}

QString TPrintDlg::ResultTitle() const {
  return CheckBox1->text().trimmed();
}
QString TPrintDlg::AdviceTitle() const {
  return CheckBox2->text().trimmed();
}

print::AdviceSize TPrintDlg::ChosenAdviceSize() const {
  return PrintsAdvice() && LargePrintCheck->isChecked() ? print::AdviceSize::Large
                                                        : print::AdviceSize::Standard;
}

print::ColourMode TPrintDlg::Mode() const {
  return RadioButton2->isChecked() ? print::ColourMode::Colour : print::ColourMode::BlackAndWhite;
}

void TPrintDlg::showEvent(QShowEvent* event) {
  // The style's icons are costly to look up and the dialog is created at start-up, long before
  // it is first shown.
  if (OKBtn->icon().isNull()) {
    OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    PdfBtn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  }
  FixedDialog::showEvent(event);
}
