<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Vellanor</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Über Vellanor</translation>
    </message>
    <message>
        <source>Quintaro logo</source>
        <extracomment>What a screen reader calls the maker&apos;s logo in the About window.</extracomment>
        <translation>Quintaro-Logo</translation>
    </message>
    <message>
        <source>Vellanor charts your physical, emotional and intellectual biorhythms, reads out any day in plain words and finds the days on which all three cycles meet.

Made by Quintaro, makers of small, friendly desktop programs. Visit our web site!</source>
        <extracomment>The About window&apos;s text, in a small panel: keep it about as long.</extracomment>
        <translation>Vellanor zeichnet Ihren physischen, emotionalen und intellektuellen Biorhythmus, beschreibt jeden Tag in einfachen Worten und findet die Tage, an denen sich alle drei Zyklen treffen.

Von Quintaro, dem Hersteller kleiner, freundlicher Desktop-Programme. Besuchen Sie unsere Website!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Visit Quintaro&apos;s Web Site</source>
        <translation>&amp;Website von Quintaro besuchen</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Beim Versuch, online zu gehen, ist ein Fehler aufgetreten. Stellen Sie wie gewohnt eine Verbindung zum Internet her und rufen Sie folgende Adresse auf:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>On-Line Access Error</source>
        <translation>Fehler beim Online-Zugriff</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <extracomment>Why a date is no date; %1 is the month&apos;s number as given.</extracomment>
        <translation>es gibt keinen Monat %1</translation>
    </message>
    <message>
        <source>there is no day %1</source>
        <extracomment>Why a date is no date; %1 is the day&apos;s number as given.</extracomment>
        <translation>es gibt keinen Tag %1</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <extracomment>Why a date is no date: %1 is the month&apos;s name (February), %2 the year, %3 how many days that February has (28 or 29).</extracomment>
        <translation>der %1 %2 hat %3 Tage</translation>
    </message>
    <message>
        <source>%1 has %2 days</source>
        <extracomment>Why a date is no date: %1 is the month&apos;s name, %2 how many days it has (30 or 31).</extracomment>
        <translation>der %1 hat %2 Tage</translation>
    </message>
