<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Nicht mehr aktuell: Klicken Sie für die jetzt eingegebenen Zahlen auf „Berechnen“</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 Weitere Informationen mit „quintell --help“.
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: Unerwartetes Argument „%1“. Weitere Informationen mit „quintell --help“.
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
        <translation>Aufruf: quintell [-h|--help] [--version] [Qt-Optionen]
Berechnet die Prämie eines Mitarbeiters aus den geleisteten Stunden und dem Umsatz der Filiale.

  -h, --help  diese Hilfe anzeigen und beenden
  --version   die Version anzeigen und beenden

Die Qt-eigenen Optionen wie -platform, -style und -display werden an Qt weitergegeben.
Im Fenster: %1 berechnet, %2 löscht, %3 druckt, %4 beendet.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: Der Standarddrucker „%1“ ist nicht eingerichtet. Wählen Sie in den Druckereinstellungen des Systems einen Standarddrucker und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: Die Seite für „%1“ konnte nicht erstellt werden. Klicken Sie erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen: Er nimmt Aufträge nur von zugelassenen Benutzern an, die sich mit Benutzername und Passwort anmelden, und danach fragt Quintell nicht. Wenden Sie sich an die Person, die die Drucker betreut, oder wählen Sie einen anderen Standarddrucker und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>Der Druckdienst kennt den Auftrag für dieses Fenster auf dem Drucker „%1“ nicht mehr, daher lässt sich nicht feststellen, ob er gedruckt wurde. Prüfen Sie den Drucker; klicken Sie erneut auf „Drucken“, falls die Seite fehlt.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst nennt „%1“ als Standarddrucker, doch das kann nicht der Name eines Druckers sein. Prüfen Sie die Druckereinstellungen des Systems und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: Auf dem Papier, das der Drucker „%1“ angibt, kann nicht gedruckt werden (%2 × %3 mm, bedruckbarer Bereich %4 × %5 mm, unbrauchbare Auflösung). Prüfen Sie das Papier des Druckers in den Druckereinstellungen des Systems und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>Das Fenster konnte nicht gedruckt werden: Auf dem Papier, das der Drucker „%1“ angibt, kann nicht gedruckt werden (%2 × %3 mm, bedruckbarer Bereich %4 × %5 mm, %n dpi). Prüfen Sie das Papier des Druckers in den Druckereinstellungen des Systems und klicken Sie dann erneut auf „Drucken“.</numerusform>
            <numerusform>Das Fenster konnte nicht gedruckt werden: Auf dem Papier, das der Drucker „%1“ angibt, kann nicht gedruckt werden (%2 × %3 mm, bedruckbarer Bereich %4 × %5 mm, %n dpi). Prüfen Sie das Papier des Druckers in den Druckereinstellungen des Systems und klicken Sie dann erneut auf „Drucken“.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen. Prüfen Sie, ob der Drucker eingeschaltet ist und Aufträge annimmt, und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen; der Druckdienst meldet: „%2“. Prüfen Sie, ob der Drucker eingeschaltet ist und Aufträge annimmt, und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell kann nicht feststellen, was aus dem Auftrag für dieses Fenster auf dem Drucker „%1“ geworden ist: Der Druckdienst hat dazu eine Antwort geschickt, die sich nicht lesen lässt. Prüfen Sie den Drucker; klicken Sie erneut auf „Drucken“, falls die Seite fehlt.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>Der Auftrag für dieses Fenster wurde nicht gedruckt: Der Drucker „%1“ ist angehalten, und der Auftrag wartet, bis der Drucker in den Druckereinstellungen des Systems wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Der Auftrag für dieses Fenster wurde nicht gedruckt: Der Drucker „%1“ ist angehalten, und der Auftrag wartet, bis der Drucker in den Druckereinstellungen des Systems wieder gestartet wird. Der Drucker meldet: „%2“.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>Der Auftrag für dieses Fenster wurde nicht gedruckt: Er wird am Drucker „%1“ zurückgehalten und wartet, bis er in den Druckereinstellungen des Systems freigegeben wird.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Der Auftrag für dieses Fenster wurde nicht gedruckt: Er wird am Drucker „%1“ zurückgehalten und wartet, bis er in den Druckereinstellungen des Systems freigegeben wird. Der Drucker meldet: „%2“.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>Der Auftrag für dieses Fenster auf dem Drucker „%1“ wurde am Drucker selbst abgebrochen, bevor er gedruckt wurde. Klicken Sie erneut auf „Drucken“, wenn Sie die Seite noch brauchen.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>Der Auftrag für dieses Fenster auf dem Drucker „%1“ wurde von einem Administrator abgebrochen, bevor er gedruckt wurde. Klicken Sie erneut auf „Drucken“, wenn Sie die Seite noch brauchen.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>Der Auftrag für dieses Fenster auf dem Drucker „%1“ wurde von einem Benutzer abgebrochen, bevor er gedruckt wurde. Klicken Sie erneut auf „Drucken“, wenn Sie die Seite noch brauchen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>Der Drucker „%1“ hat den Auftrag für dieses Fenster vorzeitig beendet, ohne ihn zu drucken. Prüfen Sie den Drucker und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Der Drucker „%1“ hat den Auftrag für dieses Fenster vorzeitig beendet, ohne ihn zu drucken. Der Drucker meldet: „%2“. Prüfen Sie den Drucker und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Mitarbeitername</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Geleistete Stunden</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Filialumsatz</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Erzielte Prämie</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Programmiert von: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Das Fenster auf dem Standarddrucker drucken (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Das Programm sofort beenden (%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Gelöscht: Name und Stunden</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>An Drucker %1 gesendet</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1 als %2 gelesen.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>Die Prämie vollständig: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>Die Prämie aus den Stunden und dem Umsatz berechnen (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>Name und Stunden für den nächsten Mitarbeiter löschen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 berechnet die Prämie eines Mitarbeiters: %2&#xa0;% des Filialumsatzes, anteilig nach den geleisteten Stunden, bezogen auf %n&#xa0;Stunde.</numerusform>
            <numerusform>Quintell %1 berechnet die Prämie eines Mitarbeiters: %2&#xa0;% des Filialumsatzes, anteilig nach den geleisteten Stunden, bezogen auf %n&#xa0;Stunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Tasten: %1 und %2 wechseln zwischen den Feldern und Schaltflächen. %3 berechnet, %4 löscht Name und Stunden, %5 wechselt zwischen „Berechnen“ und „Löschen“, %6 druckt, %7 oder %8 beendet das Programm, %9 zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Tasten: %1 und %2 wechseln zwischen den Feldern und Schaltflächen. %3 oder %4 berechnet, %5 oder %6 löscht Name und Stunden, %7 druckt, %8 oder %9 beendet das Programm, %10 zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>Zahlen werden von ihrem Anfang an gelesen, mit dem Punkt als Dezimaltrennzeichen; Leerzeichen werden übersprungen. Das Lesen endet beim ersten Zeichen, das die Zahl nicht fortsetzen kann, etwa einem Komma, einem Währungszeichen oder einem Buchstaben, und ein Feld, das nicht mit einer Zahl beginnt, gilt als %1. Nach dem Berechnen zeigt ein Zeichen neben einem nicht vollständig gelesenen Feld, als was es gelesen wurde.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Die geleisteten Stunden müssen zwischen %1 und %2 liegen. Gerundet wird auf ganze Stunden, eine halbe Stunde zur geraden Stunde hin.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Die geleisteten Stunden müssen mindestens %1 und weniger als %2 betragen. Gerundet wird auf ganze Stunden, eine halbe Stunde zur geraden Stunde hin.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>Der Filialumsatz muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>Der Filialumsatz muss mindestens %1 und weniger als %2 betragen.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>Die Prämie ist zu groß, um als Geldbetrag dargestellt zu werden; sie muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>Die Prämie ist zu groß, um als Geldbetrag dargestellt zu werden; sie muss mindestens %1 und weniger als %2 betragen.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Ein Betrag der Berechnung ist zu groß, um als Geldbetrag geführt zu werden; er muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Ein Betrag der Berechnung ist zu groß, um als Geldbetrag geführt zu werden; er muss mindestens %1 und weniger als %2 betragen.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>Das Fenster wird noch an den Drucker gesendet. Wenn Sie ein weiteres Exemplar möchten, klicken Sie erneut auf „Drucken“, sobald die Übertragung abgeschlossen ist.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>Das Fenster wurde nicht gedruckt: Der Druckdienst hat nicht rechtzeitig geantwortet (innerhalb von %n Sekunde). Prüfen Sie, ob der Druckdienst läuft, und klicken Sie dann erneut auf „Drucken“.</numerusform>
            <numerusform>Das Fenster wurde nicht gedruckt: Der Druckdienst hat nicht rechtzeitig geantwortet (innerhalb von %n Sekunden). Prüfen Sie, ob der Druckdienst läuft, und klicken Sie dann erneut auf „Drucken“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>Der Auftrag für dieses Fenster ist noch nicht gedruckt: Der Drucker „%1“ hat ihn nicht innerhalb von %n Minute fertiggestellt. Prüfen Sie den Drucker und seine Warteschlange in den Druckereinstellungen des Systems.</numerusform>
            <numerusform>Der Auftrag für dieses Fenster ist noch nicht gedruckt: Der Drucker „%1“ hat ihn nicht innerhalb von %n Minuten fertiggestellt. Prüfen Sie den Drucker und seine Warteschlange in den Druckereinstellungen des Systems.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>Drucken ist nicht verfügbar: Das Druckmodul des Programms konnte nicht geladen werden (%1). Installieren Sie Quintell neu, um es zu reparieren.</translation>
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
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst unter %1 ist nicht erreichbar. Prüfen Sie, ob der Druckdienst läuft, und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst hat einen Fehler gemeldet (%1). Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: Es ist kein Standarddrucker gewählt. Wählen Sie in den Druckereinstellungen des Systems einen Standarddrucker und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Das Fenster konnte nicht gedruckt werden: Es ist kein Drucker eingerichtet. Richten Sie in den Druckereinstellungen des Systems einen Drucker ein und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>Das Fenster wurde nicht gedruckt: Der Druckdienst hat eine Antwort von mehr als %n MiB geschickt, weit mehr als jede Antwort zum Drucken. Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</numerusform>
            <numerusform>Das Fenster wurde nicht gedruckt: Der Druckdienst hat eine Antwort von mehr als %n MiB geschickt, weit mehr als jede Antwort zum Drucken. Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst hat eine Antwort geschickt, die sich nicht lesen lässt. Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst hat seine Antwort abgebrochen. Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst hat die Verbindung abgebrochen, bevor er geantwortet hat. Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst unter %1 nimmt nur verschlüsselte Verbindungen an, und die Einstellungen des Systems erlauben sie nicht. Prüfen Sie die Druckereinstellungen des Systems und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst hat einen Fehler gemeldet. Klicken Sie erneut auf „Drucken“; falls es wieder geschieht, prüfen Sie die Druckereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Druckdienst antwortet nur zugelassenen Benutzern, die sich mit Benutzername und Passwort anmelden, und danach fragt Quintell nicht. Wenden Sie sich an die Person, die die Drucker betreut, und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>Das Fenster wurde nicht gedruckt: Der Drucker „%1“ antwortet nur zugelassenen Benutzern, die sich mit Benutzername und Passwort anmelden, und danach fragt Quintell nicht. Wenden Sie sich an die Person, die die Drucker betreut, oder wählen Sie einen anderen Standarddrucker und klicken Sie dann erneut auf „Drucken“.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>Das Feld ist leer</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>Das Feld enthält keine Zahl</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>Gelesen werden nur die Ziffern 0 bis 9, nicht „%1“</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>Ein anderes Leerzeichen als das einfache (%1) beendet die Zahl</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>Eine Zahl kann nicht mit einem anderen Leerzeichen als dem einfachen (%1) beginnen</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>Ein unsichtbares Zeichen (%1) beendet die Zahl</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>Eine Zahl kann nicht mit einem unsichtbaren Zeichen (%1) beginnen</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>Eine Zahl kann nicht mit „%1“ beginnen</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>Das Komma beendet die Zahl</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>Der zweite Punkt beendet die Zahl</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>Der Punkt beendet die Zahl</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>Der Doppelpunkt beendet die Zahl</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>„%1“ beendet die Zahl</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Gelesen als %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>Ein kombinierendes Zeichen (%1) beendet die Zahl</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>Eine Zahl kann nicht mit einem kombinierenden Zeichen (%1) beginnen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: Fenster kann mit Qts Plattform-Plugin „%1“ nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: Fenster kann mit Qts Plattform-Plugin „%1“ nicht geöffnet werden: Der Wayland-Compositor unter „%2“ hat die Verbindung angenommen, aber nicht innerhalb von %3 ms geantwortet</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: Fenster kann mit Qts Plattform-Plugin „%1“ nicht geöffnet werden: Es gibt keinen Bildschirm, auf dem es erscheinen könnte (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: Fenster kann nicht geöffnet werden: Es gibt keine Anzeige, auf der es erscheinen könnte (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: Fenster kann nicht geöffnet werden: Qt hat kein Plattform-Plugin namens „%1“</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: Fenster kann auf der Anzeige „%1“ nicht geöffnet werden: Qts Plattform-Plugin „%2“ ließ sich nicht starten</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: Fenster kann nicht geöffnet werden: Qts Plattform-Plugin „%1“ ließ sich nicht starten</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: Fenster kann auf der Anzeige „%1“ mit Qts Plattform-Plugin „%2“ nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: Stylesheet „%1“ kann nicht verwendet werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: Stylesheet „%1“ kann nicht verwendet werden: Es lässt sich nicht lesen (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: Stylesheet „%1“ kann nicht verwendet werden: Es ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: Fenster kann mit Qts Plattform-Plugin „%1“ nicht geöffnet werden: Es stellt nur Vulkan-Grafik dar, keine Fenster mit Schaltflächen und Textfeldern</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: Fenster kann nicht geöffnet werden: Keine installierte Schriftart kann seinen Text darstellen, der auf dem Bildschirm und auf Papier als leere Kästchen erschiene (prüfen Sie, ob ein Schriftpaket wie fonts-dejavu-core installiert ist und fontconfig es findet)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>Der Text wurde nicht eingefügt: Das Feld ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Der Text wurde nicht eingefügt: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
            <numerusform>Der Text wurde nicht eingefügt: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>Der Text wurde nicht abgelegt: Das Feld ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Der Text wurde nicht abgelegt: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
            <numerusform>Der Text wurde nicht abgelegt: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>Der Text wurde nicht eingegeben: Das Feld ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Der Text wurde nicht eingegeben: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
            <numerusform>Der Text wurde nicht eingegeben: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>Der Text wurde nicht übernommen: Das Feld ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Der Text wurde nicht übernommen: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
            <numerusform>Der Text wurde nicht übernommen: Er ist zu lang für das Feld (noch %n Zeichen frei).</numerusform>
        </translation>
    </message>
</context>
</TS>
