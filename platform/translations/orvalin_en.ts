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
    <name>AssessmentDocument</name>
    <message>
        <source>ค่าที่ไม่ใช่ตัวเลข</source>
        <translation>The value is not a number</translation>
    </message>
    <message>
        <source>ค่าของช่วงตัวเลข</source>
        <translation>The value is out of range</translation>
    </message>
    <message>
        <source>ชื่อ-นามสกุล</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>รหัสประจำตัว</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source> ค่ามาตรฐาน</source>
        <translation> Standard</translation>
    </message>
    <message>
        <source> ความเสี่ยงต่ำ</source>
        <translation> Low risk</translation>
    </message>
    <message>
        <source> ความเสี่ยงสูง</source>
        <translation> High risk</translation>
    </message>
    <message>
        <source>เปิดไฟล์การประเมินไม่ได้: %1
%2</source>
        <translation>The assessment cannot be opened: %1
%2</translation>
    </message>
    <message>
        <source>บันทึกการประเมินไม่สำเร็จ</source>
        <translation>The assessment was not saved</translation>
    </message>
    <message>
        <source>ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้</source>
        <translation>The comments in the notes are longer than an assessment file can hold</translation>
    </message>
    <message>
        <source>กรุณาลบข้อคิดเห็นออกอย่างน้อย %1 จาก %2 บรรทัด แล้วบันทึกอีกครั้ง</source>
        <translation>Please delete at least %1 of the %2 lines of comments, then save again.</translation>
    </message>
    <message>
        <source>เปิดไฟล์การตรวจครั้งก่อนไม่ได้: %1
%2</source>
        <translation>The earlier visit cannot be opened: %1
%2</translation>
    </message>
    <message>
        <source>ไฟล์นี้ไม่มีผลการประเมินให้เปรียบเทียบ: ป้อนค่าไว้ไม่ถึง 7 ค่า หรือไม่ได้เลือกประเทศ/จังหวัดหรือกลุ่ม
%1</source>
        <translation>This file has no result to compare with: fewer than 7 factors were entered, or no Country/area or Risk group was chosen
%1</translation>
    </message>
</context>
<context>
    <name>AssessmentFile</name>
    <message>
        <source>ไม่มีช่อง %1</source>
        <translation>The field %1 is missing</translation>
    </message>
    <message>
        <source>ช่อง %1 ต้องเป็นข้อความ</source>
        <translation>The field %1 must be text</translation>
    </message>
    <message>
        <source>ช่อง %1 ต้องเป็นกลุ่มข้อมูล { }</source>
        <translation>The field %1 must be an object { }</translation>
    </message>
    <message>
        <source>ช่อง %1 ต้องเป็นรายการ [ ]</source>
        <translation>The field %1 must be a list [ ]</translation>
    </message>
    <message>
        <source>ช่อง &quot;version&quot; ต้องเป็นเลขรุ่นของรูปแบบไฟล์ (1 ขึ้นไป)</source>
        <translation>The field &quot;version&quot; must be the file format&apos;s version number (1 or higher)</translation>
    </message>
    <message>
        <source>ไฟล์นี้สร้างโดย Orvalin รุ่นที่ใหม่กว่า (รูปแบบไฟล์รุ่น %1) กรุณาเปิดด้วย Orvalin รุ่นใหม่</source>
        <translation>This file was made by a newer version of Orvalin (file format version %1). Please open it with the newer Orvalin.</translation>
    </message>
    <message>
        <source>ไฟล์ว่างเปล่า ไม่มีข้อมูลการประเมิน</source>
        <translation>The file is empty: it holds no assessment</translation>
    </message>
    <message>
        <source>ไฟล์ใหญ่เกิน 1 MiB จึงไม่ใช่ไฟล์การประเมินของ Orvalin</source>
        <translation>The file is larger than 1 MiB, so it is not an Orvalin assessment file</translation>
    </message>
    <message>
        <source>ไฟล์นี้ไม่ใช่ไฟล์การประเมินของ Orvalin</source>
        <translation>This file is not an Orvalin assessment file</translation>
    </message>
    <message>
        <source>ไม่พบไฟล์นี้</source>
        <translation>The file was not found</translation>
    </message>
    <message>
        <source>ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์</source>
        <translation>This name is a folder, not a file</translation>
    </message>
    <message>
        <source>ชื่อนี้ไม่ใช่ไฟล์ข้อมูล (เช่น เป็นอุปกรณ์)</source>
        <translation>This name is not a data file (it may be a device, for example)</translation>
    </message>
    <message>
        <source>ไม่มีสิทธิ์อ่านไฟล์นี้</source>
        <translation>You have no permission to read this file</translation>
    </message>
    <message>
        <source>ไฟล์นี้เสียหายหรือถูกแก้ไขนอกโปรแกรม %1</source>
        <translation>This file is damaged or was changed outside the program. %1</translation>
    </message>
    <message>
        <source>ข้อมูลบางส่วนในไฟล์หายไป</source>
        <translation>Part of its data is missing.</translation>
    </message>
    <message>
        <source>ข้อมูลบางส่วนในไฟล์ไม่อยู่ในรูปแบบที่ถูกต้อง</source>
        <translation>Part of its data is not in the right form.</translation>
    </message>
    <message>
        <source>ไฟล์นี้เป็นรูปแบบ %1 ไม่ใช่ไฟล์การประเมินของ Orvalin</source>
        <translation>This file is in the format %1, not an Orvalin assessment file</translation>
    </message>
    <message>
        <source>ช่อง &quot;format&quot;</source>
        <translation>Field &quot;format&quot;</translation>
    </message>
    <message>
        <source>เลขรุ่นของรูปแบบไฟล์ไม่ถูกต้อง</source>
        <translation>Its file format version is not valid.</translation>
    </message>
    <message>
        <source>วันเวลาที่บันทึกไฟล์ไม่อยู่ในรูปแบบที่ถูกต้อง</source>
        <translation>The date and time it was saved are not in the right form.</translation>
    </message>
    <message>
        <source>ช่อง &quot;saved&quot; ต้องเป็นวันเวลาแบบ ISO 8601 ปี ค.ศ. เช่น &quot;2024-01-12T09:30:00+07:00&quot;</source>
        <translation>The field &quot;saved&quot; must be a date and time in ISO 8601 form, such as &quot;2024-01-12T09:30:00+07:00&quot;</translation>
    </message>
    <message>
        <source>ไฟล์การประเมินต้องมีคะแนนปัจจัยครบ %1 ค่า แต่ไฟล์นี้มี %2 ค่า</source>
        <translation>An assessment file holds all %1 factor scores, but this one holds %2.</translation>
    </message>
    <message>
        <source>ช่อง &quot;factors&quot;</source>
        <translation>Field &quot;factors&quot;</translation>
    </message>
    <message>
        <source>ค่าที่ %1 (%2) ต้องว่างไว้ (ไม่ได้ป้อน) หรือเป็นตัวเลขหนึ่งหลัก 0-%3</source>
        <translation>Score %1 (%2) must be blank (not entered) or one digit 0-%3.</translation>
    </message>
    <message>
        <source>ช่อง &quot;factors&quot; รายการที่ %1</source>
        <translation>Field &quot;factors&quot;, item %1</translation>
    </message>
    <message>
        <source>ค่าที่เลือกของ &quot;ประเทศ/จังหวัด&quot; ไม่ใช่ค่าที่โปรแกรมรู้จัก</source>
        <translation>The choice for &quot;Country/area&quot; is not one the program knows.</translation>
    </message>
    <message>
        <source>ค่าที่เลือกของ &quot;กลุ่ม&quot; ไม่ใช่ค่าที่โปรแกรมรู้จัก</source>
        <translation>The choice for &quot;Risk group&quot; is not one the program knows.</translation>
    </message>
    <message>
        <source>ช่อง %1 มีค่า %2 (ใช้ได้: standard, low-risk, high-risk, none)</source>
        <translation>The field %1 holds %2 (allowed: standard, low-risk, high-risk, none)</translation>
    </message>
    <message>
        <source>ข้อความในหมายเหตุยาวเกิน %1 ตัวอักษรที่หมายเหตุเก็บได้</source>
        <translation>A text in the notes is longer than the %1 characters the notes can hold.</translation>
    </message>
    <message>
        <source>ช่อง %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>ข้อความในหมายเหตุมีอักขระควบคุม (เช่น ขึ้นบรรทัดใหม่ หรือแท็บ)</source>
        <translation>A text in the notes holds a control character (such as a line break or a tab).</translation>
    </message>
    <message>
        <source>ข้อคิดเห็นในหมายเหตุมีการขึ้นบรรทัดใหม่ภายในบรรทัดเดียว</source>
        <translation>A comment line in the notes holds a line break.</translation>
    </message>
    <message>
        <source>ไม่ใช่ข้อความ UTF-8 ที่ถูกต้อง ที่ไบต์ลำดับที่ %1</source>
        <translation>Not valid UTF-8 text, at byte %1</translation>
    </message>
    <message>
        <source>ข้อมูลในไฟล์ไม่อยู่ในรูปแบบที่โปรแกรมอ่านได้</source>
        <translation>Its data is not in a form the program can read.</translation>
    </message>
    <message>
        <source>ไม่ใช่ข้อมูล JSON ที่ถูกต้อง ผิดที่ไบต์ลำดับที่ %1</source>
        <translation>Not valid JSON, error at byte %1</translation>
    </message>
    <message>
        <source>อ่านไฟล์ไม่สำเร็จ</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>มีข้อมูลที่ไม่ใช่ตัวอักษรอยู่ในไฟล์</source>
        <translation>It holds data that is not text.</translation>
    </message>
    <message>
        <source>ไฟล์ไม่สมบูรณ์ ข้อมูลขาดหายไปตอนท้ายไฟล์</source>
        <translation>The file is incomplete: data is missing at its end</translation>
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
    <name>CommandLine</name>
    <message>
        <source>Orvalin: การประเมินความเสี่ยงต่อโรคฟันผุ</source>
        <translation>Orvalin: caries risk assessment</translation>
    </message>
    <message>
        <source>ใช้ภาษานี้ในครั้งนี้ ภาษาที่เลือกจากปุ่ม &quot;ภาษา / Language&quot; ยังคงอยู่: %1</source>
        <translation>Use this language for this run only; the one chosen with the &quot;ภาษา / Language&quot; button stays: %1</translation>
    </message>
    <message>
        <source>ภาษา</source>
        <translation>language</translation>
    </message>
    <message>
        <source>แฟ้มการประเมินที่จะเปิด</source>
        <translation>The assessment file to open</translation>
    </message>
    <message>
        <source>Orvalin ไม่มีภาษา &quot;%1&quot;: เลือกได้ %2</source>
        <translation>Orvalin does not speak the language &quot;%1&quot;; choose one of: %2</translation>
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
    <name>FactorField</name>
    <message>
        <source>ไม่ได้ป้อน</source>
        <translation>not entered</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>การประเมิน Orvalin (*.orvalin)</source>
        <translation>Orvalin assessment (*.orvalin)</translation>
    </message>
    <message>
        <source>ต้องการบันทึกการประเมินนี้หรือไม่</source>
        <translation>Save this assessment first?</translation>
    </message>
    <message>
        <source>ต้องการบันทึกการเปลี่ยนแปลงใน %1 หรือไม่</source>
        <translation>Save the changes to %1 first?</translation>
    </message>
    <message>
        <source>เปิดการประเมิน</source>
        <translation>Open assessment</translation>
    </message>
    <message>
        <source>บันทึกการประเมิน</source>
        <translation>Save assessment</translation>
    </message>
    <message>
        <source>ไฟล์ถูกเปลี่ยนแปลง</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>%1 ถูกเปลี่ยนแปลงเมื่อ %2 โดยโปรแกรมอื่น หน้าต่างอื่น หรือเครื่องอื่น หลังจากที่เปิดหรือบันทึกไว้ในหน้าต่างนี้
