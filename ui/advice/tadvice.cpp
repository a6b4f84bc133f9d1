#include "ui/advice/tadvice.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/read_only_memo.h"
#include "platform/window_place.h"

namespace advice {
namespace {

constexpr QSize kClientSize(629, 490);
constexpr QRect memoGeometry(18, 30, 594, 387);
constexpr QRect okGeometry(265, 434, 103, 39);
constexpr int kFontPixels = 16;

}  // namespace

TAdvice::TAdvice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      MemoAdvice(new QPlainTextEdit(this)),
      OKBtn(new QPushButton(QStringLiteral("ตกลง"), this)) {
  setObjectName(QStringLiteral("Advice"));
  setWindowTitle(QStringLiteral(" การแปลผลและมาตรการที่แนะนำ "));
  setFixedSize(kClientSize);
  // The memo's font before the form's, which only the button shows: the memo lays out its text
  // in whatever font it has, and only the first showing needs the form's font loaded.
  MemoAdvice->setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));
  setFont(platform::PixelFont(platform::Face::FormText, kFontPixels, true));

  MemoAdvice->setObjectName(QStringLiteral("MemoAdvice"));
  MemoAdvice->setGeometry(memoGeometry);
  platform::SetUpReadOnlyMemo(*MemoAdvice, windowTitle().trimmed());

  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(okGeometry);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TAdvice::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::CentreAndFocus(*this, *OKBtn);
}

}  // namespace advice
