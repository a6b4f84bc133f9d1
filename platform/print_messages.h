#pragma once

#include <QString>

namespace platform {

// The printing service's messages to the user. Each says what went wrong and what to do; the
// spooler's own reason, where it gives one, follows on a line of its own.

inline QString WithReason(const QString& message, const QString& reason) {
  if (reason.trimmed().isEmpty()) return message;
  return message + "\nสาเหตุจากระบบการพิมพ์: " + reason.trimmed();
}

inline QString SchedulerNotAnsweringMessage(const QString& reason) {
  return WithReason(
      "ระบบการพิมพ์ของเครื่องไม่ตอบสนอง จึงพิมพ์ไม่ได้\n"
      "กรุณาตรวจสอบว่าบริการการพิมพ์ (CUPS) ทำงานอยู่ แล้วสั่งพิมพ์อีกครั้ง",
      reason);
}

inline QString NoDefaultPrinterMessage() {
  return "ยังไม่ได้กำหนดเครื่องพิมพ์หลักของเครื่อง จึงพิมพ์ไม่ได้\n"
         "กรุณาติดตั้งเครื่องพิมพ์ หรือเลือกเครื่องพิมพ์หลักในการตั้งค่าเครื่องพิมพ์ "
         "แล้วสั่งพิมพ์อีกครั้ง";
}

inline QString PrinterRejectingMessage(const QString& printer, const QString& reason) {
  return WithReason(QString("เครื่องพิมพ์ \"%1\" ไม่รับงานพิมพ์ในขณะนี้\n"
                            "กรุณาสั่งให้เครื่องพิมพ์รับงาน หรือเลือกเครื่องพิมพ์หลักเครื่องอื่น "
                            "แล้วสั่งพิมพ์อีกครั้ง")
                        .arg(printer),
                    reason);
}

inline QString PrinterStoppedMessage(const QString& printer, const QString& reason) {
  return WithReason(QString("เครื่องพิมพ์ \"%1\" หยุดทำงานอยู่ งานพิมพ์จะค้างอยู่ในคิว\n"
                            "กรุณาตรวจสอบเครื่องพิมพ์และสั่งให้ทำงานต่อ แล้วสั่งพิมพ์อีกครั้ง")
                        .arg(printer),
                    reason);
}

inline QString JobRefusedMessage(const QString& printer, const QString& reason) {
  return WithReason(QString("เครื่องพิมพ์ \"%1\" ไม่รับงานพิมพ์นี้ จึงยังไม่ได้พิมพ์\n"
                            "กรุณาตรวจสอบเครื่องพิมพ์ แล้วสั่งพิมพ์อีกครั้ง")
                        .arg(printer),
                    reason);
}

inline QString DocumentNotWrittenMessage() {
  return "สร้างหน้าที่จะพิมพ์ไม่สำเร็จ จึงยังไม่ได้พิมพ์\nกรุณาสั่งพิมพ์อีกครั้ง";
}

}  // namespace platform
