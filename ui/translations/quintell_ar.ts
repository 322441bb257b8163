<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>لم تعد محدَّثة: اضغط «حساب» لحسابها من الأرقام المكتوبة الآن</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 جرّب «quintell --help».
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: وسيط غير متوقع «%1». جرّب «quintell --help».
</translation>
    </message>
    <message>
        <source>Usage: quintell [-h|--help] [--version] [Qt options]
Works out an employee&apos;s bonus from the hours worked and the store&apos;s sales.

  -h, --help  show this help and exit
  --version   show the version and exit

Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.
In the window: %1 calculates, %2 clears, %3 prints, %4 quits.
</source>
        <extracomment>The usage that --help prints. The option names stay as they are; %1 is the Enter key, %2 the Esc key, %3 the access key of Print and %4 the Quit key, as Qt names them.</extracomment>
        <translation>الاستخدام: quintell [-h|--help] [--version] [خيارات Qt]
يحسب مكافأة الموظف من ساعات العمل ومبيعات المتجر.

  -h, --help  يعرض هذه المساعدة ثم يخرج
  --version   يعرض الإصدار ثم يخرج

تُمرَّر خيارات Qt الخاصة، مثل -platform و-style و-display، إلى Qt.
في النافذة: %1 يحسب، و%2 يمسح، و%3 يطبع، و%4 يخرج.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>تعذّرت طباعة النافذة: الطابعة الافتراضية «%1» غير مُعدّة. اختر طابعة افتراضية في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>تعذّرت طباعة النافذة: تعذّر رسم الصفحة الخاصة بـ«%1». اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>لم تقبل الطابعة «%1» المهمة: فهي لا تقبل المهام إلا من المستخدمين المسموح لهم، الذين يسجّلون الدخول باسم مستخدم وكلمة مرور، وQuintell لا يطلبهما. اسأل المسؤول عن الطابعات، أو اختر طابعة افتراضية أخرى، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>لم تعد خدمة الطباعة تعرف مهمة هذه النافذة على الطابعة «%1»، لذا لا يمكن معرفة ما إذا كانت قد طُبعت. افحص الطابعة، واضغط «طباعة» مرة أخرى إن لم تجد الصفحة.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>لم تُطبع النافذة: تُسمّي خدمة الطباعة «%1» طابعةً افتراضية، وهذا لا يمكن أن يكون اسم طابعة. افحص إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة غير صالحة للاستخدام). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة قدرها %n نقطة في البوصة). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة قدرها %n نقطة في البوصة). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة قدرها %n نقطتان في البوصة). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة قدرها %n نقاط في البوصة). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة قدرها %n نقطةً في البوصة). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>تعذّرت طباعة النافذة: لا يمكن الطباعة على الورق الذي تذكره الطابعة «%1» (%2 × %3 مم، ومساحة قابلة للطباعة %4 × %5 مم، ودقة قدرها %n نقطة في البوصة). افحص ورق الطابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>لم تقبل الطابعة «%1» المهمة. تأكّد من أن الطابعة قيد التشغيل وتقبل المهام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>لم تقبل الطابعة «%1» المهمة؛ تقول خدمة الطباعة: «%2». تأكّد من أن الطابعة قيد التشغيل وتقبل المهام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>لا يستطيع Quintell معرفة ما جرى لمهمة هذه النافذة على الطابعة «%1»: أرسلت خدمة الطباعة بشأنها ردًّا لا يمكن قراءته. افحص الطابعة، واضغط «طباعة» مرة أخرى إن لم تجد الصفحة.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>لم تُطبع مهمة هذه النافذة: الطابعة «%1» متوقفة، والمهمة تنتظر حتى تُشغَّل الطابعة من جديد في إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>لم تُطبع مهمة هذه النافذة: الطابعة «%1» متوقفة، والمهمة تنتظر حتى تُشغَّل الطابعة من جديد في إعدادات الطابعات في النظام. تقول الطابعة: «%2».</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>لم تُطبع مهمة هذه النافذة: إنها محجوزة على الطابعة «%1» وتنتظر حتى يُفرَج عنها في إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>لم تُطبع مهمة هذه النافذة: إنها محجوزة على الطابعة «%1» وتنتظر حتى يُفرَج عنها في إعدادات الطابعات في النظام. تقول الطابعة: «%2».</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>أُلغيت مهمة هذه النافذة على الطابعة «%1» من الطابعة نفسها قبل أن تُطبع. اضغط «طباعة» مرة أخرى إن كنت لا تزال تريد الصفحة.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>ألغى أحد المسؤولين مهمة هذه النافذة على الطابعة «%1» قبل أن تُطبع. اضغط «طباعة» مرة أخرى إن كنت لا تزال تريد الصفحة.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>ألغى أحد المستخدمين مهمة هذه النافذة على الطابعة «%1» قبل أن تُطبع. اضغط «طباعة» مرة أخرى إن كنت لا تزال تريد الصفحة.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>أوقفت الطابعة «%1» مهمة هذه النافذة دون طباعتها. افحص الطابعة، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>أوقفت الطابعة «%1» مهمة هذه النافذة دون طباعتها. تقول الطابعة: «%2». افحص الطابعة، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>إدخال البيانات</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>اسم الموظف</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>ساعات العمل</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>مبيعات المتجر</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>المكافأة المستحقة</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;حساب</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;مسح</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>البرمجة: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>طباعة النافذة على الطابعة الافتراضية (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>إنهاء البرنامج فورًا (%1)</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>تم المسح: الاسم والساعات</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>أُرسلت إلى الطابعة %1</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>المكافأة كاملةً: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>حساب المكافأة من الساعات والمبيعات (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>مسح الاسم والساعات للموظف التالي (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>يحسب Quintell %1 مكافأة الموظف: %2٪ من مبيعات المتجر، بنسبة ساعات العمل إلى أساس قدره %n ساعة.</numerusform>
            <numerusform>يحسب Quintell %1 مكافأة الموظف: %2٪ من مبيعات المتجر، بنسبة ساعات العمل إلى أساس قدره ساعة واحدة.</numerusform>
            <numerusform>يحسب Quintell %1 مكافأة الموظف: %2٪ من مبيعات المتجر، بنسبة ساعات العمل إلى أساس قدره ساعتان.</numerusform>
            <numerusform>يحسب Quintell %1 مكافأة الموظف: %2٪ من مبيعات المتجر، بنسبة ساعات العمل إلى أساس قدره %n ساعات.</numerusform>
            <numerusform>يحسب Quintell %1 مكافأة الموظف: %2٪ من مبيعات المتجر، بنسبة ساعات العمل إلى أساس قدره %n ساعةً.</numerusform>
            <numerusform>يحسب Quintell %1 مكافأة الموظف: %2٪ من مبيعات المتجر، بنسبة ساعات العمل إلى أساس قدره %n ساعة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>المفاتيح: %1 و%2 للتنقل بين الحقول والأزرار. %3 يحسب، و%4 يمسح الاسم والساعات، و%5 للتنقل بين «حساب» و«مسح»، و%6 يطبع، و%7 أو %8 ينهي البرنامج، و%9 يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>المفاتيح: %1 و%2 للتنقل بين الحقول والأزرار. %3 أو %4 يحسب، و%5 أو %6 يمسح الاسم والساعات، و%7 يطبع، و%8 أو %9 ينهي البرنامج، و%10 يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>تُقرأ الأرقام من بدايتها، والنقطة هي الفاصل العشري؛ وتُتخطّى المسافات. تتوقف القراءة عند أول حرف لا يمكن أن يكمل الرقم، مثل الفاصلة أو رمز العملة أو حرف من الحروف، والحقل الذي لا يبدأ برقم يُقرأ على أنه %1. بعد الحساب، تُبيّن علامة بجانب الحقل الذي لم يُقرأ كاملًا القيمةَ التي قُرئ بها.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>صدر بموجب رخصة MIT.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1: القيمة المقروءة %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>يجب أن تكون ساعات العمل بين %1 و%2. تُقرَّب الساعات إلى أقرب ساعة كاملة، ونصف الساعة إلى الساعة الزوجية.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>يجب ألّا تقل ساعات العمل عن %1 وأن تكون أقل من %2. تُقرَّب الساعات إلى أقرب ساعة كاملة، ونصف الساعة إلى الساعة الزوجية.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>يجب أن تكون مبيعات المتجر بين %1 و%2.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>يجب ألّا تقل مبيعات المتجر عن %1 وأن تكون أقل من %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>المكافأة أكبر من أن تُعرض مبلغًا ماليًا: يجب أن تكون بين %1 و%2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>المكافأة أكبر من أن تُعرض مبلغًا ماليًا: يجب ألّا تقل عن %1 وأن تكون أقل من %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>أحد مبالغ الحساب أكبر من أن يُحفظ قيمةً مالية: يجب أن يكون بين %1 و%2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>أحد مبالغ الحساب أكبر من أن يُحفظ قيمةً مالية: يجب ألّا يقل عن %1 وأن يكون أقل من %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>لا تزال النافذة قيد الإرسال إلى الطابعة. اضغط «طباعة» مرة أخرى بعد انتهاء الإرسال إن أردت نسخة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>لم تُطبع النافذة: لم ترد خدمة الطباعة في الوقت المحدد (خلال %n ثانية). تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>لم تُطبع النافذة: لم ترد خدمة الطباعة في الوقت المحدد (خلال %n ثانية). تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>لم تُطبع النافذة: لم ترد خدمة الطباعة في الوقت المحدد (خلال %n ثانيتين). تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>لم تُطبع النافذة: لم ترد خدمة الطباعة في الوقت المحدد (خلال %n ثوانٍ). تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>لم تُطبع النافذة: لم ترد خدمة الطباعة في الوقت المحدد (خلال %n ثانيةً). تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</numerusform>
            <numerusform>لم تُطبع النافذة: لم ترد خدمة الطباعة في الوقت المحدد (خلال %n ثانية). تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>لم تُطبع مهمة هذه النافذة بعد: لم تُنهِها الطابعة «%1» خلال %n دقيقة. افحص الطابعة وطابور مهامها في إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع مهمة هذه النافذة بعد: لم تُنهِها الطابعة «%1» خلال %n دقيقة. افحص الطابعة وطابور مهامها في إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع مهمة هذه النافذة بعد: لم تُنهِها الطابعة «%1» خلال %n دقيقتين. افحص الطابعة وطابور مهامها في إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع مهمة هذه النافذة بعد: لم تُنهِها الطابعة «%1» خلال %n دقائق. افحص الطابعة وطابور مهامها في إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع مهمة هذه النافذة بعد: لم تُنهِها الطابعة «%1» خلال %n دقيقةً. افحص الطابعة وطابور مهامها في إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع مهمة هذه النافذة بعد: لم تُنهِها الطابعة «%1» خلال %n دقيقة. افحص الطابعة وطابور مهامها في إعدادات الطابعات في النظام.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>الطباعة غير متاحة: تعذّر تحميل وحدة الطباعة في البرنامج (%1). أعد تثبيت Quintell لإصلاحها.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The window was not printed: the print service at %1 cannot be reached. Check that the print service is running, then press Print again.</source>
        <translation>لم تُطبع النافذة: لا يمكن الوصول إلى خدمة الطباعة على %1. تأكّد من أن خدمة الطباعة تعمل، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>لم تُطبع النافذة: أبلغت خدمة الطباعة عن خطأ (%1). اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>تعذّرت طباعة النافذة: لم تُختر طابعة افتراضية. اختر طابعة افتراضية في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>تعذّرت طباعة النافذة: لا توجد طابعة مُعدّة. أعدّ طابعة في إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا يزيد على %n ميبيبايت، وهو أكبر بكثير من أي رد يخص الطباعة. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا يزيد على %n ميبيبايت، وهو أكبر بكثير من أي رد يخص الطباعة. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا يزيد على %n ميبيبايت، وهو أكبر بكثير من أي رد يخص الطباعة. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا يزيد على %n ميبيبايت، وهو أكبر بكثير من أي رد يخص الطباعة. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا يزيد على %n ميبيبايت، وهو أكبر بكثير من أي رد يخص الطباعة. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</numerusform>
            <numerusform>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا يزيد على %n ميبيبايت، وهو أكبر بكثير من أي رد يخص الطباعة. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>لم تُطبع النافذة: أرسلت خدمة الطباعة ردًّا لا يمكن قراءته. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>لم تُطبع النافذة: قطعت خدمة الطباعة ردّها. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>لم تُطبع النافذة: قطعت خدمة الطباعة الاتصال قبل أن ترد. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>لم تُطبع النافذة: خدمة الطباعة على %1 لا تقبل إلا الاتصالات المشفّرة، وإعدادات النظام لا تسمح بها. افحص إعدادات الطابعات في النظام، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>لم تُطبع النافذة: أبلغت خدمة الطباعة عن خطأ. اضغط «طباعة» مرة أخرى؛ وإن تكرر ذلك، فافحص إعدادات الطابعات في النظام.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>لم تُطبع النافذة: لا ترد خدمة الطباعة إلا على المستخدمين المسموح لهم، الذين يسجّلون الدخول باسم مستخدم وكلمة مرور، وQuintell لا يطلبهما. اسأل المسؤول عن الطابعات، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>لم تُطبع النافذة: لا ترد الطابعة «%1» إلا على المستخدمين المسموح لهم، الذين يسجّلون الدخول باسم مستخدم وكلمة مرور، وQuintell لا يطلبهما. اسأل المسؤول عن الطابعات، أو اختر طابعة افتراضية أخرى، ثم اضغط «طباعة» مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>الحقل فارغ</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>لا يحتوي الحقل على رقم</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>تُقرأ الأرقام من 0 إلى 9 فقط، وليس «%1»</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>مسافة غير المسافة العادية (%1) تُنهي الرقم</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>لا يمكن أن يبدأ الرقم بمسافة غير المسافة العادية (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>حرف غير مرئي (%1) يُنهي الرقم</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>لا يمكن أن يبدأ الرقم بحرف غير مرئي (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>لا يمكن أن يبدأ الرقم بـ«%1»</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>الفاصلة تُنهي الرقم</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>النقطة الثانية تُنهي الرقم</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>النقطة تُنهي الرقم</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>النقطتان الرأسيتان تُنهيان الرقم</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>«%1» يُنهي الرقم</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>قُرئ على أنه %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>علامة تشكيل (%1) تُنهي الرقم</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>لا يمكن أن يبدأ الرقم بعلامة تشكيل (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: تعذّر فتح نافذة باستخدام ملحق منصة Qt «%1»: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: تعذّر فتح نافذة باستخدام ملحق منصة Qt «%1»: قَبِل مُركِّب Wayland على «%2» الاتصال لكنه لم يرد خلال %3 مللي ثانية</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: تعذّر فتح نافذة باستخدام ملحق منصة Qt «%1»: ليست له شاشة لعرضها عليها (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: تعذّر فتح نافذة: لا توجد شاشة لعرضها عليها (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: تعذّر فتح نافذة: لا يوجد لدى Qt ملحق منصة باسم «%1»</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: تعذّر فتح نافذة على الشاشة «%1»: لم يبدأ ملحق منصة Qt «%2»</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: تعذّر فتح نافذة: لم يبدأ ملحق منصة Qt «%1»</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: تعذّر فتح نافذة على الشاشة «%1» باستخدام ملحق منصة Qt «%2»: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: تعذّر استخدام ورقة الأنماط «%1»: إنها ليست ملفًا عاديًا</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: تعذّر استخدام ورقة الأنماط «%1»: تعذّرت قراءتها (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: تعذّر استخدام ورقة الأنماط «%1»: حجمها أكبر من 1 ميبيبايت</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: تعذّر فتح نافذة باستخدام ملحق منصة Qt «%1»: فهو لا يعرض إلا رسومات Vulkan، لا نوافذ فيها أزرار وحقول نصية</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: تعذّر فتح نافذة: لا يوجد خط مثبّت يستطيع رسم نصوصها، فستظهر مربعات فارغة على الشاشة وعلى الورق (تأكّد من تثبيت حزمة خطوط مثل fonts-dejavu-core ومن أن fontconfig يجدها)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>لم يُلصق النص: الحقل ممتلئ.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>لم يُلصق النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُلصق النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُلصق النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفين).</numerusform>
            <numerusform>لم يُلصق النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n أحرف).</numerusform>
            <numerusform>لم يُلصق النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفًا).</numerusform>
            <numerusform>لم يُلصق النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>لم يُفلت النص: الحقل ممتلئ.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>لم يُفلت النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُفلت النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُفلت النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفين).</numerusform>
            <numerusform>لم يُفلت النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n أحرف).</numerusform>
            <numerusform>لم يُفلت النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفًا).</numerusform>
            <numerusform>لم يُفلت النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>لم يُكتب النص: الحقل ممتلئ.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>لم يُكتب النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُكتب النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُكتب النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفين).</numerusform>
            <numerusform>لم يُكتب النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n أحرف).</numerusform>
            <numerusform>لم يُكتب النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفًا).</numerusform>
            <numerusform>لم يُكتب النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>لم يُدرج النص: الحقل ممتلئ.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>لم يُدرج النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُدرج النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
            <numerusform>لم يُدرج النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفين).</numerusform>
            <numerusform>لم يُدرج النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n أحرف).</numerusform>
            <numerusform>لم يُدرج النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرفًا).</numerusform>
            <numerusform>لم يُدرج النص: إنه أطول مما يتسع له الحقل (لم يبقَ فيه مكان إلا لـ%n حرف).</numerusform>
        </translation>
    </message>
</context>
</TS>
