<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
<context>
    <name>FileCommands</name>
    <message>
        <source>การประเมิน Orvalin (*.orvalin)</source>
        <translation>Orvalin assessment (*.orvalin)</translation>
    </message>
    <message>
        <source>บันทึกการประเมินนี้ก่อนหรือไม่</source>
        <translation>Save this assessment first?</translation>
    </message>
    <message>
        <source>บันทึกการเปลี่ยนแปลงใน %1 ก่อนหรือไม่</source>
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
        <source>%1 ในไฟล์การตรวจครั้งก่อนไม่ตรงกับหมายเหตุของการตรวจนี้
โปรดตรวจสอบว่าเป็นผู้ป่วยคนเดียวกัน</source>
        <translation>The earlier visit&apos;s file differs from the notes of this visit in: %1
Please check that both are the same patient.</translation>
    </message>
    <message>
        <source> และ </source>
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
        <source>ส่งออกตาราง %n แถว จากไฟล์การประเมิน %1 ไปที่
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
    <name>ProgramPicture</name>
    <message>
        <source>รูปแบบ อินเทอร์เน็ต</source>
        <translation>Internet edition</translation>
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
        <source>เกี่ยวกับOrvalin</source>
        <translation>About Orvalin</translation>
    </message>
    <message>
        <source>ตกลง</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TExportDlg</name>
    <message>
        <source>ส่งออกเป็นตาราง</source>
        <translation>Export as a table</translation>
    </message>
    <message>
        <source>ตาราง CSV หนึ่งแถวต่อหนึ่งไฟล์การประเมิน: เดือนที่บันทึก ค่าที่ตั้งทั้งสอง คะแนนทั้งสิบ ร้อยละทั้งห้า และช่วงของโอกาสเลี่ยงการเกิดฟันผุใหม่ ไม่มีชื่อไฟล์ ชื่อ นามสกุล รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ และข้อคิดเห็น และไม่เรียงแถวตามชื่อไฟล์ แต่คะแนนกับเดือนยังอาจชี้ถึงผู้ป่วยบางคนได้ จึงควรเก็บตารางนี้อย่างระวังเช่นเดียวกับแฟ้มผู้ป่วย</source>
        <translation>A CSV table with one row for each assessment file: the month it was saved, both settings, the ten scores, the five percentages and the band of the Chance to avoid new cavities. It holds no file names, given names, family names, patient IDs, examination dates, examiners or comments, and its rows are not in the order of the file names. The scores and months may still point to some patients, so keep the table as carefully as patient records.</translation>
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
        <source>ใส่ข้อมูลที่ระบุตัวบุคคลด้วย: ชื่อ นามสกุล รหัสประจำตัว ฯลฯ</source>
        <translation>Include identifying data: given name, family name, patient ID, etc.</translation>
    </message>
    <message>
        <source>ตารางที่ระบุตัวบุคคลมีชื่อไฟล์ ชื่อ นามสกุล รหัสประจำตัว วันที่ตรวจ ชื่อผู้ตรวจ ข้อคิดเห็น และวันเวลาที่บันทึกถึงวินาที เรียงแถวตามไฟล์ที่เลือก และไม่มีรหัสแทนตัว</source>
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
    <message>
        <source>ตกลง</source>
        <translation>OK</translation>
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
