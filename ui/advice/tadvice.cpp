#include "ui/advice/tadvice.h"

#include <QPlainTextEdit>

#include "platform/fonts.h"
#include "platform/read_only_memo.h"

namespace advice {
namespace {

constexpr QSize kClientSize(629, 490);
constexpr QRect kMemoGeometry(18, 30, 594, 387);
constexpr QRect kOkGeometry(265, 434, 103, 39);
constexpr int kFontPixels = 16;

}  // namespace

TAdvice::TAdvice(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Advice"), QStringLiteral(" การแปลผลและมาตรการที่แนะนำ "),
                  kClientSize,
                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      MemoAdvice(new QPlainTextEdit(this)) {
  // The memo's font before the form's, which only the button shows: the memo lays out its text
  // in whatever font it has, and only the first showing needs the form's font loaded.
  MemoAdvice->setFont(platform::PixelFont(platform::Face::FormText, kFontPixels));
  setFont(platform::PixelFont(platform::Face::FormText, kFontPixels, true));

  MemoAdvice->setObjectName(QStringLiteral("MemoAdvice"));
  MemoAdvice->setGeometry(kMemoGeometry);
  platform::SetUpReadOnlyMemo(*MemoAdvice, windowTitle().trimmed());
  AddOkButton(QStringLiteral("OKBtn"), kOkGeometry);
}

}  // namespace advice
