<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Vellanor</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Acerca de Vellanor</translation>
    </message>
    <message>
        <source>Quintaro logo</source>
        <extracomment>What a screen reader calls the maker&apos;s logo in the About window.</extracomment>
        <translation>Logotipo de Quintaro</translation>
    </message>
    <message>
        <source>Vellanor charts your physical, emotional and intellectual biorhythms, reads out any day in plain words and finds the days on which all three cycles meet.

Made by Quintaro, makers of small, friendly desktop programs. Visit our web site!</source>
        <extracomment>The About window&apos;s text, in a small panel: keep it about as long.</extracomment>
        <translation>Vellanor traza sus biorritmos físico, emocional e intelectual, describe cualquier día con palabras sencillas y encuentra los días en que coinciden los tres ciclos.

Creado por Quintaro, autores de pequeños programas de escritorio fáciles de usar. ¡Visite nuestra web!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Visit Quintaro&apos;s Web Site</source>
        <translation>&amp;Visitar la web de Quintaro</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Se ha producido un error al intentar conectarse a Internet. Conéctese a Internet como lo hace normalmente y visite:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>On-Line Access Error</source>
        <translation>Error de conexión a Internet</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <extracomment>Why a date is no date; %1 is the month&apos;s number as given.</extracomment>
        <translation>no existe el mes %1</translation>
    </message>
    <message>
        <source>there is no day %1</source>
        <extracomment>Why a date is no date; %1 is the day&apos;s number as given.</extracomment>
        <translation>no existe el día %1</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <extracomment>Why a date is no date: %1 is the month&apos;s name (February), %2 the year, %3 how many days that February has (28 or 29).</extracomment>
        <translation>%1 de %2 tiene %3 días</translation>
    </message>
    <message>
        <source>%1 has %2 days</source>
        <extracomment>Why a date is no date: %1 is the month&apos;s name, %2 how many days it has (30 or 31).</extracomment>
        <translation>%1 tiene %2 días</translation>
    </message>