</context>
<context>
    <name>CalendarShort</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>ChangeDates</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader calls the scroll bar of Change Dates: %1 is the field it changes (&quot;Start month&quot;), %2 its value (&quot;March&quot;, &quot;12&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Startmonat</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Starttag</translation>
    </message>
    <message>
        <source>Start year</source>
        <translation>Startjahr</translation>
    </message>
    <message>
        <source>Start date is before birth date. Please adjust.</source>
        <extracomment>What a screen reader says of the warning on Change Dates.</extracomment>
        <translation>Das Startdatum liegt vor dem Geburtsdatum. Bitte anpassen.</translation>
    </message>
    <message>
        <source>Start date is
before birth 
date.</source>
        <extracomment>The warning box on Change Dates, about 15 letters a line: each 
 starts a new line, of three at most. (The spaces at the lines&apos; ends may go.)</extracomment>
        <translation>Das Startdatum
liegt vor dem
Geburtsdatum.</translation>
    </message>
    <message>
        <source>Please adjust. </source>
        <extracomment>The last line of the warning box on Change Dates, below the others.</extracomment>
        <translation>Bitte anpassen. </translation>
    </message>
    <message>
        <source>CHANGE DATES</source>
        <extracomment>The heading of the Change Dates box, in capitals.</extracomment>
        <translation>DATEN ÄNDERN</translation>
    </message>
    <message>
        <source>Birth:</source>
        <extracomment>Over the birth date&apos;s fields.</extracomment>
        <translation>Geburt:</translation>
    </message>
    <message>
        <source>Start:</source>
        <extracomment>Over the start date&apos;s fields: the first day of the chart.</extracomment>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Change:</source>
        <extracomment>Over the scroll bar that changes the selected field.</extracomment>
        <translation>Ändern:</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The fields of a date on Change Dates: %1 is the month (Jan), %2 the day (18), %3 the year (2026), each a field of its own; they are laid out in this order, with the texts between them drawn between them, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
</context>
<context>
    <name>ChartMenu</name>
    <message>
        <source>The chart could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation>Das Diagramm konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>No critical day falls in the days left up to 31 December 2200: there is nothing to add to a calendar.</source>
        <translation>In den verbleibenden Tagen bis zum 31. Dezember 2200 liegt kein kritischer Tag: Es gibt nichts, was einem Kalender hinzugefügt werden könnte.</translation>
    </message>
    <message>
        <source>Add Critical Days to Calendar</source>
        <translation>Kritische Tage zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>The calendar file could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation>Die Kalenderdatei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>Diagramm &amp;speichern unter …</translation>
    </message>
    <message>
        <source>&amp;Add Critical Days to Calendar…</source>
        <translation>Kritische Tage zum Kalender &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar-Datei (*.ics)</translation>
    </message>
    <message>
        <source>the file name must end in %1</source>
        <translation>der Dateiname muss auf %1 enden</translation>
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
        <translation>Aufruf: vellanor [--chart | --calendar DATEI | --image DATEI] [OPTION …]

Ohne Optionen öffnet sich das Fenster von Vellanor.

  --chart               das Biorhythmus-Diagramm von 50 Tagen als reinen Text auf die
                        Standardausgabe schreiben, so wie es die Schaltfläche Drucken
                        des Diagrammbildschirms druckt
  --birth JJJJ-MM-TT    das Geburtsdatum (Vorgabe: das von Vellanor gespeicherte)
  --start JJJJ-MM-TT    der erste Tag des Diagramms (Vorgabe: heute, oder das
                        Geburtsdatum, wenn heute früher ist); nicht vor dem
                        Geburtsdatum
  --format FORMAT       text (die Vorgabe, die gedruckte Seite), csv oder json: ein
                        Datensatz je Tag mit Wert, gerundetem Wert, Trend und
                        Zustandswort jedes Zyklus und ob der Tag ein Dreifachtag ist
  --days N              mit csv oder json: N Tage ab dem Startdatum, bis höchstens
                        2200-12-31 (Vorgabe: die 51 Tage des Diagrammfensters)
  --calendar DATEI      die kritischen Tage als iCalendar-Datei (.ics) zum Import in
                        ein Kalenderprogramm schreiben; - für die Standardausgabe
  --from JJJJ-MM-TT     mit --calendar: der erste Tag (Vorgabe: heute)
  --days N              mit --calendar: N Tage ab --from (Vorgabe: 365)
  --remind HH:MM        mit --calendar: eine Erinnerung zu dieser Uhrzeit am Vortag
  --image DATEI         den Diagrammbildschirm als Bild schreiben: DATEI endet auf
                        .png, .svg oder .pdf; keine Anzeige nötig
  --size BREITExHÖHE    mit --image: die Bildgröße in Pixeln (Vorgabe 1280x700)
  --marked JJJJ-MM-TT   mit --image: der markierte Tag, im Fenster und nicht vor dem
                        Geburtsdatum (Vorgabe: der erste solche Tag)
  --colours SCHEMA      mit --image: die Farben des Diagramms, standard (die
                        Vorgabe), colour-blind (Kurven für farbenblinde Augen
                        unterscheidbar, jede mit eigener Linienart) oder dark
  --help                diese Hilfe anzeigen und beenden
  --version             die Version anzeigen und beenden

Jede Option wird einmal angegeben, ihr Wert danach oder nach &apos;=&apos; (--birth=1990-01-05);
ein Wert, der wie eine Option beginnt (eine Datei namens -x.png), wird nach &apos;=&apos;
angegeben. Daten reichen von 1600-01-01 bis 2200-12-31.

Exit-Status:
  0  erledigt; für das Fenster: die Einstellungen wurden gespeichert
  1  die Ausgabe konnte nicht geschrieben werden; für das Fenster: die Einstellungen
     wurden nicht gespeichert (Speichern fehlgeschlagen, eine andere Instanz läuft
     mit ihnen, ihre Sperre ist im Weg, keine Anzeige)
  2  ungültige Argumente
</translation>
    </message>
    <message>
        <source>Try &apos;vellanor --help&apos; for more.</source>
        <translation>Mehr erfahren Sie mit &apos;vellanor --help&apos;.</translation>
    </message>
    <message>
        <source>--chart, --image and --calendar are separate runs: give one of them</source>
        <translation>--chart, --image und --calendar sind getrennte Aufrufe: Geben Sie nur eine dieser Optionen an</translation>
    </message>
    <message>
        <source>--birth and --start go with --chart, --image or --calendar</source>
        <translation>--birth und --start gehören zu --chart, --image oder --calendar</translation>
    </message>
    <message>
        <source>--calendar takes --from, not --start</source>
        <translation>--calendar verwendet --from, nicht --start</translation>
    </message>
    <message>
        <source>--format goes with --chart</source>
        <translation>--format gehört zu --chart</translation>
    </message>
    <message>
        <source>--days goes with --chart or --calendar</source>
        <translation>--days gehört zu --chart oder --calendar</translation>
    </message>
    <message>
        <source>--from and --remind go with --calendar</source>
        <translation>--from und --remind gehören zu --calendar</translation>
    </message>
    <message>
        <source>--size, --marked and --colours go with --image</source>
        <translation>--size, --marked und --colours gehören zu --image</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a date of the form YYYY-MM-DD (such as 1990-01-05)</source>
        <translation>%1 &apos;%2&apos; ist kein Datum der Form JJJJ-MM-TT (etwa 1990-01-05)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a real date: %3</source>
        <translation>%1 &apos;%2&apos; ist kein gültiges Datum: %3</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); its birth date is used.</source>
        <translation>die Einstellungsdatei %1 konnte nicht verwendet werden (%2); ihr Geburtsdatum wird verwendet.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); the default birth date is used.</source>
        <translation>die Einstellungsdatei %1 konnte nicht verwendet werden (%2); das Standard-Geburtsdatum wird verwendet.</translation>
    </message>
    <message>
        <source>the start date %1 lies before the birth date %2</source>
        <translation>das Startdatum %1 liegt vor dem Geburtsdatum %2</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; must be text, csv or json</source>
        <translation>--format &apos;%1&apos; muss text, csv oder json sein</translation>
    </message>
    <message>
        <source>--days goes with --format csv or json</source>
        <translation>--days gehört zu --format csv oder json</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: %3</source>
        <translation>%1 &apos;%2&apos; konnte nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: the name is not valid UTF-8 text, and Vellanor writes files only under the name given</source>
        <translation>%1 &apos;%2&apos; konnte nicht geschrieben werden: Der Name ist kein gültiger UTF-8-Text, und Vellanor schreibt Dateien nur unter dem angegebenen Namen</translation>
    </message>
    <message>
        <source>calendar files cannot be written by this program</source>
        <translation>dieses Programm kann keine Kalenderdateien schreiben</translation>
    </message>
    <message>
        <source>--calendar needs a file name, or - for standard output</source>
        <translation>--calendar braucht einen Dateinamen, oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation>im Zeitraum %1 bis %2 liegt kein kritischer Tag: Es wurde kein Kalender geschrieben</translation>
    </message>
    <message>
        <source>--image &apos;%1&apos;: the file name must end in %2</source>
        <translation>--image &apos;%1&apos;: Der Dateiname muss auf %2 enden</translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window from the birth date on, %2 to %3</source>
        <translation>--marked %1 liegt außerhalb des Diagrammfensters ab dem Geburtsdatum, %2 bis %3</translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window, %2 to %3</source>
        <translation>--marked %1 liegt außerhalb des Diagrammfensters, %2 bis %3</translation>
    </message>
    <message>
        <source>pictures cannot be written by this program</source>
        <translation>dieses Programm kann keine Bilder schreiben</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nichts zu tun</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--days &apos;%1&apos; must be a whole number from 1 to %2 (the days up to 2200-12-31)</source>
        <translation>--days &apos;%1&apos; muss eine ganze Zahl von 1 bis %2 sein (die Tage bis 2200-12-31)</translation>
    </message>
    <message>
        <source>--remind &apos;%1&apos; is not a time of the form HH:MM</source>
        <translation>--remind &apos;%1&apos; ist keine Uhrzeit der Form HH:MM</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; must be WIDTHxHEIGHT in pixels, each from %2 to %3</source>
        <translation>--size &apos;%1&apos; muss BREITExHÖHE in Pixeln sein, jeweils von %2 bis %3</translation>
    </message>
    <message>
        <source>--colours &apos;%1&apos; must be standard, colour-blind or dark</source>
        <translation>--colours &apos;%1&apos; muss standard, colour-blind oder dark sein</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; lies outside the years %3 to %4</source>
        <extracomment>%1 is the option (--birth), %2 the date given, %3 and %4 the first and last year.</extracomment>
        <translation>%1 „%2“ liegt außerhalb der Jahre %3 bis %4</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Positive-Rising</source>
        <translation>Positiv steigend</translation>
    </message>
    <message>
        <source>Positive-Dropping</source>
        <translation>Positiv fallend</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Negative-Rising</source>
        <translation>Negativ steigend</translation>
    </message>
    <message>
        <source>Negative-Dropping</source>
        <translation>Negativ fallend</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physisch</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date written out: %1 is the month&apos;s name (January), %2 the day (18), %3 the year (2026). Reorder them and add the words your language writes a date with, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>short</comment>
        <extracomment>A short date on the chart: %1 is the month&apos;s three-letter name (Jan), %2 the day (18), %3 the year (2026).</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>printed chart</comment>
        <extracomment>The day of a line of the printed chart, at most 6 letters wide: %1 is the month&apos;s three-letter name (Jan), %2 the day (18).</extracomment>
        <translation>%2.%1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>first of the month</comment>
        <extracomment>A date on the first of a month, written out, for the languages that write that day apart (French: &quot;%2er %1 %3&quot;, 1er janvier 2026); otherwise the same as the other dates.</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>.png, .svg or .pdf</source>
        <translation>.png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>the SVG could not be started</source>
        <translation>das SVG konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text</source>
        <translation>ihr Name ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>its folder %1 could not be made</source>
        <translation>ihr Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the name %1 is not valid UTF-8 text</source>
        <translation>der Name %1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file&apos;s text could not be made</source>
        <translation>der Text der Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation>die Datei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>%1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>der Datenträger mit %1 ist voll</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is not a preferences file</source>
        <translation>sie ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the file size limit allows (ulimit -f)</source>
        <translation>die Datei würde größer werden, als die Dateigrößenbeschränkung erlaubt (ulimit -f)</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>dort fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>der Datenträger meldete beim Schreiben einen Fehler</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es ist eine benannte Pipe (FIFO), keine Datei: Vellanor schreibt nur in reguläre Dateien und hat sie unverändert gelassen</translation>
    </message>
    <message>
        <source>it is a device, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es ist ein Gerät, keine Datei: Vellanor schreibt nur in reguläre Dateien und hat es unverändert gelassen</translation>
    </message>
    <message>
        <source>it is a socket, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es ist ein Socket, keine Datei: Vellanor schreibt nur in reguläre Dateien und hat ihn unverändert gelassen</translation>
    </message>
    <message>
        <source>it is no regular file, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>es ist keine reguläre Datei: Vellanor schreibt nur in reguläre Dateien und hat es unverändert gelassen</translation>
    </message>
    <message>
        <source>a part of the path %1 is not a folder</source>
        <translation>ein Teil des Pfads %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the folder %1 cannot be reached (%2)</source>
        <translation>der Ordner %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>there is no permission to make files in the folder %1</source>
        <translation>es fehlt die Berechtigung, im Ordner %1 Dateien anzulegen</translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (%2)</source>
        <translation>im Ordner %1 kann keine Datei angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), and written anew under this one it would part from the others: Vellanor left it as it is (choose another name, or remove the other names first)</source>
        <translation>die Datei hat %1 Namen (harte Links), und neu unter diesem Namen geschrieben, würde sie sich von den anderen trennen: Vellanor hat sie unverändert gelassen (wählen Sie einen anderen Namen oder entfernen Sie zuerst die anderen Namen)</translation>
    </message>
    <message>
        <source>there is no permission to change the file</source>
        <translation>es fehlt die Berechtigung, die Datei zu ändern</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files</source>
        <translation>der Ordner %1 lässt keine neuen Dateien zu</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsam genutzten Ordner angelegt hat</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe, a socket or a link that leads nowhere)</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 ist keine normale Datei (ein Gerät, eine Pipe, ein Socket oder eine Verknüpfung, die ins Leere führt)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page %1 could not be opened: there is no such file.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Es gibt keine solche Datei.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a folder.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Sie ist ein Ordner.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not a regular file (a pipe, a device, a socket or a broken link), so it is not read.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Sie ist keine reguläre Datei (eine Pipe, ein Gerät, ein Socket oder eine defekte Verknüpfung) und wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a link that someone else made in a shared folder, which is not followed.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Sie ist eine Verknüpfung, die jemand anderes in einem gemeinsam genutzten Ordner angelegt hat, und solchen Verknüpfungen wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it could not be read.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Sie konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the message that says why the help page was not shown.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, Link</translation>
    </message>
    <message>
        <source>Vellanor Help</source>
        <translation>Vellanor-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>Information</name>
    <message>
        <source>The instruction file %1 is missing or unreadable.</source>
        <extracomment>Shown in place of the instructions: %1 is the file&apos;s path.</extracomment>
        <translation>Die Anleitungsdatei %1 fehlt oder ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Bio-Rhythms Information</source>
        <extracomment>What a screen reader calls the text of the Information screen.</extracomment>
        <translation>Informationen zu Biorhythmen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>The printable instructions %1 are missing or cannot be read; nothing was printed.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Die Druckfassung der Anleitung %1 fehlt oder ist nicht lesbar; es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Change Dates</source>
        <translation>&amp;Daten ändern</translation>
    </message>
    <message>
        <source>&amp;Plot Bio-Rhythms</source>
        <translation>Biorhythmen &amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;Bio-Rhythms Information</source>
        <translation>&amp;Informationen zu Biorhythmen</translation>
    </message>
    <message>
        <source>Chart C&amp;olours</source>
        <translation>Diagramm&amp;farben</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Colour-&amp;blind Safe</source>
        <translation>Für &amp;Farbenblinde</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Vellanor</source>
        <translation>Ü&amp;ber Vellanor</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings were saved</source>
        <translation>die Verbindung zur Anzeige ging verloren (%1); Vellanor wurde beendet, und die Einstellungen wurden gespeichert</translation>
    </message>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings of this run were not saved</source>
        <translation>die Verbindung zur Anzeige ging verloren (%1); Vellanor wurde beendet, und die Einstellungen dieser Sitzung wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 Vellanor is ending, so no box asks whether to try again.</source>
        <translation>%1 Vellanor wird beendet, daher fragt kein Dialog, ob es erneut versucht werden soll.</translation>
    </message>
    <message>
        <source>%1 A box asks what to do: %2</source>
        <translation>%1 Ein Dialog fragt, was geschehen soll: %2</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The box that asked whether to try again was closed: Vellanor is ending.</source>
        <translation>Der Dialog, der fragte, ob es erneut versucht werden soll, wurde geschlossen: Vellanor wird beendet.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Triple &amp;Search</source>
        <translation>Dreifach&amp;suche</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>&amp;Suche anhalten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Physischer Zyklus</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
    <message>
        <source>Window from %1 to %2.</source>
        <extracomment>Said to a screen reader when the plot shows another window: %1 is its first day, %2 its last.</extracomment>
        <translation>Zeitraum vom %1 bis %2.</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Current Date:</source>
        <extracomment>Over the readout of the marked day.</extracomment>
        <translation>Aktuelles Datum:</translation>
    </message>
    <message>
        <source>Change Date</source>
        <extracomment>Over the two scroll bars that move the marked day and the window.</extracomment>
        <translation>Datum ändern</translation>
    </message>
    <message>
        <source>Small