บันทึกทับหรือไม่ ถ้าบันทึกทับ สิ่งที่เปลี่ยนแปลงนั้นจะหายไป ถ้าไม่ ใช้ &quot;บันทึกเป็น…&quot; เพื่อบันทึกเป็นไฟล์อื่นได้</source>
        <translation>%1 was changed at %2 by another program, window or computer after it was opened or saved in this window.
Save over it? If you do, those changes are lost. If not, use &quot;Save as…&quot; to save to another file.</translation>
    </message>
    <message>
        <source>บันทึก %1 แล้ว</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>เปรียบเทียบกับการตรวจครั้งก่อน</source>
        <translation>Compare with an earlier visit</translation>
    </message>
    <message>
        <source>%1 ในไฟล์การตรวจครั้งก่อนไม่ตรงกับข้อมูลผู้ป่วยของการตรวจครั้งนี้
กรุณาตรวจสอบว่าเป็นผู้ป่วยคนเดียวกัน</source>
        <translation>The earlier visit&apos;s file differs from the notes of this visit in: %1
Please check that both are the same patient.</translation>
    </message>
    <message>
        <source>และ</source>
        <translation> and </translation>
    </message>
    <message>
        <source>เลือกไฟล์การประเมิน</source>
        <translation>Choose assessment files</translation>
    </message>
    <message>
        <source>เลือกโฟลเดอร์ของไฟล์การประเมิน</source>
        <translation>Choose the folder of the assessment files</translation>
    </message>
    <message>
        <source>ไม่มีไฟล์ .orvalin ในโฟลเดอร์นี้
%1</source>
        <translation>This folder holds no .orvalin files
%1</translation>
    </message>
    <message>
        <source>ส่งออกเป็นตาราง</source>
        <translation>Export as a table</translation>
    </message>
    <message>
        <source>ตารางการประเมิน.csv</source>
        <translation>Assessment table.csv</translation>
    </message>
    <message>
        <source>ตาราง CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>ส่งออกตารางไม่สำเร็จ</source>
        <translation>The table could not be exported</translation>
    </message>
    <message numerus="yes">
        <source>%n ไฟล์</source>
        <translation>
            <numerusform>%n assessment file</numerusform>
            <numerusform>%n assessment files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ส่งออกข้อมูล %n แถวจากไฟล์การประเมิน %1 ไปยัง
