<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Non aggiornato: premere Calcola per i numeri inseriti ora</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 Provare «quintell --help».
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: argomento inatteso «%1». Provare «quintell --help».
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
        <translation>Uso: quintell [-h|--help] [--version] [opzioni di Qt]
Calcola il premio di un dipendente in base alle ore lavorate e alle vendite del negozio.

  -h, --help  mostra questo aiuto ed esce
  --version   mostra la versione ed esce

Le opzioni proprie di Qt, come -platform, -style e -display, vengono passate a Qt.
Nella finestra: %1 calcola, %2 pulisce, %3 stampa, %4 esce.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossibile stampare la finestra: la stampante predefinita «%1» non è configurata. Scegliere una stampante predefinita nelle impostazioni di stampa del sistema, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>Impossibile stampare la finestra: non è stato possibile disegnare la pagina per «%1». Premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>La stampante «%1» non ha accettato il lavoro: accetta lavori solo dagli utenti autorizzati, che accedono con nome utente e password, e Quintell non li chiede. Rivolgersi a chi gestisce le stampanti o scegliere un&apos;altra stampante predefinita, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>Il servizio di stampa non conosce più il lavoro di questa finestra sulla stampante «%1», quindi non si può sapere se è stato stampato. Controllare la stampante e premere di nuovo Stampa se la pagina non c&apos;è.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa indica «%1» come stampante predefinita, ma questo non può essere il nome di una stampante. Controllare le impostazioni di stampa del sistema, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossibile stampare la finestra: non si può stampare sulla carta indicata dalla stampante «%1» (%2 × %3 mm, area stampabile di %4 × %5 mm, risoluzione inutilizzabile). Controllare la carta della stampante nelle impostazioni di stampa del sistema, poi premere di nuovo Stampa.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>Impossibile stampare la finestra: non si può stampare sulla carta indicata dalla stampante «%1» (%2 × %3 mm, area stampabile di %4 × %5 mm, %n punto per pollice). Controllare la carta della stampante nelle impostazioni di stampa del sistema, poi premere di nuovo Stampa.</numerusform>
            <numerusform>Impossibile stampare la finestra: non si può stampare sulla carta indicata dalla stampante «%1» (%2 × %3 mm, area stampabile di %4 × %5 mm, %n punti per pollice). Controllare la carta della stampante nelle impostazioni di stampa del sistema, poi premere di nuovo Stampa.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>La stampante «%1» non ha accettato il lavoro. Verificare che la stampante sia accesa e accetti lavori, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>La stampante «%1» non ha accettato il lavoro; il servizio di stampa segnala: «%2». Verificare che la stampante sia accesa e accetti lavori, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell non può sapere che fine abbia fatto il lavoro di questa finestra sulla stampante «%1»: il servizio di stampa ha inviato in merito una risposta illeggibile. Controllare la stampante e premere di nuovo Stampa se la pagina non c&apos;è.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>Il lavoro di questa finestra non è stato stampato: la stampante «%1» è ferma e il lavoro attende che venga riavviata nelle impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Il lavoro di questa finestra non è stato stampato: la stampante «%1» è ferma e il lavoro attende che venga riavviata nelle impostazioni di stampa del sistema. La stampante segnala: «%2».</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>Il lavoro di questa finestra non è stato stampato: è trattenuto sulla stampante «%1» e attende di essere rilasciato nelle impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Il lavoro di questa finestra non è stato stampato: è trattenuto sulla stampante «%1» e attende di essere rilasciato nelle impostazioni di stampa del sistema. La stampante segnala: «%2».</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>Il lavoro di questa finestra sulla stampante «%1» è stato annullato direttamente sulla stampante prima di essere stampato. Premere di nuovo Stampa se la pagina serve ancora.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>Il lavoro di questa finestra sulla stampante «%1» è stato annullato da un amministratore prima di essere stampato. Premere di nuovo Stampa se la pagina serve ancora.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>Il lavoro di questa finestra sulla stampante «%1» è stato annullato da un utente prima di essere stampato. Premere di nuovo Stampa se la pagina serve ancora.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>La stampante «%1» ha interrotto il lavoro di questa finestra senza stamparlo. Controllare la stampante, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>La stampante «%1» ha interrotto il lavoro di questa finestra senza stamparlo. La stampante segnala: «%2». Controllare la stampante, poi premere di nuovo Stampa.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Inserimento dati</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Nome dipendente</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Ore lavorate</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Vendite del negozio</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Premio maturato</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Pulisci</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Programmato da: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Stampa la finestra sulla stampante predefinita (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Chiude subito il programma (%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Cancellati: nome e ore</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>Inviato alla stampante %1</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1: valore letto %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>Il premio per intero: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>Calcola il premio in base alle ore e alle vendite (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>Cancella il nome e le ore per il dipendente successivo (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 calcola il premio di un dipendente: il %2% delle vendite del negozio, in proporzione alle ore lavorate su una base di %n ora.</numerusform>
            <numerusform>Quintell %1 calcola il premio di un dipendente: il %2% delle vendite del negozio, in proporzione alle ore lavorate su una base di %n ore.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Tasti: %1 e %2 passano da un campo o pulsante all&apos;altro. %3 calcola, %4 cancella il nome e le ore, %5 passa da Calcola a Pulisci, %6 stampa, %7 o %8 chiude il programma, %9 mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Tasti: %1 e %2 passano da un campo o pulsante all&apos;altro. %3 o %4 calcola, %5 o %6 cancella il nome e le ore, %7 stampa, %8 o %9 chiude il programma, %10 mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>I numeri vengono letti dall&apos;inizio, con il punto come separatore decimale; gli spazi vengono ignorati. La lettura si ferma al primo carattere che non può continuare il numero, come una virgola, un simbolo di valuta o una lettera, e un campo che non inizia con un numero vale %1. Dopo il calcolo, un segno accanto a un campo non letto per intero indica come è stato letto.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Distribuito con licenza MIT.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Le ore lavorate devono essere comprese tra %1 e %2. Le ore vengono arrotondate all&apos;ora intera, la mezz&apos;ora all&apos;ora pari.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Le ore lavorate devono essere almeno %1 e meno di %2. Le ore vengono arrotondate all&apos;ora intera, la mezz&apos;ora all&apos;ora pari.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>Le vendite del negozio devono essere comprese tra %1 e %2.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>Le vendite del negozio devono essere almeno %1 e meno di %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>Il premio è troppo grande per essere espresso come importo: deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>Il premio è troppo grande per essere espresso come importo: deve essere almeno %1 e meno di %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Un importo del calcolo è troppo grande per essere rappresentato: deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Un importo del calcolo è troppo grande per essere rappresentato: deve essere almeno %1 e meno di %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>L&apos;invio della finestra alla stampante è ancora in corso. Premere di nuovo Stampa quando l&apos;invio è terminato, se serve un&apos;altra copia.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>La finestra non è stata stampata: il servizio di stampa non ha risposto in tempo (entro %n secondo). Verificare che il servizio di stampa sia attivo, poi premere di nuovo Stampa.</numerusform>
            <numerusform>La finestra non è stata stampata: il servizio di stampa non ha risposto in tempo (entro %n secondi). Verificare che il servizio di stampa sia attivo, poi premere di nuovo Stampa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>Il lavoro di questa finestra non è ancora stato stampato: la stampante «%1» non l&apos;ha terminato entro %n minuto. Controllare la stampante e la sua coda nelle impostazioni di stampa del sistema.</numerusform>
            <numerusform>Il lavoro di questa finestra non è ancora stato stampato: la stampante «%1» non l&apos;ha terminato entro %n minuti. Controllare la stampante e la sua coda nelle impostazioni di stampa del sistema.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>La stampa non è disponibile: non è stato possibile caricare il modulo di stampa del programma (%1). Reinstallare Quintell per ripararlo.</translation>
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
        <translation>La finestra non è stata stampata: il servizio di stampa all&apos;indirizzo %1 non è raggiungibile. Verificare che il servizio di stampa sia attivo, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>La finestra non è stata stampata: il servizio di stampa ha segnalato un errore (%1). Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossibile stampare la finestra: non è stata scelta una stampante predefinita. Sceglierne una nelle impostazioni di stampa del sistema, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossibile stampare la finestra: non è configurata alcuna stampante. Configurare una stampante nelle impostazioni di stampa del sistema, poi premere di nuovo Stampa.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>La finestra non è stata stampata: il servizio di stampa ha inviato una risposta di oltre %n MiB, molto più di qualsiasi risposta su una stampa. Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</numerusform>
            <numerusform>La finestra non è stata stampata: il servizio di stampa ha inviato una risposta di oltre %n MiB, molto più di qualsiasi risposta su una stampa. Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa ha inviato una risposta illeggibile. Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa ha interrotto la sua risposta. Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa ha chiuso la connessione prima di rispondere. Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa all&apos;indirizzo %1 accetta solo connessioni cifrate, e le impostazioni del sistema non le consentono. Controllare le impostazioni di stampa del sistema, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa ha segnalato un errore. Premere di nuovo Stampa; se succede ancora, controllare le impostazioni di stampa del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>La finestra non è stata stampata: il servizio di stampa risponde solo agli utenti autorizzati, che accedono con nome utente e password, e Quintell non li chiede. Rivolgersi a chi gestisce le stampanti, poi premere di nuovo Stampa.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>La finestra non è stata stampata: la stampante «%1» risponde solo agli utenti autorizzati, che accedono con nome utente e password, e Quintell non li chiede. Rivolgersi a chi gestisce le stampanti o scegliere un&apos;altra stampante predefinita, poi premere di nuovo Stampa.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>il campo è vuoto</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>il campo non contiene alcun numero</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>si leggono solo le cifre da 0 a 9, non «%1»</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>uno spazio diverso dallo spazio normale (%1) termina il numero</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>un numero non può iniziare con uno spazio diverso dallo spazio normale (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>un carattere invisibile (%1) termina il numero</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>un numero non può iniziare con un carattere invisibile (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>un numero non può iniziare con «%1»</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>la virgola termina il numero</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>il secondo punto termina il numero</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>il punto termina il numero</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>i due punti terminano il numero</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>«%1» termina il numero</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Letto come %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>un segno diacritico combinante (%1) termina il numero</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>un numero non può iniziare con un segno diacritico combinante (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: impossibile aprire una finestra con il plugin di piattaforma di Qt «%1»: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: impossibile aprire una finestra con il plugin di piattaforma di Qt «%1»: il compositor Wayland all&apos;indirizzo «%2» ha accettato la connessione ma non ha risposto entro %3 ms</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: impossibile aprire una finestra con il plugin di piattaforma di Qt «%1»: non ha uno schermo su cui mostrarla (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: impossibile aprire una finestra: non c&apos;è uno schermo su cui mostrarla (non è impostata né DISPLAY né WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: impossibile aprire una finestra: Qt non ha alcun plugin di piattaforma chiamato «%1»</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: impossibile aprire una finestra sullo schermo «%1»: il plugin di piattaforma di Qt «%2» non si è avviato</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: impossibile aprire una finestra: il plugin di piattaforma di Qt «%1» non si è avviato</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: impossibile aprire una finestra sullo schermo «%1» con il plugin di piattaforma di Qt «%2»: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: impossibile usare il foglio di stile «%1»: non è un file regolare</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: impossibile usare il foglio di stile «%1»: non può essere letto (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: impossibile usare il foglio di stile «%1»: è più grande di 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: impossibile aprire una finestra con il plugin di piattaforma di Qt «%1»: mostra solo grafica Vulkan, non finestre con pulsanti e campi di testo</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: impossibile aprire una finestra: nessun carattere installato può disegnarne il testo, che apparirebbe come riquadri vuoti sullo schermo e sulla carta (verificare che sia installato un pacchetto di caratteri come fonts-dejavu-core e che fontconfig lo trovi)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>Il testo non è stato incollato: il campo è pieno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Il testo non è stato incollato: è troppo lungo per il campo (resta spazio per %n carattere).</numerusform>
            <numerusform>Il testo non è stato incollato: è troppo lungo per il campo (resta spazio per %n caratteri).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>Il testo non è stato rilasciato: il campo è pieno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Il testo non è stato rilasciato: è troppo lungo per il campo (resta spazio per %n carattere).</numerusform>
            <numerusform>Il testo non è stato rilasciato: è troppo lungo per il campo (resta spazio per %n caratteri).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>Il testo non è stato digitato: il campo è pieno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Il testo non è stato digitato: è troppo lungo per il campo (resta spazio per %n carattere).</numerusform>
            <numerusform>Il testo non è stato digitato: è troppo lungo per il campo (resta spazio per %n caratteri).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>Il testo non è stato inserito: il campo è pieno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Il testo non è stato inserito: è troppo lungo per il campo (resta spazio per %n carattere).</numerusform>
            <numerusform>Il testo non è stato inserito: è troppo lungo per il campo (resta spazio per %n caratteri).</numerusform>
        </translation>
    </message>
</context>
</TS>