</context>
<context>
    <name>CalendarShort</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>ChangeDates</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader calls the scroll bar of Change Dates: %1 is the field it changes (&quot;Start month&quot;), %2 its value (&quot;March&quot;, &quot;12&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Mes de inicio</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Día de inicio</translation>
    </message>
    <message>
        <source>Start year</source>
        <translation>Año de inicio</translation>
    </message>
    <message>
        <source>Start date is before birth date. Please adjust.</source>
        <extracomment>What a screen reader says of the warning on Change Dates.</extracomment>
        <translation>Fecha de inicio anterior a la de nacimiento. Corríjala.</translation>
    </message>
    <message>
        <source>Start date is
before birth 
date.</source>
        <extracomment>The warning box on Change Dates, about 15 letters a line: each 
 starts a new line, of three at most. (The spaces at the lines&apos; ends may go.)</extracomment>
        <translation>Fecha de inicio
anterior a la
de nacimiento.</translation>
    </message>
    <message>
        <source>Please adjust. </source>
        <extracomment>The last line of the warning box on Change Dates, below the others.</extracomment>
        <translation>Corríjala. </translation>
    </message>
    <message>
        <source>CHANGE DATES</source>
        <extracomment>The heading of the Change Dates box, in capitals.</extracomment>
        <translation>CAMBIAR FECHAS</translation>
    </message>
    <message>
        <source>Birth:</source>
        <extracomment>Over the birth date&apos;s fields.</extracomment>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Start:</source>
        <extracomment>Over the start date&apos;s fields: the first day of the chart.</extracomment>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Change:</source>
        <extracomment>Over the scroll bar that changes the selected field.</extracomment>
        <translation>Cambiar:</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The fields of a date on Change Dates: %1 is the month (Jan), %2 the day (18), %3 the year (2026), each a field of its own; they are laid out in this order, with the texts between them drawn between them, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation>%2 %1 %3</translation>
    </message>
</context>
<context>
    <name>ChartMenu</name>
    <message>
        <source>The chart could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation>No se pudo guardar el gráfico: %1</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>No critical day falls in the days left up to 31 December 2200: there is nothing to add to a calendar.</source>
        <translation>No hay ningún día crítico en los días que quedan hasta el 31 de diciembre de 2200: no hay nada que añadir a un calendario.</translation>
    </message>
    <message>
        <source>Add Critical Days to Calendar</source>
        <translation>Añadir días críticos al calendario</translation>
    </message>
    <message>
        <source>The calendar file could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation>No se pudo guardar el archivo de calendario: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>&amp;Copiar gráfico</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>&amp;Guardar gráfico como…</translation>
    </message>
    <message>
        <source>&amp;Add Critical Days to Calendar…</source>
        <translation>&amp;Añadir días críticos al calendario…</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Archivo iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>the file name must end in %1</source>
        <translation>el nombre del archivo debe terminar en %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vellanor [--chart | --calendar FILE | --image FILE] [OPTION...]

Without options, opens the Vellanor window.

  --chart               write the biorhythm chart of 50 days as plain text to standard
                        output, as the Print button of the plot screen prints it
  --birth YYYY-MM-DD    the birth date (default: the one Vellanor remembers)
  --start YYYY-MM-DD    the chart&apos;s first day (default: today, or the birth date when
                        today is earlier); not before the birth date
  --format FORMAT       text (the default, the printed page), csv or json: one record
                        per day with each cycle&apos;s value, rounded value, trend and
                        state word, and whether the day is a triple day
  --days N              with csv or json: N days from the start date, up to
                        2200-12-31 (default: the 51 days of the chart&apos;s window)
  --calendar FILE       write the critical days as an iCalendar file (.ics) to import
                        into a calendar program; - for standard output
  --from YYYY-MM-DD     with --calendar: the first day (default: today)
  --days N              with --calendar: N days from --from (default: 365)
  --remind HH:MM        with --calendar: an alarm at that time on the day before
  --image FILE          write the plot screen as a picture: FILE ending in .png, .svg
                        or .pdf; no display is needed
  --size WIDTHxHEIGHT   with --image: the picture&apos;s size in pixels (default 1280x700)
  --marked YYYY-MM-DD   with --image: the marked day, in the window and not before
                        the birth date (default: the first such day)
  --colours SCHEME      with --image: the chart&apos;s colours, standard (the default),
                        colour-blind (curves apart for colour-blind eyes, each with a
                        line pattern of its own) or dark
  --help                show this help and exit
  --version             show the version and exit

Each option is given once, its value after it or after &apos;=&apos; (--birth=1990-01-05); a
value that starts like an option (a file named -x.png) is given after &apos;=&apos;.
Dates run from 1600-01-01 to 2200-12-31.

Exit status:
  0  done; for the window: the settings were saved
  1  the output could not be written; for the window: the settings were not saved (a
     failed save, another copy running with them, their lock in the way, no display)
  2  bad arguments
</source>
        <translation>Uso: vellanor [--chart | --calendar ARCHIVO | --image ARCHIVO] [OPCIÓN...]

Sin opciones, abre la ventana de Vellanor.

  --chart               escribe el gráfico de biorritmos de 50 días como texto sin
                        formato en la salida estándar, tal como lo imprime el botón
                        Imprimir de la pantalla del gráfico
  --birth AAAA-MM-DD    la fecha de nacimiento (predeterminada: la que recuerda
                        Vellanor)
  --start AAAA-MM-DD    el primer día del gráfico (predeterminado: hoy, o la fecha de
                        nacimiento si hoy es anterior); no anterior a la fecha de
                        nacimiento
  --format FORMATO      text (el predeterminado, la página impresa), csv o json: un
                        registro por día con el valor de cada ciclo, el valor
                        redondeado, la tendencia y la palabra de estado, y si el día es
                        un día triple
  --days N              con csv o json: N días desde la fecha de inicio, hasta el
                        2200-12-31 (predeterminado: los 51 días de la ventana del
                        gráfico)
  --calendar ARCHIVO    escribe los días críticos como archivo iCalendar (.ics) para
                        importarlo en un programa de calendario; - para la salida
                        estándar
  --from AAAA-MM-DD     con --calendar: el primer día (predeterminado: hoy)
  --days N              con --calendar: N días desde --from (predeterminado: 365)
  --remind HH:MM        con --calendar: una alarma a esa hora el día anterior
  --image ARCHIVO       escribe la pantalla del gráfico como imagen: ARCHIVO terminado
                        en .png, .svg o .pdf; no hace falta pantalla gráfica
  --size ANCHOxALTO     con --image: el tamaño de la imagen en píxeles (predeterminado:
                        1280x700)
  --marked AAAA-MM-DD   con --image: el día marcado, dentro de la ventana y no anterior
                        a la fecha de nacimiento (predeterminado: el primero de esos
                        días)
  --colours ESQUEMA     con --image: los colores del gráfico, standard (el
                        predeterminado), colour-blind (curvas que se distinguen con
                        daltonismo, cada una con su propio tipo de línea) o dark
  --help                muestra esta ayuda y sale
  --version             muestra la versión y sale

Cada opción se da una sola vez, con su valor detrás o tras «=» (--birth=1990-01-05);
un valor que empieza como una opción (un archivo llamado -x.png) se da tras «=».
Las fechas van del 1600-01-01 al 2200-12-31.

Estado de salida:
  0  hecho; para la ventana: la configuración se guardó
  1  no se pudo escribir la salida; para la ventana: la configuración no se guardó
     (un guardado fallido, otra copia en marcha con ella, su bloqueo en medio, sin
     pantalla gráfica)
  2  argumentos incorrectos
</translation>
    </message>
    <message>
        <source>Try &apos;vellanor --help&apos; for more.</source>
        <translation>Pruebe «vellanor --help» para más información.</translation>
    </message>
    <message>
        <source>--chart, --image and --calendar are separate runs: give one of them</source>
        <translation>--chart, --image y --calendar son ejecuciones distintas: indique solo una de ellas</translation>
    </message>
    <message>
        <source>--birth and --start go with --chart, --image or --calendar</source>
        <translation>--birth y --start van con --chart, --image o --calendar</translation>
    </message>
    <message>
        <source>--calendar takes --from, not --start</source>
        <translation>--calendar admite --from, no --start</translation>
    </message>
    <message>
        <source>--format goes with --chart</source>
        <translation>--format va con --chart</translation>
    </message>
    <message>
        <source>--days goes with --chart or --calendar</source>
        <translation>--days va con --chart o --calendar</translation>
    </message>
    <message>
        <source>--from and --remind go with --calendar</source>
        <translation>--from y --remind van con --calendar</translation>
    </message>
    <message>
        <source>--size, --marked and --colours go with --image</source>
        <translation>--size, --marked y --colours van con --image</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a date of the form YYYY-MM-DD (such as 1990-01-05)</source>
        <translation>%1 «%2» no es una fecha con el formato AAAA-MM-DD (como 1990-01-05)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a real date: %3</source>
        <translation>%1 «%2» no es una fecha real: %3</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); its birth date is used.</source>
        <translation>no se pudo usar el archivo de configuración %1 (%2); se usa su fecha de nacimiento.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); the default birth date is used.</source>
        <translation>no se pudo usar el archivo de configuración %1 (%2); se usa la fecha de nacimiento predeterminada.</translation>
    </message>
    <message>
        <source>the start date %1 lies before the birth date %2</source>
        <translation>la fecha de inicio %1 es anterior a la fecha de nacimiento %2</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; must be text, csv or json</source>
        <translation>--format «%1» debe ser text, csv o json</translation>
    </message>
    <message>
        <source>--days goes with --format csv or json</source>
        <translation>--days va con --format csv o json</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: %3</source>
        <translation>no se pudo escribir %1 «%2»: %3</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: the name is not valid UTF-8 text, and Vellanor writes files only under the name given</source>
        <translation>no se pudo escribir %1 «%2»: el nombre no es texto UTF-8 válido, y Vellanor solo escribe archivos con el nombre indicado</translation>
    </message>
    <message>
        <source>calendar files cannot be written by this program</source>
        <translation>este programa no puede escribir archivos de calendario</translation>
    </message>
    <message>
        <source>--calendar needs a file name, or - for standard output</source>
        <translation>--calendar necesita un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation>no hay ningún día crítico del %1 al %2: no se ha escrito ningún calendario</translation>
    </message>
    <message>
        <source>--image &apos;%1&apos;: the file name must end in %2</source>
        <translation>--image «%1»: el nombre del archivo debe terminar en %2</translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window from the birth date on, %2 to %3</source>
        <translation>--marked %1 queda fuera de la ventana del gráfico a partir de la fecha de nacimiento, del %2 al %3</translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window, %2 to %3</source>
        <translation>--marked %1 queda fuera de la ventana del gráfico, del %2 al %3</translation>
    </message>
    <message>
        <source>pictures cannot be written by this program</source>
        <translation>este programa no puede escribir imágenes</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>no hay nada que hacer</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se ha dado dos veces</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--days &apos;%1&apos; must be a whole number from 1 to %2 (the days up to 2200-12-31)</source>
        <translation>--days «%1» debe ser un número entero del 1 al %2 (los días hasta el 2200-12-31)</translation>
    </message>
    <message>
        <source>--remind &apos;%1&apos; is not a time of the form HH:MM</source>
        <translation>--remind «%1» no es una hora con el formato HH:MM</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; must be WIDTHxHEIGHT in pixels, each from %2 to %3</source>
        <translation>--size «%1» debe ser ANCHOxALTO en píxeles, cada uno de %2 a %3</translation>
    </message>
    <message>
        <source>--colours &apos;%1&apos; must be standard, colour-blind or dark</source>
        <translation>--colours «%1» debe ser standard, colour-blind o dark</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; lies outside the years %3 to %4</source>
        <extracomment>%1 is the option (--birth), %2 the date given, %3 and %4 the first and last year.</extracomment>
        <translation>%1 «%2» está fuera de los años %3 a %4</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Positive-Rising</source>
        <translation>Positivo-Subiendo</translation>
    </message>
    <message>
        <source>Positive-Dropping</source>
        <translation>Positivo-Bajando</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Negative-Rising</source>
        <translation>Negativo-Subiendo</translation>
    </message>
    <message>
        <source>Negative-Dropping</source>
        <translation>Negativo-Bajando</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date written out: %1 is the month&apos;s name (January), %2 the day (18), %3 the year (2026). Reorder them and add the words your language writes a date with, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>short</comment>
        <extracomment>A short date on the chart: %1 is the month&apos;s three-letter name (Jan), %2 the day (18), %3 the year (2026).</extracomment>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>printed chart</comment>
        <extracomment>The day of a line of the printed chart, at most 6 letters wide: %1 is the month&apos;s three-letter name (Jan), %2 the day (18).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>first of the month</comment>
        <extracomment>A date on the first of a month, written out, for the languages that write that day apart (French: &quot;%2er %1 %3&quot;, 1er janvier 2026); otherwise the same as the other dates.</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>.png, .svg or .pdf</source>
        <translation>.png, .svg o .pdf</translation>
    </message>
    <message>
        <source>the SVG could not be started</source>
        <translation>no se pudo empezar el SVG</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo empezar el PDF</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>usuario %1</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text</source>
        <translation>su nombre no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>its folder %1 could not be made</source>
        <translation>no se pudo crear su carpeta %1</translation>
    </message>
    <message>
        <source>the name %1 is not valid UTF-8 text</source>
        <translation>el nombre %1 no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>the file&apos;s text could not be made</source>
        <translation>no se pudo componer el texto del archivo</translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation>no se pudo leer el archivo %1</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>no se puede acceder a %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>el disco que contiene %1 está lleno</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
    <message>
        <source>it is not a preferences file</source>
        <translation>no es un archivo de preferencias</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file would be larger than the file size limit allows (ulimit -f)</source>
        <translation>el archivo superaría el tamaño máximo permitido (ulimit -f)</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>no hay permiso para escribir ahí</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>el disco informó de un error al escribir</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es una tubería con nombre (FIFO), no es un archivo: Vellanor solo escribe en archivos normales y lo ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is a device, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es un dispositivo, no es un archivo: Vellanor solo escribe en archivos normales y lo ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is a socket, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es un socket, no es un archivo: Vellanor solo escribe en archivos normales y lo ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is no regular file, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>no es un archivo normal: Vellanor solo escribe en archivos normales y lo ha dejado como estaba</translation>
    </message>
    <message>
        <source>a part of the path %1 is not a folder</source>
        <translation>una parte de la ruta %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the folder %1 cannot be reached (%2)</source>
        <translation>no se puede acceder a la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation>la carpeta %1 está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>there is no permission to make files in the folder %1</source>
        <translation>no hay permiso para crear archivos en la carpeta %1</translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (%2)</source>
        <translation>no se puede crear ningún archivo en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), and written anew under this one it would part from the others: Vellanor left it as it is (choose another name, or remove the other names first)</source>
        <translation>el archivo tiene %1 nombres (enlaces duros) y, si se escribiera de nuevo con este, se separaría de los demás: Vellanor lo ha dejado como estaba (elija otro nombre o elimine antes los otros nombres)</translation>
    </message>
    <message>
        <source>there is no permission to change the file</source>
        <translation>no hay permiso para modificar el archivo</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files</source>
        <translation>la carpeta %1 no admite archivos nuevos</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 es un enlace que otro usuario creó en una carpeta compartida</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe, a socket or a link that leads nowhere)</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 no es un archivo normal (un dispositivo, una tubería, un socket o un enlace que no lleva a ninguna parte)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page %1 could not be opened: there is no such file.</source>
        <translation>No se pudo abrir la página de ayuda %1: no existe ese archivo.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a folder.</source>
        <translation>No se pudo abrir la página de ayuda %1: es una carpeta.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not a regular file (a pipe, a device, a socket or a broken link), so it is not read.</source>
        <translation>No se pudo abrir la página de ayuda %1: no es un archivo normal (es una tubería, un dispositivo, un socket o un enlace roto), así que no se lee.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a link that someone else made in a shared folder, which is not followed.</source>
        <translation>No se pudo abrir la página de ayuda %1: es un enlace que otra persona creó en una carpeta compartida, y no se sigue.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it could not be read.</source>
        <translation>No se pudo abrir la página de ayuda %1: no se pudo leer.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the message that says why the help page was not shown.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, enlace</translation>
    </message>
    <message>
        <source>Vellanor Help</source>
        <translation>Ayuda de Vellanor</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>Information</name>
    <message>
        <source>The instruction file %1 is missing or unreadable.</source>
        <extracomment>Shown in place of the instructions: %1 is the file&apos;s path.</extracomment>
        <translation>Falta el archivo de instrucciones %1 o no se puede leer.</translation>
    </message>
    <message>
        <source>Bio-Rhythms Information</source>
        <extracomment>What a screen reader calls the text of the Information screen.</extracomment>
        <translation>Información sobre biorritmos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>The printable instructions %1 are missing or cannot be read; nothing was printed.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Faltan las instrucciones para imprimir %1 o no se pueden leer; no se ha impreso nada.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Change Dates</source>
        <translation>&amp;Cambiar fechas</translation>
    </message>
    <message>
        <source>&amp;Plot Bio-Rhythms</source>
        <translation>&amp;Trazar biorritmos</translation>
    </message>
    <message>
        <source>&amp;Bio-Rhythms Information</source>
        <translation>&amp;Información sobre biorritmos</translation>
    </message>
    <message>
        <source>Chart C&amp;olours</source>
        <translation>C&amp;olores del gráfico</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>Colour-&amp;blind Safe</source>
        <translation>&amp;Apto para daltónicos</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About Vellanor</source>
        <translation>&amp;Acerca de Vellanor</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings were saved</source>
        <translation>se perdió la conexión con la pantalla gráfica (%1); Vellanor se cerró y la configuración se guardó</translation>
    </message>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings of this run were not saved</source>
        <translation>se perdió la conexión con la pantalla gráfica (%1); Vellanor se cerró y la configuración de esta sesión no se guardó</translation>
    </message>
    <message>
        <source>%1 Vellanor is ending, so no box asks whether to try again.</source>
        <translation>%1 Vellanor se está cerrando, así que ningún cuadro pregunta si se quiere volver a intentar.</translation>
    </message>
    <message>
        <source>%1 A box asks what to do: %2</source>
        <translation>%1 Un cuadro pregunta qué hacer: %2</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation>&amp;Tomar el control</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The box that asked whether to try again was closed: Vellanor is ending.</source>
        <translation>Se ha cerrado el cuadro que preguntaba si se quería volver a intentar: Vellanor se está cerrando.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Triple &amp;Search</source>
        <translation>&amp;Búsqueda triple</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>Detener &amp;búsqueda</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
    <message>
        <source>Window from %1 to %2.</source>
        <extracomment>Said to a screen reader when the plot shows another window: %1 is its first day, %2 its last.</extracomment>
        <translation>Ventana del %1 al %2.</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Current Date:</source>
        <extracomment>Over the readout of the marked day.</extracomment>
        <translation>Día marcado:</translation>
    </message>
    <message>
        <source>Change Date</source>
        <extracomment>Over the two scroll bars that move the marked day and the window.</extracomment>
        <translation>Cambiar fecha</translation>
    </message>
    <message>
        <source>Small
