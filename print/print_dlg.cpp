#include "print/print_dlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "advice/advice_heading.h"
#include "platform/fonts.h"

namespace {

constexpr int kDialogFontPixels = 11;
constexpr int kControlFontPixels = 16;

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
  box->setFont(platform::CondensedToFit(box->font(), box->text(), box->width() - indicator));
}

}  // namespace

TPrintDlg::TPrintDlg(QWidget* parent)
    // Taller than the designed 218 pixels by the row of the PDF button below OK and Cancel.
    : FixedDialog(parent, "PrintDlg", "พิมพ์", QSize(385, 262)) {
  QPalette black = palette();
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    black.setColor(role, Qt::black);
  setPalette(black);

  GroupBox1 = Place(new QGroupBox("เลือกแบบการพิมพ์", this), "GroupBox1", {14, 13, 356, 140});
  CheckBox1 = Place(new QCheckBox(" โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น", GroupBox1),
                    "CheckBox1", {17, 24, 330, 27});
  CheckBox2 = Place(new QCheckBox(u' ' + QString::fromUtf8(advice::kAdviceHeading), GroupBox1),
                    "CheckBox2", {17, 52, 325, 29});
  // Under the advice it enlarges, off until asked for.
  LargePrintCheck = Place(new QCheckBox(GroupBox1), "LargePrintCheck", {37, 81, 250, 24});
  connect(CheckBox2, &QCheckBox::toggled, LargePrintCheck, &QCheckBox::setEnabled);
  // Siblings, so exactly one of the two is selected.
  RadioButton1 = Place(new QRadioButton(" ขาว-ดำ", GroupBox1), "RadioButton1", {149, 108, 78, 17});
  RadioButton2 = Place(new QRadioButton(" สี", GroupBox1), "RadioButton2", {276, 106, 53, 25});
  KeepCaptionInside(CheckBox1);
  KeepCaptionInside(CheckBox2);
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  RadioButton1->setChecked(true);

  OKBtn = AddOkButton("OKBtn", {87, 171, 95, 32});
  OKBtn->setFont(ControlFont());
  CancelBtn = Place(new QPushButton("ยกเลิก", this), "CancelBtn", {205, 171, 95, 32});
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  PdfBtn = Place(new QPushButton("บันทึกเป็น PDF…", this), "PdfBtn", {87, 215, 213, 32});
  PdfBtn->setAccessibleName("บันทึกเป็น PDF");
  PdfBtn->setAccessibleDescription("บันทึกเอกสารที่เลือกเป็นไฟล์ PDF แทนการพิมพ์");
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

void TPrintDlg::Retranslate() {
  LargePrintCheck->setText(tr("ตัวอักษรขนาดใหญ่"));
}

void TPrintDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  FixedDialog::changeEvent(event);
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
