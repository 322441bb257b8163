<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Fixture</name>
    <message>
        <source>The hours must lie between -32,768.5 and 32,767.5.</source>
        <translation>Godziny muszą mieścić się w przedziale od -32768,5 do 32767,5.</translation>
    </message>
    <message>
        <source>The hours must lie between %1 and %2.</source>
        <translation>Godziny muszą mieścić się w przedziale od %1 do 32.767.</translation>
    </message>
    <message>
        <source>The sales read as %1.</source>
        <translation>Sprzedaż odczytano jako %1 (٣٢).</translation>
    </message>
    <message>
        <source>The service did not answer within %1 seconds.</source>
        <translation>Usługa nie odpowiedziała w ciągu %1 s.</translation>
    </message>
    <message>
        <source>It has %1 characters; a box holds at most %2.</source>
        <translation>Ma %1 znaków; pole mieści najwyżej %2.</translation>
    </message>
    <message numerus="yes">
        <source>The service did not answer within %n minute(s).</source>
        <translation>
            <numerusform>Usługa nie odpowiedziała w ciągu %n minuty.</numerusform>
            <numerusform></numerusform>
            <numerusform>Usługa nie odpowiedziała w ciągu %n minut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A base of %n hours.</source>
        <translation>
            <numerusform>Podstawa %n godziny.</numerusform>
            <numerusform>Podstawa %n godzin.</numerusform>
            <numerusform>Podstawa %n godzin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Within %n seconds.</source>
        <translation>
            <numerusform>W ciągu sekundy.</numerusform>
            <numerusform>W ciągu sekund.</numerusform>
            <numerusform>W ciągu wielu sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 prints, %2 ends the program, the version is %3, read as 0.125 or 12345.67.</source>
        <translation>%1 drukuje, %2 kończy program, wersja %3, odczytano jako 0.125 lub 12345.67.</translation>
    </message>
    <message>
        <source>Within %n days.</source>
        <translation>W ciągu %n dni.</translation>
    </message>
    <message>
        <source>Paper of %1 by %2 mm, %3 MiB.</source>
        <translation>Papier %1 na %2 mm, %3 MiB.</translation>
    </message>
</context>
</TS>