%2</source>
        <translation>
            <numerusform>Exported a table of %n row from %1 to
%2</numerusform>
            <numerusform>Exported a table of %n rows from %1 to
%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

ไฟล์ที่อ่านไม่ได้ %n ไฟล์ ไม่ได้อยู่ในตาราง:
%1</source>
        <translation>
            <numerusform>

%n file could not be read and is not in the table:
%1</numerusform>
            <numerusform>

%n files could not be read and are not in the table:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>ไฟล์</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ไฟล์ %1</source>
        <extracomment>A file&apos;s type named by its suffix, as in &quot;PDF&quot;.</extracomment>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>ชื่อไฟล์นี้ยาวเกินไป จึงบันทึกไม่ได้
กรุณาตั้งชื่อไฟล์ให้สั้นลง แล้วบันทึกอีกครั้ง</source>
        <translation>This file name is too long to save under.
Please choose a shorter name, then save again.</translation>
    </message>
    <message>
        <source>ค้นหาใน:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>โฟลเดอร์:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>ชื่อไฟล์:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>ชนิดไฟล์:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>เลือก</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>เปิด</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ยกเลิก</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>มีไฟล์ %1 อยู่แล้ว ต้องการแทนที่หรือไม่</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>บันทึกใน:</source>
        <translation>Save in:</translation>
    </message>
    <message>
        <source>บันทึก</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>yyyy-MM-dd เวลา HH:mm น.</source>
        <extracomment>A date and time format: letters other than the date&apos;s and time&apos;s go between &apos;…&apos;.</extracomment>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
</context>
<context>
    <name>FixedDialog</name>
    <message>
        <source>ตกลง</source>
        <translation>OK</translation>
    </message>
</context>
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
    <name>MessageBox</name>
    <message>
        <source>บันทึก</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ไม่บันทึก</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>ยกเลิก</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>กู้คืน</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>ทิ้ง</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>คำตอบ: %1</source>
        <translation>Answers: %1</translation>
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
    <name>Placeholder</name>
    <message>
        <source> Orvalin จะปรากฏ</source>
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
        <source>หาก &quot;%1&quot; พิมพ์ออกมาแล้ว กรุณาเอาเครื่องหมายถูกที่ช่อง &quot;%1&quot; ออกก่อนสั่งพิมพ์อีกครั้ง มิฉะนั้นจะพิมพ์ซ้ำ</source>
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
    <name>PrintMessages</name>
    <message>
        <source>บริการการพิมพ์ของคอมพิวเตอร์เครื่องนี้ไม่ตอบสนอง จึงพิมพ์ไม่ได้
กรุณาตรวจสอบว่าบริการการพิมพ์ (CUPS) ทำงานอยู่ แล้วสั่งพิมพ์อีกครั้ง</source>
        <translation>This computer&apos;s print service is not responding, so nothing can be printed.
Please check that the print service (CUPS) is running, then print again.</translation>
    </message>
    <message>
        <source>บริการการพิมพ์ของคอมพิวเตอร์เครื่องนี้รับเอกสารไปครบแล้ว แต่ไม่ได้ตอบกลับว่ารับงานพิมพ์หรือไม่ เอกสารจึงอาจพิมพ์ออกมาแล้ว
กรุณาตรวจดูที่เครื่องพิมพ์และในคิวงานพิมพ์ก่อนสั่งพิมพ์อีกครั้ง</source>
        <translation>This computer&apos;s print service received the whole document but did not answer whether it took the job, so the document may have been printed.
Please look at the printer and in the print queue before printing again.</translation>
    </message>
    <message numerus="yes">
        <source>ไม่ได้รับการตอบกลับภายใน %n วินาที</source>
        <translation>
            <numerusform>No answer within %n second</numerusform>
            <numerusform>No answer within %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>ไม่พบบริการการพิมพ์ที่ &quot;%1&quot;</source>
        <translation>No print service was found at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>บริการการพิมพ์ปิดการเชื่อมต่อโดยไม่ตอบกลับ</source>
        <translation>The print service closed the connection without answering</translation>
    </message>
    <message>
        <source>บริการการพิมพ์ปิดการเชื่อมต่อก่อนรับข้อมูลที่ส่งไปครบ</source>
        <translation>The print service closed the connection before it received everything that was sent</translation>
    </message>
    <message>
        <source>คำตอบของบริการการพิมพ์ไม่ใช่ข้อมูลที่อ่านได้</source>
        <translation>The print service&apos;s answer could not be read</translation>
    </message>
    <message>
        <source>คอมพิวเตอร์เครื่องนี้ยังไม่ได้กำหนดเครื่องพิมพ์หลัก จึงพิมพ์ไม่ได้
กรุณาติดตั้งเครื่องพิมพ์ หรือกำหนดเครื่องพิมพ์หลักในการตั้งค่าเครื่องพิมพ์ แล้วสั่งพิมพ์อีกครั้ง</source>
        <translation>This computer has no default printer, so nothing can be printed.
Please install a printer, or choose a default printer in the printer settings, then print again.</translation>
    </message>
    <message>
        <source>เครื่องพิมพ์ &quot;%1&quot; ไม่รับงานพิมพ์ในขณะนี้
กรุณาสั่งให้เครื่องพิมพ์รับงาน หรือกำหนดเครื่องพิมพ์เครื่องอื่นเป็นเครื่องพิมพ์หลัก แล้วสั่งพิมพ์อีกครั้ง</source>
        <translation>The printer &quot;%1&quot; is not accepting print jobs at the moment.
Please set the printer to accept jobs, or make another printer the default printer, then print again.</translation>
    </message>
    <message>
        <source>เครื่องพิมพ์ &quot;%1&quot; หยุดทำงานอยู่ จึงยังไม่ได้ส่งงานพิมพ์ไป
กรุณาตรวจสอบเครื่องพิมพ์และสั่งให้ทำงานต่อ แล้วสั่งพิมพ์อีกครั้ง</source>
        <translation>The printer &quot;%1&quot; is stopped, so the job has not been sent.
Please check the printer and resume it, then print again.</translation>
    </message>
    <message>
        <source>เครื่องพิมพ์ &quot;%1&quot; ไม่รับงานพิมพ์นี้ จึงยังไม่ได้พิมพ์
กรุณาตรวจสอบเครื่องพิมพ์ แล้วสั่งพิมพ์อีกครั้ง</source>
        <translation>The printer &quot;%1&quot; refused this print job, so nothing has been printed.
Please check the printer, then print again.</translation>
    </message>
    <message>
        <source>บริการการพิมพ์ของคอมพิวเตอร์เครื่องนี้ไม่มีพื้นที่พอรับงานพิมพ์นี้ จึงยังไม่ได้พิมพ์
กรุณาลบงานพิมพ์ที่ค้างอยู่ หรือเพิ่มพื้นที่ว่างในดิสก์ แล้วสั่งพิมพ์อีกครั้ง</source>
        <translation>This computer&apos;s print service has no room for this print job, so nothing has been printed.
