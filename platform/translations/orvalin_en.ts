<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
<context>
    <name>Legend</name>
    <message>
        <source>พื้นที่ส่วนสีเขียวแสดงผลการประเมินของโอกาสเลี่ยงการเกิดโรคฟันผุ@มีพื้นที่ส่วนสีเขียวมากเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น @พื้นที่ส่วนสีเขียวที่มีขนาดเล็กหมายถึงโอกาสที่สามารถเลี่ยงโรคฟันผุ @ได้น้อย = มีความเสี่ยงต่อโรคฟันผุสูง</source>
        <translation>The green area shows the assessed chance to avoid new cavities.@The larger the green area, the better for the teeth.@A small green area means little chance to avoid new cavities,@that is, a high caries risk.</translation>
    </message>
    <message>
        <source>พื้นที่ส่วน สีน้ำเงิน แสดง ผลการประเมินเรื่อง&quot;อาหาร&quot;  เป็นผลรวมของ@การประเมินข้อมูล: จากลักษณะอาหารและ ความถี่ ในการบริโภคอาหาร@มีพื้นที่ส่วนสีน้ำเงินน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น</source>
        <translation>The blue area shows the assessment of &quot;Diet&quot;,@the sum of the factors diet contents and diet frequency.@The smaller the blue area, the better for the teeth.</translation>
    </message>
    <message>
        <source>พื้นที่ส่วนสีแดงแสดงผลการประเมินเรื่อง&quot;แบคทีเรีย&quot;  เป็นผลรวมของ@การประเมินข้อมูล:จากปริมาณคราบจุลินทรีย์และ MUTANS STREPTOCOCCI@มีพื้นที่ส่วนสีแดงน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้น เท่านั้น</source>
        <translation>The red area shows the assessment of &quot;Bacteria&quot;,@the sum of the factors plaque amount and mutans streptococci.@The smaller the red area, the better for the teeth.</translation>
    </message>
    <message>
        <source>พื้นที่ส่วนสีฟ้าแสดงผลการประเมินเรื่อง&quot;ความไวต่อการเกิดโรคฟันผุ&quot;@เป็นผลรวมของ การประเมินข้อมูล: จากประวัติการได้รับฟลูโอไรด์,@การหลั่งและ ประสิทธิภาพการปรับสภาวะกรดด่างของน้ำลาย@มีพื้นที่ส่วนสีฟ้าน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น</source>
        <translation>The light blue area shows the assessment of &quot;Susceptibility&quot;,@the sum of the factors fluoride program,@saliva secretion and saliva buffer capacity.@The smaller the light blue area, the better for the teeth.</translation>
    </message>
    <message>
        <source>พื้นที่ส่วนสีเหลืองแสดงผลการประเมินเรื่อง&quot;สภาวะแวดล้อม&quot;@เป็นผลรวมของ การประเมินข้อมูล:จาก ฟันผุที่มีและโรคที่เกี่ยวข้อง@มีพื้นที่ส่วนสีเหลืองน้อยเท่าใด สุขภาพฟันจะยิ่งดีมากขึ้นเท่านั้น</source>
        <translation>The yellow area shows the assessment of &quot;Surroundings&quot;,@the sum of the factors caries experience and related diseases.@The smaller the yellow area, the better for the teeth.</translation>
    </message>
</context>
<context>
    <name>NoteLabels</name>
    <message>
        <source>ชื่อ</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>นามสกุล</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>รหัสประจำตัว</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>วันที่</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ชื่อผู้ตรวจ</source>
        <translation>Examiner</translation>
    </message>
</context>
<context>
    <name>Placeholder</name>
    <message>
        <source> Orvalinจะปรากฏ</source>
        <translation>Orvalin will appear</translation>
    </message>
    <message>
        <source>บริเวณนี้</source>
        <translation> here</translation>
    </message>
    <message>
        <source> เมื่อท่านได้บันทึกข้อมูล</source>
        <translation> once you have entered</translation>
    </message>
    <message>
        <source>อย่างน้อย 7 ค่าลงใน</source>
        <translation> at least 7 values in</translation>
    </message>
    <message>
        <source>กล่องข้อมูลทางด้านขวา</source>
        <translation> the boxes on the right</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>แผนภูมิผลการประเมิน</source>
        <translation>Assessment result chart</translation>
    </message>
</context>
<context>
    <name>TPatientIdent</name>
    <message>
        <source>ชื่อ</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>นามสกุล</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>รหัสประจำตัว</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>วันที่</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ชื่อผู้ตรวจ</source>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>ข้อคิดเห็น</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source> หมายเหตุ</source>
        <translation> Notes</translation>
    </message>
    <message>
        <source>ยกเลิก</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>หน้า %1/%2</source>
        <translation>Page %1/%2</translation>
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
<context>
    <name>pie::TEarlierVisit</name>
    <message>
        <source>การตรวจครั้งก่อน</source>
        <translation>Earlier visit</translation>
    </message>
    <message>
        <source>ปิดการเปรียบเทียบ</source>
        <translation>Close the comparison</translation>
    </message>
    <message>
        <source>วันที่ %1</source>
        <translation>Date %1</translation>
    </message>
    <message>
        <source>วันนี้ %1 %2 %3</source>
        <translation>today %1, %2 %3</translation>
    </message>
    <message>
        <source>วันนี้ไม่มีผลการประเมิน</source>
        <translation>no result today</translation>
    </message>
</context>
</TS>