Change</source>
        <extracomment>Beside the upper scroll bar, which moves the marked day: two short lines.</extracomment>
        <translation>Kleiner
Schritt</translation>
    </message>
    <message>
        <source>Large
Change</source>
        <extracomment>Beside the lower scroll bar, which turns the window by 50 days: two short lines.</extracomment>
        <translation>Großer
Schritt</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The words of the plot&apos;s scale, left of its top, middle and foot: as short as you can.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Crit</source>
        <extracomment>Short for Critical, on the plot&apos;s scale.</extracomment>
        <translation>Krit</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Small Change</source>
        <extracomment>What a screen reader calls the upper scroll bar of the plot (see &quot;Small
Change&quot;).</extracomment>
        <translation>Kleiner Schritt</translation>
    </message>
    <message>
        <source>Large Change</source>
        <extracomment>What a screen reader calls the lower scroll bar of the plot (see &quot;Large
Change&quot;).</extracomment>
        <translation>Großer Schritt</translation>
    </message>
    <message>
        <source>Start: </source>
        <extracomment>Under the plot, before the date of the window&apos;s first day.</extracomment>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <extracomment>Under the plot, before the date of the window&apos;s last day.</extracomment>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Searching for a triple day.</source>
        <translation>Suche nach einem Dreifachtag.</translation>
    </message>
    <message>
        <source>Triple day found: %1</source>
        <extracomment>Said to a screen reader as a search ends: %1 is the readout of the day it found.</extracomment>
        <translation>Dreifachtag gefunden: %1</translation>
    </message>
    <message>
        <source>Search ended: %1</source>
        <extracomment>Said as a search ends at the birth day or the last day of the calendar: %1 is the readout of that day.</extracomment>
        <translation>Suche beendet: %1</translation>
    </message>
    <message>
        <source>Search stopped: %1</source>
        <extracomment>Said as the user stops a search: %1 is the readout of the day it stopped on.</extracomment>
        <translation>Suche angehalten: %1</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>Asked before each printout, with OK and Cancel.</extracomment>
        <translation>Stellen Sie sicher, dass der Drucker eingeschaltet und bereit ist.</translation>
    </message>
    <message>
        <source>The printout could not be completed: %1</source>
        <extracomment>%1 says why, as the printing system gives it.</extracomment>
        <translation>Der Ausdruck konnte nicht abgeschlossen werden: %1</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Vellanor Bio-Rhythm Chart</source>
        <translation>Vellanor Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The physical cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation>P</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Over the low end of the printed chart&apos;s bars.</extracomment>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Over the high end of the printed chart&apos;s bars.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <extracomment>A cycle in the printed chart&apos;s legend: %1 is its letter (P), %2 its name (Physical).</extracomment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>Birth Date: %1</source>
        <extracomment>The first half of the printed chart&apos;s dates line: %1 is the birth date.</extracomment>
        <translation>Geburtsdatum: %1</translation>
    </message>
    <message>
        <source>Start Date: %1</source>
        <extracomment>The second half of the printed chart&apos;s dates line: %1 is the chart&apos;s first day.</extracomment>
        <translation>Startdatum: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The head of each printed page of the instructions: %1 is the page&apos;s number.</extracomment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Save the printout as PDF</source>
        <translation>Ausdruck als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is not a library.</source>
        <translation>%1 ist keine Bibliothek.</translation>
    </message>
    <message>
        <source>%1 is not Vellanor&apos;s printing module.</source>
        <translation>%1 ist nicht das Druckmodul von Vellanor.</translation>
    </message>
    <message>
        <source>%1 is damaged: it is shorter than it says.</source>
        <translation>%1 ist beschädigt: Die Datei ist kürzer, als sie angibt.</translation>
    </message>
    <message>
        <source>%1 nor in %2</source>
        <translation>%1 und auch nicht in %2</translation>
    </message>
    <message>
        <source>its module %1 is not in %2.</source>
        <translation>das Druckmodul %1 liegt nicht in %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printout could not be finished.</source>
        <translation>Der Ausdruck konnte nicht beendet werden.</translation>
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
        <translation>Die Sperre der Einstellungen in %1 konnte nicht übernommen werden: Die Instanz von Vellanor auf dem anderen Rechner hält sie noch.<byte value="xd"/>
