#include "ui/advice/what_if_text.h"

#include "platform/rounding.h"

namespace advice {
namespace {

// The changeable factors as the patient is told of them, in row order from diet contents.
QString PatientName(model::Factor factor) {
  switch (factor) {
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
    default:
      return {};
  }
}

}  // namespace

QStringList WhatIfLines(const std::optional<model::WhatIfs>& whatIfs) {
  if (!whatIfs) return {};
  QStringList lines{QStringLiteral("ตอนนี้โอกาสเลี่ยงการเกิดฟันผุใหม่คือ %1%")
                        .arg(platform::RoundHalfEven(whatIfs->chance))};
  // A lower score is always the better one, whichever way a factor's scale reads, so the
  // sentence says the score improves rather than falls.
  int place = 0;
  for (const model::Change& change : whatIfs->topChanges) {
    lines << QStringLiteral(
                 "%1. ถ้าคะแนนด้าน%2ดีขึ้นจาก %3 เป็น %4 โอกาสจะเป็น %5% "
                 "(เพิ่ม %6 จุดเปอร์เซ็นต์)")
                 .arg(++place)
                 .arg(PatientName(change.factor))
                 .arg(change.from)
                 .arg(change.to)
                 .arg(change.shownChance)
                 .arg(change.shownRise);
  }
  if (whatIfs->factors.empty()) {
    lines << QStringLiteral("ทุกด้านที่ปรับได้อยู่ในระดับดีที่สุดแล้ว");
  } else {
    if (whatIfs->topChanges.empty()) {
      lines << QStringLiteral("การปรับด้านใดด้านหนึ่งเพียงด้านเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น");
    }
    lines << QStringLiteral("ถ้าทุกด้านที่ปรับได้อยู่ในระดับดีที่สุด โอกาสจะเป็น %1%")
                 .arg(platform::RoundHalfEven(whatIfs->allBest));
  }
  lines << QStringLiteral("ตัวเลขเหล่านี้เป็นค่าประมาณของโปรแกรม ไม่ใช่คำสัญญา");
  return lines;
}

}  // namespace advice
