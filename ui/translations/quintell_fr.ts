<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Plus à jour&#xa0;: cliquez sur Calculer pour prendre en compte les nombres saisis</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell&#xa0;: %1 Essayez «&#xa0;quintell --help&#xa0;».
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell&#xa0;: argument inattendu «&#xa0;%1&#xa0;». Essayez «&#xa0;quintell --help&#xa0;».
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
        <translation>Utilisation&#xa0;: quintell [-h|--help] [--version] [options de Qt]
Calcule la prime d’un employé à partir des heures travaillées et des ventes du magasin.

  -h, --help  afficher cette aide et quitter
  --version   afficher la version et quitter

Les options propres à Qt, comme -platform, -style et -display, sont transmises à Qt.
Dans la fenêtre&#xa0;: %1 calcule, %2 efface, %3 imprime, %4 quitte.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossible d’imprimer la fenêtre&#xa0;: l’imprimante par défaut «&#xa0;%1&#xa0;» n’est pas configurée. Choisissez une imprimante par défaut dans les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>Impossible d’imprimer la fenêtre&#xa0;: la page pour «&#xa0;%1&#xa0;» n’a pas pu être dessinée. Cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté la tâche&#xa0;: elle n’accepte que les tâches des utilisateurs autorisés, qui s’identifient avec un nom d’utilisateur et un mot de passe, ce que Quintell ne demande pas. Adressez-vous à la personne qui gère les imprimantes ou choisissez une autre imprimante par défaut, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>Le service d’impression ne connaît plus la tâche de cette fenêtre sur l’imprimante «&#xa0;%1&#xa0;»&#xa0;; impossible de savoir si elle a été imprimée. Vérifiez l’imprimante et cliquez de nouveau sur Imprimer si la page n’est pas sortie.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression désigne «&#xa0;%1&#xa0;» comme imprimante par défaut, ce qui ne peut pas être le nom d’une imprimante. Vérifiez les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossible d’imprimer la fenêtre&#xa0;: le papier indiqué par l’imprimante «&#xa0;%1&#xa0;» ne permet pas l’impression (%2 × %3 mm, zone imprimable de %4 × %5 mm, résolution inutilisable). Vérifiez le papier de l’imprimante dans les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>Impossible d’imprimer la fenêtre&#xa0;: le papier indiqué par l’imprimante «&#xa0;%1&#xa0;» ne permet pas l’impression (%2 × %3 mm, zone imprimable de %4 × %5 mm, %n&#xa0;point par pouce). Vérifiez le papier de l’imprimante dans les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</numerusform>
            <numerusform>Impossible d’imprimer la fenêtre&#xa0;: le papier indiqué par l’imprimante «&#xa0;%1&#xa0;» ne permet pas l’impression (%2 × %3 mm, zone imprimable de %4 × %5 mm, %n&#xa0;points par pouce). Vérifiez le papier de l’imprimante dans les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté la tâche. Vérifiez que l’imprimante est allumée et qu’elle accepte les tâches, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté la tâche&#xa0;; le service d’impression indique&#xa0;: «&#xa0;%2&#xa0;». Vérifiez que l’imprimante est allumée et qu’elle accepte les tâches, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell ne peut pas savoir ce qu’est devenue la tâche de cette fenêtre sur l’imprimante «&#xa0;%1&#xa0;»&#xa0;: le service d’impression a envoyé à son sujet une réponse illisible. Vérifiez l’imprimante et cliquez de nouveau sur Imprimer si la page n’est pas sortie.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>La tâche de cette fenêtre n’a pas été imprimée&#xa0;: l’imprimante «&#xa0;%1&#xa0;» est arrêtée, et la tâche attend qu’elle soit redémarrée dans les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>La tâche de cette fenêtre n’a pas été imprimée&#xa0;: l’imprimante «&#xa0;%1&#xa0;» est arrêtée, et la tâche attend qu’elle soit redémarrée dans les paramètres d’impression du système. L’imprimante indique&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>La tâche de cette fenêtre n’a pas été imprimée&#xa0;: elle est retenue sur l’imprimante «&#xa0;%1&#xa0;» et attend d’être libérée dans les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>La tâche de cette fenêtre n’a pas été imprimée&#xa0;: elle est retenue sur l’imprimante «&#xa0;%1&#xa0;» et attend d’être libérée dans les paramètres d’impression du système. L’imprimante indique&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>La tâche de cette fenêtre sur l’imprimante «&#xa0;%1&#xa0;» a été annulée depuis l’imprimante elle-même avant d’être imprimée. Cliquez de nouveau sur Imprimer si vous voulez toujours la page.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>La tâche de cette fenêtre sur l’imprimante «&#xa0;%1&#xa0;» a été annulée par un administrateur avant d’être imprimée. Cliquez de nouveau sur Imprimer si vous voulez toujours la page.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>La tâche de cette fenêtre sur l’imprimante «&#xa0;%1&#xa0;» a été annulée par un utilisateur avant d’être imprimée. Cliquez de nouveau sur Imprimer si vous voulez toujours la page.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» a arrêté la tâche de cette fenêtre sans l’imprimer. Vérifiez l’imprimante, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» a arrêté la tâche de cette fenêtre sans l’imprimer. L’imprimante indique&#xa0;: «&#xa0;%2&#xa0;». Vérifiez l’imprimante, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