<byte value="xd"/>
Diese Instanz wird beendet, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <source>To try again once it is put right (space freed on the disk, the folder mended), choose Retry; Cancel ends Vellanor without saving.</source>
        <extracomment>Follows what went wrong with the save, on a box with Retry and Cancel.</extracomment>
        <translation>Um es erneut zu versuchen, sobald das Problem behoben ist (Platz auf dem Datenträger freigegeben, der Ordner repariert), wählen Sie „Wiederholen“; „Abbrechen“ beendet Vellanor, ohne zu speichern.</translation>
    </message>
    <message>
        <source>A last try as Vellanor ended failed too. %1</source>
        <extracomment>%1 says what went wrong with the save.</extracomment>
        <translation>Auch ein letzter Versuch beim Beenden von Vellanor ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds something that is not a whole number, so the default one is used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>das Geburtsdatum in Zeile %1 enthält etwas, das keine ganze Zahl ist, daher wird das Standard-Geburtsdatum verwendet</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds something that is not a whole number and is left out</source>
        <translation>das zuletzt verwendete Datum in Zeile %1 enthält etwas, das keine ganze Zahl ist, und wird ausgelassen</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds a number out of range, so the default one is used</source>
        <translation>das Geburtsdatum in Zeile %1 enthält eine Zahl außerhalb des gültigen Bereichs, daher wird das Standard-Geburtsdatum verwendet</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds a number out of range and is left out</source>
        <translation>das zuletzt verwendete Datum in Zeile %1 enthält eine Zahl außerhalb des gültigen Bereichs und wird ausgelassen</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds fewer than three numbers, so the default one is used</source>
        <translation>das Geburtsdatum in Zeile %1 enthält weniger als drei Zahlen, daher wird das Standard-Geburtsdatum verwendet</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds fewer than three numbers and is left out</source>
        <translation>das zuletzt verwendete Datum in Zeile %1 enthält weniger als drei Zahlen und wird ausgelassen</translation>
    </message>
    <message>
        <source>the birth date %1 is not a date (%2), so the default one is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year); %2 says why it is no date, such as &quot;there is no month 13&quot; or &quot;February 1985 has 28 days&quot;.</extracomment>
        <translation>das Geburtsdatum %1 ist kein Datum (%2), daher wird das Standard-Geburtsdatum verwendet</translation>
    </message>
    <message>
        <source>the recent date %1 is not a date (%2) and is left out</source>
        <translation>das zuletzt verwendete Datum %1 ist kein Datum (%2) und wird ausgelassen</translation>
    </message>
    <message>
        <source>the birth date %1 is not a date from %2 to %3, so the default one is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year); %2 and %3 are the first and the last year Vellanor handles.</extracomment>
        <translation>das Geburtsdatum %1 ist kein Datum zwischen %2 und %3, daher wird das Standard-Geburtsdatum verwendet</translation>
    </message>
    <message>
        <source>the recent date %1 is not a date from %2 to %3 and is left out</source>
        <translation>das zuletzt verwendete Datum %1 ist kein Datum zwischen %2 und %3 und wird ausgelassen</translation>
    </message>
    <message>
        <source>the day of %1 lies past the end of its month, so %2 is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year), %2 the date used instead.</extracomment>
        <translation>der Tag von %1 liegt nach dem Ende seines Monats, daher wird %2 verwendet</translation>
    </message>
    <message>
        <source>it holds more than the fifteen numbers Vellanor uses; what follows them (from line %1 on) is not used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>sie enthält mehr als die fünfzehn Zahlen, die Vellanor verwendet; was danach folgt (ab Zeile %1), wird nicht verwendet</translation>
    </message>
    <message>
        <source>it starts with a byte order mark (as Notepad writes), which is left out</source>
        <translation>sie beginnt mit einer Byte-Reihenfolge-Markierung (wie sie der Editor von Windows schreibt), die ausgelassen wird</translation>
    </message>
    <message>
        <source>line %1 is a comment or a section heading and is left out</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>Zeile %1 ist ein Kommentar oder eine Abschnittsüberschrift und wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 lines are comments or section headings and are left out (the first is line %2)</source>
        <extracomment>%1 is how many lines (two or more), %2 the number of the first of them.</extracomment>
        <translation>%1 Zeilen sind Kommentare oder Abschnittsüberschriften und werden ausgelassen (die erste ist Zeile %2)</translation>
    </message>
    <message>
        <source>line %1 holds more than three numbers; what follows the third is not used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>Zeile %1 enthält mehr als drei Zahlen; was nach der dritten folgt, wird nicht verwendet</translation>
    </message>
    <message>
        <source>it holds fewer than fifteen numbers (five lines of three); the dates missing are not set</source>
        <translation>sie enthält weniger als fünfzehn Zahlen (fünf Zeilen zu je drei); die fehlenden Daten werden nicht gesetzt</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 is not a file that Vellanor may write (%2), so it was left as it is. The birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path; %2 says what it is, such as &quot;it is a folder&quot;.</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1 ist keine Datei, die Vellanor schreiben darf (%2), daher wurde sie unverändert gelassen. Das Geburtsdatum und die zuletzt verwendeten Geburtsdaten dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>every name from %1 to %2 is taken</source>
        <extracomment>Why a copy of the settings file could not be kept: %1 and %2 are the first and the last name tried.</extracomment>
        <translation>alle Namen von %1 bis %2 sind vergeben</translation>
    </message>
    <message>
        <source>The settings were not saved: the settings file %1 could not be kept as it was (%2), and saving would have lost it.<byte value="xd"/>