Please delete waiting print jobs or free some disk space, then print again.</translation>
    </message>
    <message>
        <source>สร้างหน้าที่จะพิมพ์ไม่สำเร็จ จึงยังไม่ได้พิมพ์
กรุณาสั่งพิมพ์อีกครั้ง</source>
        <translation>The pages to print could not be made, so nothing has been printed.
Please print again.</translation>
    </message>
</context>
<context>
    <name>ProgramPicture</name>
    <message>
        <source>รูปแบบ อินเทอร์เน็ต</source>
        <translation>Internet edition</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>สำรองการประเมินไว้ไม่สำเร็จ: สร้างที่เก็บสำเนาสำรองไม่ได้
%1</source>
        <translation>The assessment was not backed up: the folder for recovery copies cannot be made
%1</translation>
    </message>
    <message>
        <source>สำรองการประเมินไว้ไม่สำเร็จ</source>
        <translation>The assessment was not backed up</translation>
    </message>
    <message>
        <source>ข้อคิดเห็นในหมายเหตุยาวเกินกว่าที่ไฟล์การประเมินเก็บได้</source>
        <translation>The comments in the notes are longer than an assessment file can hold</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>ครั้งก่อน Orvalin ปิดลงโดยไม่ได้บันทึกการประเมินที่ป้อนไว้
มีสำเนาสำรองของการประเมินนั้นเมื่อ %1
กู้คืนการประเมินนั้นหรือไม่</source>
        <translation>Last time, Orvalin closed without saving the assessment that had been entered.
There is a backup copy of it from %1.
Restore that assessment?</translation>
    </message>
    <message>
        <source>ถ้าโปรแกรมปิดลงกะทันหัน การประเมินที่ยังไม่ได้บันทึกจะหายไป</source>
        <translation>If the program closes unexpectedly, the unsaved assessment will be lost.</translation>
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
    <name>SavedFile</name>
    <message>
        <source>กรุณาลบไฟล์ที่ไม่ใช้ออกจากดิสก์นี้ หรือบันทึกลงดิสก์อื่น</source>
        <translation>Please delete files you no longer need from this disk, or save on another disk.</translation>
    </message>
    <message>
        <source>พื้นที่ในดิสก์เต็ม</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>ใช้พื้นที่ในดิสก์ครบโควตาของผู้ใช้นี้แล้ว</source>
        <translation>This user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>ดิสก์นี้เป็นแบบอ่านอย่างเดียว จึงบันทึกไฟล์ลงไปไม่ได้</source>
        <translation>This disk is read-only, so no file can be saved on it</translation>
    </message>
    <message>
        <source>กรุณาบันทึกลงดิสก์อื่น</source>
        <translation>Please save on another disk.</translation>
    </message>
    <message>
        <source>ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้</source>
        <translation>You have no permission to save files in this folder</translation>
    </message>
    <message>
        <source>ไม่พบโฟลเดอร์ที่เลือก</source>
        <translation>The chosen folder was not found</translation>
    </message>
    <message>
        <source>มีไฟล์ชื่อนี้อยู่แล้วและเป็นแบบอ่านอย่างเดียว จึงเขียนทับไม่ได้</source>
        <translation>A read-only file of this name already exists, so it cannot be overwritten</translation>
    </message>
    <message>
        <source>สร้างไฟล์ชื่อนี้ไม่ได้</source>
        <translation>A file of this name cannot be made</translation>
    </message>
    <message>
        <source>เขียนไฟล์ไม่สำเร็จ</source>
        <translation>The file could not be written</translation>
    </message>
    <message>
        <source>แทนที่ไฟล์เดิมไม่สำเร็จ</source>
        <translation>The existing file could not be replaced</translation>
    </message>
    <message>
        <source>ไฟล์เดิมที่ชื่อนี้ยังอยู่เหมือนเดิม</source>
        <translation>The existing file of this name is unchanged.</translation>
    </message>
    <message>
        <source>ไฟล์บนดิสก์มี %1 ไบต์ แต่ต้องมี %2 ไบต์</source>
        <translation>%1 of %2 bytes on the disk</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>ไม่พบไฟล์หรือโฟลเดอร์นี้</source>
        <translation>The file or folder was not found</translation>
    </message>
    <message>
        <source>ไม่มีสิทธิ์เข้าถึง</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>พื้นที่ในดิสก์เต็ม</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>รายละเอียดทางเทคนิค: %1</source>
        <translation>Technical details: %1</translation>
    </message>
    <message>
        <source>ดิสก์นี้เป็นแบบอ่านอย่างเดียว (%1)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>มีไฟล์หรือโฟลเดอร์ชื่อนี้อยู่แล้ว (%1)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ชื่อไฟล์หรือโฟลเดอร์ยาวเกินไป (%1)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์ (%1)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ใช้พื้นที่ในดิสก์ครบโควตาของผู้ใช้นี้แล้ว (%1)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>อ่านหรือเขียนดิสก์ไม่สำเร็จ ดิสก์หรืออุปกรณ์อาจมีปัญหา (%1)</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ระบบไม่อนุญาตให้ทำรายการนี้ (%1)</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>เวอร์ชั่น  </source>
        <translation>Version  </translation>
    </message>
    <message>
        <source>ความละเอียดของภาพ</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ
สำหรับการศึกษาทางทันตกรรมและการใช้งานในคลินิก</source>
        <translation>Caries risk assessment
for dental education and clinical practice</translation>
    </message>
    <message>
        <source>โปรแกรมการศึกษานี้ได้รับการพัฒนาขึ้น เพื่อเพิ่มความเข้าใจ
เกี่ยวกับโรคฟันผุ ซึ่งเป็นโรคที่มีปัจจัยเกี่ยวข้อง หลายประการ
แผนภูมิและผลการประมาณค่าแสดงถึง &quot;ความเสี่ยงต่อการเกิด
โรคฟันผุ&quot; และตัวแปรต่างๆที่เกี่ยวข้อง  เป้าหมายต่อไปคือการ
กระตุ้นให้เกิดมาตรการใหม่ๆในการป้องกันโรคฟันผุ อย่างไรก็
ตาม โปรแกรมนี้ไม่สามารถใช้ทดแทนการพิจารณาของบุคลากร
ทางทันตกรรมในเรื่อง ความเสี่ยงต่อการเกิดโรคฟันผุได้</source>
        <translation>This educational program was developed to deepen the
understanding of caries as a disease of many factors.
The chart and the estimates show the &quot;caries risk&quot; and
the factors behind it. The further aim is to prompt new
measures for preventing caries. The program cannot,
however, replace the judgement of dental professionals
on a patient&apos;s caries risk.</translation>
    </message>
    <message>
        <source>Orvalin จัดทำขึ้นเพื่อใช้ในการเรียนการสอนทางทันตกรรม
และเป็นเครื่องมือช่วยอธิบายผลการประเมินแก่ผู้ป่วยในคลินิก</source>
        <translation>Orvalin was made for teaching dentistry and as a tool
