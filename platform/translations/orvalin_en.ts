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
</TS>
