<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
<context>
    <name>AdviceDocument</name>
    <message>
        <source> (ต่อ)</source>
        <translation> (continued)</translation>
    </message>
</context>
<context>
    <name>AdviceHeading</name>
    <message>
        <source>การแปลผลและมาตรการที่แนะนำ</source>
        <translation>Interpretation and recommended measures</translation>
    </message>
</context>
<context>
    <name>CommentPages</name>
    <message>
        <source>ข้อคิดเห็น (ต่อ)</source>
        <translation>Comments (continued)</translation>
    </message>
    <message>
        <source>ข้อคิดเห็น</source>
        <translation>Comments</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>บันทึกเป็น PDF ไม่สำเร็จ</source>
        <translation>Could not save as PDF</translation>
    </message>
    <message>
        <source>สร้างหน้าเอกสารไม่สำเร็จ</source>
        <translation>the document&apos;s pages could not be made</translation>
    </message>
    <message>
        <source>กรุณาลองบันทึกอีกครั้ง</source>
        <translation>Please try saving again.</translation>
    </message>
    <message>
        <source>บันทึกเป็น PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>ไฟล์ PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>พิมพ์ &quot;%1&quot; แล้ว</source>
        <translation>&quot;%1&quot; has been printed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; อาจพิมพ์ออกมาแล้ว</source>
        <translation>&quot;%1&quot; may have been printed.</translation>
    </message>
    <message>
        <source>ยังไม่ได้พิมพ์ &quot;%1&quot;</source>
        <translation>&quot;%1&quot; has not been printed.</translation>
    </message>
    <message>
        <source>เมื่อสั่งพิมพ์อีกครั้ง หน้าต่างพิมพ์จะเลือกไว้เฉพาะเอกสารที่ยังไม่ได้พิมพ์ เพื่อไม่ให้ &quot;%1&quot; พิมพ์ซ้ำ</source>
        <translation>When you print again, the print options will tick only the documents not yet printed, so that &quot;%1&quot; is not printed twice.</translation>
    </message>
    <message>
        <source>หาก &quot;%1&quot; พิมพ์ออกมาแล้ว กรุณาเอาเครื่องหมายหน้าเอกสารนี้ออกก่อนสั่งพิมพ์อีกครั้ง มิฉะนั้นจะพิมพ์ซ้ำ</source>
        <translation>If &quot;%1&quot; has come out, please untick it before you print again; otherwise it will be printed twice.</translation>
    </message>
    <message>
        <source>ส่ง %1 ไปยังเครื่องพิมพ์แล้ว</source>
        <translation>Sent %1 to the printer</translation>
    </message>
    <message>
        <source> และ </source>
        <translation> and </translation>
    </message>
    <message>
        <source>บันทึก PDF %1 แล้ว</source>
        <translation>Saved the PDF %1</translation>
    </message>
</context>
<context>
    <name>PrintDocument</name>
    <message>
        <source>หน้า %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>ประเทศ/จังหวัด:</source>
        <translation>Country/area:</translation>
    </message>
    <message>
        <source>กลุ่ม:</source>
        <translation>Risk group:</translation>
    </message>
    <message>
        <source>ชื่อ:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>นามสกุล:</source>
        <translation>Family name:</translation>
    </message>
    <message>
        <source>รหัสประจำตัว:</source>
        <translation>Patient ID:</translation>
    </message>
    <message>
        <source>วันที่:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>ชื่อผู้ตรวจ:</source>
        <translation>Examiner:</translation>
    </message>
    <message>
        <source>เปรียบเทียบกับการตรวจครั้งก่อน วันที่ %1: %2 (%3)</source>
        <translation>Compared with the earlier visit of %1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TPrintDlg</name>
    <message>
        <source>พิมพ์</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>เลือกแบบการพิมพ์</source>
        <translation>Choose what to print</translation>
    </message>
    <message>
        <source> โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น</source>
        <translation> Caries risk assessment and comments</translation>
    </message>
    <message>
        <source> ขาว-ดำ</source>
        <translation> Black and white</translation>
    </message>
    <message>
        <source> สี</source>
        <translation> Colour</translation>
    </message>
    <message>
        <source>ตกลง</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ยกเลิก</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>บันทึกเป็น PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>บันทึกเป็น PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>บันทึกเอกสารที่เลือกเป็นไฟล์ PDF แทนการพิมพ์</source>
        <translation>Save the chosen documents as a PDF file instead of printing them</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>ฟันผุที่มี</source>
        <translation>Caries experience</translation>
    </message>
    <message>
        <source>โรคที่เกี่ยวข้อง</source>
        <translation>Related diseases</translation>
    </message>
    <message>
        <source>ลักษณะอาหาร</source>
        <translation>Diet contents</translation>
    </message>
    <message>
        <source>ความถี่ในการ</source>
        <translation>Diet</translation>
    </message>
    <message>
        <source>บริโภคอาหาร</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>ปริมาณ</source>
        <translation>Plaque</translation>
    </message>
    <message>
        <source>คราบจุลินทรีย์</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>Mutans streptococci</source>
        <translation>Mutans streptococci</translation>
    </message>
    <message>
        <source>ประวัติการได้รับ</source>
        <translation>Fluoride</translation>
    </message>
    <message>
        <source>ฟลูโอไรด์</source>
        <translation>program</translation>
    </message>
    <message>
        <source>การหลั่งของน้ำลาย</source>
        <translation>Saliva secretion</translation>
    </message>
    <message>
        <source>ประสิทธิภาพ การปรับ</source>
        <translation>Saliva buffer</translation>
    </message>
    <message>
        <source>สภาวะกรดด่าง ในน้ำลาย</source>
        <translation>capacity</translation>
    </message>
    <message>
        <source>ข้อพิจารณาทาง</source>
        <translation>Clinical</translation>
    </message>
    <message>
        <source>คลินิกของผู้ตรวจ</source>
        <translation>judgement</translation>
    </message>
    <message>
        <source>โอกาสเลี่ยง</source>
        <translation>Chance to avoid</translation>
    </message>
    <message>
        <source>การเกิดฟันผุใหม่ </source>
        <translation>new cavities </translation>
    </message>
    <message>
        <source>อาหาร</source>
        <translation>Diet</translation>
    </message>
    <message>
        <source>แบคทีเรีย</source>
        <translation>Bacteria</translation>
    </message>
    <message>
        <source>ความไวต่อ</source>
        <translation>Susceptibility</translation>
    </message>
    <message>
        <source>การเกิดโรคฟันผุ</source>
        <translation>to caries</translation>
    </message>
    <message>
        <source>สภาวะแวดล้อม</source>
        <translation>Surroundings</translation>
    </message>
    <message>
        <source>ครั้งก่อน</source>
        <translation>Earlier visit</translation>
    </message>
    <message>
        <source>เปลี่ยนแปลง</source>
        <translation>Change</translation>
    </message>
</context>
</TS>
