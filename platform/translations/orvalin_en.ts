<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
<context>
    <name>TPrintDlg</name>
    <message>
        <source>ตัวอักษรขนาดใหญ่</source>
        <translation>Large print</translation>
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
