#include "ui/main/export_dlg.h"

#include <QCheckBox>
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

QPushButton* Button(QDialog& dialog, const char* name, const QString& text, int result) {
  auto* button = new QPushButton(text, &dialog);
  button->setObjectName(name);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, result] { dialog.done(result); });
  return button;
}

QLabel* Text(QDialog& dialog, const char* name, const QString& text) {
  auto* label = new QLabel(text, &dialog);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

TExportDlg::TExportDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ExportDlg");
  setWindowTitle("ส่งออกเป็นตาราง");
  setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));

  QLabel* explanation =
      Text(*this, "Label1",
           "ตาราง CSV หนึ่งแถวต่อหนึ่งไฟล์การประเมิน: เดือนที่บันทึก ค่าที่ตั้งทั้งสอง คะแนนทั้งสิบ "
           "ร้อยละทั้งห้า และช่วงของโอกาสเลี่ยงการเกิดฟันผุใหม่ ไม่มีชื่อไฟล์ ชื่อ นามสกุล "
           "รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ และข้อคิดเห็น และไม่เรียงแถวตามชื่อไฟล์ "
           "แต่คะแนนกับเดือนยังอาจชี้ถึงผู้ป่วยบางคนได้ จึงควรเก็บตารางนี้อย่างระวังเช่นเดียวกับแฟ้มผู้ป่วย");

  QLabel* keyLabel = Text(*this, "Label2", "กุญแจการศึกษา:");
  studyKey_ = new QLineEdit(this);
  studyKey_->setObjectName("KeyEdit");
  studyKey_->setEchoMode(QLineEdit::Password);
  keyLabel->setBuddy(studyKey_);
  QLabel* keyExplanation = Text(
      *this, "Label3",
      QStringLiteral("ไม่ใส่ก็ได้ ถ้าใส่ (อย่างน้อย %1 ตัวอักษร) ตารางจะมีรหัสแทนตัวผู้ป่วย "
                     "ซึ่งคำนวณจากรหัสประจำตัวกับกุญแจนี้ และจำนวนวันนับจากการตรวจครั้งแรกของผู้ป่วยคนนั้นในตาราง "
                     "กุญแจเดียวกันให้รหัสแทนตัวเดียวกันทุกครั้ง โปรแกรมไม่เก็บกุญแจไว้ที่ใดเลย "
                     "จึงต้องจำหรือจดเก็บไว้เอง")
          .arg(file::kMinStudyKeyChars));

  identifying_ = new QCheckBox("ใส่ข้อมูลที่ระบุตัวบุคคลด้วย: ชื่อ นามสกุล รหัสประจำตัว ฯลฯ", this);
  identifying_->setObjectName("CheckBox1");
  QLabel* identifyingExplanation =
      Text(*this, "Label4",
           "ตารางที่ระบุตัวบุคคลมีชื่อไฟล์ ชื่อ นามสกุล รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ "
           "ข้อคิดเห็น และวันเวลาที่บันทึกถึงวินาที เรียงแถวตามไฟล์ที่เลือก และไม่มีรหัสแทนตัว");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  files_ = Button(*this, "FilesBtn", "เลือกไฟล์…", Files);
  folder_ = Button(*this, "FolderBtn", "เลือกทั้งโฟลเดอร์…", Folder);
  buttons->addWidget(files_);
  buttons->addWidget(folder_);
  buttons->addWidget(Button(*this, "CancelBtn", "ยกเลิก", Rejected));

  auto* key = new QHBoxLayout;
  key->addWidget(keyLabel);
  key->addWidget(studyKey_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addLayout(key);
  layout->addWidget(keyExplanation);
  layout->addWidget(identifying_);
  layout->addWidget(identifyingExplanation);
  layout->addLayout(buttons);
  // The wrapped texts take as many lines as this width needs.
  constexpr int kWidth = 560;
  clientSize_ = QSize(kWidth, heightForWidth(kWidth));
  setFixedSize(clientSize_);

  connect(studyKey_, &QLineEdit::textChanged, this, &TExportDlg::EnableChoices);
  // An identifying table would pair each pseudonym with the name it stands for, the link back
  // from every de-identified table of the study: it never carries one.
  connect(identifying_, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) studyKey_->clear();
    studyKey_->setEnabled(!checked);
    EnableChoices();
  });
}

bool TExportDlg::Identifying() const {
  return identifying_->isChecked();
}

QByteArray TExportDlg::TakeStudyKey() {
  const QByteArray key = Identifying() ? QByteArray() : studyKey_->text().toUtf8();
  studyKey_->clear();
  return key;
}

void TExportDlg::EnableChoices() {
  const qsizetype typed = studyKey_->text().size();
  const bool usable = typed == 0 || typed >= file::kMinStudyKeyChars;
  files_->setEnabled(usable);
  folder_->setEnabled(usable);
}

void TExportDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::FitToWorkArea(*this, clientSize_, clientSize_);
  platform::CentreOnScreen(*this);
  identifying_->setFocus();
}