Change</source>
        <extracomment>Beside the upper scroll bar, which moves the marked day: two short lines.</extracomment>
        <translation>Cambio
menor</translation>
    </message>
    <message>
        <source>Large
Change</source>
        <extracomment>Beside the lower scroll bar, which turns the window by 50 days: two short lines.</extracomment>
        <translation>Cambio
mayor</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The words of the plot&apos;s scale, left of its top, middle and foot: as short as you can.</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Crit</source>
        <extracomment>Short for Critical, on the plot&apos;s scale.</extracomment>
        <translation>Crít</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Small Change</source>
        <extracomment>What a screen reader calls the upper scroll bar of the plot (see &quot;Small
Change&quot;).</extracomment>
        <translation>Cambio menor</translation>
    </message>
    <message>
        <source>Large Change</source>
        <extracomment>What a screen reader calls the lower scroll bar of the plot (see &quot;Large
Change&quot;).</extracomment>
        <translation>Cambio mayor</translation>
    </message>
    <message>
        <source>Start: </source>
        <extracomment>Under the plot, before the date of the window&apos;s first day.</extracomment>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>End: </source>
        <extracomment>Under the plot, before the date of the window&apos;s last day.</extracomment>
        <translation>Fin: </translation>
    </message>
    <message>
        <source>Searching for a triple day.</source>
        <translation>Buscando un día triple.</translation>
    </message>
    <message>
        <source>Triple day found: %1</source>
        <extracomment>Said to a screen reader as a search ends: %1 is the readout of the day it found.</extracomment>
        <translation>Día triple encontrado: %1</translation>
    </message>
    <message>
        <source>Search ended: %1</source>
        <extracomment>Said as a search ends at the birth day or the last day of the calendar: %1 is the readout of that day.</extracomment>
        <translation>Búsqueda terminada: %1</translation>
    </message>
    <message>
        <source>Search stopped: %1</source>
        <extracomment>Said as the user stops a search: %1 is the readout of the day it stopped on.</extracomment>
        <translation>Búsqueda detenida: %1</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>Asked before each printout, with OK and Cancel.</extracomment>
        <translation>Asegúrese de que la impresora esté conectada y lista.</translation>
    </message>
    <message>
        <source>The printout could not be completed: %1</source>
        <extracomment>%1 says why, as the printing system gives it.</extracomment>
        <translation>No se pudo completar la impresión: %1</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Vellanor Bio-Rhythm Chart</source>
        <translation>Gráfico de biorritmos de Vellanor</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The physical cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The emotional cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The intellectual cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The heading of the printed chart&apos;s date column, at most 5 letters.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Over the low end of the printed chart&apos;s bars.</extracomment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Over the high end of the printed chart&apos;s bars.</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <extracomment>A cycle in the printed chart&apos;s legend: %1 is its letter (P), %2 its name (Physical).</extracomment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>Birth Date: %1</source>
        <extracomment>The first half of the printed chart&apos;s dates line: %1 is the birth date.</extracomment>
        <translation>Nacimiento: %1</translation>
    </message>
    <message>
        <source>Start Date: %1</source>
        <extracomment>The second half of the printed chart&apos;s dates line: %1 is the chart&apos;s first day.</extracomment>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The head of each printed page of the instructions: %1 is the page&apos;s number.</extracomment>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Save the printout as PDF</source>
        <translation>Guardar la impresión como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is not a library.</source>
        <translation>%1 no es una biblioteca.</translation>
    </message>
    <message>
        <source>%1 is not Vellanor&apos;s printing module.</source>
        <translation>%1 no es el módulo de impresión de Vellanor.</translation>
    </message>
    <message>
        <source>%1 is damaged: it is shorter than it says.</source>
        <translation>%1 está dañado: es más corto de lo que indica.</translation>
    </message>
    <message>
        <source>%1 nor in %2</source>
        <translation>%1 ni en %2</translation>
    </message>
    <message>
        <source>its module %1 is not in %2.</source>
        <translation>su módulo %1 no está en %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>La impresión no está disponible: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The printout could not be finished.</source>
        <translation>No se pudo terminar la impresión.</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>%1, %2.</source>
        <extracomment>The marked day as a screen reader says it: %1 is the weekday, %2 the date.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A cycle&apos;s state as a screen reader says it after the day: %1 is the cycle (&quot;Physical Cycle&quot;), %2 its state (&quot;High&quot;).</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The lock of the settings in %1 could not be taken over: the copy of Vellanor on the other machine still holds it.<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing anything.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>No se pudo tomar el control del bloqueo de la configuración en %1: la copia de Vellanor del otro equipo todavía lo mantiene.<byte value="xd"/>