for explaining assessments to patients in the clinic.</translation>
    </message>
    <message>
        <source>ข้อเสนอแนะและคำถามเกี่ยวกับการใช้งานโปรแกรม
กรุณาติดต่อผู้ดูแลโปรแกรมในหน่วยงานของท่าน</source>
        <translation>For suggestions and questions about the program,
please contact its administrator at your institution.</translation>
    </message>
    <message>
        <source>เกี่ยวกับ Orvalin</source>
        <translation>About Orvalin</translation>
    </message>
</context>
<context>
    <name>TExportDlg</name>
    <message>
        <source>ส่งออกเป็นตาราง</source>
        <translation>Export as a table</translation>
    </message>
    <message>
        <source>ตาราง CSV นี้มีหนึ่งแถวต่อไฟล์การประเมินหนึ่งไฟล์ แต่ละแถวมีเดือนที่บันทึก ประเทศ/จังหวัดและกลุ่ม คะแนนของปัจจัยทั้ง 10 ค่า ร้อยละทั้ง 5 ค่า และช่วงของโอกาสเลี่ยงการเกิดฟันผุใหม่ โดยไม่มีข้อมูลที่ระบุตัวผู้ป่วยได้และไม่เรียงแถวตามชื่อไฟล์ แต่คะแนนกับเดือนยังอาจชี้ถึงผู้ป่วยบางคนได้ จึงควรเก็บตารางนี้อย่างระมัดระวังเช่นเดียวกับแฟ้มผู้ป่วย</source>
        <translation>This CSV table has one row for each assessment file, giving the month it was saved, the country/area and risk group, the ten factor scores, the five percentages and the band of the Chance to avoid new cavities. It holds nothing that identifies the patient, and its rows are not in the order of the file names. The scores and months may still point to some patients, so keep the table as carefully as patient records.</translation>
    </message>
    <message>
        <source>กุญแจการศึกษา:</source>
        <translation>Study key:</translation>
    </message>
    <message>
        <source>ไม่ใส่ก็ได้ ถ้าใส่ (อย่างน้อย %1 ตัวอักษร) ตารางจะมีรหัสแทนตัวผู้ป่วย ซึ่งคำนวณจากรหัสประจำตัวกับกุญแจนี้ และจำนวนวันนับจากการตรวจครั้งแรกของผู้ป่วยคนนั้นในตาราง กุญแจเดียวกันให้รหัสแทนตัวเดียวกันทุกครั้ง โปรแกรมไม่เก็บกุญแจไว้ที่ใดเลย จึงต้องจำหรือจดเก็บไว้เอง</source>
        <translation>Optional. With a key (at least %1 characters) the table gets a pseudonym for each patient, computed from the patient ID and this key, and the number of days since that patient&apos;s first visit in the table. The same key always gives the same pseudonym. The program keeps the key nowhere, so remember it or write it down yourself.</translation>
    </message>
    <message>
        <source>ใส่ข้อมูลที่ระบุตัวผู้ป่วยได้ด้วย: ชื่อ นามสกุล รหัสประจำตัว ฯลฯ</source>
        <translation>Include identifying data: given name, family name, patient ID, etc.</translation>
    </message>
    <message>
        <source>ตารางที่ระบุตัวผู้ป่วยได้มีชื่อไฟล์ ชื่อ นามสกุล รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ ข้อคิดเห็น และวันเวลาที่บันทึกถึงวินาที เรียงแถวตามไฟล์ที่เลือก และไม่มีรหัสแทนตัว</source>
        <translation>An identifying table holds the file name, given name, family name, patient ID, examination date, examiner, comments and the time of saving to the second. Its rows follow the order of the chosen files, and it has no pseudonyms.</translation>
    </message>
    <message>
        <source>เลือกไฟล์…</source>
        <translation>Choose files…</translation>
    </message>
    <message>
        <source>เลือกทั้งโฟลเดอร์…</source>
        <translation>Choose a whole folder…</translation>
    </message>
    <message>
        <source>ยกเลิก</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source> ฟันผุที่มี หมายถึง ฟันผุ ฟันที่อุดแล้วและ ฟันที่ถูกถอน@ เนื่องจากโรคฟันผุ ถ้ามีฟันผุใหม่บางซี่ ที่สังเกตเห็นได้@ ชัดเจนในช่วงปีที่ทำการศึกษา ควรให้คะแนนการประเมิน@ =  &quot;3&quot;  ถึงแม้จะมีจำนวนฟันที่อุดแล้วน้อยมากก็ตาม</source>
        <translation>Caries experience: decayed, filled and extracted teeth@due to caries. If a few new lesions have clearly appeared@during the year under review, score &quot;3&quot;,@even if very few teeth have been filled.</translation>
    </message>
    <message>
        <source>0 = ไม่มีฟันผุ และ ไม่มีฟันที่อุด@1 =  ดีกว่าปกติ@2 =  ปกติ เมื่อเทียบในกลุ่มอายุเดียวกัน @3 =  แย่กว่าปกติ</source>
        <translation>0 = no caries and no fillings@1 = better than normal@2 = normal for the age group@3 = worse than normal</translation>
    </message>
    <message>
        <source>โรคหรือสภาวะโดยทั่วไปที่@เกี่ยวข้องกับโรคฟันผุ </source>
        <translation>General diseases or conditions@related to caries</translation>
    </message>
    <message>
        <source>0 = ไม่มีโรค@1 = มีโรคหรือสภาวะในระดับต่ำ@2 = มีโรคหรือสภาวะในระดับรุนแรงและเรื้อรัง </source>
        <translation>0 = no such disease@1 = a mild disease or condition@2 = a severe, chronic disease or condition</translation>
    </message>
    <message>
        <source>การประมาณค่าประเภทอาหารที่ก่อให้เกิดโรคฟันผุ  @โดยเฉพาะอาหารประเภทแป้งและน้ำตาล</source>
        <translation>Estimate of how cariogenic the diet is,@especially its starches and sugars</translation>
    </message>
    <message>
        <source>ลักษณะของอาหารที่เป็นแป้งและน้ำตาล:@0 = ต่ำมาก (lactobacillus count ต่ำที่สุด)@1 = ต่ำ, อาหารประเภทที่ &quot;ไม่เป็นสาเหตุทำให้เกิดโรคฟันผุ&quot;  @2 = ปานกลาง@3 = สูง, ประเภทอาหารที่ไม่เหมาะสม</source>
        <translation>Starches and sugars in the diet:@0 = very low (lowest lactobacillus count)@1 = low, a &quot;non-cariogenic&quot; diet@2 = moderate@3 = high, an unsuitable diet</translation>
    </message>
    <message>
        <source>การประมาณค่าความถี่ในการบริโภคอาหารและ@ของว่างต่อวัน, ค่าเฉลี่ย ของ &quot;วันปกติ&quot;</source>
        <translation>Estimate of the number of meals and@snacks a day, averaged over a &quot;normal day&quot;</translation>
    </message>
    <message>
        <source>ปริมาณอาหารและของว่างที่บริโภคต่อวัน: @Score 0:   0 - 3 มื้อ@Score 1:   4 - 5 มื้อ@Score 2:   6 - 7 มื้อ@Score 3:   มากกว่า 7 มื้อ </source>
        <translation>Meals and snacks a day:@Score 0:   0 - 3 intakes@Score 1:   4 - 5 intakes@Score 2:   6 - 7 intakes@Score 3:   more than 7 intakes</translation>
    </message>
    <message>
        <source>การประมาณค่า สุขภาพช่องปาก เช่น จาก Plaque Index (PI)@ของ Silness-Loe พบว่า ฟันซ้อนเก เป็นปัจจัยที่ทำให้ยากต่อ@การกำจัดคราบจุลินทรีย์ในบริเวณซอกฟัน @จึงควรถือเป็นคะแนน &quot;สูง&quot;</source>
        <translation>Estimate of oral hygiene, e.g. by the Plaque Index (PI)@of Silness-Loe. Crowded teeth make plaque harder@to remove between the teeth,@so they count towards a &quot;high&quot; score.</translation>
    </message>
    <message>
        <source>0 = สุขภาพช่องปากดีมาก, Plaque Index = 0 @1 = สุขภาพช่องปากดี, PI = 1@2 = สุขภาพช่องปากไม่ค่อยดี, PI= 2@3 = สุขภาพช่องปากไม่ดี, PI = 3</source>
        <translation>0 = very good oral hygiene, Plaque Index = 0@1 = good oral hygiene, PI = 1@2 = fair oral hygiene, PI = 2@3 = poor oral hygiene, PI = 3</translation>
    </message>
    <message>
        <source>การประมาณค่าระดับของ Mutans streptococci@(Streptococcus mutans และ Streptococcus sobrinus)@ในน้ำลาย  เช่น การใช้ Strip mutans test.</source>
        <translation>Estimate of the level of mutans streptococci@(Streptococcus mutans and Streptococcus sobrinus)@in saliva, e.g. with the Strip mutans test.</translation>
    </message>
    <message>
        <source>0 = Strip mutans ระดับ 0@1 = Strip mutans ระดับ 1@2 = Strip mutans ระดับ 2@3 = Strip mutans ระดับ 3 </source>
        <translation>0 = Strip mutans class 0@1 = Strip mutans class 1@2 = Strip mutans class 2@3 = Strip mutans class 3</translation>
    </message>
    <message>
        <source>การประมาณปริมาณของฟลูโอไรด์ที่มีอยู่ @ในช่องปากในช่วงเวลาหนึ่ง</source>
        <translation>Estimate of how much fluoride is available@in the mouth over time</translation>
    </message>
    <message>
        <source>0 = ได้รับฟลูโอไรด์เสริม &quot;อย่างสมบูรณ์&quot;@1 = ได้รับฟลูโอไรด์เสริม, อย่างไม่สม่ำเสมอ@2 = ใช้ยาสีฟันผสมฟลูโอไรด์ แต่ ไม่ได้รับฟลูโอไรด์เสริม@3 = ไม่ได้ใช้ยาสีฟันผสมฟลูโอไรด์ และ ไม่ได้รับฟลูโอไรด์เสริม </source>
        <translation>0 = supplementary fluoride used &quot;to the full&quot;@1 = supplementary fluoride, used irregularly@2 = fluoride toothpaste, but no supplementary fluoride@3 = neither fluoride toothpaste nor supplementary fluoride</translation>
    </message>
    <message>
        <source>การประมาณปริมาณของน้ำลาย เช่น การเคี้ยวพาราฟิน@เพื่อกระตุ้นการหลั่งน้ำลาย แล้วแสดงผลด้วยค่าปริมาณ@น้ำลายเป็น มล./นาที</source>
        <translation>Estimate of the amount of saliva, e.g. by chewing paraffin@to stimulate secretion, given as the volume@of saliva in ml/min</translation>
    </message>
    <message>
        <source>0 = ค่าการหลั่งของน้ำลายปกติ@1 = ค่าการหลั่งของน้ำลายค่อนข้างต่ำ, 0.9 - 1.1 ml มล./นาที@2 = ค่าการหลั่งของน้ำลายต่ำ, 0.5- 0.9  ml มล./นาที@3 = ค่าการหลั่งของน้ำลายต่ำ, Xerostomia, &lt;0.5 มล./นาที และ เป็นเวลานาน  </source>
        <translation>0 = normal saliva secretion@1 = rather low secretion, 0.9 - 1.1 ml/min@2 = low secretion, 0.5 - 0.9 ml/min@3 = low secretion, xerostomia, &lt; 0.5 ml/min, long-lasting</translation>
    </message>
    <message>
        <source>การประมาณประสิทธิภาพ การปรับสภาวะ @กรดด่างของน้ำลาย เช่น การใช้ Dentobuff test </source>
        <translation>Estimate of how well saliva buffers acids,@e.g. with the Dentobuff test</translation>
    </message>
    <message>
        <source>0 = เพียงพอ, Dentobuff ให้ค่าเป็นสีน้ำเงิน @1 = ลดลง, Dentobuff ให้ค่าเป็นสีเขียว@2 = ต่ำ, Dentobuff ให้ค่าเป็นสีเหลือง</source>
        <translation>0 = adequate, Dentobuff turns blue@1 = reduced, Dentobuff turns green@2 = low, Dentobuff turns yellow</translation>
    </message>
    <message>
        <source>ความคิดเห็นของผู้ตรวจ, &apos;ลักษณะที่พบทางคลินิก&apos;</source>
        <translation>The examiner&apos;s opinion of the &apos;clinical findings&apos;</translation>
    </message>
    <message>
        <source>0 = ดีกว่าผลการประเมิน@1 = ปกติและสอดคล้องกับผลการประเมิน@2 = มีความเสี่ยงต่อการเกิดโรคฟันผุมากกว่าผลการประเมิน@3 = มีความเสี่ยงต่อการเกิดโรคฟันผุมากกว่าผลการประเมินมาก </source>
        <translation>0 = better than the assessment shows@1 = normal, in line with the assessment@2 = higher caries risk than the assessment shows@3 = much higher caries risk than the assessment shows</translation>
    </message>
    <message>
        <source>จบการทำงาน</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>สร้าง</source>
        <translation>New</translation>
    </message>
    <message>
        <source>เกี่ยวกับ</source>
        <translation>About</translation>
    </message>
    <message>
        <source>วิธีใช้</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>หมายเหตุ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>การแปลผลและมาตรการที่แนะนำ</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>พิมพ์</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>เปิด</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>บันทึก</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>บันทึกเป็น…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>เปรียบเทียบกับการตรวจครั้งก่อน…</source>
        <translation>Compare with an earlier visit…</translation>
    </message>
    <message>
        <source>ส่งออกเป็นตาราง…</source>
        <translation>Export as a table…</translation>
    </message>
    <message>
        <source>ประเทศ/จังหวัด</source>
        <translation>Country/area</translation>
    </message>
    <message>
        <source>ผู้ตรวจ อาจต้องการ Orvalin เพื่อแสดงค่าต่อเนื่องของ@&quot;โอกาส&quot; ที่อาจมีค่า มากกว่า หรือ น้อยกว่า ค่ามาตรฐาน,@โดยไม่ทำการเปลี่ยนแปลง ปัจจัย ที่มี ผลกระทบ เกี่ยวข้อง</source>
        <translation>The examiner may want Orvalin to show a &quot;chance&quot;@above or below the standard for the country or area,@without changing any of the factors involved</translation>
    </message>
    <message>
        <source>กลุ่ม</source>
        <translation>Risk group</translation>
    </message>
    <message>
        <source>ผู้ป่วย อาจ อยู่ใน &quot;กลุ่ม&quot;  ที่มี ความเสี่ยง ต่อโรคฟันผุ@มากกว่า หรือ น้อยกว่า@เช่น: ผู้ป่วยสูงอายุ ที่มีพื้นผิวของรากฟัน@โผล่เหนือเหงือกจะมี ความเสี่ยงต่อโรคสูงกว่า@-เลือก &quot;ความเสี่ยงสูง&quot;</source>
        <translation>The patient may belong to a &quot;group&quot; with a higher@or lower caries risk than usual,@e.g. elderly patients with exposed root surfaces@have a higher risk:@- choose &quot;High risk&quot;</translation>
    </message>
    <message>
        <source> โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ - ประเมินความเสี่ยงต่อโรคฟันผุ</source>
        <translation> Caries risk program - Caries risk assessment</translation>
    </message>
    <message>
        <source>ช่องนี้เปลี่ยนค่าได้ด้วยปุ่มลูกศรขึ้นและลงเท่านั้น</source>
        <translation>This field changes only with the up and down arrows</translation>
    </message>
    <message>
        <source> ป้อนข้อมูล, กดปุ่ม &quot;หมายเหตุ&quot; ด้านบน</source>
        <translation> To enter these details, press the &quot;Notes&quot; button above</translation>
    </message>
    <message>
        <source>ปุ่มลัด %1</source>
        <translation>Shortcut %1</translation>
    </message>
    <message>
        <source>เลือก &quot;%1&quot; จากรายการ</source>
        <translation>Choose &quot;%1&quot; from the list</translation>
    </message>
    <message numerus="yes">
        <source>ป้อนข้อมูลอีก %n ค่า</source>
        <translation>
            <numerusform>Enter %n more value</numerusform>
            <numerusform>Enter %n more values</numerusform>
        </translation>
    </message>
    <message>
        <source>ไม่มีผลการประเมิน: %1</source>
        <translation>No result: %1</translation>
    </message>
