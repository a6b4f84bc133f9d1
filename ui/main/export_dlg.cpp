/*
 * Builds the question put before an export: a key field, a tick box for identifying data and three
 * buttons that close the dialog with different results. The widgets are made without texts;
 * Retranslate fills them in and sizes the dialog, at construction and again on a language change.
 * Editing the key or toggling the box runs EnableChoices, which holds back the two export buttons
 * while the key is too short. After exec the caller reads Identifying and takes the key once,
 * since TakeStudyKey empties the field.
 */
#include "ui/main/export_dlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "file/research_table.h"
#include "platform/fonts.h"
#include "platform/screen_fit.h"
#include "platform/window_place.h"

namespace {

constexpr int kFontPixels = 16;

// The button closes the dialog with result, which exec then returns; Files and Folder lie above
// QDialog's own 0 and 1, so neither is mistaken for Rejected.
QPushButton* Button(QDialog& dialog, const char* name, int result) {
  auto* button = new QPushButton(&dialog);
  button->setObjectName(name);
  // Qt makes push buttons in a dialog auto-default; left so, Enter in the key field would press
  // one of them.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, result] { dialog.done(result); });
  return button;
}

QLabel* Text(QDialog& dialog, const char* name) {
  auto* label = new QLabel(&dialog);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

TExportDlg::TExportDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ExportDlg");
  setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));

  explanation_ = Text(*this, "Label1");
  keyLabel_ = Text(*this, "Label2");
  studyKey_ = new QLineEdit(this);
  studyKey_->setObjectName("KeyEdit");
  studyKey_->setEchoMode(QLineEdit::Password);
  keyLabel_->setBuddy(studyKey_);
  keyExplanation_ = Text(*this, "Label3");

  identifying_ = new QCheckBox(this);
  identifying_->setObjectName("CheckBox1");
  identifyingExplanation_ = Text(*this, "Label4");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  files_ = Button(*this, "FilesBtn", Files);
  folder_ = Button(*this, "FolderBtn", Folder);
  cancel_ = Button(*this, "CancelBtn", Rejected);
  buttons->addWidget(files_);
  buttons->addWidget(folder_);
  buttons->addWidget(cancel_);

  auto* key = new QHBoxLayout;
  key->addWidget(keyLabel_);
  key->addWidget(studyKey_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation_);
  layout->addLayout(key);
  layout->addWidget(keyExplanation_);
  layout->addWidget(identifying_);
  layout->addWidget(identifyingExplanation_);
  layout->addLayout(buttons);
  Retranslate();

  connect(studyKey_, &QLineEdit::textChanged, this, &TExportDlg::EnableChoices);
  // An identifying table would pair each pseudonym with the name it stands for, the link back
  // from every de-identified table of the study: it never carries one.
  connect(identifying_, &QCheckBox::toggled, this, [this](bool checked) {
    // Emptying the field also drops a key too short to use, which would otherwise keep both export
    // buttons disabled. Unticking later leaves the field empty.
    if (checked) studyKey_->clear();
    studyKey_->setEnabled(!checked);
    EnableChoices();
  });
}

void TExportDlg::Retranslate() {
  setWindowTitle(tr("ส่งออกเป็นตาราง"));
  explanation_->setText(
      tr("ตาราง CSV หนึ่งแถวต่อหนึ่งไฟล์การประเมิน: เดือนที่บันทึก ค่าที่ตั้งทั้งสอง คะแนนทั้งสิบ "
         "ร้อยละทั้งห้า และช่วงของโอกาสเลี่ยงการเกิดฟันผุใหม่ ไม่มีชื่อไฟล์ ชื่อ นามสกุล "
         "รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ และข้อคิดเห็น และไม่เรียงแถวตามชื่อไฟล์ "
         "แต่คะแนนกับเดือนยังอาจชี้ถึงผู้ป่วยบางคนได้ จึงควรเก็บตารางนี้อย่างระวังเช่นเดียวกับแฟ้มผู้ป่วย"));
  keyLabel_->setText(tr("กุญแจการศึกษา:"));
  keyExplanation_->setText(
      tr("ไม่ใส่ก็ได้ ถ้าใส่ (อย่างน้อย %1 ตัวอักษร) ตารางจะมีรหัสแทนตัวผู้ป่วย "
         "ซึ่งคำนวณจากรหัสประจำตัวกับกุญแจนี้ และจำนวนวันนับจากการตรวจครั้งแรกของผู้ป่วยคนนั้นในตาราง "
         "กุญแจเดียวกันให้รหัสแทนตัวเดียวกันทุกครั้ง โปรแกรมไม่เก็บกุญแจไว้ที่ใดเลย "
         "จึงต้องจำหรือจดเก็บไว้เอง")
          .arg(file::kMinStudyKeyChars));
  identifying_->setText(tr("ใส่ข้อมูลที่ระบุตัวบุคคลด้วย: ชื่อ นามสกุล รหัสประจำตัว ฯลฯ"));
  identifyingExplanation_->setText(
      tr("ตารางที่ระบุตัวบุคคลมีชื่อไฟล์ ชื่อ นามสกุล รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ "
         "ข้อคิดเห็น และวันเวลาที่บันทึกถึงวินาที เรียงแถวตามไฟล์ที่เลือก และไม่มีรหัสแทนตัว"));
  files_->setText(tr("เลือกไฟล์…"));
  folder_->setText(tr("เลือกทั้งโฟลเดอร์…"));
  cancel_->setText(tr("ยกเลิก"));
  // The wrapped texts take as many lines as this width needs.
  constexpr int kWidth = 560;
  clientSize_ = QSize(kWidth, heightForWidth(kWidth));
  setFixedSize(clientSize_);
}

void TExportDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

bool TExportDlg::Identifying() const {
  return identifying_->isChecked();
}

QByteArray TExportDlg::TakeStudyKey() {
  // Read before the field is cleared; a second call therefore returns an empty key.
  const QByteArray key = Identifying() ? QByteArray() : studyKey_->text().toUtf8();
  studyKey_->clear();
  return key;
}

// An empty field means no key and is allowed; from one character up to one below the minimum, both
// export buttons are off. The count is of UTF-16 units in the field, not of the UTF-8 bytes handed
// out: a Thai letter counts as 1 here and becomes 3 bytes.
void TExportDlg::EnableChoices() {
  const qsizetype typed = studyKey_->text().size();
  const bool usable = typed == 0 || typed >= file::kMinStudyKeyChars;
  files_->setEnabled(usable);
  folder_->setEnabled(usable);
}

void TExportDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fitted before centred, as the centre position depends on the final size.
  platform::FitToWorkArea(*this, clientSize_, clientSize_);
  platform::CentreOnScreen(*this);
  identifying_->setFocus();
}
