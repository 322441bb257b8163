<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Niet meer actueel: klik op Berekenen voor de nu ingevoerde getallen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 Probeer ‘quintell --help’.
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: onverwacht argument ‘%1’. Probeer ‘quintell --help’.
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
        <translation>Gebruik: quintell [-h|--help] [--version] [Qt-opties]
Berekent de bonus van een werknemer uit de gewerkte uren en de omzet van de winkel.

  -h, --help  deze hulp tonen en afsluiten
  --version   de versie tonen en afsluiten

Qt&apos;s eigen opties, zoals -platform, -style en -display, worden aan Qt doorgegeven.
In het venster: %1 berekent, %2 wist, %3 drukt af, %4 sluit af.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Het venster kon niet worden afgedrukt: de standaardprinter ‘%1’ is niet ingesteld. Kies een standaardprinter in de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>Het venster kon niet worden afgedrukt: de pagina voor ‘%1’ kon niet worden getekend. Klik opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>De printer ‘%1’ heeft de opdracht niet aangenomen: hij neemt alleen opdrachten aan van toegelaten gebruikers die zich aanmelden met een gebruikersnaam en wachtwoord, en daar vraagt Quintell niet om. Vraag het aan degene die de printers beheert, of kies een andere standaardprinter, en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>De afdrukservice kent de opdracht voor dit venster op de printer ‘%1’ niet meer, dus of ze is afgedrukt valt niet te zeggen. Controleer de printer; klik opnieuw op Afdrukken als de pagina er niet is.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice noemt ‘%1’ als standaardprinter, maar dat kan niet de naam van een printer zijn. Controleer de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>Het venster kon niet worden afgedrukt: op het papier dat de printer ‘%1’ opgeeft, kan niet worden afgedrukt (%2 × %3 mm, een afdrukbaar gebied van %4 × %5 mm, een onbruikbare resolutie). Controleer het papier van de printer in de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>Het venster kon niet worden afgedrukt: op het papier dat de printer ‘%1’ opgeeft, kan niet worden afgedrukt (%2 × %3 mm, een afdrukbaar gebied van %4 × %5 mm, %n dpi). Controleer het papier van de printer in de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</numerusform>
            <numerusform>Het venster kon niet worden afgedrukt: op het papier dat de printer ‘%1’ opgeeft, kan niet worden afgedrukt (%2 × %3 mm, een afdrukbaar gebied van %4 × %5 mm, %n dpi). Controleer het papier van de printer in de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>De printer ‘%1’ heeft de opdracht niet aangenomen. Controleer of de printer aanstaat en opdrachten aanneemt, en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>De printer ‘%1’ heeft de opdracht niet aangenomen; de afdrukservice meldt: ‘%2’. Controleer of de printer aanstaat en opdrachten aanneemt, en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell kan niet nagaan wat er met de opdracht voor dit venster op de printer ‘%1’ is gebeurd: de afdrukservice stuurde er een antwoord over dat niet te lezen is. Controleer de printer; klik opnieuw op Afdrukken als de pagina er niet is.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>De opdracht voor dit venster is niet afgedrukt: de printer ‘%1’ is gestopt, en de opdracht wacht tot hij in de printerinstellingen van het systeem weer wordt gestart.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>De opdracht voor dit venster is niet afgedrukt: de printer ‘%1’ is gestopt, en de opdracht wacht tot hij in de printerinstellingen van het systeem weer wordt gestart. De printer meldt: ‘%2’.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>De opdracht voor dit venster is niet afgedrukt: ze wordt op de printer ‘%1’ vastgehouden en wacht tot ze in de printerinstellingen van het systeem wordt vrijgegeven.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>De opdracht voor dit venster is niet afgedrukt: ze wordt op de printer ‘%1’ vastgehouden en wacht tot ze in de printerinstellingen van het systeem wordt vrijgegeven. De printer meldt: ‘%2’.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>De opdracht voor dit venster op de printer ‘%1’ is op de printer zelf geannuleerd voordat ze werd afgedrukt. Klik opnieuw op Afdrukken als u de pagina nog wilt.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>De opdracht voor dit venster op de printer ‘%1’ is door een beheerder geannuleerd voordat ze werd afgedrukt. Klik opnieuw op Afdrukken als u de pagina nog wilt.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>De opdracht voor dit venster op de printer ‘%1’ is door een gebruiker geannuleerd voordat ze werd afgedrukt. Klik opnieuw op Afdrukken als u de pagina nog wilt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>De printer ‘%1’ heeft de opdracht voor dit venster afgebroken zonder ze af te drukken. Controleer de printer en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>De printer ‘%1’ heeft de opdracht voor dit venster afgebroken zonder ze af te drukken. De printer meldt: ‘%2’. Controleer de printer en klik daarna opnieuw op Afdrukken.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Gegevensinvoer</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Naam werknemer</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Gewerkte uren</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Winkelomzet</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berekening</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Verdiende bonus</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Geprogrammeerd door: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Het venster afdrukken op de standaardprinter (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Het programma meteen afsluiten (%1)</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Gewist: naam en uren</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>Naar printer %1 verzonden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1 gelezen als %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>De volledige bonus: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>De bonus berekenen uit de uren en de omzet (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>De naam en de uren wissen voor de volgende werknemer (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 berekent de bonus van een werknemer: %2% van de winkelomzet, naar verhouding van de gewerkte uren op een basis van %n uur.</numerusform>
            <numerusform>Quintell %1 berekent de bonus van een werknemer: %2% van de winkelomzet, naar verhouding van de gewerkte uren op een basis van %n uur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Toetsen: %1 en %2 gaan van vak naar vak en van knop naar knop. %3 berekent, %4 wist de naam en de uren, %5 gaat van Berekenen naar Wissen, %6 drukt af, %7 of %8 sluit het programma af, %9 toont deze hulp.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Toetsen: %1 en %2 gaan van vak naar vak en van knop naar knop. %3 of %4 berekent, %5 of %6 wist de naam en de uren, %7 drukt af, %8 of %9 sluit het programma af, %10 toont deze hulp.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>Getallen worden vanaf hun begin gelezen, met de punt als decimaalteken; spaties worden overgeslagen. Het lezen stopt bij het eerste teken dat het getal niet kan voortzetten, zoals een komma, een valutateken of een letter, en een vak dat niet met een getal begint, telt als %1. Na het berekenen geeft een teken naast een vak dat niet helemaal is gelezen aan hoe het is gelezen.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Uitgebracht onder de MIT-licentie.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>De gewerkte uren moeten tussen %1 en %2 liggen. Uren worden afgerond op hele uren, een half uur naar het even uur.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>De gewerkte uren moeten minstens %1 en minder dan %2 zijn. Uren worden afgerond op hele uren, een half uur naar het even uur.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>De winkelomzet moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>De winkelomzet moet minstens %1 en minder dan %2 zijn.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>De bonus is te groot om als geldbedrag te worden weergegeven: hij moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>De bonus is te groot om als geldbedrag te worden weergegeven: hij moet minstens %1 en minder dan %2 zijn.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Een bedrag in de berekening is te groot om als geldbedrag te worden bijgehouden: het moet tussen %1 en %2 liggen.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Een bedrag in de berekening is te groot om als geldbedrag te worden bijgehouden: het moet minstens %1 en minder dan %2 zijn.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>Het venster wordt nog naar de printer verzonden. Klik opnieuw op Afdrukken zodra het verzenden klaar is, als u nog een exemplaar wilt.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>Het venster is niet afgedrukt: de afdrukservice antwoordde niet op tijd (binnen %n seconde). Controleer of de afdrukservice draait en klik daarna opnieuw op Afdrukken.</numerusform>
            <numerusform>Het venster is niet afgedrukt: de afdrukservice antwoordde niet op tijd (binnen %n seconden). Controleer of de afdrukservice draait en klik daarna opnieuw op Afdrukken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>De opdracht voor dit venster is nog niet afgedrukt: de printer ‘%1’ heeft ze niet binnen %n minuut voltooid. Controleer de printer en zijn wachtrij in de printerinstellingen van het systeem.</numerusform>
            <numerusform>De opdracht voor dit venster is nog niet afgedrukt: de printer ‘%1’ heeft ze niet binnen %n minuten voltooid. Controleer de printer en zijn wachtrij in de printerinstellingen van het systeem.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>Afdrukken is niet beschikbaar: de afdrukmodule van het programma kon niet worden geladen (%1). Installeer Quintell opnieuw om dit te herstellen.</translation>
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
        <translation>Het venster is niet afgedrukt: de afdrukservice op %1 is niet bereikbaar. Controleer of de afdrukservice draait en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>Het venster is niet afgedrukt: de afdrukservice meldde een fout (%1). Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Het venster kon niet worden afgedrukt: er is geen standaardprinter gekozen. Kies een standaardprinter in de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Het venster kon niet worden afgedrukt: er is geen printer ingesteld. Stel een printer in via de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>Het venster is niet afgedrukt: de afdrukservice stuurde een antwoord van meer dan %n MiB, veel groter dan een antwoord over afdrukken ooit is. Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</numerusform>
            <numerusform>Het venster is niet afgedrukt: de afdrukservice stuurde een antwoord van meer dan %n MiB, veel groter dan een antwoord over afdrukken ooit is. Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice stuurde een antwoord dat niet te lezen is. Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice brak zijn antwoord af. Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice verbrak de verbinding voordat hij antwoordde. Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice op %1 neemt alleen versleutelde verbindingen aan, en de instellingen van het systeem staan die niet toe. Controleer de printerinstellingen van het systeem en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice meldde een fout. Klik opnieuw op Afdrukken; gebeurt het weer, controleer dan de printerinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>Het venster is niet afgedrukt: de afdrukservice antwoordt alleen toegelaten gebruikers die zich aanmelden met een gebruikersnaam en wachtwoord, en daar vraagt Quintell niet om. Vraag het aan degene die de printers beheert en klik daarna opnieuw op Afdrukken.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>Het venster is niet afgedrukt: de printer ‘%1’ antwoordt alleen toegelaten gebruikers die zich aanmelden met een gebruikersnaam en wachtwoord, en daar vraagt Quintell niet om. Vraag het aan degene die de printers beheert, of kies een andere standaardprinter, en klik daarna opnieuw op Afdrukken.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>het vak is leeg</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>het vak bevat geen getal</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>alleen de cijfers 0 tot en met 9 worden gelezen, niet ‘%1’</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>een andere spatie dan de gewone spatie (%1) beëindigt het getal</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>een getal kan niet beginnen met een andere spatie dan de gewone spatie (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>een onzichtbaar teken (%1) beëindigt het getal</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>een getal kan niet beginnen met een onzichtbaar teken (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>een getal kan niet beginnen met ‘%1’</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>de komma beëindigt het getal</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>de tweede punt beëindigt het getal</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>de punt beëindigt het getal</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>de dubbele punt beëindigt het getal</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>‘%1’ beëindigt het getal</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Gelezen als %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>een combinerend diakritisch teken (%1) beëindigt het getal</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>een getal kan niet beginnen met een combinerend diakritisch teken (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: kan geen venster openen met de Qt-platformplug-in ‘%1’: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: kan geen venster openen met de Qt-platformplug-in ‘%1’: de Wayland-compositor op ‘%2’ nam de verbinding aan maar antwoordde niet binnen %3 ms</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: kan geen venster openen met de Qt-platformplug-in ‘%1’: die heeft geen scherm om het op te tonen (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: kan geen venster openen: er is geen scherm om het op te tonen (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: kan geen venster openen: Qt heeft geen platformplug-in met de naam ‘%1’</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: kan geen venster openen op het scherm ‘%1’: de Qt-platformplug-in ‘%2’ is niet gestart</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: kan geen venster openen: de Qt-platformplug-in ‘%1’ is niet gestart</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: kan geen venster openen op het scherm ‘%1’ met de Qt-platformplug-in ‘%2’: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: kan het stijlblad ‘%1’ niet gebruiken: het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: kan het stijlblad ‘%1’ niet gebruiken: het kan niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: kan het stijlblad ‘%1’ niet gebruiken: het is groter dan 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: kan geen venster openen met de Qt-platformplug-in ‘%1’: die toont alleen Vulkan-tekeningen, geen vensters met knoppen en tekstvakken</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: kan geen venster openen: geen enkel geïnstalleerd lettertype kan de tekst ervan tekenen, die dan als lege vakjes op het scherm en op papier zou verschijnen (controleer of een lettertypepakket zoals fonts-dejavu-core is geïnstalleerd en of fontconfig het vindt)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>De tekst is niet geplakt: het vak is vol.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>De tekst is niet geplakt: hij is te lang voor het vak (nog %n teken over).</numerusform>
            <numerusform>De tekst is niet geplakt: hij is te lang voor het vak (nog %n tekens over).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>De tekst is niet neergezet: het vak is vol.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>De tekst is niet neergezet: hij is te lang voor het vak (nog %n teken over).</numerusform>
            <numerusform>De tekst is niet neergezet: hij is te lang voor het vak (nog %n tekens over).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>De tekst is niet getypt: het vak is vol.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>De tekst is niet getypt: hij is te lang voor het vak (nog %n teken over).</numerusform>
            <numerusform>De tekst is niet getypt: hij is te lang voor het vak (nog %n tekens over).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>De tekst is niet ingevoerd: het vak is vol.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>De tekst is niet ingevoerd: hij is te lang voor het vak (nog %n teken over).</numerusform>
            <numerusform>De tekst is niet ingevoerd: hij is te lang voor het vak (nog %n tekens over).</numerusform>
        </translation>
    </message>
</context>
</TS>
