#include "ui/advice/tadvice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "advice/advice_heading.h"
#include "advice/advice_lines.h"
#include "advice/what_if_text.h"
#include "platform/fonts.h"
#include "platform/read_only_memo.h"

namespace advice {
namespace {

constexpr QSize kClientSize(629, 490);
constexpr QRect kMemoGeometry(18, 30, kMemoWidth, 387);
constexpr QRect kOkGeometry(265, 434, 103, 39);
constexpr int kFontPixels = 16;
// The what-if section stands right of the memo and the OK button, from the memo's top down, and
// makes the dialog wider and a little taller; every other control keeps its place. Where a
// font's wrapped lines need more than this height, the section and the dialog grow down.
constexpr QRect kWhatIfGeometry(630, 22, 320, 488);
constexpr int kWhatIfParagraphGap = 6;
constexpr int kWhatIfMargin = 10;
constexpr int kWhatIfRightMargin = 18;

}  // namespace

TAdvice::TAdvice(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Advice"), QString(), kClientSize,
                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      MemoAdvice(new QPlainTextEdit(this)),
      WhatIfBox(new QGroupBox(this)) {
  // The memo's font before the form's, which only the button shows: the memo lays out its text
  // in whatever font it has, and only the first showing needs the form's font loaded.
  MemoAdvice->setFont(MemoFont());
  setFont(platform::PixelFont(platform::Face::FormText, kFontPixels, true));

  MemoAdvice->setObjectName(QStringLiteral("MemoAdvice"));
  MemoAdvice->setGeometry(kMemoGeometry);
  platform::SetUpReadOnlyMemo(*MemoAdvice, QString());

  WhatIfBox->setObjectName(QStringLiteral("WhatIfBox"));
  WhatIfBox->setGeometry(kWhatIfGeometry);
  // Tab stops here after OK, so that a screen reader reads the section out, heading and lines.
  WhatIfBox->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(AddOkButton(QStringLiteral("OKBtn"), kOkGeometry), WhatIfBox);
  auto* layout = new QVBoxLayout(WhatIfBox);
  layout->setSpacing(kWhatIfParagraphGap);
  layout->addStretch();
  Retranslate();
  SetWhatIfLines({});
}

void TAdvice::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  FixedDialog::changeEvent(event);
}

// The headings are the advice's own; the text and the what-if lines come in the new language
// from whoever shows them.
void TAdvice::Retranslate() {
  const QString heading = AdviceHeading();
  setWindowTitle(u' ' + heading + u' ');
  MemoAdvice->setAccessibleName(heading);
  WhatIfBox->setTitle(WhatIfHeading());
}

void TAdvice::SetAdviceText(const QStringList& lines) {
  MemoAdvice->clear();
  // One append of all lines: the memo gains them as its lines, empty ones included.
  MemoAdvice->appendPlainText(lines.join(u'\n'));
  // The reader starts at the heading, not where the append left the view.
  MemoAdvice->moveCursor(QTextCursor::Start);
}

void TAdvice::SetWhatIfLines(const QStringList& lines) {
  whatIfLines_ = lines;
  // One label a line, so that a screen reader can also step through them one by one.
  for (QLabel* old : WhatIfBox->findChildren<QLabel*>()) delete old;
  auto* layout = static_cast<QVBoxLayout*>(WhatIfBox->layout());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    auto* label = new QLabel(lines[i], WhatIfBox);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(MemoAdvice->font());
    layout->insertWidget(static_cast<int>(i), label);
  }
  // A screen reader hears the section as its heading and then every line in order.
  WhatIfBox->setAccessibleDescription(lines.join(u'\n'));
  WhatIfBox->setVisible(!lines.isEmpty());
  if (lines.isEmpty()) {
    SetClientSize(kClientSize);
    return;
  }
  // The box's height for its width is the wrapped lines' own, so none of them is cut.
  QRect box = kWhatIfGeometry;
  box.setHeight(std::max(box.height(), WhatIfBox->heightForWidth(box.width())));
  WhatIfBox->setGeometry(box);
  SetClientSize({box.right() + 1 + kWhatIfRightMargin, box.bottom() + 1 + kWhatIfMargin});
}

}  // namespace advice