<byte value="xd"/>
Esta copia se cierra sin cambiar nada.</translation>
    </message>
    <message>
        <source>To try again once it is put right (space freed on the disk, the folder mended), choose Retry; Cancel ends Vellanor without saving.</source>
        <extracomment>Follows what went wrong with the save, on a box with Retry and Cancel.</extracomment>
        <translation>Para volver a intentarlo una vez resuelto el problema (liberando espacio en el disco, reparando la carpeta), elija Reintentar; Cancelar cierra Vellanor sin guardar.</translation>
    </message>
    <message>
        <source>A last try as Vellanor ended failed too. %1</source>
        <extracomment>%1 says what went wrong with the save.</extracomment>
        <translation>También falló un último intento al cerrarse Vellanor. %1</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds something that is not a whole number, so the default one is used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>la fecha de nacimiento de la línea %1 contiene algo que no es un número entero, así que se usa la predeterminada</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds something that is not a whole number and is left out</source>
        <translation>la fecha reciente de la línea %1 contiene algo que no es un número entero y se omite</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds a number out of range, so the default one is used</source>
        <translation>la fecha de nacimiento de la línea %1 contiene un número fuera de rango, así que se usa la predeterminada</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds a number out of range and is left out</source>
        <translation>la fecha reciente de la línea %1 contiene un número fuera de rango y se omite</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds fewer than three numbers, so the default one is used</source>
        <translation>la fecha de nacimiento de la línea %1 contiene menos de tres números, así que se usa la predeterminada</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds fewer than three numbers and is left out</source>
        <translation>la fecha reciente de la línea %1 contiene menos de tres números y se omite</translation>
    </message>
    <message>
        <source>the birth date %1 is not a date (%2), so the default one is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year); %2 says why it is no date, such as &quot;there is no month 13&quot; or &quot;February 1985 has 28 days&quot;.</extracomment>
        <translation>la fecha de nacimiento %1 no es una fecha (%2), así que se usa la predeterminada</translation>
    </message>
    <message>
        <source>the recent date %1 is not a date (%2) and is left out</source>
        <translation>la fecha reciente %1 no es una fecha (%2) y se omite</translation>
    </message>
    <message>
        <source>the birth date %1 is not a date from %2 to %3, so the default one is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year); %2 and %3 are the first and the last year Vellanor handles.</extracomment>
        <translation>la fecha de nacimiento %1 no es una fecha de %2 a %3, así que se usa la predeterminada</translation>
    </message>
    <message>
        <source>the recent date %1 is not a date from %2 to %3 and is left out</source>
        <translation>la fecha reciente %1 no es una fecha de %2 a %3 y se omite</translation>
    </message>
    <message>
        <source>the day of %1 lies past the end of its month, so %2 is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year), %2 the date used instead.</extracomment>
        <translation>el día de %1 queda después del final de su mes, así que se usa %2</translation>
    </message>
    <message>
        <source>it holds more than the fifteen numbers Vellanor uses; what follows them (from line %1 on) is not used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>contiene más de los quince números que usa Vellanor; lo que los sigue (desde la línea %1) no se usa</translation>
    </message>
    <message>
        <source>it starts with a byte order mark (as Notepad writes), which is left out</source>
        <translation>empieza con una marca de orden de bytes (como la que escribe el Bloc de notas), que se omite</translation>
    </message>
    <message>
        <source>line %1 is a comment or a section heading and is left out</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>la línea %1 es un comentario o un encabezado de sección y se omite</translation>
    </message>
    <message>
        <source>%1 lines are comments or section headings and are left out (the first is line %2)</source>
        <extracomment>%1 is how many lines (two or more), %2 the number of the first of them.</extracomment>
        <translation>%1 líneas son comentarios o encabezados de sección y se omiten (la primera es la línea %2)</translation>
    </message>
    <message>
        <source>line %1 holds more than three numbers; what follows the third is not used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>la línea %1 contiene más de tres números; lo que sigue al tercero no se usa</translation>
    </message>
    <message>
        <source>it holds fewer than fifteen numbers (five lines of three); the dates missing are not set</source>
        <translation>contiene menos de quince números (cinco líneas de tres); las fechas que faltan no se establecen</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 is not a file that Vellanor may write (%2), so it was left as it is. The birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path; %2 says what it is, such as &quot;it is a folder&quot;.</extracomment>
        <translation>No se pudo guardar la configuración: %1 no es un archivo que Vellanor pueda escribir (%2), así que se dejó como estaba. La fecha de nacimiento y las fechas de nacimiento recientes de esta sesión no se conservaron.</translation>
    </message>
    <message>
        <source>every name from %1 to %2 is taken</source>
        <extracomment>Why a copy of the settings file could not be kept: %1 and %2 are the first and the last name tried.</extracomment>
        <translation>todos los nombres de %1 a %2 están ocupados</translation>
    </message>
    <message>
        <source>The settings were not saved: the settings file %1 could not be kept as it was (%2), and saving would have lost it.<byte value="xd"/>
