<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>最新ではありません: 今入力されている数値で計算するには [計算] を押してください</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1「quintell --help」を試してください。
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: 予期しない引数「%1」があります。「quintell --help」を試してください。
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
        <translation>使い方: quintell [-h|--help] [--version] [Qt のオプション]
勤務時間と店舗の売上から従業員のボーナスを計算します。

  -h, --help  このヘルプを表示して終了する
  --version   バージョンを表示して終了する

-platform、-style、-display など Qt 自身のオプションは Qt に渡されます。
ウィンドウ内のキー: %1 で計算、%2 でクリア、%3 で印刷、%4 で終了。
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>ウィンドウを印刷できませんでした: 既定のプリンター「%1」が設定されていません。システムのプリンター設定で既定のプリンターを選んでから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>ウィンドウを印刷できませんでした: 「%1」用のページを描画できませんでした。もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>プリンター「%1」はジョブを受け付けませんでした: このプリンターは、ユーザー名とパスワードでサインインする許可されたユーザーからのジョブしか受け付けませんが、Quintell はそれを尋ねません。プリンターの管理者に相談するか、別の既定のプリンターを選んでから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>印刷サービスは、プリンター「%1」でのこのウィンドウのジョブをもう把握していないため、印刷されたかどうかはわかりません。プリンターを確認し、ページがなければもう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスが既定のプリンターとして示している「%1」は、プリンターの名前としてありえません。システムのプリンター設定を確認してから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>ウィンドウを印刷できませんでした: プリンター「%1」が示す用紙には印刷できません (%2 × %3 mm、印刷可能領域 %4 × %5 mm、使用できない解像度)。システムのプリンター設定でプリンターの用紙を確認してから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>ウィンドウを印刷できませんでした: プリンター「%1」が示す用紙には印刷できません (%2 × %3 mm、印刷可能領域 %4 × %5 mm、%n dpi)。システムのプリンター設定でプリンターの用紙を確認してから、もう一度 [印刷] を押してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>プリンター「%1」はジョブを受け付けませんでした。プリンターの電源が入っていてジョブを受け付けていることを確かめてから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>プリンター「%1」はジョブを受け付けませんでした。印刷サービスからのメッセージ: 「%2」。プリンターの電源が入っていてジョブを受け付けていることを確かめてから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>プリンター「%1」でのこのウィンドウのジョブがどうなったか、Quintell にはわかりません: 印刷サービスから、そのジョブについて読み取れない応答が届きました。プリンターを確認し、ページがなければもう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>このウィンドウのジョブは印刷されていません: プリンター「%1」が停止しており、ジョブはシステムのプリンター設定でプリンターが再開されるまで待機します。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>このウィンドウのジョブは印刷されていません: プリンター「%1」が停止しており、ジョブはシステムのプリンター設定でプリンターが再開されるまで待機します。プリンターからのメッセージ: 「%2」。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>このウィンドウのジョブは印刷されていません: ジョブはプリンター「%1」で保留されており、システムのプリンター設定で解放されるまで待機します。</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>このウィンドウのジョブは印刷されていません: ジョブはプリンター「%1」で保留されており、システムのプリンター設定で解放されるまで待機します。プリンターからのメッセージ: 「%2」。</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>プリンター「%1」でのこのウィンドウのジョブは、印刷される前にプリンター本体でキャンセルされました。まだページが必要なら、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>プリンター「%1」でのこのウィンドウのジョブは、印刷される前に管理者によってキャンセルされました。まだページが必要なら、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>プリンター「%1」でのこのウィンドウのジョブは、印刷される前にユーザーによってキャンセルされました。まだページが必要なら、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>プリンター「%1」は、このウィンドウのジョブを印刷せずに停止しました。プリンターを確認してから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>プリンター「%1」は、このウィンドウのジョブを印刷せずに停止しました。プリンターからのメッセージ: 「%2」。プリンターを確認してから、もう一度 [印刷] を押してください。</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>データ入力</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>従業員名</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>店舗売上</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>獲得ボーナス</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>プログラム作成: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>ウィンドウを既定のプリンターで印刷します (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>プログラムをただちに終了します (%1)</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>消去しました: 名前と勤務時間</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>プリンター %1 に送信しました</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>ボーナスの全額: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>勤務時間と売上からボーナスを計算します (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>次の従業員のために名前と勤務時間を消去します (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 は従業員のボーナスを計算します: 店舗売上の %2% を、基準 %n 時間に対する勤務時間の割合で按分します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>キー: %1 と %2 で入力欄とボタンの間を移動します。%3 で計算、%4 で名前と勤務時間を消去、%5 で [計算] と [クリア] の間を移動、%6 で印刷、%7 または %8 でプログラムを終了、%9 でこのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>キー: %1 と %2 で入力欄とボタンの間を移動します。%3 または %4 で計算、%5 または %6 で名前と勤務時間を消去、%7 で印刷、%8 または %9 でプログラムを終了、%10 でこのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>数値は先頭から読み取られ、小数点にはピリオドを使います。空白は読み飛ばされます。読み取りは、カンマ、通貨記号、文字など、数値の続きにならない最初の文字で止まり、先頭に数値がない欄は %1 として読み取られます。計算後、全体が読み取られなかった入力欄の横に記号が表示され、どのように読み取られたかを示します。</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>MIT ライセンスで公開されています。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1 は %2 として読み取られました。</translation>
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
        <translation>勤務時間は %1 ～ %2 の範囲内である必要があります。勤務時間は 1 時間単位に丸められ、ちょうど半分の場合は偶数の時間になります。</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>勤務時間は %1 以上 %2 未満である必要があります。勤務時間は 1 時間単位に丸められ、ちょうど半分の場合は偶数の時間になります。</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>店舗売上は %1 ～ %2 の範囲内である必要があります。</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>店舗売上は %1 以上 %2 未満である必要があります。</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>ボーナスが大きすぎて金額として表示できません: %1 ～ %2 の範囲内である必要があります。</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>ボーナスが大きすぎて金額として表示できません: %1 以上 %2 未満である必要があります。</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>計算中の金額が大きすぎて扱えません: %1 ～ %2 の範囲内である必要があります。</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>計算中の金額が大きすぎて扱えません: %1 以上 %2 未満である必要があります。</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>ウィンドウはまだプリンターに送信中です。もう一度印刷したい場合は、送信が終わってから [印刷] を押してください。</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>ウィンドウは印刷されませんでした: 印刷サービスが時間内 (%n 秒以内) に応答しませんでした。印刷サービスが動作していることを確かめてから、もう一度 [印刷] を押してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>このウィンドウのジョブはまだ印刷されていません: プリンター「%1」は %n 分以内にジョブを完了しませんでした。システムのプリンター設定でプリンターとそのキューを確認してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>印刷を利用できません: プログラムの印刷モジュールを読み込めませんでした (%1)。Quintell を再インストールして修復してください。</translation>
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
        <translation>ウィンドウは印刷されませんでした: %1 の印刷サービスに接続できません。印刷サービスが動作していることを確かめてから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスがエラーを報告しました (%1)。もう一度 [印刷] を押してください。再び起きる場合は、システムのプリンター設定を確認してください。</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>ウィンドウを印刷できませんでした: 既定のプリンターが選ばれていません。システムのプリンター設定で既定のプリンターを選んでから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>ウィンドウを印刷できませんでした: プリンターが設定されていません。システムのプリンター設定でプリンターを設定してから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>ウィンドウは印刷されませんでした: 印刷サービスから %n MiB を超える応答が届きました。印刷に関する応答としては大きすぎます。もう一度 [印刷] を押してください。再び起きる場合は、システムのプリンター設定を確認してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスから読み取れない応答が届きました。もう一度 [印刷] を押してください。再び起きる場合は、システムのプリンター設定を確認してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスが応答を途中で打ち切りました。もう一度 [印刷] を押してください。再び起きる場合は、システムのプリンター設定を確認してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスが応答する前に接続を切りました。もう一度 [印刷] を押してください。再び起きる場合は、システムのプリンター設定を確認してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>ウィンドウは印刷されませんでした: %1 の印刷サービスは暗号化された接続しか受け付けませんが、システムの設定では暗号化された接続が許可されていません。システムのプリンター設定を確認してから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスがエラーを報告しました。もう一度 [印刷] を押してください。再び起きる場合は、システムのプリンター設定を確認してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>ウィンドウは印刷されませんでした: 印刷サービスは、ユーザー名とパスワードでサインインする許可されたユーザーにしか応答しませんが、Quintell はそれを尋ねません。プリンターの管理者に相談してから、もう一度 [印刷] を押してください。</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>ウィンドウは印刷されませんでした: プリンター「%1」は、ユーザー名とパスワードでサインインする許可されたユーザーにしか応答しませんが、Quintell はそれを尋ねません。プリンターの管理者に相談するか、別の既定のプリンターを選んでから、もう一度 [印刷] を押してください。</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>入力欄が空です</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>入力欄に数値がありません</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>読み取られるのは半角数字の0～9だけで、「%1」は読み取られません</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>通常の半角スペース以外の空白 (%1) で数値が終わります</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>数値は通常の半角スペース以外の空白 (%1) で始めることはできません</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>見えない文字 (%1) で数値が終わります</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>数値は見えない文字 (%1) で始めることはできません</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>数値は「%1」で始めることはできません</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>カンマで数値が終わります</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>2つ目のピリオドで数値が終わります</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>ピリオドで数値が終わります</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>コロンで数値が終わります</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>「%1」で数値が終わります</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>%1 として読み取りました: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>結合文字 (%1) で数値が終わります</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>数値は結合文字 (%1) で始めることはできません</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: Qt のプラットフォームプラグイン「%1」でウィンドウを開けません: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: Qt のプラットフォームプラグイン「%1」でウィンドウを開けません: 「%2」の Wayland コンポジターは接続を受け付けましたが、%3 ms 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: Qt のプラットフォームプラグイン「%1」でウィンドウを開けません: 表示する画面がありません (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: ウィンドウを開けません: 表示するディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: ウィンドウを開けません: Qt には「%1」という名前のプラットフォームプラグインがありません</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: ディスプレイ「%1」にウィンドウを開けません: Qt のプラットフォームプラグイン「%2」が起動しませんでした</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: ウィンドウを開けません: Qt のプラットフォームプラグイン「%1」が起動しませんでした</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: Qt のプラットフォームプラグイン「%2」でディスプレイ「%1」にウィンドウを開けません: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: スタイルシート「%1」を使用できません: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: スタイルシート「%1」を使用できません: 読み込めません (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: スタイルシート「%1」を使用できません: 1 MiB を超えています</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: Qt のプラットフォームプラグイン「%1」でウィンドウを開けません: このプラグインが表示できるのは Vulkan の描画だけで、ボタンや入力欄のあるウィンドウは表示できません</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: ウィンドウを開けません: インストールされているフォントにはテキストを描画できるものがなく、画面でも用紙でも文字が空の四角形になってしまいます (fonts-dejavu-core などのフォントパッケージがインストールされていて、fontconfig がそれを見つけられることを確認してください)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>テキストは貼り付けられませんでした: 入力欄がいっぱいです。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>テキストは貼り付けられませんでした: 入力欄に入りきらない長さです (残り: %n 文字)。</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>テキストはドロップされませんでした: 入力欄がいっぱいです。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>テキストはドロップされませんでした: 入力欄に入りきらない長さです (残り: %n 文字)。</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>テキストは入力されませんでした: 入力欄がいっぱいです。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>テキストは入力されませんでした: 入力欄に入りきらない長さです (残り: %n 文字)。</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>テキストは挿入されませんでした: 入力欄がいっぱいです。</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>テキストは挿入されませんでした: 入力欄に入りきらない長さです (残り: %n 文字)。</numerusform>
        </translation>
    </message>
</context>
</TS>
