/*
 * Builds a dialog whose answer comes back in two parts: the result of exec tells which button
 * ended it, and Identifying reads the check box afterwards. Each button is made by one helper that
 * ties its click to the dialog's done with a result code. The dialog touches no files; its caller
 * acts on the answer.
 */
#include "ui/main/export_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/window_place.h"

namespace {

constexpr int kFontPixels = 16;

QPushButton* Button(QDialog& dialog, const char* name, const QString& text, int result) {
  auto* button = new QPushButton(text, &dialog);
  button->setObjectName(name);
  // QDialog makes its push buttons auto-default; left so, Return in the check box would press one
  // of them.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, result] { dialog.done(result); });
  return button;
}

}  // namespace

TExportDlg::TExportDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ExportDlg");
  setWindowTitle("ส่งออกเป็นตาราง");
  setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));

  auto* explanation = new QLabel(
      "ตาราง CSV หนึ่งแถวต่อหนึ่งไฟล์การประเมิน: วันเวลาที่บันทึก ค่าที่ตั้งทั้งสอง คะแนนทั้งสิบ "
      "ร้อยละทั้งห้า และช่วงของโอกาสเลี่ยงการเกิดฟันผุใหม่ โดยไม่มีข้อมูลที่ระบุตัวบุคคล",
      this);
  explanation->setObjectName("Label1");
  explanation->setWordWrap(true);
  explanation->setTextFormat(Qt::PlainText);

  identifying_ =
      new QCheckBox("ใส่ข้อมูลที่ระบุตัวบุคคลด้วย: ชื่อไฟล์ ชื่อ นามสกุล รหัสประจำตัว วันที่ ชื่อผู้ตรวจ และข้อคิดเห็น", this);
  identifying_->setObjectName("CheckBox1");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Files and Folder are 2 and 3, clear of QDialog's own 0 for Rejected and 1 for Accepted. Escape
  // gives Rejected too, just as the cancel button does.
  buttons->addWidget(Button(*this, "FilesBtn", "เลือกไฟล์…", Files));
  buttons->addWidget(Button(*this, "FolderBtn", "เลือกทั้งโฟลเดอร์…", Folder));
  buttons->addWidget(Button(*this, "CancelBtn", "ยกเลิก", Rejected));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addWidget(identifying_);
  layout->addLayout(buttons);
  setFixedWidth(560);
}

bool TExportDlg::Identifying() const {
  return identifying_->isChecked();
}

void TExportDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::CentreOnScreen(*this);
  // With the focus here, a Space typed at once toggles the box instead of pressing a button.
  identifying_->setFocus();
}
