<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BonusLabel</name>
    <message>
        <source>Out of date: press Calculate for the figures now typed</source>
        <extracomment>Said of the bonus after the name, hours or sales changed: to a screen reader, and as the bonus&apos;s tooltip.</extracomment>
        <translation>Desactualizada: pulse Calcular para usar las cifras introducidas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>quintell: %1 Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: %1 Pruebe «quintell --help».
</translation>
    </message>
    <message>
        <source>quintell: Unexpected argument &apos;%1&apos;. Try &apos;quintell --help&apos;.
</source>
        <translation>quintell: argumento inesperado «%1». Pruebe «quintell --help».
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
        <translation>Uso: quintell [-h|--help] [--version] [opciones de Qt]
Calcula la bonificación de un empleado a partir de las horas trabajadas y las ventas de la tienda.

  -h, --help  muestra esta ayuda y sale
  --version   muestra la versión y sale

Las opciones propias de Qt, como -platform, -style y -display, se pasan a Qt.
En la ventana: %1 calcula, %2 borra, %3 imprime, %4 sale.
</translation>
    </message>
</context>
<context>
    <name>CupsWindowPrinter</name>
    <message>
        <source>The window could not be printed: the default printer &quot;%1&quot; is not set up. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>No se pudo imprimir la ventana: la impresora predeterminada «%1» no está configurada. Elija una impresora predeterminada en la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The window could not be printed: the page for &quot;%1&quot; could not be drawn. Press Print again.</source>
        <translation>No se pudo imprimir la ventana: no se pudo dibujar la página para «%1». Vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job: it takes jobs only from the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>La impresora «%1» no aceptó el trabajo: solo acepta trabajos de los usuarios autorizados, que inician sesión con un nombre de usuario y una contraseña, y Quintell no los solicita. Consulte a quien administre las impresoras o elija otra impresora predeterminada y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The print service no longer knows the job for this window on the printer &quot;%1&quot;, so whether it printed cannot be told. Check the printer; press Print again if the page is not there.</source>
        <translation>El servicio de impresión ya no conoce el trabajo de esta ventana en la impresora «%1», así que no se puede saber si se imprimió. Compruebe la impresora y vuelva a pulsar Imprimir si la página no ha salido.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service names &quot;%1&quot; as the default printer, which cannot be the name of a printer. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>No se imprimió la ventana: el servicio de impresión indica «%1» como impresora predeterminada, y ese no puede ser el nombre de una impresora. Revise la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, an unusable number of dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>No se pudo imprimir la ventana: no se puede imprimir en el papel que indica la impresora «%1» (%2 × %3 mm, un área imprimible de %4 × %5 mm, una resolución no válida). Compruebe el papel de la impresora en la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>The window could not be printed: the paper the printer &quot;%1&quot; states cannot be printed on (%2 by %3 mm, a printable area of %4 by %5 mm, %n dots per inch). Check the printer&apos;s paper in the system&apos;s printer settings, then press Print again.</source>
        <translation>
            <numerusform>No se pudo imprimir la ventana: no se puede imprimir en el papel que indica la impresora «%1» (%2 × %3 mm, un área imprimible de %4 × %5 mm, %n punto por pulgada). Compruebe el papel de la impresora en la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</numerusform>
            <numerusform>No se pudo imprimir la ventana: no se puede imprimir en el papel que indica la impresora «%1» (%2 × %3 mm, un área imprimible de %4 × %5 mm, %n puntos por pulgada). Compruebe el papel de la impresora en la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <translation>La impresora «%1» no aceptó el trabajo. Compruebe que la impresora esté encendida y acepte trabajos, y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job; the print service says: &quot;%2&quot;. Check that the printer is switched on and accepting jobs, then press Print again.</source>
        <extracomment>%2 is the print service&apos;s own words for why.</extracomment>
        <translation>La impresora «%1» no aceptó el trabajo; el servicio de impresión indica: «%2». Compruebe que la impresora esté encendida y acepte trabajos, y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>Quintell cannot tell what became of the job for this window on the printer &quot;%1&quot;: the print service sent an answer about it that cannot be read. Check the printer; press Print again if the page is not there.</source>
        <translation>Quintell no puede saber qué ha sido del trabajo de esta ventana en la impresora «%1»: el servicio de impresión envió sobre él una respuesta que no se puede leer. Compruebe la impresora y vuelva a pulsar Imprimir si la página no ha salido.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings.</source>
        <translation>El trabajo de esta ventana no se ha impreso: la impresora «%1» está detenida y el trabajo espera hasta que se vuelva a iniciar en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: the printer &quot;%1&quot; is stopped, and the job waits until it is started again in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>El trabajo de esta ventana no se ha impreso: la impresora «%1» está detenida y el trabajo espera hasta que se vuelva a iniciar en la configuración de impresoras del sistema. La impresora indica: «%2».</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings.</source>
        <translation>El trabajo de esta ventana no se ha impreso: está retenido en la impresora «%1» y espera hasta que se libere en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The job for this window has not printed: it is held at the printer &quot;%1&quot; and waits until it is released in the system&apos;s printer settings. The printer says: &quot;%2&quot;.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>El trabajo de esta ventana no se ha impreso: está retenido en la impresora «%1» y espera hasta que se libere en la configuración de impresoras del sistema. La impresora indica: «%2».</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled at the printer itself before it printed. Press Print again if you still want the page.</source>
        <translation>El trabajo de esta ventana en la impresora «%1» se canceló desde la propia impresora antes de imprimirse. Vuelva a pulsar Imprimir si aún quiere la página.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by an administrator before it printed. Press Print again if you still want the page.</source>
        <translation>Un administrador canceló el trabajo de esta ventana en la impresora «%1» antes de que se imprimiera. Vuelva a pulsar Imprimir si aún quiere la página.</translation>
    </message>
    <message>
        <source>The job for this window on the printer &quot;%1&quot; was cancelled by a user before it printed. Press Print again if you still want the page.</source>
        <translation>Un usuario canceló el trabajo de esta ventana en la impresora «%1» antes de que se imprimiera. Vuelva a pulsar Imprimir si aún quiere la página.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. Check the printer, then press Print again.</source>
        <translation>La impresora «%1» detuvo el trabajo de esta ventana sin imprimirlo. Compruebe la impresora y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the job for this window without printing it. The printer says: &quot;%2&quot;. Check the printer, then press Print again.</source>
        <extracomment>%2 is the printer&apos;s own words.</extracomment>
        <translation>La impresora «%1» detuvo el trabajo de esta ventana sin imprimirlo. La impresora indica: «%2». Compruebe la impresora y vuelva a pulsar Imprimir.</translation>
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
        <translation>Entrada de datos</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Nombre del empleado</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Horas trabajadas</translation>
    </message>
    <message>
        <source>Store Sales</source>
        <translation>Ventas de la tienda</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Bonus Earned</source>
        <translation>Bonificación obtenida</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Programmed by:  Fenwarry</source>
        <extracomment>The two spaces are the English caption&apos;s own: write the spacing your language writes after its colon.</extracomment>
        <translation>Programado por: Fenwarry</translation>
    </message>
    <message>
        <source>Print the window on the default printer (%1)</source>
        <extracomment>%1 is the access key of Print, as the keyboard names it: &quot;Alt+P&quot;.</extracomment>
        <translation>Imprimir la ventana en la impresora predeterminada (%1)</translation>
    </message>
    <message>
        <source>End the program at once (%1)</source>
        <extracomment>%1 is the access key of Exit, as the keyboard names it: &quot;Alt+X&quot;.</extracomment>
        <translation>Salir del programa de inmediato (%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a screen reader says after Calculate: the caption &quot;Bonus Earned&quot;, then the bonus.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cleared: name and hours</source>
        <extracomment>What a screen reader says after Clear, besides the box the focus lands in.</extracomment>
        <translation>Borrados: nombre y horas</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <extracomment>What a screen reader says once the print service has taken the job.</extracomment>
        <translation>Enviado a la impresora %1</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <extracomment>Spoken after the bonus for a box not read whole: its caption, then the number.</extracomment>
        <translation>%1: se leyó como %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The spoken bonus as a sentence, followed by what boxes were read as.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The bonus in full: %1</source>
        <translation>La bonificación completa: %1</translation>
    </message>
    <message>
        <source>Work out the bonus from the hours and the sales (%1)</source>
        <extracomment>%1 is the Enter key, as Qt names it.</extracomment>
        <translation>Calcular la bonificación a partir de las horas y las ventas (%1)</translation>
    </message>
    <message>
        <source>Empty the name and the hours for the next employee (%1)</source>
        <extracomment>%1 is the Esc key, as Qt names it.</extracomment>
        <translation>Borrar el nombre y las horas para el siguiente empleado (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Quintell %1 works out an employee&apos;s bonus: %2 % of the store&apos;s sales, scaled by the hours worked over a base of %n hours.</source>
        <extracomment>The help (F1), its first paragraph. %1 is the version, %2 the bonus rate as a number (write the percent sign as your language does, with a no-break space where it takes a space).</extracomment>
        <translation>
            <numerusform>Quintell %1 calcula la bonificación de un empleado: el %2&#xa0;% de las ventas de la tienda, en proporción a las horas trabajadas sobre una base de %n hora.</numerusform>
            <numerusform>Quintell %1 calcula la bonificación de un empleado: el %2&#xa0;% de las ventas de la tienda, en proporción a las horas trabajadas sobre una base de %n horas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 calculates, %4 clears the name and the hours, %5 moves between Calculate and Clear, %6 prints, %7 or %8 ends the program, %9 shows this help.</source>
        <extracomment>The help (F1) on the keys, where Calculate and Clear share their access key, as in English. %1 Tab, %2 Shift+Tab, %3 Enter, %4 Esc, %5 the shared access key, %6 the access key of Print, %7 of Exit, %8 the Quit key, %9 the help key: each as Qt names it.</extracomment>
        <translation>Teclas: %1 y %2 pasan de un campo o botón a otro. %3 calcula, %4 borra el nombre y las horas, %5 pasa de Calcular a Borrar, %6 imprime, %7 o %8 sale del programa, %9 muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Keys: %1 and %2 move between the boxes and buttons. %3 or %4 calculates, %5 or %6 clears the name and the hours, %7 prints, %8 or %9 ends the program, %10 shows this help.</source>
        <extracomment>The help (F1) on the keys. %1 Tab, %2 Shift+Tab, %3 Enter, %4 the access key of Calculate, %5 Esc, %6 the access key of Clear, %7 of Print, %8 of Exit, %9 the Quit key, %10 the help key: each as Qt names it.</extracomment>
        <translation>Teclas: %1 y %2 pasan de un campo o botón a otro. %3 o %4 calcula, %5 o %6 borra el nombre y las horas, %7 imprime, %8 o %9 sale del programa, %10 muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Figures are read from their start, with the period as the decimal separator; blanks are skipped. Reading stops at the first character that cannot continue the number, such as a comma, a currency sign or a letter, and a box with no number at its start reads as %1. After Calculate, a sign beside a box that was not read whole says what it was read as.</source>
        <extracomment>The help (F1) on reading figures. %1 is zero, as a number.</extracomment>
        <translation>Las cifras se leen desde su comienzo, con el punto como separador decimal; los espacios se omiten. La lectura se detiene en el primer carácter que no puede continuar el número, como una coma, un símbolo de moneda o una letra, y un campo que no empieza por un número vale %1. Después de calcular, un signo junto a un campo que no se leyó completo indica cómo se leyó.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Publicado bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>OverflowMessage</name>
    <message>
        <source>The hours worked must lie between %1 and %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 and %2 are the lowest and the highest hours accepted, both included, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Las horas trabajadas deben estar entre %1 y %2. Las horas se redondean a la hora entera, y media hora a la hora par.</translation>
    </message>
    <message>
        <source>The hours worked must be at least %1 and less than %2. Hours are rounded to the whole hour, a half hour to the even one.</source>
        <extracomment>%1 is the lowest hours accepted, %2 the first too high, written as they are typed (&quot;-32768.5&quot;).</extracomment>
        <translation>Las horas trabajadas deben ser como mínimo %1 y menos de %2. Las horas se redondean a la hora entera, y media hora a la hora par.</translation>
    </message>
    <message>
        <source>The store sales must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest sales accepted, both included.</extracomment>
        <translation>Las ventas de la tienda deben estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The store sales must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest sales accepted, %2 the first too high.</extracomment>
        <translation>Las ventas de la tienda deben ser como mínimo %1 y menos de %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must lie between %1 and %2.</source>
        <extracomment>%1 and %2 are the lowest and the highest bonus that can be shown, both included.</extracomment>
        <translation>La bonificación es demasiado grande para expresarse como importe: debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>The bonus is too large to be shown as money: it must be at least %1 and less than %2.</source>
        <extracomment>%1 is the lowest bonus that can be shown, %2 the first too high.</extracomment>
        <translation>La bonificación es demasiado grande para expresarse como importe: debe ser como mínimo %1 y menos de %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must lie between %1 and %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 and %2 are the lowest and the highest amount that can be kept, both included.</extracomment>
        <translation>Un importe del cálculo es demasiado grande para guardarse como valor monetario: debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>An amount in the calculation is too large to be kept as money: it must be at least %1 and less than %2.</source>
        <extracomment>An amount worked out on the way to the bonus. %1 is the lowest amount that can be kept, %2 the first too high.</extracomment>
        <translation>Un importe del cálculo es demasiado grande para guardarse como valor monetario: debe ser como mínimo %1 y menos de %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobRunner</name>
    <message>
        <source>The window is still being sent to the printer. Press Print again once it has gone, if you want another copy.</source>
        <translation>La ventana todavía se está enviando a la impresora. Vuelva a pulsar Imprimir cuando haya terminado, si quiere otra copia.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service did not answer in time (within %n seconds). Check that the print service is running, then press Print again.</source>
        <translation>
            <numerusform>No se imprimió la ventana: el servicio de impresión no respondió a tiempo (en %n segundo). Compruebe que el servicio de impresión esté en marcha y vuelva a pulsar Imprimir.</numerusform>
            <numerusform>No se imprimió la ventana: el servicio de impresión no respondió a tiempo (en %n segundos). Compruebe que el servicio de impresión esté en marcha y vuelva a pulsar Imprimir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job for this window has not printed yet: the printer &quot;%1&quot; has not finished it within %n minutes. Check the printer and its queue in the system&apos;s printer settings.</source>
        <translation>
            <numerusform>El trabajo de esta ventana aún no se ha impreso: la impresora «%1» no lo ha terminado en %n minuto. Revise la impresora y su cola en la configuración de impresoras del sistema.</numerusform>
            <numerusform>El trabajo de esta ventana aún no se ha impreso: la impresora «%1» no lo ha terminado en %n minutos. Revise la impresora y su cola en la configuración de impresoras del sistema.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Printing is not available: the program&apos;s print module could not be loaded (%1). Reinstall Quintell to repair it.</source>
        <translation>La impresión no está disponible: no se pudo cargar el módulo de impresión del programa (%1). Reinstale Quintell para repararlo.</translation>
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
        <translation>No se imprimió la ventana: no se puede contactar con el servicio de impresión en %1. Compruebe que el servicio de impresión esté en marcha y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error (%1). Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <extracomment>%1 is the print service&apos;s own words for the error.</extracomment>
        <translation>No se imprimió la ventana: el servicio de impresión informó de un error (%1). Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The window could not be printed: no default printer is chosen. Choose a default printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>No se pudo imprimir la ventana: no hay ninguna impresora predeterminada elegida. Elija una impresora predeterminada en la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The window could not be printed: no printer is set up. Set up a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>No se pudo imprimir la ventana: no hay ninguna impresora configurada. Configure una impresora en la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>The window was not printed: the print service sent an answer of more than %n MiB, far more than any answer about printing. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>
            <numerusform>No se imprimió la ventana: el servicio de impresión envió una respuesta de más de %n MiB, mucho más que cualquier respuesta sobre una impresión. Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</numerusform>
            <numerusform>No se imprimió la ventana: el servicio de impresión envió una respuesta de más de %n MiB, mucho más que cualquier respuesta sobre una impresión. Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</numerusform>
        </translation>
    </message>
    <message>
        <source>The window was not printed: the print service sent an answer that cannot be read. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>No se imprimió la ventana: el servicio de impresión envió una respuesta que no se puede leer. Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off its answer. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>No se imprimió la ventana: el servicio de impresión interrumpió su respuesta. Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service broke off the connection before it answered. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>No se imprimió la ventana: el servicio de impresión cortó la conexión antes de responder. Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service at %1 takes only encrypted connections, and the system&apos;s settings do not allow them. Check the system&apos;s printer settings, then press Print again.</source>
        <translation>No se imprimió la ventana: el servicio de impresión en %1 solo acepta conexiones cifradas, y la configuración del sistema no las permite. Revise la configuración de impresoras del sistema y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service reported an error. Press Print again; if it happens again, check the system&apos;s printer settings.</source>
        <translation>No se imprimió la ventana: el servicio de impresión informó de un error. Vuelva a pulsar Imprimir; si vuelve a ocurrir, revise la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The window was not printed: the print service answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, then press Print again.</source>
        <translation>No se imprimió la ventana: el servicio de impresión solo responde a los usuarios autorizados, que inician sesión con un nombre de usuario y una contraseña, y Quintell no los solicita. Consulte a quien administre las impresoras y vuelva a pulsar Imprimir.</translation>
    </message>
    <message>
        <source>The window was not printed: the printer &quot;%1&quot; answers only the users it allows, who sign in with a user name and password, which Quintell does not ask for. Ask whoever looks after the printers, or choose another default printer, then press Print again.</source>
        <translation>No se imprimió la ventana: la impresora «%1» solo responde a los usuarios autorizados, que inician sesión con un nombre de usuario y una contraseña, y Quintell no los solicita. Consulte a quien administre las impresoras o elija otra impresora predeterminada y vuelva a pulsar Imprimir.</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>the box is empty</source>
        <translation>el campo está vacío</translation>
    </message>
    <message>
        <source>the box holds no number</source>
        <translation>el campo no contiene ningún número</translation>
    </message>
    <message>
        <source>only the digits 0 to 9 are read, not “%1”</source>
        <translation>solo se leen las cifras del 0 al 9, no «%1»</translation>
    </message>
    <message>
        <source>a space other than the plain blank (%1) ends the number</source>
        <translation>un espacio distinto del espacio normal (%1) termina el número</translation>
    </message>
    <message>
        <source>a number cannot start with a space other than the plain blank (%1)</source>
        <translation>un número no puede empezar por un espacio distinto del espacio normal (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1) ends the number</source>
        <translation>un carácter invisible (%1) termina el número</translation>
    </message>
    <message>
        <source>a number cannot start with an invisible character (%1)</source>
        <translation>un número no puede empezar por un carácter invisible (%1)</translation>
    </message>
    <message>
        <source>a number cannot start with “%1”</source>
        <translation>un número no puede empezar por «%1»</translation>
    </message>
    <message>
        <source>the comma ends the number</source>
        <translation>la coma termina el número</translation>
    </message>
    <message>
        <source>the second period ends the number</source>
        <translation>el segundo punto termina el número</translation>
    </message>
    <message>
        <source>the period ends the number</source>
        <translation>el punto termina el número</translation>
    </message>
    <message>
        <source>the colon ends the number</source>
        <translation>los dos puntos terminan el número</translation>
    </message>
    <message>
        <source>“%1” ends the number</source>
        <translation>«%1» termina el número</translation>
    </message>
    <message>
        <source>Read as %1: %2</source>
        <extracomment>Said of a figure read only in part: the number it counted as, then why reading stopped.</extracomment>
        <translation>Se leyó como %1: %2</translation>
    </message>
    <message>
        <source>a combining mark (%1) ends the number</source>
        <translation>una marca diacrítica combinable (%1) termina el número</translation>
    </message>
    <message>
        <source>a number cannot start with a combining mark (%1)</source>
        <translation>un número no puede empezar por una marca diacrítica combinable (%1)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: %2</source>
        <translation>quintell: no se puede abrir una ventana con el complemento de plataforma de Qt «%1»: %2</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: the Wayland compositor at &quot;%2&quot; took the connection but did not answer within %3 ms</source>
        <translation>quintell: no se puede abrir una ventana con el complemento de plataforma de Qt «%1»: el compositor de Wayland en «%2» aceptó la conexión pero no respondió en %3 ms</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it has no screen to show it on (%2)</source>
        <translation>quintell: no se puede abrir una ventana con el complemento de plataforma de Qt «%1»: no tiene ninguna pantalla en la que mostrarla (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>quintell: no se puede abrir una ventana: no hay ninguna pantalla en la que mostrarla (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt has no platform plugin named &quot;%1&quot;</source>
        <translation>quintell: no se puede abrir una ventana: Qt no tiene ningún complemento de plataforma llamado «%1»</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot;: Qt&apos;s platform plugin &quot;%2&quot; did not start</source>
        <translation>quintell: no se puede abrir una ventana en la pantalla «%1»: el complemento de plataforma de Qt «%2» no se inició</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: Qt&apos;s platform plugin &quot;%1&quot; did not start</source>
        <translation>quintell: no se puede abrir una ventana: el complemento de plataforma de Qt «%1» no se inició</translation>
    </message>
    <message>
        <source>quintell: cannot open a window on the display &quot;%1&quot; with Qt&apos;s platform plugin &quot;%2&quot;: %3</source>
        <extracomment>%1 is the display as DISPLAY, WAYLAND_DISPLAY or -display name it (&quot;:0&quot;, &quot;wayland-0&quot;), %2 Qt&apos;s platform plugin, %3 the plugin&apos;s reason, in Qt&apos;s words.</extracomment>
        <translation>quintell: no se puede abrir una ventana en la pantalla «%1» con el complemento de plataforma de Qt «%2»: %3</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is not a regular file</source>
        <translation>quintell: no se puede usar la hoja de estilo «%1»: no es un archivo normal</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it cannot be read (%2)</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>quintell: no se puede usar la hoja de estilo «%1»: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>quintell: cannot use the style sheet &quot;%1&quot;: it is larger than 1 MiB</source>
        <translation>quintell: no se puede usar la hoja de estilo «%1»: ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>quintell: cannot open a window with Qt&apos;s platform plugin &quot;%1&quot;: it shows only Vulkan drawings, not windows with buttons and text boxes</source>
        <translation>quintell: no se puede abrir una ventana con el complemento de plataforma de Qt «%1»: solo muestra gráficos Vulkan, no ventanas con botones y campos de texto</translation>
    </message>
    <message>
        <source>quintell: cannot open a window: no installed font can draw its text, which would show as empty boxes on the screen and on paper (check that a font package such as fonts-dejavu-core is installed and that fontconfig finds it)</source>
        <translation>quintell: no se puede abrir una ventana: ninguna fuente instalada puede dibujar su texto, que se vería como cuadros vacíos en la pantalla y en el papel (compruebe que esté instalado un paquete de fuentes como fonts-dejavu-core y que fontconfig lo encuentre)</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>The text was not pasted: the box is full.</source>
        <translation>No se pegó el texto: el campo está lleno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not pasted: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>No se pegó el texto: es demasiado largo para el campo (queda espacio para %n carácter).</numerusform>
            <numerusform>No se pegó el texto: es demasiado largo para el campo (queda espacio para %n caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not dropped: the box is full.</source>
        <translation>No se soltó el texto: el campo está lleno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not dropped: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>No se soltó el texto: es demasiado largo para el campo (queda espacio para %n carácter).</numerusform>
            <numerusform>No se soltó el texto: es demasiado largo para el campo (queda espacio para %n caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not typed: the box is full.</source>
        <translation>No se escribió el texto: el campo está lleno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not typed: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>No se escribió el texto: es demasiado largo para el campo (queda espacio para %n carácter).</numerusform>
            <numerusform>No se escribió el texto: es demasiado largo para el campo (queda espacio para %n caracteres).</numerusform>
        </translation>
    </message>
    <message>
        <source>The text was not entered: the box is full.</source>
        <translation>No se introdujo el texto: el campo está lleno.</translation>
    </message>
    <message numerus="yes">
        <source>The text was not entered: it is too long for the box (characters left: %n).</source>
        <translation>
            <numerusform>No se introdujo el texto: es demasiado largo para el campo (queda espacio para %n carácter).</numerusform>
            <numerusform>No se introdujo el texto: es demasiado largo para el campo (queda espacio para %n caracteres).</numerusform>
        </translation>
    </message>
</context>
</TS>