</context>
<context>
    <name>THelpBox1</name>
    <message>
        <source> เติมตัวเลขที่สัมพันธ์กันกับข้อมูลในช่องข้อมูลด้านขวา กดปุ่ม
 ลูกศร &quot;ขึ้น&quot; หรือ &quot;ลง&quot;  (ถ้าไม่ปรากฏตัวเลขใดๆในช่อง
 ให้เริ่มจากการกดปุ่มลูกศร &quot;ขึ้น&quot;) เมื่อเติมข้อมูลครบ 7 ค่า
 แผนภูมิกงจะปรากฏขึ้นกลางหน้าจอ </source>
        <translation> Enter in each field the score that matches the patient, as described to the right of the field, or use the &quot;up&quot; and &quot;down&quot; arrow buttons (if a field shows no score yet, start with the &quot;up&quot; arrow). Once 7 factors are scored, the pie chart appears in the middle of the window.</translation>
    </message>
    <message>
        <source> ถ้าท่านต้องการทราบว่าตัวเลขนั้นๆแสดงค่าอะไรใช้เมาส์
 ลากตัวชี้ไปที่บริเวณตัวเลข 0-3 หรือ 0-2 ทางด้านขวา
 ของช่องข้อมูล รายละเอียดดังกล่าวจะปรากฏขึ้น
 ในตัวแปรทุกตัว ค่าตัวเลข &quot;0&quot; แสดงค่าที่มากที่สุด และ
 &quot;3&quot; (หรือ &quot;2&quot; ในกรณีที่มีค่าสูงสุดเพียง 2) แสดงถึงค่า
 ที่ต่ำที่สุด</source>
        <translation> To see what each score stands for, rest the mouse pointer on the range 0-3 or 0-2 to the right of the field: the description appears. For every factor, &quot;0&quot; stands for the most favourable finding and &quot;3&quot; (or &quot;2&quot; where the scale ends at 2) for the least favourable.</translation>
    </message>
    <message>
        <source> ในโปรแกรมนี้มี &quot;คำแนะนำ&quot; อยู่หลายแห่ง ใช้เมาส์ลากตัวชี้
 ไปในตำแหน่งที่มีข้อความที่เกี่ยวข้อง</source>
        <translation> Many places in the program have &quot;hints&quot;: rest the mouse pointer on a text to read its hint.</translation>
    </message>
    <message>
        <source> เมื่อค่า &quot;ข้อพิจารณาทางคลินิก ของผู้ตรวจ&quot; เท่ากับ &quot;1&quot; ค่านี้
 จะมีผลต่อค่าตัวแปรอื่นๆในการแสดงผลของ &quot;โอกาสเลี่ยงการ
 เกิดฟันผุใหม่&quot;    ถ้าท่านมีเหตุผลเชื่อว่า &quot;โอกาส&quot; ดังกล่าวน่าจะ
 มากหรือน้อยกว่า ค่าที่โปรแกรมคำนวณได้เมื่อป้อนค่าตัวแปร
 อื่นๆแล้ว  ให้ลดค่าดังกล่าวเป็น 0 หรือ เพิ่มค่าเป็น 2 หรือ 3 
 ตามลำดับ</source>
        <translation> With the examiner&apos;s &quot;Clinical judgement&quot; at &quot;1&quot;, the &quot;Chance to avoid new cavities&quot; is shown as the other factors give it. If you have reason to believe that the chance is greater or smaller than the program calculates from the other factors, lower the judgement to 0 or raise it to 2 or 3 respectively.</translation>
    </message>
    <message>
        <source> พื้นที่ส่วนสีเขียว (โอกาสเลี่ยงการเกิดฟันผุใหม่) ที่มีบริเวณ
 กว้าง แสดงถึง สถานการณ์ที่ดี  พื้นที่ส่วนสีเขียวที่มากกว่า
 หรือเท่ากับ 80% บ่งชี้โอกาสเลี่ยงการเกิดฟันผุใหม่ที่สูงมาก
 ถ้าไม่มีสภาวะใดเปลี่ยนแปลงในอนาคต 
 พื้นที่ส่วนสีเขียว 20% หรือน้อยกว่าบ่งชี้ความเสี่ยงต่อการ
 เกิดโรคฟันผุที่สูง</source>
        <translation> A large green sector (Chance to avoid new cavities) shows a good situation: a green sector of 80% or more indicates a very high chance to avoid new cavities, provided that nothing changes in the future. A green sector of 20% or less indicates a high caries risk.</translation>
    </message>
    <message>
        <source> โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ แสดงความเสี่ยง
 ต่อการเกิดโรคฟันผุโดยรวม
 เท่านั้น ไม่ได้รวมถึงปัญหาอื่นๆ เช่น ฟันแตก วัสดุอุดแตก
 วัสดุอุดเปลี่ยนสี ฯลฯ ซึ่งอาจต้องการการแก้ไขด้วยวิธีการ
 อุดฟันเช่นเดียวกันก็ตาม</source>
        <translation> The program shows the overall caries risk only. It does not cover other problems, such as fractured teeth or fractured or discoloured restorations, even though these may also need restorative treatment.</translation>
    </message>
    <message>
        <source> กดปุ่ม F1 ขณะอยู่ในช่องข้อมูล ความหมายของตัวเลข
 แต่ละค่าของช่องนั้นจะปรากฏขึ้นใต้ช่องข้อมูล</source>
        <translation> Press F1 in a factor field to show what each of its scores means, below the field.</translation>
    </message>
    <message>
        <source> การใช้แป้นพิมพ์
 Tab ไปยังช่องถัดไป Shift+Tab ย้อนกลับ ตามลำดับ
 ช่องข้อมูลทั้ง 10 ช่อง แผนภูมิ ปุ่มด้านบนจากซ้ายไปขวา
 แล้วช่อง &quot;ประเทศ/จังหวัด&quot; และ &quot;กลุ่ม&quot;
 ลูกศรขึ้นและลงในช่องข้อมูล เพิ่มหรือลดคะแนนทีละ 1
 ลูกศรขึ้นและลงในช่อง &quot;ประเทศ/จังหวัด&quot; และ &quot;กลุ่ม&quot;
 เลือกรายการก่อนหน้าหรือถัดไป
 F1 ในช่องข้อมูล แสดงความหมายของคะแนนแต่ละค่า
 Ctrl+O เปิด  Ctrl+S บันทึก  Ctrl+Shift+S บันทึกเป็น
 Space หรือ Enter กดปุ่มที่เลือกอยู่</source>
        <translation> Using the keyboard
 Tab moves to the next control and Shift+Tab back, in this order: the 10 factor fields, the chart, the toolbar buttons from left to right, then the &quot;Country/area&quot; and &quot;Risk group&quot; boxes.
 The Up and Down arrows in a factor field raise or lower its score by 1.
 The Up and Down arrows in the &quot;Country/area&quot; and &quot;Risk group&quot; boxes choose the previous or next item.
 F1 in a factor field shows what each of its scores means.
 Ctrl+O Open   Ctrl+S Save   Ctrl+Shift+S Save as
 Space or Enter presses the selected button.</translation>
    </message>
    <message>
        <source> ปุ่ม &quot;ภาษา / Language&quot; บนแถบเครื่องมือ เปลี่ยนภาษาของ
 โปรแกรมเป็นภาษาไทยหรือภาษาอังกฤษได้ทันที โปรแกรมจำภาษา
 ที่เลือกไว้ใช้ในครั้งต่อไป หรือเริ่มโปรแกรมด้วย
 --language th หรือ --language en</source>
        <translation> The &quot;ภาษา / Language&quot; button on the toolbar switches the program between Thai and English at once, and the program keeps the choice for next time. The language can also be chosen at start: --language th or --language en.</translation>
    </message>
    <message>
        <source>วิธีใช้</source>
        <translation>Help</translation>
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
    <message>
        <source>ตัวอักษรขนาดใหญ่</source>
        <translation>Large print</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>เพิ่มคะแนน %1</source>
        <translation>Raise score: %1</translation>
    </message>
    <message>
        <source>ลดคะแนน %1</source>
        <translation>Lower score: %1</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>%1 %2 เวอร์ชั่น %3</source>
        <translation>%1 %2 version %3</translation>
    </message>
