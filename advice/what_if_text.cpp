#include "advice/what_if_text.h"

#include <QCoreApplication>
#include <vector>

#include "platform/model_text.h"
#include "platform/rounding.h"

namespace advice {
namespace {

struct WhatIfText {
  Q_DECLARE_TR_FUNCTIONS(WhatIfText)
};

// A factor as its row's caption names it, quoted, so that the reader finds the row and sees where
// the name ends.
QString FactorName(model::Factor factor) {
  return WhatIfText::tr("\"%1\"", "a factor's name inside a sentence")
      .arg(platform::ModelCaption(model::kFactors[factor].caption));
}

// "ก", "ก" และ "ข", "ก" "ข" และ "ค".
QString ListOf(const std::vector<model::Factor>& factors) {
  QString list;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0) {
      list += i + 1 == factors.size() ? WhatIfText::tr(" และ ", "before a list's last name")
                                      : WhatIfText::tr(" ", "between a list's names");
    }
    list += FactorName(factors[i]);
  }
  return list;
}

}  // namespace

QStringList WhatIfLines(const std::optional<model::WhatIfs>& whatIfs) {
  if (!whatIfs) return {};
  const int shownNow = platform::RoundHalfEven(whatIfs->chance);
  const int shownAllBest = platform::RoundHalfEven(whatIfs->allBest);
  QStringList lines{WhatIfText::tr("ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ %1%").arg(shownNow)};
  // A lower score is always the better one, whichever way a factor's scale reads, so the
  // sentence says the score improves rather than falls.
  int place = 0;
  for (const model::Change& change : whatIfs->topChanges) {
    lines << WhatIfText::tr(
                 "%1. ถ้าคะแนนปัจจัย %2 ดีขึ้นจาก %3 เป็น %4 โอกาสจะเพิ่มเป็น %5% "
                 "(เพิ่มขึ้น %n จุด)",
                 nullptr, change.shownRise)
                 .arg(++place)
                 .arg(FactorName(change.factor))
                 .arg(change.from)
                 .arg(change.to)
                 .arg(change.shownChance);
  }
  // What is said of every changeable factor holds only for those entered.
  const bool allEntered = whatIfs->notEntered.empty();
  const bool nothingHelps = shownAllBest <= shownNow;
  if (whatIfs->factors.empty()) {
    lines << (allEntered ? WhatIfText::tr("ทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุดแล้ว")
                         : WhatIfText::tr("ทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุดแล้ว"));
  } else if (nothingHelps) {
    lines << WhatIfText::tr(
        "การปรับปัจจัยที่ปรับเปลี่ยนได้ ไม่ว่าปัจจัยเดียวหรือหลายปัจจัยพร้อมกัน ก็ไม่ทำให้โอกาสเพิ่มขึ้น");
  } else {
    if (whatIfs->topChanges.empty()) {
      lines << WhatIfText::tr("การปรับปัจจัยใดปัจจัยหนึ่งเพียงปัจจัยเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น");
    }
    lines << (allEntered
                  ? WhatIfText::tr("ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น %1%")
                  : WhatIfText::tr("ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น %1%"))
                 .arg(shownAllBest);
  }
  for (const model::Factor factor : whatIfs->notEntered) {
    lines << WhatIfText::tr(
                 "ปัจจัย %1 ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด")
                 .arg(FactorName(factor));
  }
  if (nothingHelps && !whatIfs->fixedHoldingDown.empty()) {
    lines << WhatIfText::tr("โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ %1", nullptr,
                            int(whatIfs->fixedHoldingDown.size()))
                 .arg(ListOf(whatIfs->fixedHoldingDown));
  }
  lines << WhatIfText::tr("ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล");
  return lines;
}

}  // namespace advice
