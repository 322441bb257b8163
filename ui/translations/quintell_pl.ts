<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Nieaktualna: kliknij Oblicz, aby uwzględnić obecnie wpisane liczby</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 Więcej informacji: „quintell --help”.
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: nieoczekiwany argument „%1”. Więcej informacji: „quintell --help”.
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
        <translation>Użycie: quintell [-h|--help] [--version] [opcje Qt]
Oblicza premię pracownika na podstawie przepracowanych godzin i sprzedaży sklepu.

  -h, --help  wyświetla tę pomoc i kończy działanie
  --version   wyświetla wersję i kończy działanie

Własne opcje Qt, takie jak -platform, -style i -display, są przekazywane do Qt.
W oknie: %1 oblicza, %2 czyści, %3 drukuje, %4 kończy.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Nie można wydrukować okna: domyślna drukarka „%1” nie jest skonfigurowana. Wybierz domyślną drukarkę w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>Nie można wydrukować okna: nie udało się narysować strony dla „%1”. Ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>Drukarka „%1” nie przyjęła zadania: przyjmuje zadania tylko od uprawnionych użytkowników, którzy logują się za pomocą nazwy użytkownika i hasła, a Quintell o nie nie pyta. Zwróć się do osoby, która zarządza drukarkami, lub wybierz inną domyślną drukarkę, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>Usługa drukowania nie zna już zadania tego okna na drukarce „%1”, więc nie wiadomo, czy zostało wydrukowane. Sprawdź drukarkę; jeśli strony nie ma, ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania podaje jako domyślną drukarkę „%1”, co nie może być nazwą drukarki. Sprawdź ustawienia drukarek systemu, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>Nie można wydrukować okna: na papierze, który podaje drukarka „%1”, nie da się drukować (%2 × %3 mm, obszar wydruku %4 × %5 mm, nieużyteczna rozdzielczość). Sprawdź papier drukarki w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>Nie można wydrukować okna: na papierze, który podaje drukarka „%1”, nie da się drukować (%2 × %3 mm, obszar wydruku %4 × %5 mm, rozdzielczość %n dpi). Sprawdź papier drukarki w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</numerusform>
            <numerusform>Nie można wydrukować okna: na papierze, który podaje drukarka „%1”, nie da się drukować (%2 × %3 mm, obszar wydruku %4 × %5 mm, rozdzielczość %n dpi). Sprawdź papier drukarki w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</numerusform>
            <numerusform>Nie można wydrukować okna: na papierze, który podaje drukarka „%1”, nie da się drukować (%2 × %3 mm, obszar wydruku %4 × %5 mm, rozdzielczość %n dpi). Sprawdź papier drukarki w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>Drukarka „%1” nie przyjęła zadania. Sprawdź, czy drukarka jest włączona i przyjmuje zadania, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>Drukarka „%1” nie przyjęła zadania; usługa drukowania zgłasza: „%2”. Sprawdź, czy drukarka jest włączona i przyjmuje zadania, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell nie może ustalić, co stało się z zadaniem tego okna na drukarce „%1”: usługa drukowania przesłała na jego temat odpowiedź, której nie da się odczytać. Sprawdź drukarkę; jeśli strony nie ma, ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>Zadanie tego okna nie zostało wydrukowane: drukarka „%1” jest zatrzymana, a zadanie czeka, aż zostanie ona ponownie uruchomiona w ustawieniach drukarek systemu.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Zadanie tego okna nie zostało wydrukowane: drukarka „%1” jest zatrzymana, a zadanie czeka, aż zostanie ona ponownie uruchomiona w ustawieniach drukarek systemu. Komunikat drukarki: „%2”.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>Zadanie tego okna nie zostało wydrukowane: jest wstrzymane na drukarce „%1” i czeka na zwolnienie w ustawieniach drukarek systemu.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Zadanie tego okna nie zostało wydrukowane: jest wstrzymane na drukarce „%1” i czeka na zwolnienie w ustawieniach drukarek systemu. Komunikat drukarki: „%2”.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>Zadanie tego okna na drukarce „%1” zostało anulowane na samej drukarce, zanim zostało wydrukowane. Ponownie kliknij Drukuj, jeśli strona jest nadal potrzebna.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>Zadanie tego okna na drukarce „%1” zostało anulowane przez administratora, zanim zostało wydrukowane. Ponownie kliknij Drukuj, jeśli strona jest nadal potrzebna.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>Zadanie tego okna na drukarce „%1” zostało anulowane przez użytkownika, zanim zostało wydrukowane. Ponownie kliknij Drukuj, jeśli strona jest nadal potrzebna.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>Drukarka „%1” przerwała zadanie tego okna bez wydrukowania go. Sprawdź drukarkę, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>Drukarka „%1” przerwała zadanie tego okna bez wydrukowania go. Komunikat drukarki: „%2”. Sprawdź drukarkę, a następnie ponownie kliknij Drukuj.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Wprowadzanie danych</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Przepracowane godziny</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Sprzedaż sklepu</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Obliczenie</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Należna premia</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Oblicz</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Autor programu: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Wydrukuj okno na drukarce domyślnej (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Natychmiast zakończ program (%1)</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Wyczyszczono: imię i nazwisko oraz godziny</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>Wysłano do drukarki %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1: odczytano jako %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>Pełna kwota premii: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>Oblicz premię na podstawie godzin i sprzedaży (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>Wyczyść imię i nazwisko oraz godziny dla następnego pracownika (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 oblicza premię pracownika: %2% sprzedaży sklepu, proporcjonalnie do przepracowanych godzin przy podstawie wynoszącej %n godzinę.</numerusform>
            <numerusform>Quintell %1 oblicza premię pracownika: %2% sprzedaży sklepu, proporcjonalnie do przepracowanych godzin przy podstawie wynoszącej %n godziny.</numerusform>
            <numerusform>Quintell %1 oblicza premię pracownika: %2% sprzedaży sklepu, proporcjonalnie do przepracowanych godzin przy podstawie wynoszącej %n godzin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Klawisze: %1 i %2 przechodzą między polami i przyciskami. %3 oblicza, %4 czyści imię i nazwisko oraz godziny, %5 przechodzi między przyciskami Oblicz i Wyczyść, %6 drukuje, %7 lub %8 kończy program, %9 wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Klawisze: %1 i %2 przechodzą między polami i przyciskami. %3 lub %4 oblicza, %5 lub %6 czyści imię i nazwisko oraz godziny, %7 drukuje, %8 lub %9 kończy program, %10 wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>Liczby są odczytywane od początku, z kropką jako separatorem dziesiętnym; spacje są pomijane. Odczyt kończy się na pierwszym znaku, który nie może kontynuować liczby, np. przecinku, symbolu waluty lub literze, a pole, które nie zaczyna się od liczby, jest odczytywane jako %1. Po obliczeniu znak obok pola, które nie zostało odczytane w całości, informuje, jak je odczytano.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Udostępniono na licencji MIT.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Przepracowane godziny muszą mieścić się w przedziale od %1 do %2 (włącznie). Godziny są zaokrąglane do pełnych godzin, a połówki do parzystej godziny.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Przepracowane godziny muszą wynosić co najmniej %1 i mniej niż %2. Godziny są zaokrąglane do pełnych godzin, a połówki do parzystej godziny.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>Sprzedaż sklepu musi mieścić się w przedziale od %1 do %2 (włącznie).</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>Sprzedaż sklepu musi wynosić co najmniej %1 i mniej niż %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>Premia jest za duża, aby wyrazić ją jako kwotę pieniężną: musi mieścić się w przedziale od %1 do %2 (włącznie).</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>Premia jest za duża, aby wyrazić ją jako kwotę pieniężną: musi wynosić co najmniej %1 i mniej niż %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Kwota w obliczeniach jest za duża, aby zapisać ją jako wartość pieniężną: musi mieścić się w przedziale od %1 do %2 (włącznie).</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Kwota w obliczeniach jest za duża, aby zapisać ją jako wartość pieniężną: musi wynosić co najmniej %1 i mniej niż %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>Okno jest jeszcze wysyłane do drukarki. Jeśli potrzebna jest kolejna kopia, ponownie kliknij Drukuj po zakończeniu wysyłania.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>Okno nie zostało wydrukowane: usługa drukowania nie odpowiedziała na czas (w ciągu %n sekundy). Sprawdź, czy usługa drukowania działa, a następnie ponownie kliknij Drukuj.</numerusform>
            <numerusform>Okno nie zostało wydrukowane: usługa drukowania nie odpowiedziała na czas (w ciągu %n sekund). Sprawdź, czy usługa drukowania działa, a następnie ponownie kliknij Drukuj.</numerusform>
            <numerusform>Okno nie zostało wydrukowane: usługa drukowania nie odpowiedziała na czas (w ciągu %n sekund). Sprawdź, czy usługa drukowania działa, a następnie ponownie kliknij Drukuj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>Zadanie tego okna nie zostało jeszcze wydrukowane: drukarka „%1” nie ukończyła go w ciągu %n minuty. Sprawdź drukarkę i jej kolejkę w ustawieniach drukarek systemu.</numerusform>
            <numerusform>Zadanie tego okna nie zostało jeszcze wydrukowane: drukarka „%1” nie ukończyła go w ciągu %n minut. Sprawdź drukarkę i jej kolejkę w ustawieniach drukarek systemu.</numerusform>
            <numerusform>Zadanie tego okna nie zostało jeszcze wydrukowane: drukarka „%1” nie ukończyła go w ciągu %n minut. Sprawdź drukarkę i jej kolejkę w ustawieniach drukarek systemu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>Drukowanie jest niedostępne: nie udało się wczytać modułu drukowania programu (%1). Zainstaluj Quintell ponownie, aby to naprawić.</translation>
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
        <translation>Okno nie zostało wydrukowane: usługa drukowania pod adresem %1 jest nieosiągalna. Sprawdź, czy usługa drukowania działa, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>Okno nie zostało wydrukowane: usługa drukowania zgłosiła błąd (%1). Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Nie można wydrukować okna: nie wybrano domyślnej drukarki. Wybierz domyślną drukarkę w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Nie można wydrukować okna: nie skonfigurowano żadnej drukarki. Skonfiguruj drukarkę w ustawieniach drukarek systemu, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>Okno nie zostało wydrukowane: usługa drukowania przesłała odpowiedź większą niż %n MiB, znacznie większą niż jakakolwiek odpowiedź dotycząca drukowania. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</numerusform>
            <numerusform>Okno nie zostało wydrukowane: usługa drukowania przesłała odpowiedź większą niż %n MiB, znacznie większą niż jakakolwiek odpowiedź dotycząca drukowania. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</numerusform>
            <numerusform>Okno nie zostało wydrukowane: usługa drukowania przesłała odpowiedź większą niż %n MiB, znacznie większą niż jakakolwiek odpowiedź dotycząca drukowania. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania przesłała odpowiedź, której nie da się odczytać. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania przerwała swoją odpowiedź. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania zerwała połączenie, zanim odpowiedziała. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania pod adresem %1 przyjmuje tylko połączenia szyfrowane, a ustawienia systemu na nie nie pozwalają. Sprawdź ustawienia drukarek systemu, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania zgłosiła błąd. Ponownie kliknij Drukuj; jeśli to się powtórzy, sprawdź ustawienia drukarek systemu.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>Okno nie zostało wydrukowane: usługa drukowania odpowiada tylko uprawnionym użytkownikom, którzy logują się za pomocą nazwy użytkownika i hasła, a Quintell o nie nie pyta. Zwróć się do osoby, która zarządza drukarkami, a następnie ponownie kliknij Drukuj.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>Okno nie zostało wydrukowane: drukarka „%1” odpowiada tylko uprawnionym użytkownikom, którzy logują się za pomocą nazwy użytkownika i hasła, a Quintell o nie nie pyta. Zwróć się do osoby, która zarządza drukarkami, lub wybierz inną domyślną drukarkę, a następnie ponownie kliknij Drukuj.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>pole jest puste</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>pole nie zawiera liczby</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>odczytywane są tylko cyfry od 0 do 9, a nie „%1”</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>spacja inna niż zwykła (%1) kończy liczbę</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>liczba nie może zaczynać się od spacji innej niż zwykła (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>niewidoczny znak (%1) kończy liczbę</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>liczba nie może zaczynać się od niewidocznego znaku (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>liczba nie może zaczynać się od „%1”</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>przecinek kończy liczbę</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>druga kropka kończy liczbę</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>kropka kończy liczbę</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>dwukropek kończy liczbę</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>„%1” kończy liczbę</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Odczytano jako %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>łączący znak diakrytyczny (%1) kończy liczbę</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>liczba nie może zaczynać się od łączącego znaku diakrytycznego (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: nie można otworzyć okna za pomocą wtyczki platformy Qt „%1”: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: nie można otworzyć okna za pomocą wtyczki platformy Qt „%1”: kompozytor Wayland pod adresem „%2” przyjął połączenie, ale nie odpowiedział w ciągu %3 ms</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: nie można otworzyć okna za pomocą wtyczki platformy Qt „%1”: nie ma ona ekranu, na którym okno mogłoby się pojawić (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: nie można otworzyć okna: brak ekranu, na którym okno mogłoby się pojawić (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: nie można otworzyć okna: Qt nie ma wtyczki platformy o nazwie „%1”</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: nie można otworzyć okna na ekranie „%1”: wtyczka platformy Qt „%2” nie uruchomiła się</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: nie można otworzyć okna: wtyczka platformy Qt „%1” nie uruchomiła się</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: nie można otworzyć okna na ekranie „%1” za pomocą wtyczki platformy Qt „%2”: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: nie można użyć arkusza stylów „%1”: nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: nie można użyć arkusza stylów „%1”: nie można go odczytać (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: nie można użyć arkusza stylów „%1”: jest większy niż 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: nie można otworzyć okna za pomocą wtyczki platformy Qt „%1”: wyświetla ona tylko grafikę Vulkan, a nie okna z przyciskami i polami tekstowymi</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: nie można otworzyć okna: żadna zainstalowana czcionka nie może wyświetlić jego tekstu, który na ekranie i na papierze wyglądałby jak puste prostokąty (sprawdź, czy zainstalowano pakiet czcionek, np. fonts-dejavu-core, i czy fontconfig go znajduje)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>Tekst nie został wklejony: pole jest pełne.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Tekst nie został wklejony: jest za długi na to pole (pozostał %n znak).</numerusform>
            <numerusform>Tekst nie został wklejony: jest za długi na to pole (pozostały %n znaki).</numerusform>
            <numerusform>Tekst nie został wklejony: jest za długi na to pole (pozostało %n znaków).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>Tekst nie został upuszczony: pole jest pełne.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Tekst nie został upuszczony: jest za długi na to pole (pozostał %n znak).</numerusform>
            <numerusform>Tekst nie został upuszczony: jest za długi na to pole (pozostały %n znaki).</numerusform>
            <numerusform>Tekst nie został upuszczony: jest za długi na to pole (pozostało %n znaków).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>Tekst nie został wpisany: pole jest pełne.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Tekst nie został wpisany: jest za długi na to pole (pozostał %n znak).</numerusform>
            <numerusform>Tekst nie został wpisany: jest za długi na to pole (pozostały %n znaki).</numerusform>
            <numerusform>Tekst nie został wpisany: jest za długi na to pole (pozostało %n znaków).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>Tekst nie został wprowadzony: pole jest pełne.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Tekst nie został wprowadzony: jest za długi na to pole (pozostał %n znak).</numerusform>
            <numerusform>Tekst nie został wprowadzony: jest za długi na to pole (pozostały %n znaki).</numerusform>
            <numerusform>Tekst nie został wprowadzony: jest za długi na to pole (pozostało %n znaków).</numerusform>
        </translation>
    </message>
</context>
</TS>
