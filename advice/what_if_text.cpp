#include "advice/what_if_text.h"

#include <vector>

#include "platform/language.h"
#include "platform/model_text.h"
#include "platform/rounding.h"

namespace advice {
namespace {

struct WhatIfText {
  Q_DECLARE_TR_FUNCTIONS(WhatIfText)
};

// The factors as a Thai patient is told of them; the fixed ones as the printed factor table
// names them.
QString ThaiPatientName(model::Factor factor) {
  switch (factor) {
    case model::CariesExperience:
      return QStringLiteral("ฟันผุที่มี");
    case model::RelatedDiseases:
      return QStringLiteral("โรคที่เกี่ยวข้อง");
    case model::DietContents:
      return QStringLiteral("อาหารประเภทแป้งและน้ำตาล");
    case model::DietFrequency:
      return QStringLiteral("ความถี่ในการกินอาหารและของว่าง");
    case model::PlaqueAmount:
      return QStringLiteral("คราบจุลินทรีย์");
    case model::MutansStreptococci:
      // The blank keeps the Latin name apart from the Thai that follows it.
      return QStringLiteral("เชื้อ Mutans streptococci ");
    case model::FluorideProgram:
      return QStringLiteral("การได้รับฟลูโอไรด์");
    case model::SalivaSecretion:
      return QStringLiteral("การหลั่งน้ำลาย");
    case model::SalivaBufferCapacity:
      return QStringLiteral("การปรับสภาวะกรดด่างของน้ำลาย");
    case model::ClinicalJudgement:
      return QStringLiteral("ข้อพิจารณาทางคลินิกของผู้ตรวจ");
  }
  return {};
}

// A factor as the sentences name it. Thai has words of its own for the patient; every other
// language names the factor's row, so that a translation has one name for each factor.
QString PatientName(model::Factor factor) {
  if (platform::CurrentLanguage() == platform::Languages().front().code)
    return ThaiPatientName(factor);
  return WhatIfText::tr("%1", "a factor's name inside a sentence")
      .arg(platform::ModelCaption(model::kFactors[factor].caption));
}

// "ก", "ก และข", "ก ข และค".
QString ListOf(const std::vector<model::Factor>& factors) {
  QString list;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0) {
      list += i + 1 == factors.size() ? WhatIfText::tr(" และ", "before a list's last name")
                                      : WhatIfText::tr(" ", "between a list's names");
    }
    list += PatientName(factors[i]);
  }
  return list;
}

}  // namespace

QStringList WhatIfLines(const std::optional<model::WhatIfs>& whatIfs) {
  if (!whatIfs) return {};
  const int shownNow = platform::RoundHalfEven(whatIfs->chance);
  const int shownAllBest = platform::RoundHalfEven(whatIfs->allBest);
  QStringList lines{WhatIfText::tr("ตอนนี้โอกาสเลี่ยงการเกิดฟันผุใหม่คือ %1%").arg(shownNow)};
  // A lower score is always the better one, whichever way a factor's scale reads, so the
  // sentence says the score improves rather than falls.
  int place = 0;
  for (const model::Change& change : whatIfs->topChanges) {
    lines << WhatIfText::tr(
                 "%1. ถ้าคะแนนด้าน%2ดีขึ้นจาก %3 เป็น %4 โอกาสจะเป็น %5% "
                 "(เพิ่ม %n จุดเปอร์เซ็นต์)",
                 nullptr, change.shownRise)
                 .arg(++place)
                 .arg(PatientName(change.factor))
                 .arg(change.from)
                 .arg(change.to)
                 .arg(change.shownChance);
  }
  // What is said of every changeable factor holds only for those entered.
  const bool allEntered = whatIfs->notEntered.empty();
  const bool nothingHelps = shownAllBest <= shownNow;
  if (whatIfs->factors.empty()) {
    lines << (allEntered ? WhatIfText::tr("ทุกด้านที่ปรับได้อยู่ในระดับดีที่สุดแล้ว")
                         : WhatIfText::tr("ทุกด้านที่ปรับได้และประเมินแล้วอยู่ในระดับดีที่สุดแล้ว"));
  } else if (nothingHelps) {
    lines << WhatIfText::tr("การปรับด้านที่ปรับได้ ไม่ว่าด้านเดียวหรือหลายด้านพร้อมกัน ยังไม่ทำให้โอกาสเพิ่มขึ้น");
  } else {
    if (whatIfs->topChanges.empty()) {
      lines << WhatIfText::tr("การปรับด้านใดด้านหนึ่งเพียงด้านเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น");
    }
    lines << (allEntered ? WhatIfText::tr("ถ้าทุกด้านที่ปรับได้อยู่ในระดับดีที่สุด โอกาสจะเป็น %1%")
                         : WhatIfText::tr("ถ้าทุกด้านที่ปรับได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเป็น %1%"))
                 .arg(shownAllBest);
  }
  for (const model::Factor factor : whatIfs->notEntered) {
    lines << WhatIfText::tr("ด้าน%1ยังไม่ได้ประเมิน ต้องประเมินก่อนจึงจะบอกได้ว่าการปรับด้านนี้ช่วยได้เพียงใด")
                 .arg(PatientName(factor));
  }
  if (nothingHelps && !whatIfs->fixedHoldingDown.empty()) {
    lines << WhatIfText::tr("โอกาสถูกจำกัดไว้ด้วยด้านที่ปรับไม่ได้ คือ %1", nullptr,
                            int(whatIfs->fixedHoldingDown.size()))
                 .arg(ListOf(whatIfs->fixedHoldingDown));
  }
  lines << WhatIfText::tr("ตัวเลขเหล่านี้เป็นค่าประมาณของโปรแกรม ไม่ใช่คำสัญญา");
  return lines;
}

}  // namespace advice
