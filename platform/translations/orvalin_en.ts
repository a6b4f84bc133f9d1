<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="th">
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
    <name>FactorField</name>
    <message>
        <source>ไม่ได้ป้อน</source>
        <translation>not entered</translation>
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
        <source>ผู้ตรวจ อาจต้องการOrvalin เพื่อแสดงค่าต่อเนื่องของ@&quot;โอกาส&quot; ที่อาจมีค่า มากกว่า หรือ น้อยกว่า ค่ามาตรฐาน,@โดยไม่ทำการเปลี่ยนแปลง ปัจจัย ที่มี ผลกระทบ เกี่ยวข้อง</source>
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
        <source>ช่องนี้เปลี่ยนค่าได้ด้วยปุ่มลูกศรขึ้นและลงเท่านั้น</source>
        <translation>This field changes only with the up and down arrows</translation>
    </message>
    <message>
        <source> ป้อนข้อมูล, กดปุ่มบันทึกด้านบน</source>
        <translation> To enter these details, press Notes above</translation>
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