<byte value="xd"/>
The file was left as it is; the birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path; %2 says why it could not be kept.</extracomment>
        <translation>No se guardó la configuración: el archivo de configuración %1 no se pudo conservar tal como estaba (%2), y al guardar se habría perdido.<byte value="xd"/>
<byte value="xd"/>
El archivo se dejó como estaba; la fecha de nacimiento y las fechas de nacimiento recientes de esta sesión no se conservaron.</translation>
    </message>
    <message>
        <source>Default settings are used.</source>
        <translation>Se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Everything else in the file is used.</source>
        <translation>Se usa todo lo demás del archivo.</translation>
    </message>
    <message>
        <source>Default settings are used; the file as it was is kept as %1.</source>
        <extracomment>%1 is the path of the copy kept.</extracomment>
        <translation>Se usa la configuración predeterminada; el archivo tal como estaba se conserva como %1.</translation>
    </message>
    <message>
        <source>Everything else in the file is used; the file as it was is kept as %1.</source>
        <translation>Se usa todo lo demás del archivo; el archivo tal como estaba se conserva como %1.</translation>
    </message>
    <message>
        <source>Default settings are used; the file was not read or copied, only moved aside as it was: it is kept as %1.</source>
        <extracomment>%1 is the name the file was moved to.</extracomment>
        <translation>Se usa la configuración predeterminada; el archivo no se leyó ni se copió, solo se apartó tal como estaba: se conserva como %1.</translation>
    </message>
    <message>
        <source>Everything else in the file is used; the file was not read or copied, only moved aside as it was: it is kept as %1.</source>
        <translation>Se usa todo lo demás del archivo; el archivo no se leyó ni se copió, solo se apartó tal como estaba: se conserva como %1.</translation>
    </message>
    <message>
        <source>Default settings are used. The file as it was could not be kept (%1), so Vellanor will not save over it: move it away to keep the settings of this run.</source>
        <extracomment>%1 says why the file could not be kept.</extracomment>
        <translation>Se usa la configuración predeterminada. El archivo tal como estaba no se pudo conservar (%1), así que Vellanor no guardará encima de él: muévalo a otro lugar para conservar la configuración de esta sesión.</translation>
    </message>
    <message>
        <source>Everything else in the file is used. The file as it was could not be kept (%1), so Vellanor will not save over it: move it away to keep the settings of this run.</source>
        <translation>Se usa todo lo demás del archivo. El archivo tal como estaba no se pudo conservar (%1), así que Vellanor no guardará encima de él: muévalo a otro lugar para conservar la configuración de esta sesión.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <extracomment>How long ago a lock was written; placed in &quot;(written %4)&quot; and &quot;was written %4&quot;. %n is at least 2.</extracomment>
        <translation>
            <numerusform>hace %n días</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <extracomment>How long ago a lock was written; %n is from 2 to 47.</extracomment>
        <translation>
            <numerusform>hace %n horas</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <extracomment>How long ago a lock was written; %n is from 2 to 119.</extracomment>
        <translation>
            <numerusform>hace %n minutos</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <extracomment>How long ago a lock was written, exactly one second. English says &quot;1 second&quot; but &quot;0 seconds&quot;, and the English texts come without a catalogue: so the one second is a text of its own, and &quot;%n seconds ago&quot; (a counted text) is asked for every other count.</extracomment>
        <translation>hace 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <extracomment>How long ago a lock was written: %n is 0 or from 2 to 119.</extracomment>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Vellanor is already running with the settings in %1.<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing them; please use the window that is open.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Vellanor ya se está ejecutando con la configuración de %1.<byte value="xd"/>
