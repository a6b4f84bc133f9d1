#pragma once

#include <QCoreApplication>
#include <QString>

#include "platform/system_error_text.h"

namespace platform {

// The printing service's messages to the user, in the program's language. Each says what went
// wrong and what to do; the service's own words, where it gives any, follow on a line of their
// own as technical detail.

inline QString SchedulerNotAnsweringMessage(const QString& reason) {
  return WithTechnicalDetail(
      QCoreApplication::translate("PrintMessages",
                                  "บริการการพิมพ์ของคอมพิวเตอร์เครื่องนี้ไม่ตอบสนอง จึงพิมพ์ไม่ได้\n"
                                  "กรุณาตรวจสอบว่าบริการการพิมพ์ (CUPS) ทำงานอยู่ แล้วสั่งพิมพ์อีกครั้ง"),
      reason);
}

// A document went over whole and then the answer was lost: the spooler may hold the job.
inline QString MayHavePrintedMessage(const QString& reason) {
  return WithTechnicalDetail(
      QCoreApplication::translate(
          "PrintMessages",
          "บริการการพิมพ์ของคอมพิวเตอร์เครื่องนี้รับเอกสารไปครบแล้ว แต่ไม่ได้ตอบกลับว่ารับงานพิมพ์หรือไม่ "
          "เอกสารจึงอาจพิมพ์ออกมาแล้ว\n"
          "กรุณาตรวจดูที่เครื่องพิมพ์และในคิวงานพิมพ์ก่อนสั่งพิมพ์อีกครั้ง"),
      reason);
}

// Technical details of a question to the print service that got no usable answer.
inline QString NoAnswerWithin(int seconds) {
  return QCoreApplication::translate("PrintMessages", "ไม่ได้รับการตอบกลับภายใน %n วินาที", nullptr,
                                     seconds);
}
inline QString PrintServiceNotFoundDetail(const QString& server) {
  return QCoreApplication::translate("PrintMessages", "ไม่พบบริการการพิมพ์ที่ \"%1\"").arg(server);
}
inline QString PrintServiceClosedDetail() {
  return QCoreApplication::translate("PrintMessages", "บริการการพิมพ์ปิดการเชื่อมต่อโดยไม่ตอบกลับ");
}
inline QString PrintServiceClosedEarlyDetail() {
  return QCoreApplication::translate("PrintMessages", "บริการการพิมพ์ปิดการเชื่อมต่อก่อนรับข้อมูลที่ส่งไปครบ");
}
inline QString AnswerNotUnderstoodDetail() {
  return QCoreApplication::translate("PrintMessages", "คำตอบของบริการการพิมพ์ไม่ใช่ข้อมูลที่อ่านได้");
}

inline QString NoDefaultPrinterMessage() {
  return QCoreApplication::translate("PrintMessages",
                                     "คอมพิวเตอร์เครื่องนี้ยังไม่ได้กำหนดเครื่องพิมพ์หลัก จึงพิมพ์ไม่ได้\n"
                                     "กรุณาติดตั้งเครื่องพิมพ์ หรือกำหนดเครื่องพิมพ์หลักในการตั้งค่าเครื่องพิมพ์ "
                                     "แล้วสั่งพิมพ์อีกครั้ง");
}

inline QString PrinterRejectingMessage(const QString& printer, const QString& reason) {
  return WithTechnicalDetail(
      QCoreApplication::translate("PrintMessages",
                                  "เครื่องพิมพ์ \"%1\" ไม่รับงานพิมพ์ในขณะนี้\n"
                                  "กรุณาสั่งให้เครื่องพิมพ์รับงาน หรือกำหนดเครื่องพิมพ์เครื่องอื่นเป็นเครื่องพิมพ์หลัก "
                                  "แล้วสั่งพิมพ์อีกครั้ง")
          .arg(printer),
      reason);
}

inline QString PrinterStoppedMessage(const QString& printer, const QString& reason) {
  return WithTechnicalDetail(
      QCoreApplication::translate("PrintMessages",
                                  "เครื่องพิมพ์ \"%1\" หยุดทำงานอยู่ จึงยังไม่ได้ส่งงานพิมพ์ไป\n"
                                  "กรุณาตรวจสอบเครื่องพิมพ์และสั่งให้ทำงานต่อ แล้วสั่งพิมพ์อีกครั้ง")
          .arg(printer),
      reason);
}

inline QString JobRefusedMessage(const QString& printer, const QString& reason) {
  return WithTechnicalDetail(QCoreApplication::translate("PrintMessages",
                                                         "เครื่องพิมพ์ \"%1\" ไม่รับงานพิมพ์นี้ จึงยังไม่ได้พิมพ์\n"
                                                         "กรุณาตรวจสอบเครื่องพิมพ์ แล้วสั่งพิมพ์อีกครั้ง")
                                 .arg(printer),
                             reason);
}

// The spooler refused the job as too large (HTTP 413): its disk or its job limit is full.
inline QString NoRoomForJobMessage(const QString& reason) {
  return WithTechnicalDetail(
      QCoreApplication::translate("PrintMessages",
                                  "บริการการพิมพ์ของคอมพิวเตอร์เครื่องนี้ไม่มีพื้นที่พอรับงานพิมพ์นี้ จึงยังไม่ได้พิมพ์\n"
                                  "กรุณาลบงานพิมพ์ที่ค้างอยู่ หรือเพิ่มพื้นที่ว่างในดิสก์ แล้วสั่งพิมพ์อีกครั้ง"),
      reason);
}

inline QString DocumentNotWrittenMessage() {
  return QCoreApplication::translate("PrintMessages",
                                     "สร้างหน้าที่จะพิมพ์ไม่สำเร็จ จึงยังไม่ได้พิมพ์\nกรุณาสั่งพิมพ์อีกครั้ง");
}

}  // namespace platform
