#pragma once

namespace advice {

// What the advice is called wherever it is offered or shown: the toolbar button, the dialog's
// title, the print options and the printed page's heading.
inline constexpr char kAdviceHeading[] = "การแปลผลและมาตรการที่แนะนำ";

}  // namespace advice