<byte value="xd"/>
The file was left as it is; the birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path; %2 says why it could not be kept.</extracomment>
        <translation>Die Einstellungen wurden nicht gespeichert: Die Einstellungsdatei %1 konnte nicht in ihrem bisherigen Zustand aufbewahrt werden (%2), und beim Speichern wäre sie verloren gegangen.<byte value="xd"/>
<byte value="xd"/>
Die Datei wurde unverändert gelassen; das Geburtsdatum und die zuletzt verwendeten Geburtsdaten dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Default settings are used.</source>
        <translation>Es werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>Everything else in the file is used.</source>
        <translation>Alles Übrige in der Datei wird verwendet.</translation>
    </message>
    <message>
        <source>Default settings are used; the file as it was is kept as %1.</source>
        <extracomment>%1 is the path of the copy kept.</extracomment>
        <translation>Es werden die Standardeinstellungen verwendet; die Datei wird in ihrem bisherigen Zustand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Everything else in the file is used; the file as it was is kept as %1.</source>
        <translation>Alles Übrige in der Datei wird verwendet; die Datei wird in ihrem bisherigen Zustand als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Default settings are used; the file was not read or copied, only moved aside as it was: it is kept as %1.</source>
        <extracomment>%1 is the name the file was moved to.</extracomment>
        <translation>Es werden die Standardeinstellungen verwendet; die Datei wurde weder gelesen noch kopiert, sondern nur unverändert beiseitegelegt: Sie wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Everything else in the file is used; the file was not read or copied, only moved aside as it was: it is kept as %1.</source>
        <translation>Alles Übrige in der Datei wird verwendet; die Datei wurde weder gelesen noch kopiert, sondern nur unverändert beiseitegelegt: Sie wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Default settings are used. The file as it was could not be kept (%1), so Vellanor will not save over it: move it away to keep the settings of this run.</source>
        <extracomment>%1 says why the file could not be kept.</extracomment>
        <translation>Es werden die Standardeinstellungen verwendet. Die Datei konnte nicht in ihrem bisherigen Zustand aufbewahrt werden (%1), daher speichert Vellanor nicht darüber: Verschieben Sie sie an einen anderen Ort, um die Einstellungen dieser Sitzung zu behalten.</translation>
    </message>
    <message>
        <source>Everything else in the file is used. The file as it was could not be kept (%1), so Vellanor will not save over it: move it away to keep the settings of this run.</source>
        <translation>Alles Übrige in der Datei wird verwendet. Die Datei konnte nicht in ihrem bisherigen Zustand aufbewahrt werden (%1), daher speichert Vellanor nicht darüber: Verschieben Sie sie an einen anderen Ort, um die Einstellungen dieser Sitzung zu behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <extracomment>How long ago a lock was written; placed in &quot;(written %4)&quot; and &quot;was written %4&quot;. %n is at least 2.</extracomment>
        <translation>
            <numerusform>vor %n Tagen</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <extracomment>How long ago a lock was written; %n is from 2 to 47.</extracomment>
        <translation>
            <numerusform>vor %n Stunden</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <extracomment>How long ago a lock was written; %n is from 2 to 119.</extracomment>
        <translation>
            <numerusform>vor %n Minuten</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <extracomment>How long ago a lock was written, exactly one second. English says &quot;1 second&quot; but &quot;0 seconds&quot;, and the English texts come without a catalogue: so the one second is a text of its own, and &quot;%n seconds ago&quot; (a counted text) is asked for every other count.</extracomment>
        <translation>vor 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <extracomment>How long ago a lock was written: %n is 0 or from 2 to 119.</extracomment>
        <translation>
            <numerusform>vor %n Sekunden</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Vellanor is already running with the settings in %1.<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing them; please use the window that is open.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Vellanor läuft bereits mit den Einstellungen in %1.<byte value="xd"/>