<byte value="xd"/>
Esta copia se cierra sin cambiarla; use la ventana que ya está abierta.</translation>
    </message>
    <message>
        <source>Vellanor is already running with the settings in %1, as user %2: its lock %3 is that user&apos;s (written %4).<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing them. If no copy of Vellanor runs as %2, that user or an administrator can remove %3.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the user&apos;s name, %3 the lock&apos;s path, %4 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Vellanor ya se está ejecutando con la configuración de %1, como usuario %2: su bloqueo %3 pertenece a ese usuario (escrito %4).<byte value="xd"/>
<byte value="xd"/>
Esta copia se cierra sin cambiarla. Si no se ejecuta ninguna copia de Vellanor como %2, ese usuario o un administrador puede eliminar %3.</translation>
    </message>
    <message>
        <source>The settings in %1 are locked by Vellanor on another machine, whose name the lock does not give: its lock %2 was written %3.<byte value="xd"/>
<byte value="xd"/>
If Vellanor no longer runs there (a home folder restored or copied from another machine, a shared one, a USB stick), Take Over uses the settings here. Quit leaves them as they are. Without a window, remove %2 to take them over.</source>
        <extracomment>Asked with the buttons Take Over and Quit. %1 is the settings file&apos;s path, %2 the lock&apos;s path, %3 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>La configuración de %1 está bloqueada por Vellanor en otro equipo, cuyo nombre no indica el bloqueo: su bloqueo %2 se escribió %3.<byte value="xd"/>