</context>
<context>
    <name>FrmQuintell</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Quintell</source>
        <translation>Quintell</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Saisie des données</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Nom de l’employé</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Heures travaillées</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Ventes du magasin</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Prime obtenue</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Programmé par&#xa0;: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Imprimer la fenêtre sur l’imprimante par défaut (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Quitter le programme immédiatement (%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Effacés&#xa0;: nom et heures</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>Envoyé à l’imprimante %1</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1&#xa0;: valeur lue %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>La prime complète&#xa0;: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>Calculer la prime à partir des heures et des ventes (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>Effacer le nom et les heures pour l’employé suivant (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 calcule la prime d’un employé&#xa0;: %2&#x202f;% des ventes du magasin, au prorata des heures travaillées sur une base de %n&#xa0;heure.</numerusform>
            <numerusform>Quintell %1 calcule la prime d’un employé&#xa0;: %2&#x202f;% des ventes du magasin, au prorata des heures travaillées sur une base de %n&#xa0;heures.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Touches&#xa0;: %1 et %2 passent d’une zone ou d’un bouton à l’autre. %3 calcule, %4 efface le nom et les heures, %5 passe de Calculer à Effacer, %6 imprime, %7 ou %8 quitte le programme, %9 affiche cette aide.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Touches&#xa0;: %1 et %2 passent d’une zone ou d’un bouton à l’autre. %3 ou %4 calcule, %5 ou %6 efface le nom et les heures, %7 imprime, %8 ou %9 quitte le programme, %10 affiche cette aide.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>Les nombres sont lus depuis leur début, avec le point comme séparateur décimal&#xa0;; les espaces sont ignorés. La lecture s’arrête au premier caractère qui ne peut pas prolonger le nombre, comme une virgule, un symbole monétaire ou une lettre, et une zone qui ne commence pas par un nombre vaut %1. Après le calcul, un signe à côté d’une zone qui n’a pas été lue en entier indique comment elle a été lue.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Publié sous la licence MIT.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Les heures travaillées doivent être comprises entre %1 et %2. Les heures sont arrondies à l’heure entière, une demi-heure à l’heure paire.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Les heures travaillées doivent être d’au moins %1 et inférieures à %2. Les heures sont arrondies à l’heure entière, une demi-heure à l’heure paire.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>Les ventes du magasin doivent être comprises entre %1 et %2.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>Les ventes du magasin doivent être d’au moins %1 et inférieures à %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>La prime est trop élevée pour être exprimée en valeur monétaire&#xa0;: elle doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>La prime est trop élevée pour être exprimée en valeur monétaire&#xa0;: elle doit être d’au moins %1 et inférieure à %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Un montant du calcul est trop élevé pour être conservé en valeur monétaire&#xa0;: il doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Un montant du calcul est trop élevé pour être conservé en valeur monétaire&#xa0;: il doit être d’au moins %1 et inférieur à %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>La fenêtre est encore en cours d’envoi à l’imprimante. Cliquez de nouveau sur Imprimer une fois l’envoi terminé si vous voulez un autre exemplaire.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression n’a pas répondu à temps (délai de %n&#xa0;seconde). Vérifiez que le service d’impression fonctionne, puis cliquez de nouveau sur Imprimer.</numerusform>
            <numerusform>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression n’a pas répondu à temps (délai de %n&#xa0;secondes). Vérifiez que le service d’impression fonctionne, puis cliquez de nouveau sur Imprimer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>La tâche de cette fenêtre n’est pas encore imprimée&#xa0;: l’imprimante «&#xa0;%1&#xa0;» ne l’a pas terminée en %n&#xa0;minute. Vérifiez l’imprimante et sa file d’attente dans les paramètres d’impression du système.</numerusform>
            <numerusform>La tâche de cette fenêtre n’est pas encore imprimée&#xa0;: l’imprimante «&#xa0;%1&#xa0;» ne l’a pas terminée en %n&#xa0;minutes. Vérifiez l’imprimante et sa file d’attente dans les paramètres d’impression du système.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>L’impression n’est pas disponible&#xa0;: le module d’impression du programme n’a pas pu être chargé (%1). Réinstallez Quintell pour le réparer.</translation>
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
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression à l’adresse %1 est injoignable. Vérifiez que le service d’impression fonctionne, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a signalé une erreur (%1). Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossible d’imprimer la fenêtre&#xa0;: aucune imprimante par défaut n’est choisie. Choisissez une imprimante par défaut dans les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Impossible d’imprimer la fenêtre&#xa0;: aucune imprimante n’est configurée. Configurez une imprimante dans les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a envoyé une réponse de plus de %n&#xa0;Mio, bien plus que toute réponse concernant une impression. Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</numerusform>
            <numerusform>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a envoyé une réponse de plus de %n&#xa0;Mio, bien plus que toute réponse concernant une impression. Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a envoyé une réponse illisible. Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a interrompu sa réponse. Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a coupé la connexion avant de répondre. Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression à l’adresse %1 n’accepte que les connexions chiffrées, et les paramètres du système ne les autorisent pas. Vérifiez les paramètres d’impression du système, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression a signalé une erreur. Cliquez de nouveau sur Imprimer&#xa0;; si cela se reproduit, vérifiez les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: le service d’impression ne répond qu’aux utilisateurs autorisés, qui s’identifient avec un nom d’utilisateur et un mot de passe, ce que Quintell ne demande pas. Adressez-vous à la personne qui gère les imprimantes, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>La fenêtre n’a pas été imprimée&#xa0;: l’imprimante «&#xa0;%1&#xa0;» ne répond qu’aux utilisateurs autorisés, qui s’identifient avec un nom d’utilisateur et un mot de passe, ce que Quintell ne demande pas. Adressez-vous à la personne qui gère les imprimantes ou choisissez une autre imprimante par défaut, puis cliquez de nouveau sur Imprimer.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>la zone est vide</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>la zone ne contient aucun nombre</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>seuls les chiffres 0 à 9 sont lus, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>une espace autre que l’espace simple (%1) termine le nombre</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>un nombre ne peut pas commencer par une espace autre que l’espace simple (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>un caractère invisible (%1) termine le nombre</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>un nombre ne peut pas commencer par un caractère invisible (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>un nombre ne peut pas commencer par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>la virgule termine le nombre</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>le second point termine le nombre</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>le point termine le nombre</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>le deux-points termine le nombre</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>«&#xa0;%1&#xa0;» termine le nombre</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Valeur lue&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>un caractère combinatoire (%1) termine le nombre</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>un nombre ne peut pas commencer par un caractère combinatoire (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre avec le module de plateforme de Qt «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre avec le module de plateforme de Qt «&#xa0;%1&#xa0;»&#xa0;: le compositeur Wayland à l’adresse «&#xa0;%2&#xa0;» a accepté la connexion mais n’a pas répondu dans les %3 ms</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre avec le module de plateforme de Qt «&#xa0;%1&#xa0;»&#xa0;: il n’a aucun écran pour l’afficher (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: aucun écran pour l’afficher (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: Qt n’a aucun module de plateforme nommé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre sur l’écran «&#xa0;%1&#xa0;»&#xa0;: le module de plateforme de Qt «&#xa0;%2&#xa0;» n’a pas démarré</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: le module de plateforme de Qt «&#xa0;%1&#xa0;» n’a pas démarré</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre sur l’écran «&#xa0;%1&#xa0;» avec le module de plateforme de Qt «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell&#xa0;: impossible d’utiliser la feuille de style «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell&#xa0;: impossible d’utiliser la feuille de style «&#xa0;%1&#xa0;»&#xa0;: elle ne peut pas être lue (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell&#xa0;: impossible d’utiliser la feuille de style «&#xa0;%1&#xa0;»&#xa0;: elle dépasse 1&#xa0;Mio</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre avec le module de plateforme de Qt «&#xa0;%1&#xa0;»&#xa0;: il n’affiche que des rendus Vulkan, pas de fenêtres avec des boutons et des zones de texte</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: aucune police installée ne peut afficher son texte, qui apparaîtrait sous forme de cases vides à l’écran et sur papier (vérifiez qu’un paquet de polices comme fonts-dejavu-core est installé et que fontconfig le trouve)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>Le texte n’a pas été collé&#xa0;: la zone est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Le texte n’a pas été collé&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractère).</numerusform>
            <numerusform>Le texte n’a pas été collé&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractères).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>Le texte n’a pas été déposé&#xa0;: la zone est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Le texte n’a pas été déposé&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractère).</numerusform>
            <numerusform>Le texte n’a pas été déposé&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractères).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>Le texte n’a pas été tapé&#xa0;: la zone est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Le texte n’a pas été tapé&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractère).</numerusform>
            <numerusform>Le texte n’a pas été tapé&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractères).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>Le texte n’a pas été saisi&#xa0;: la zone est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>Le texte n’a pas été saisi&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractère).</numerusform>
            <numerusform>Le texte n’a pas été saisi&#xa0;: il est trop long pour la zone (place restante pour %n&#xa0;caractères).</numerusform>
        </translation>
    </message>
</context>
</TS>