<byte value="xd"/>
Diese Instanz wird beendet, ohne sie zu ändern; bitte verwenden Sie das bereits geöffnete Fenster.</translation>
    </message>
    <message>
        <source>Vellanor is already running with the settings in %1, as user %2: its lock %3 is that user&apos;s (written %4).<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing them. If no copy of Vellanor runs as %2, that user or an administrator can remove %3.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the user&apos;s name, %3 the lock&apos;s path, %4 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Vellanor läuft bereits mit den Einstellungen in %1, als Benutzer %2: Die Sperre %3 gehört diesem Benutzer (geschrieben %4).<byte value="xd"/>
<byte value="xd"/>
Diese Instanz wird beendet, ohne sie zu ändern. Wenn keine Instanz von Vellanor als %2 läuft, kann dieser Benutzer oder ein Administrator %3 entfernen.</translation>
    </message>
    <message>
        <source>The settings in %1 are locked by Vellanor on another machine, whose name the lock does not give: its lock %2 was written %3.<byte value="xd"/>
<byte value="xd"/>
If Vellanor no longer runs there (a home folder restored or copied from another machine, a shared one, a USB stick), Take Over uses the settings here. Quit leaves them as they are. Without a window, remove %2 to take them over.</source>
        <extracomment>Asked with the buttons Take Over and Quit. %1 is the settings file&apos;s path, %2 the lock&apos;s path, %3 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Die Einstellungen in %1 sind von Vellanor auf einem anderen Rechner gesperrt, dessen Namen die Sperre nicht angibt: Die Sperre %2 wurde %3 geschrieben.<byte value="xd"/>