<byte value="xd"/>
Si Vellanor ya no se ejecuta allí (una carpeta personal restaurada o copiada de otro equipo, una compartida, una memoria USB), «Tomar el control» usa la configuración aquí. «Salir» la deja como está. Sin ventana, elimine %2 para tomar el control.</translation>
    </message>
    <message>
        <source>The settings in %1 are locked by Vellanor on another machine, %2: its lock %3 was written %4.<byte value="xd"/>
<byte value="xd"/>
If Vellanor no longer runs there (a home folder restored or copied from another machine, a shared one, a USB stick), Take Over uses the settings here. Quit leaves them as they are. Without a window, remove %3 to take them over.</source>
        <extracomment>Asked with the buttons Take Over and Quit. %1 is the settings file&apos;s path, %2 the other machine&apos;s name, %3 the lock&apos;s path, %4 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>La configuración de %1 está bloqueada por Vellanor en otro equipo, %2: su bloqueo %3 se escribió %4.<byte value="xd"/>
<byte value="xd"/>
Si Vellanor ya no se ejecuta allí (una carpeta personal restaurada o copiada de otro equipo, una compartida, una memoria USB), «Tomar el control» usa la configuración aquí. «Salir» la deja como está. Sin ventana, elimine %3 para tomar el control.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 could not be used as it is: &quot;.</extracomment>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>it is larger than 64 KiB, far more than a settings file holds, so it was not read</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 could not be used as it is: &quot;.</extracomment>
        <translation>ocupa más de 64 KiB, mucho más de lo que contiene un archivo de configuración, así que no se leyó</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the list of a settings file&apos;s problems so far (%1) and the next one (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The settings were not saved: there is no home folder to keep them in.</source>
        <translation>No se guardó la configuración: no hay ninguna carpeta personal donde conservarla.</translation>
    </message>
    <message>
        <source>Vellanor found no home folder (HOME is not set and the user has none), so it can neither read nor save its settings.<byte value="xd"/>
<byte value="xd"/>
Default settings are used.</source>
        <translation>Vellanor no encontró ninguna carpeta personal (HOME no está definido y el usuario no tiene ninguna), así que no puede leer ni guardar su configuración.<byte value="xd"/>
<byte value="xd"/>
Se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The folder of Vellanor, %1, has a name that is not valid UTF-8 text, so the settings cannot be kept there. They are kept in %2 instead.</source>
        <extracomment>%1 is the program&apos;s folder, %2 the settings file&apos;s path.</extracomment>
        <translation>La carpeta de Vellanor, %1, tiene un nombre que no es texto UTF-8 válido, así que la configuración no se puede conservar allí. Se conserva en %2 en su lugar.</translation>
    </message>
    <message>
        <source>The settings are read from and saved to %1; %2, beside the program, is not used while that file exists.</source>
        <extracomment>A note on standard error. %1 is the settings file&apos;s path, %2 the one beside the program.</extracomment>
        <translation>La configuración se lee de %1 y se guarda en él; %2, junto al programa, no se usa mientras ese archivo exista.</translation>
    </message>
    <message>
        <source>Vellanor cannot lock its settings in %1: %2 could not be written (%3).<byte value="xd"/>
<byte value="xd"/>
So that two copies of Vellanor never both save them, this copy will not save the settings when it ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 its lock&apos;s path, %3 why it could not be written.</extracomment>
        <translation>Vellanor no puede bloquear su configuración de %1: no se pudo escribir %2 (%3).<byte value="xd"/>
<byte value="xd"/>
Para que nunca la guarden dos copias de Vellanor a la vez, esta copia no guardará la configuración al cerrarse.</translation>
    </message>
    <message>
        <source>Vellanor cannot lock its settings in %1: %2 is in the way (it is no regular file, or it cannot be removed).<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing anything. If no other copy of Vellanor is running, remove %2 and start Vellanor again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 its lock&apos;s path.</extracomment>
        <translation>Vellanor no puede bloquear su configuración de %1: %2 estorba (no es un archivo normal o no se puede eliminar).<byte value="xd"/>
<byte value="xd"/>
Esta copia se cierra sin cambiar nada. Si no se está ejecutando ninguna otra copia de Vellanor, elimine %2 y vuelva a iniciar Vellanor.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.<byte value="xd"/>
<byte value="xd"/>
Default settings are used. They will not be saved there when Vellanor ends: move %1 away to keep the settings of this run.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>No se puede usar el archivo de configuración %1: %2.<byte value="xd"/>
<byte value="xd"/>
Se usa la configuración predeterminada. No se guardará allí al cerrarse Vellanor: mueva %1 a otro lugar para conservar la configuración de esta sesión.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used as it is: %2.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is wrong with it, %3 what is used instead and where the file as it was is kept.</extracomment>
        <translation>No se pudo usar el archivo de configuración %1 tal como está: %2.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 as things stand: %2.<byte value="xd"/>
<byte value="xd"/>
Unless that is put right before Vellanor ends, the birth date and the recent birth dates of this run will not be kept.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is in the way.</extracomment>
        <translation>Tal como están las cosas, la configuración no se puede guardar en %1: %2.<byte value="xd"/>
<byte value="xd"/>
Si no se resuelve antes de cerrar Vellanor, la fecha de nacimiento y las fechas de nacimiento recientes de esta sesión no se conservarán.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.<byte value="xd"/>
<byte value="xd"/>
The file there was left as it was; the birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>No se pudo guardar la configuración en %1: %2.<byte value="xd"/>
<byte value="xd"/>
El archivo que había allí se dejó como estaba; la fecha de nacimiento y las fechas de nacimiento recientes de esta sesión no se conservaron.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.<byte value="xd"/>
<byte value="xd"/>
The birth date and the recent birth dates of this run were not kept.</source>
        <translation>No se pudo guardar la configuración en %1: %2.<byte value="xd"/>
<byte value="xd"/>
La fecha de nacimiento y las fechas de nacimiento recientes de esta sesión no se conservaron.</translation>
    </message>
    <message>
        <source>The settings were saved to %1 on the next try.</source>
        <extracomment>A note on standard error after a failed save; %1 is the settings file&apos;s path.</extracomment>
        <translation>La configuración se guardó en %1 en el siguiente intento.</translation>
    </message>
    <message>
        <source>The settings were saved to %1 after all, on a last try as Vellanor ended.</source>
        <extracomment>A note on standard error after a failed save; %1 is the settings file&apos;s path.</extracomment>
        <translation>La configuración se guardó en %1 después de todo, en un último intento al cerrarse Vellanor.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder that everyone may write to, and Vellanor does not follow such a link</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>es un enlace que otro usuario creó en una carpeta en la que cualquiera puede escribir, y Vellanor no sigue un enlace así</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe, a socket or a link that leads nowhere)</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>no es un archivo normal (un dispositivo, una tubería, un socket o un enlace que no lleva a ninguna parte)</translation>
    </message>
    <message>
        <source>The settings were not saved: their lock %1 could not be written when Vellanor started (%2), and Vellanor saves its settings only under their lock, so that two copies never both save them.<byte value="xd"/>
<byte value="xd"/>
The birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the lock&apos;s path, %2 why it could not be written.</extracomment>
        <translation>No se guardó la configuración: su bloqueo %1 no se pudo escribir al iniciarse Vellanor (%2), y Vellanor solo guarda su configuración bajo su bloqueo, para que nunca la guarden dos copias a la vez.<byte value="xd"/>
<byte value="xd"/>
La fecha de nacimiento y las fechas de nacimiento recientes de esta sesión no se conservaron.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Change Dates</source>
        <translation>Cambiar fechas</translation>
    </message>
    <message>
        <source>Plot Bio-Rhythms</source>
        <translation>Trazar biorritmos</translation>
    </message>
    <message>
        <source>Bio-Rhythm Information</source>
        <translation>Información sobre biorritmos</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>¡Ayuda!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Vellanor, Dates:  %1 (Birth), %2 (Start)</source>
        <extracomment>The window&apos;s title: %1 is the birth date, %2 the start date of the chart.</extracomment>
        <translation>Vellanor, fechas:  %1 (nacimiento), %2 (inicio)</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
</context>
</TS>
