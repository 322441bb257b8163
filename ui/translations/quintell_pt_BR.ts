<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Desatualizado: clique em Calcular para usar os números digitados agora</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 Tente “quintell --help”.
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: argumento inesperado “%1”. Tente “quintell --help”.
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
        <translation>Uso: quintell [-h|--help] [--version] [opções do Qt]
Calcula o bônus de um funcionário a partir das horas trabalhadas e das vendas da loja.

  -h, --help  mostra esta ajuda e sai
  --version   mostra a versão e sai

As opções do próprio Qt, como -platform, -style e -display, são repassadas ao Qt.
Na janela: %1 calcula, %2 limpa, %3 imprime, %4 sai.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Não foi possível imprimir a janela: a impressora padrão “%1” não está configurada. Escolha uma impressora padrão nas configurações de impressão do sistema e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>Não foi possível imprimir a janela: não foi possível desenhar a página para “%1”. Clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>A impressora “%1” não aceitou o trabalho: ela só aceita trabalhos dos usuários autorizados, que entram com nome de usuário e senha, e o Quintell não pede esses dados. Fale com quem cuida das impressoras ou escolha outra impressora padrão e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>O serviço de impressão não conhece mais o trabalho desta janela na impressora “%1”, então não é possível saber se ele foi impresso. Verifique a impressora; clique em Imprimir novamente se a página não tiver saído.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>A janela não foi impressa: o serviço de impressão indica “%1” como impressora padrão, mas esse não pode ser o nome de uma impressora. Verifique as configurações de impressão do sistema e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>Não foi possível imprimir a janela: não é possível imprimir no papel informado pela impressora “%1” (%2 × %3 mm, área imprimível de %4 × %5 mm, uma resolução inutilizável). Verifique o papel da impressora nas configurações de impressão do sistema e clique em Imprimir novamente.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>Não foi possível imprimir a janela: não é possível imprimir no papel informado pela impressora “%1” (%2 × %3 mm, área imprimível de %4 × %5 mm, %n ponto por polegada). Verifique o papel da impressora nas configurações de impressão do sistema e clique em Imprimir novamente.</numerusform>
            <numerusform>Não foi possível imprimir a janela: não é possível imprimir no papel informado pela impressora “%1” (%2 × %3 mm, área imprimível de %4 × %5 mm, %n pontos por polegada). Verifique o papel da impressora nas configurações de impressão do sistema e clique em Imprimir novamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>A impressora “%1” não aceitou o trabalho. Verifique se a impressora está ligada e aceitando trabalhos e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>A impressora “%1” não aceitou o trabalho; o serviço de impressão informa: “%2”. Verifique se a impressora está ligada e aceitando trabalhos e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>O Quintell não consegue saber o que aconteceu com o trabalho desta janela na impressora “%1”: o serviço de impressão enviou sobre ele uma resposta que não pode ser lida. Verifique a impressora; clique em Imprimir novamente se a página não tiver saído.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>O trabalho desta janela não foi impresso: a impressora “%1” está parada, e o trabalho aguarda até que ela seja iniciada novamente nas configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>O trabalho desta janela não foi impresso: a impressora “%1” está parada, e o trabalho aguarda até que ela seja iniciada novamente nas configurações de impressão do sistema. A impressora informa: “%2”.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>O trabalho desta janela não foi impresso: ele está retido na impressora “%1” e aguarda até ser liberado nas configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>O trabalho desta janela não foi impresso: ele está retido na impressora “%1” e aguarda até ser liberado nas configurações de impressão do sistema. A impressora informa: “%2”.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>O trabalho desta janela na impressora “%1” foi cancelado na própria impressora antes de ser impresso. Clique em Imprimir novamente se ainda quiser a página.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>O trabalho desta janela na impressora “%1” foi cancelado por um administrador antes de ser impresso. Clique em Imprimir novamente se ainda quiser a página.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>O trabalho desta janela na impressora “%1” foi cancelado por um usuário antes de ser impresso. Clique em Imprimir novamente se ainda quiser a página.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>A impressora “%1” interrompeu o trabalho desta janela sem imprimi-lo. Verifique a impressora e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>A impressora “%1” interrompeu o trabalho desta janela sem imprimi-lo. A impressora informa: “%2”. Verifique a impressora e clique em Imprimir novamente.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Entrada de dados</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Nome do funcionário</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Horas trabalhadas</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Vendas da loja</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Bônus obtido</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Programado por: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Imprimir a janela na impressora padrão (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Sair do programa imediatamente (%1)</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Limpos: nome e horas</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>Enviado para a impressora %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1: valor lido %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>O bônus completo: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>Calcular o bônus a partir das horas e das vendas (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>Limpar o nome e as horas para o próximo funcionário (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>O Quintell %1 calcula o bônus de um funcionário: %2% das vendas da loja, proporcional às horas trabalhadas sobre uma base de %n hora.</numerusform>
            <numerusform>O Quintell %1 calcula o bônus de um funcionário: %2% das vendas da loja, proporcional às horas trabalhadas sobre uma base de %n horas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Teclas: %1 e %2 passam de um campo ou botão para outro. %3 calcula, %4 limpa o nome e as horas, %5 passa de Calcular para Limpar, %6 imprime, %7 ou %8 fecha o programa, %9 mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Teclas: %1 e %2 passam de um campo ou botão para outro. %3 ou %4 calcula, %5 ou %6 limpa o nome e as horas, %7 imprime, %8 ou %9 fecha o programa, %10 mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>Os números são lidos a partir do início, com o ponto como separador decimal; os espaços são ignorados. A leitura para no primeiro caractere que não pode continuar o número, como uma vírgula, um símbolo de moeda ou uma letra, e um campo que não começa com um número vale %1. Depois do cálculo, um sinal ao lado de um campo que não foi lido por inteiro indica como ele foi lido.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Distribuído sob a licença MIT.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>As horas trabalhadas devem estar entre %1 e %2. As horas são arredondadas para a hora inteira, e meia hora para a hora par.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>As horas trabalhadas devem ser no mínimo %1 e menos de %2. As horas são arredondadas para a hora inteira, e meia hora para a hora par.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>As vendas da loja devem estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>As vendas da loja devem ser no mínimo %1 e menos de %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>O bônus é grande demais para ser expresso em dinheiro: ele deve estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>O bônus é grande demais para ser expresso em dinheiro: ele deve ser no mínimo %1 e menos de %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Um valor do cálculo é grande demais para ser guardado como dinheiro: ele deve estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Um valor do cálculo é grande demais para ser guardado como dinheiro: ele deve ser no mínimo %1 e menos de %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>A janela ainda está sendo enviada para a impressora. Clique em Imprimir novamente quando o envio terminar, se quiser outra cópia.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>A janela não foi impressa: o serviço de impressão não respondeu a tempo (em %n segundo). Verifique se o serviço de impressão está em execução e clique em Imprimir novamente.</numerusform>
            <numerusform>A janela não foi impressa: o serviço de impressão não respondeu a tempo (em %n segundos). Verifique se o serviço de impressão está em execução e clique em Imprimir novamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>O trabalho desta janela ainda não foi impresso: a impressora “%1” não o concluiu em %n minuto. Verifique a impressora e sua fila nas configurações de impressão do sistema.</numerusform>
            <numerusform>O trabalho desta janela ainda não foi impresso: a impressora “%1” não o concluiu em %n minutos. Verifique a impressora e sua fila nas configurações de impressão do sistema.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>A impressão não está disponível: não foi possível carregar o módulo de impressão do programa (%1). Reinstale o Quintell para corrigir.</translation>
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
        <translation>A janela não foi impressa: não é possível acessar o serviço de impressão em %1. Verifique se o serviço de impressão está em execução e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>A janela não foi impressa: o serviço de impressão informou um erro (%1). Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Não foi possível imprimir a janela: nenhuma impressora padrão foi escolhida. Escolha uma impressora padrão nas configurações de impressão do sistema e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Não foi possível imprimir a janela: nenhuma impressora está configurada. Configure uma impressora nas configurações de impressão do sistema e clique em Imprimir novamente.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>A janela não foi impressa: o serviço de impressão enviou uma resposta de mais de %n MiB, muito mais do que qualquer resposta sobre impressão. Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</numerusform>
            <numerusform>A janela não foi impressa: o serviço de impressão enviou uma resposta de mais de %n MiB, muito mais do que qualquer resposta sobre impressão. Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>A janela não foi impressa: o serviço de impressão enviou uma resposta que não pode ser lida. Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>A janela não foi impressa: o serviço de impressão interrompeu sua resposta. Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>A janela não foi impressa: o serviço de impressão encerrou a conexão antes de responder. Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>A janela não foi impressa: o serviço de impressão em %1 só aceita conexões criptografadas, e as configurações do sistema não as permitem. Verifique as configurações de impressão do sistema e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>A janela não foi impressa: o serviço de impressão informou um erro. Clique em Imprimir novamente; se acontecer de novo, verifique as configurações de impressão do sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>A janela não foi impressa: o serviço de impressão só atende os usuários autorizados, que entram com nome de usuário e senha, e o Quintell não pede esses dados. Fale com quem cuida das impressoras e clique em Imprimir novamente.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>A janela não foi impressa: a impressora “%1” só atende os usuários autorizados, que entram com nome de usuário e senha, e o Quintell não pede esses dados. Fale com quem cuida das impressoras ou escolha outra impressora padrão e clique em Imprimir novamente.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>o campo está vazio</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>o campo não contém nenhum número</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>só os algarismos de 0 a 9 são lidos, não “%1”</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>um espaço diferente do espaço comum (%1) encerra o número</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>um número não pode começar com um espaço diferente do espaço comum (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>um caractere invisível (%1) encerra o número</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>um número não pode começar com um caractere invisível (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>um número não pode começar com “%1”</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>a vírgula encerra o número</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>o segundo ponto encerra o número</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>o ponto encerra o número</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>os dois-pontos encerram o número</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>“%1” encerra o número</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Lido como %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>um diacrítico combinante (%1) encerra o número</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>um número não pode começar com um diacrítico combinante (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: não é possível abrir uma janela com o plugin de plataforma do Qt “%1”: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: não é possível abrir uma janela com o plugin de plataforma do Qt “%1”: o compositor Wayland em “%2” aceitou a conexão, mas não respondeu em %3 ms</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: não é possível abrir uma janela com o plugin de plataforma do Qt “%1”: ele não tem tela onde mostrá-la (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: não é possível abrir uma janela: não há tela onde mostrá-la (as variáveis DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: não é possível abrir uma janela: o Qt não tem nenhum plugin de plataforma chamado “%1”</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: não é possível abrir uma janela na tela “%1”: o plugin de plataforma do Qt “%2” não iniciou</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: não é possível abrir uma janela: o plugin de plataforma do Qt “%1” não iniciou</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: não é possível abrir uma janela na tela “%1” com o plugin de plataforma do Qt “%2”: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: não é possível usar a folha de estilo “%1”: ela não é um arquivo comum</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: não é possível usar a folha de estilo “%1”: ela não pode ser lida (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: não é possível usar a folha de estilo “%1”: ela é maior que 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: não é possível abrir uma janela com o plugin de plataforma do Qt “%1”: ele só mostra desenhos Vulkan, não janelas com botões e campos de texto</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: não é possível abrir uma janela: nenhuma fonte instalada consegue desenhar o texto dela, que apareceria como quadrados vazios na tela e no papel (verifique se um pacote de fontes como fonts-dejavu-core está instalado e se o fontconfig o encontra)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>O texto não foi colado: o campo está cheio.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>O texto não foi colado: ele é longo demais para o campo (resta %n caractere).</numerusform>
            <numerusform>O texto não foi colado: ele é longo demais para o campo (restam %n caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>O texto não foi solto: o campo está cheio.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>O texto não foi solto: ele é longo demais para o campo (resta %n caractere).</numerusform>
            <numerusform>O texto não foi solto: ele é longo demais para o campo (restam %n caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>O texto não foi digitado: o campo está cheio.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>O texto não foi digitado: ele é longo demais para o campo (resta %n caractere).</numerusform>
            <numerusform>O texto não foi digitado: ele é longo demais para o campo (restam %n caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>O texto não foi inserido: o campo está cheio.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>O texto não foi inserido: ele é longo demais para o campo (resta %n caractere).</numerusform>
            <numerusform>O texto não foi inserido: ele é longo demais para o campo (restam %n caracteres).</numerusform>
        </translation>
    </message>
</context>
</TS>