<byte value="xd"/>
Wenn Vellanor dort nicht mehr läuft (ein wiederhergestellter oder von einem anderen Rechner kopierter persönlicher Ordner, ein gemeinsam genutzter, ein USB-Stick), verwendet „Übernehmen“ die Einstellungen hier. „Beenden“ lässt sie unverändert. Ohne Fenster entfernen Sie %2, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>The settings in %1 are locked by Vellanor on another machine, %2: its lock %3 was written %4.<byte value="xd"/>
<byte value="xd"/>
If Vellanor no longer runs there (a home folder restored or copied from another machine, a shared one, a USB stick), Take Over uses the settings here. Quit leaves them as they are. Without a window, remove %3 to take them over.</source>
        <extracomment>Asked with the buttons Take Over and Quit. %1 is the settings file&apos;s path, %2 the other machine&apos;s name, %3 the lock&apos;s path, %4 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Die Einstellungen in %1 sind von Vellanor auf einem anderen Rechner gesperrt, %2: Die Sperre %3 wurde %4 geschrieben.<byte value="xd"/>
<byte value="xd"/>
Wenn Vellanor dort nicht mehr läuft (ein wiederhergestellter oder von einem anderen Rechner kopierter persönlicher Ordner, ein gemeinsam genutzter, ein USB-Stick), verwendet „Übernehmen“ die Einstellungen hier. „Beenden“ lässt sie unverändert. Ohne Fenster entfernen Sie %3, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 could not be used as it is: &quot;.</extracomment>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than 64 KiB, far more than a settings file holds, so it was not read</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 could not be used as it is: &quot;.</extracomment>
        <translation>sie ist größer als 64 KiB, weit mehr als eine Einstellungsdatei enthält, daher wurde sie nicht gelesen</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the list of a settings file&apos;s problems so far (%1) and the next one (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The settings were not saved: there is no home folder to keep them in.</source>
        <translation>Die Einstellungen wurden nicht gespeichert: Es gibt keinen persönlichen Ordner, in dem sie aufbewahrt werden könnten.</translation>
    </message>
    <message>
        <source>Vellanor found no home folder (HOME is not set and the user has none), so it can neither read nor save its settings.<byte value="xd"/>
<byte value="xd"/>
Default settings are used.</source>
        <translation>Vellanor hat keinen persönlichen Ordner gefunden (HOME ist nicht gesetzt, und der Benutzer hat keinen), daher kann es seine Einstellungen weder lesen noch speichern.<byte value="xd"/>
<byte value="xd"/>
Es werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>The folder of Vellanor, %1, has a name that is not valid UTF-8 text, so the settings cannot be kept there. They are kept in %2 instead.</source>
        <extracomment>%1 is the program&apos;s folder, %2 the settings file&apos;s path.</extracomment>
        <translation>Der Ordner von Vellanor, %1, hat einen Namen, der kein gültiger UTF-8-Text ist, daher können die Einstellungen dort nicht aufbewahrt werden. Sie werden stattdessen in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings are read from and saved to %1; %2, beside the program, is not used while that file exists.</source>
        <extracomment>A note on standard error. %1 is the settings file&apos;s path, %2 the one beside the program.</extracomment>
        <translation>Die Einstellungen werden aus %1 gelesen und dort gespeichert; %2 neben dem Programm wird nicht verwendet, solange diese Datei existiert.</translation>
    </message>
    <message>
        <source>Vellanor cannot lock its settings in %1: %2 could not be written (%3).<byte value="xd"/>
<byte value="xd"/>
So that two copies of Vellanor never both save them, this copy will not save the settings when it ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 its lock&apos;s path, %3 why it could not be written.</extracomment>
        <translation>Vellanor kann seine Einstellungen in %1 nicht sperren: %2 konnte nicht geschrieben werden (%3).<byte value="xd"/>
<byte value="xd"/>
Damit nie zwei Instanzen von Vellanor beide speichern, speichert diese Instanz die Einstellungen beim Beenden nicht.</translation>
    </message>
    <message>
        <source>Vellanor cannot lock its settings in %1: %2 is in the way (it is no regular file, or it cannot be removed).<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing anything. If no other copy of Vellanor is running, remove %2 and start Vellanor again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 its lock&apos;s path.</extracomment>
        <translation>Vellanor kann seine Einstellungen in %1 nicht sperren: %2 ist im Weg (es ist keine normale Datei oder kann nicht entfernt werden).<byte value="xd"/>
<byte value="xd"/>
Diese Instanz wird beendet, ohne etwas zu ändern. Wenn keine andere Instanz von Vellanor läuft, entfernen Sie %2 und starten Sie Vellanor erneut.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.<byte value="xd"/>
<byte value="xd"/>
Default settings are used. They will not be saved there when Vellanor ends: move %1 away to keep the settings of this run.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: %2.<byte value="xd"/>
<byte value="xd"/>
Es werden die Standardeinstellungen verwendet. Sie werden beim Beenden von Vellanor nicht dort gespeichert: Verschieben Sie %1 an einen anderen Ort, um die Einstellungen dieser Sitzung zu behalten.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used as it is: %2.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is wrong with it, %3 what is used instead and where the file as it was is kept.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht so verwendet werden, wie sie ist: %2.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 as things stand: %2.<byte value="xd"/>
<byte value="xd"/>
Unless that is put right before Vellanor ends, the birth date and the recent birth dates of this run will not be kept.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is in the way.</extracomment>
        <translation>Die Einstellungen können derzeit nicht in %1 gespeichert werden: %2.<byte value="xd"/>
<byte value="xd"/>
Wenn das nicht behoben wird, bevor Vellanor beendet wird, werden das Geburtsdatum und die zuletzt verwendeten Geburtsdaten dieser Sitzung nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.<byte value="xd"/>
<byte value="xd"/>
The file there was left as it was; the birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.<byte value="xd"/>
<byte value="xd"/>
Die dortige Datei blieb unverändert; das Geburtsdatum und die zuletzt verwendeten Geburtsdaten dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.<byte value="xd"/>
<byte value="xd"/>
The birth date and the recent birth dates of this run were not kept.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.<byte value="xd"/>
<byte value="xd"/>
Das Geburtsdatum und die zuletzt verwendeten Geburtsdaten dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings were saved to %1 on the next try.</source>
        <extracomment>A note on standard error after a failed save; %1 is the settings file&apos;s path.</extracomment>
        <translation>Die Einstellungen wurden beim nächsten Versuch in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The settings were saved to %1 after all, on a last try as Vellanor ended.</source>
        <extracomment>A note on standard error after a failed save; %1 is the settings file&apos;s path.</extracomment>
        <translation>Die Einstellungen wurden doch noch in %1 gespeichert, bei einem letzten Versuch beim Beenden von Vellanor.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder that everyone may write to, and Vellanor does not follow such a link</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>sie ist eine Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den jeder schreiben darf, und Vellanor folgt einer solchen Verknüpfung nicht</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe, a socket or a link that leads nowhere)</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>sie ist keine normale Datei (ein Gerät, eine Pipe, ein Socket oder eine Verknüpfung, die ins Leere führt)</translation>
    </message>
    <message>
        <source>The settings were not saved: their lock %1 could not be written when Vellanor started (%2), and Vellanor saves its settings only under their lock, so that two copies never both save them.<byte value="xd"/>
<byte value="xd"/>
The birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the lock&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Die Einstellungen wurden nicht gespeichert: Ihre Sperre %1 konnte beim Start von Vellanor nicht geschrieben werden (%2), und Vellanor speichert seine Einstellungen nur unter ihrer Sperre, damit nie zwei Instanzen sie zugleich speichern.<byte value="xd"/>
<byte value="xd"/>
Das Geburtsdatum und die zuletzt verwendeten Geburtsdaten dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Change Dates</source>
        <translation>Daten ändern</translation>
    </message>
    <message>
        <source>Plot Bio-Rhythms</source>
        <translation>Biorhythmen zeichnen</translation>
    </message>
    <message>
        <source>Bio-Rhythm Information</source>
        <translation>Informationen zu Biorhythmen</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Hilfe!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Vellanor, Dates:  %1 (Birth), %2 (Start)</source>
        <extracomment>The window&apos;s title: %1 is the birth date, %2 the start date of the chart.</extracomment>
        <translation>Vellanor, Daten:  %1 (Geburt), %2 (Start)</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
</context>
</TS>
