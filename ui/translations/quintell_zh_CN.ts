<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>已过时：请点击“计算”，按当前输入的数字重新计算</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell：%1 请尝试“quintell --help”。
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell：意外的参数“%1”。请尝试“quintell --help”。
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
        <translation>用法：quintell [-h|--help] [--version] [Qt 选项]
根据工作小时数和门店销售额计算员工的奖金。

  -h, --help  显示此帮助并退出
  --version   显示版本并退出

Qt 自身的选项（如 -platform、-style 和 -display）会传给 Qt。
在窗口中：%1 计算，%2 清除，%3 打印，%4 退出。
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>无法打印窗口：默认打印机“%1”尚未设置。请在系统的打印机设置中选择默认打印机，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>无法打印窗口：无法绘制“%1”的页面。请再次点击“打印”。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>打印机“%1”未接受该作业：它只接受经授权的用户提交的作业，这些用户需要用用户名和密码登录，而 Quintell 不会询问这些信息。请联系打印机管理员，或选择其他默认打印机，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>打印服务已不再知道此窗口在打印机“%1”上的作业，因此无法确定是否已打印。请检查打印机；如果没有打印出页面，请再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>窗口未打印：打印服务将“%1”指定为默认打印机，但这不可能是打印机的名称。请检查系统的打印机设置，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>无法打印窗口：打印机“%1”报告的纸张无法用于打印（%2 × %3 毫米，可打印区域 %4 × %5 毫米，分辨率无法使用）。请在系统的打印机设置中检查打印机的纸张，然后再次点击“打印”。</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>无法打印窗口：打印机“%1”报告的纸张无法用于打印（%2 × %3 毫米，可打印区域 %4 × %5 毫米，%n dpi）。请在系统的打印机设置中检查打印机的纸张，然后再次点击“打印”。</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>打印机“%1”未接受该作业。请检查打印机是否已开启并正在接受作业，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>打印机“%1”未接受该作业；打印服务报告：“%2”。请检查打印机是否已开启并正在接受作业，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell 无法确定此窗口在打印机“%1”上的作业结果如何：打印服务发来的相关应答无法读取。请检查打印机；如果没有打印出页面，请再次点击“打印”。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>此窗口的作业尚未打印：打印机“%1”已停止，作业将一直等待，直到在系统的打印机设置中重新启动打印机。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>此窗口的作业尚未打印：打印机“%1”已停止，作业将一直等待，直到在系统的打印机设置中重新启动打印机。打印机报告：“%2”。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>此窗口的作业尚未打印：作业在打印机“%1”上处于挂起状态，将一直等待，直到在系统的打印机设置中将其释放。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>此窗口的作业尚未打印：作业在打印机“%1”上处于挂起状态，将一直等待，直到在系统的打印机设置中将其释放。打印机报告：“%2”。</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>此窗口在打印机“%1”上的作业在打印之前已在打印机上取消。如果仍需要该页面，请再次点击“打印”。</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>此窗口在打印机“%1”上的作业在打印之前已由管理员取消。如果仍需要该页面，请再次点击“打印”。</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>此窗口在打印机“%1”上的作业在打印之前已由用户取消。如果仍需要该页面，请再次点击“打印”。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>打印机“%1”未打印就停止了此窗口的作业。请检查打印机，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>打印机“%1”未打印就停止了此窗口的作业。打印机报告：“%2”。请检查打印机，然后再次点击“打印”。</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>数据输入</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>工作小时数</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>门店销售额</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>所得奖金</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>程序设计：Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>在默认打印机上打印窗口（%1）</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>立即退出程序（%1）</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>已清除：姓名和工作小时数</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>已发送到打印机 %1</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>完整奖金：%1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>根据工作小时数和销售额计算奖金（%1）</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>为下一位员工清除姓名和工作小时数（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 计算员工的奖金：门店销售额的 %2%，按工作小时数相对于 %n 小时基数的比例计算。</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>按键：%1 和 %2 在输入框和按钮之间移动。%3 计算，%4 清除姓名和工作小时数，%5 在“计算”和“清除”之间移动，%6 打印，%7 或 %8 退出程序，%9 显示此帮助。</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>按键：%1 和 %2 在输入框和按钮之间移动。%3 或 %4 计算，%5 或 %6 清除姓名和工作小时数，%7 打印，%8 或 %9 退出程序，%10 显示此帮助。</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>数字从开头读取，以句点作为小数点；空格会被跳过。读取在第一个无法延续数字的字符处停止，例如逗号、货币符号或字母；开头没有数字的输入框按 %1 读取。计算后，未被完整读取的输入框旁会显示一个标记，说明它被读取为多少。</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>以 MIT 许可证发布。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1 按 %2 读取。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>工作小时数必须在 %1 到 %2 之间。工作小时数会舍入为整小时数，恰好为半小时时取偶数小时。</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>工作小时数必须不小于 %1 且小于 %2。工作小时数会舍入为整小时数，恰好为半小时时取偶数小时。</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>门店销售额必须在 %1 到 %2 之间。</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>门店销售额必须不小于 %1 且小于 %2。</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>奖金太大，无法显示为金额：必须在 %1 到 %2 之间。</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>奖金太大，无法显示为金额：必须不小于 %1 且小于 %2。</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>计算中的某个数额太大，无法作为金额保存：必须在 %1 到 %2 之间。</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>计算中的某个数额太大，无法作为金额保存：必须不小于 %1 且小于 %2。</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>窗口仍在发送到打印机。如果还需要再打印一份，请在发送完成后再次点击“打印”。</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>窗口未打印：打印服务未及时应答（%n 秒内）。请检查打印服务是否正在运行，然后再次点击“打印”。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>此窗口的作业尚未打印：打印机“%1”未在 %n 分钟内完成该作业。请在系统的打印机设置中检查打印机及其队列。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>无法打印：无法加载程序的打印模块（%1）。请重新安装 Quintell 以修复。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The window was not printed: the print service at %1 cannot be reached. Check that the print service is running, then press Print again.</source>
        <translation>窗口未打印：无法连接到位于 %1 的打印服务。请检查打印服务是否正在运行，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>窗口未打印：打印服务报告了错误（%1）。请再次点击“打印”；如果问题再次出现，请检查系统的打印机设置。</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>无法打印窗口：尚未选择默认打印机。请在系统的打印机设置中选择默认打印机，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>无法打印窗口：尚未设置任何打印机。请在系统的打印机设置中设置打印机，然后再次点击“打印”。</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>窗口未打印：打印服务发送了超过 %n MiB 的应答，远远超出任何有关打印的应答应有的大小。请再次点击“打印”；如果问题再次出现，请检查系统的打印机设置。</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>窗口未打印：打印服务发送了无法读取的应答。请再次点击“打印”；如果问题再次出现，请检查系统的打印机设置。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>窗口未打印：打印服务中断了应答。请再次点击“打印”；如果问题再次出现，请检查系统的打印机设置。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>窗口未打印：打印服务在应答之前断开了连接。请再次点击“打印”；如果问题再次出现，请检查系统的打印机设置。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>窗口未打印：位于 %1 的打印服务只接受加密连接，而系统的设置不允许加密连接。请检查系统的打印机设置，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>窗口未打印：打印服务报告了错误。请再次点击“打印”；如果问题再次出现，请检查系统的打印机设置。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>窗口未打印：打印服务只应答经授权的用户，这些用户需要用用户名和密码登录，而 Quintell 不会询问这些信息。请联系打印机管理员，然后再次点击“打印”。</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>窗口未打印：打印机“%1”只应答经授权的用户，这些用户需要用用户名和密码登录，而 Quintell 不会询问这些信息。请联系打印机管理员，或选择其他默认打印机，然后再次点击“打印”。</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>输入框为空</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>输入框中没有数字</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>只读取半角数字 0 到 9，不读取“%1”</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>普通空格以外的空白字符（%1）结束了该数字</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>数字不能以普通空格以外的空白字符（%1）开头</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>不可见字符（%1）结束了该数字</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>数字不能以不可见字符（%1）开头</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>数字不能以“%1”开头</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>逗号结束了该数字</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>第二个句点结束了该数字</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>句点结束了该数字</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>冒号结束了该数字</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>“%1”结束了该数字</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>按 %1 读取：%2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>组合字符（%1）结束了该数字</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>数字不能以组合字符（%1）开头</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell：无法使用 Qt 平台插件“%1”打开窗口：%2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell：无法使用 Qt 平台插件“%1”打开窗口：位于“%2”的 Wayland 合成器接受了连接，但未在 %3 毫秒内应答</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell：无法使用 Qt 平台插件“%1”打开窗口：它没有可用于显示的屏幕（%2）</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell：无法打开窗口：没有可用于显示的显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell：无法打开窗口：Qt 没有名为“%1”的平台插件</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell：无法在显示器“%1”上打开窗口：Qt 平台插件“%2”未能启动</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell：无法打开窗口：Qt 平台插件“%1”未能启动</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell：无法使用 Qt 平台插件“%2”在显示器“%1”上打开窗口：%3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell：无法使用样式表“%1”：它不是普通文件</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell：无法使用样式表“%1”：无法读取该文件（%2）</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell：无法使用样式表“%1”：文件大于 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell：无法使用 Qt 平台插件“%1”打开窗口：它只能显示 Vulkan 绘图，不能显示带有按钮和输入框的窗口</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell：无法打开窗口：没有任何已安装的字体能够绘制窗口的文字，文字在屏幕上和纸张上都会显示为空白方框（请检查是否已安装 fonts-dejavu-core 等字体包，以及 fontconfig 能否找到它）</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>未粘贴该文本：输入框已满。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>未粘贴该文本：文本太长，输入框容纳不下（剩余字符数：%n）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>未拖放该文本：输入框已满。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>未拖放该文本：文本太长，输入框容纳不下（剩余字符数：%n）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>未输入该文本：输入框已满。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>未输入该文本：文本太长，输入框容纳不下（剩余字符数：%n）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>未插入该文本：输入框已满。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>未插入该文本：文本太长，输入框容纳不下（剩余字符数：%n）。</numerusform>
        </translation>
    </message>
</context>
</TS>
