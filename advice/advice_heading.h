#pragma once

#include <QCoreApplication>
#include <QString>

namespace advice {

// What the advice is called wherever it is offered or shown: the toolbar button, the dialog's
// title, the print options and the printed page's heading. As written in Thai; AdviceHeading
// gives it in the program's language.
inline constexpr char kAdviceHeading[] =
    QT_TRANSLATE_NOOP("AdviceHeading", "การแปลผลและมาตรการที่แนะนำ");

inline QString AdviceHeading() {
  return QCoreApplication::translate("AdviceHeading", kAdviceHeading);
}

}  // namespace advice