</context>
<context>
    <name>WhatIfText</name>
    <message>
        <source> </source>
        <comment>between a list&apos;s names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>สิ่งที่ช่วยได้มากที่สุด</source>
        <translation>What would help most</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a factor&apos;s name inside a sentence</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> และ </source>
        <comment>before a list&apos;s last name</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>ขณะนี้โอกาสเลี่ยงการเกิดฟันผุใหม่เท่ากับ %1%</source>
        <translation>Chance to avoid new cavities now: %1%</translation>
    </message>
    <message numerus="yes">
        <source>%1. ถ้าคะแนนปัจจัย %2 ดีขึ้นจาก %3 เป็น %4 โอกาสจะเพิ่มเป็น %5% (เพิ่มขึ้น %n จุด)</source>
        <translation>
            <numerusform>%1. If the %2 score improved from %3 to %4, the chance would rise to %5% (up %n percentage point)</numerusform>
            <numerusform>%1. If the %2 score improved from %3 to %4, the chance would rise to %5% (up %n percentage points)</numerusform>
        </translation>
    </message>
    <message>
        <source>ทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุดแล้ว</source>
        <translation>Every changeable factor is already at its best</translation>
    </message>
    <message>
        <source>ทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุดแล้ว</source>
        <translation>Every changeable factor that has been assessed is already at its best</translation>
    </message>
    <message>
        <source>การปรับปัจจัยที่ปรับเปลี่ยนได้ ไม่ว่าปัจจัยเดียวหรือหลายปัจจัยพร้อมกัน ก็ไม่ทำให้โอกาสเพิ่มขึ้น</source>
        <translation>Improving the changeable factors, one at a time or several together, would not raise the chance</translation>
    </message>
    <message>
        <source>การปรับปัจจัยใดปัจจัยหนึ่งเพียงปัจจัยเดียวยังไม่ทำให้โอกาสเพิ่มขึ้น</source>
        <translation>Improving any one factor on its own would not raise the chance</translation>
    </message>
    <message>
        <source>ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้อยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น %1%</source>
        <translation>If every changeable factor were at its best, the chance would rise to %1%</translation>
    </message>
    <message>
        <source>ถ้าทุกปัจจัยที่ปรับเปลี่ยนได้และประเมินแล้วอยู่ในระดับดีที่สุด โอกาสจะเพิ่มเป็น %1%</source>
        <translation>If every changeable factor assessed so far were at its best, the chance would rise to %1%</translation>
    </message>
    <message>
        <source>ปัจจัย %1 ยังไม่ได้ประเมิน ต้องประเมินและป้อนคะแนนก่อน จึงจะบอกได้ว่าการปรับปัจจัยนี้ช่วยได้เพียงใด</source>
        <translation>%1 has not been assessed yet: it must be assessed and its score entered before the program can tell how much improving it would help</translation>
    </message>
    <message numerus="yes">
        <source>โอกาสถูกจำกัดไว้ด้วยปัจจัยที่ปรับเปลี่ยนไม่ได้ คือ %1</source>
        <translation>
            <numerusform>The chance is held down by a factor that cannot be changed: %1</numerusform>
            <numerusform>The chance is held down by factors that cannot be changed: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ตัวเลขเหล่านี้เป็นเพียงค่าประมาณจากโปรแกรม ไม่ใช่การรับประกันผล</source>
        <translation>These figures are only the program&apos;s estimate, not a guarantee of the outcome</translation>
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
