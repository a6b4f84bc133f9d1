<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
<context>
    <name>AdviceHeading</name>
    <message>
        <source>การแปลผลและมาตรการที่แนะนำ</source>
        <translation>Interpretation and recommended measures</translation>
    </message>
</context>
<context>
    <name>BuildAdviceText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>WhatIfText</name>
    <message>
        <source>%1</source>
        <comment>a factor&apos;s name inside a sentence</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> และ</source>
        <comment>before a list&apos;s last name</comment>
        <translation> and </translation>
    </message>
    <message>
        <source> </source>
        <comment>between a list&apos;s names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>ตอนนี้โอกาสเลี่ยงการเกิดฟันผุใหม่คือ %1%</source>
        <translation>Chance to avoid new cavities now: %1%</translation>
    </message>
    <message numerus="yes">
        <source>%1. ถ้าคะแนนด้าน%2ดีขึ้นจาก %3 เป็น %4 โอกาสจะเป็น %5% (เพิ่ม %n จุดเปอร์เซ็นต์)</source>
        <translation>
            <numerusform>%1. If the %2 score improved from %3 to %4, the chance would rise to %5% (up %n percentage point)</numerusform>
            <numerusform>%1. If the %2 score improved from %3 to %4, the chance would rise to %5% (up %n percentage points)</numerusform>
        </translation>
    </message>
    <message>
        <source>ทุกด้านที่ปรับได้อยู่ในระดับดีที่สุดแล้ว</source>
        <translation>Every changeable factor is already at its best</translation>
    </message>
    <message>
        <source>ทุกด้านที่ปรับได้และประเมินแล้วอยู่ในระดับดีที่สุดแล้ว</source>
        <translation>Every changeable factor that has been assessed is already at its best</translation>
    </message>
    <message>
        <source>การปรับด้านที่ปรับได้ ไม่ว่าด้านเดียวหรือหลายด้านพร้อมกัน ยังไม่ทำให้โอกาสเพิ่มขึ้น</source>
        <translation>Improving the changeable factors, one at a time or several together, would not raise the chance</translation>
    </message>
    <message>
        <source>การปรับด้านใดด้านหนึ่งเพียงด้านเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น</source>
        <translation>Improving any one factor on its own would not raise the chance</translation>
    </message>
    <message>
        <source>ถ้าทุกด้านที่ปรับได้อยู่ในระดับดีที่สุด โอกาสจะเป็น %1%</source>
        <translation>If every changeable factor were at its best, the chance would be %1%</translation>
    </message>
    <message>
        <source>ถ้าทุกด้านที่ปรับได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเป็น %1%</source>
        <translation>If every changeable factor assessed so far were at its best, the chance would be %1%</translation>
    </message>
    <message>
        <source>ด้าน%1ยังไม่ได้ประเมิน ต้องประเมินก่อนจึงจะบอกได้ว่าการปรับด้านนี้ช่วยได้เพียงใด</source>
        <translation>%1 has not been assessed yet: it must be assessed before the program can tell how much improving it would help</translation>
    </message>
    <message numerus="yes">
        <source>โอกาสถูกจำกัดไว้ด้วยด้านที่ปรับไม่ได้ คือ %1</source>
        <translation>
            <numerusform>The chance is held down by a factor that cannot be changed: %1</numerusform>
            <numerusform>The chance is held down by factors that cannot be changed: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ตัวเลขเหล่านี้เป็นค่าประมาณของโปรแกรม ไม่ใช่คำสัญญา</source>
        <translation>These figures are the program&apos;s estimate, not a promise</translation>
    </message>
    <message>
        <source>สิ่งที่ช่วยได้มากที่สุด</source>
        <translation>What would help most</translation>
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
