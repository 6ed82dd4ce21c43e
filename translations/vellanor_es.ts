<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Vellanor</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintaro logo</source>
        <extracomment>What a screen reader calls the maker&apos;s logo in the About window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellanor charts your physical, emotional and intellectual biorhythms, reads out any day in plain words and finds the days on which all three cycles meet.

Made by Quintaro, makers of small, friendly desktop programs. Visit our web site!</source>
        <extracomment>The About window&apos;s text, in a small panel: keep it about as long.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Quintaro&apos;s Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Line Access Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarShort</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeDates</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader calls the scroll bar of Change Dates: %1 is the field it changes (&quot;Start month&quot;), %2 its value (&quot;March&quot;, &quot;12&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date is before birth date. Please adjust.</source>
        <extracomment>What a screen reader says of the warning on Change Dates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date is
before birth 
date.</source>
        <extracomment>The warning box on Change Dates, about 15 letters a line: each 
 starts a new line, of three at most. (The spaces at the lines&apos; ends may go.)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust. </source>
        <extracomment>The last line of the warning box on Change Dates, below the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGE DATES</source>
        <extracomment>The heading of the Change Dates box, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth:</source>
        <extracomment>Over the birth date&apos;s fields.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <extracomment>Over the start date&apos;s fields: the first day of the chart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change:</source>
        <extracomment>Over the scroll bar that changes the selected field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The fields of a date on Change Dates: %1 is the month (Jan), %2 the day (18), %3 the year (2026), each a field of its own; they are laid out in this order, with the texts between them drawn between them, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartMenu</name>
    <message>
        <source>The chart could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No critical day falls in the days left up to 31 December 2200: there is nothing to add to a calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Critical Days to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar file could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Critical Days to Calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name must end in %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;vellanor --help&apos; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--chart, --image and --calendar are separate runs: give one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--birth and --start go with --chart, --image or --calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--calendar takes --from, not --start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--days goes with --chart or --calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from and --remind go with --calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size, --marked and --colours go with --image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a date of the form YYYY-MM-DD (such as 1990-01-05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; lies outside the years %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a real date: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); its birth date is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); the default birth date is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start date %1 lies before the birth date %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; must be text, csv or json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--days goes with --format csv or json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: the name is not valid UTF-8 text, and Vellanor writes files only under the name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calendar files cannot be written by this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--calendar needs a file name, or - for standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--image &apos;%1&apos;: the file name must end in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window from the birth date on, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures cannot be written by this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--days &apos;%1&apos; must be a whole number from 1 to %2 (the days up to 2200-12-31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--remind &apos;%1&apos; is not a time of the form HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; must be WIDTHxHEIGHT in pixels, each from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--colours &apos;%1&apos; must be standard, colour-blind or dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive-Rising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive-Dropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative-Rising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative-Dropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date written out: %1 is the month&apos;s name (January), %2 the day (18), %3 the year (2026). Reorder them and add the words your language writes a date with, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>short</comment>
        <extracomment>A short date on the chart: %1 is the month&apos;s three-letter name (Jan), %2 the day (18), %3 the year (2026).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>printed chart</comment>
        <extracomment>The day of a line of the printed chart, at most 6 letters wide: %1 is the month&apos;s three-letter name (Jan), %2 the day (18).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.png, .svg or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SVG could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 is not valid UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s text could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a preferences file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than the file size limit allows (ulimit -f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no regular file, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path %1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be reached (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to make files in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), and written anew under this one it would part from the others: Vellanor left it as it is (choose another name, or remove the other names first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no permission to change the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page %1 could not be opened: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not a regular file (a pipe, a device, a socket or a broken link), so it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a link that someone else made in a shared folder, which is not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the message that says why the help page was not shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellanor Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Information</name>
    <message>
        <source>The instruction file %1 is missing or unreadable.</source>
        <extracomment>Shown in place of the instructions: %1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio-Rhythms Information</source>
        <extracomment>What a screen reader calls the text of the Information screen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printable instructions %1 are missing or cannot be read; nothing was printed.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plot Bio-Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bio-Rhythms Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart C&amp;olours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-&amp;blind Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vellanor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings were saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings of this run were not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Vellanor is ending, so no box asks whether to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 A box asks what to do: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box that asked whether to try again was closed: Vellanor is ending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Triple &amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window from %1 to %2.</source>
        <extracomment>Said to a screen reader when the plot shows another window: %1 is its first day, %2 its last.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Date:</source>
        <extracomment>Over the readout of the marked day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Date</source>
        <extracomment>Over the two scroll bars that move the marked day and the window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small
Change</source>
        <extracomment>Beside the upper scroll bar, which moves the marked day: two short lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large
Change</source>
        <extracomment>Beside the lower scroll bar, which turns the window by 50 days: two short lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The words of the plot&apos;s scale, left of its top, middle and foot: as short as you can.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crit</source>
        <extracomment>Short for Critical, on the plot&apos;s scale.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Change</source>
        <extracomment>What a screen reader calls the upper scroll bar of the plot (see &quot;Small
Change&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Change</source>
        <extracomment>What a screen reader calls the lower scroll bar of the plot (see &quot;Large
Change&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: </source>
        <extracomment>Under the plot, before the date of the window&apos;s first day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End: </source>
        <extracomment>Under the plot, before the date of the window&apos;s last day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for a triple day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple day found: %1</source>
        <extracomment>Said to a screen reader as a search ends: %1 is the readout of the day it found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ended: %1</source>
        <extracomment>Said as a search ends at the birth day or the last day of the calendar: %1 is the readout of that day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search stopped: %1</source>
        <extracomment>Said as the user stops a search: %1 is the readout of the day it stopped on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>Asked before each printout, with OK and Cancel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printout could not be completed: %1</source>
        <extracomment>%1 says why, as the printing system gives it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Vellanor Bio-Rhythm Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The physical cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The emotional cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The intellectual cycle&apos;s mark on the printed chart, one letter (the first of its name).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The heading of the printed chart&apos;s date column, at most 5 letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Over the low end of the printed chart&apos;s bars.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Over the high end of the printed chart&apos;s bars.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2</source>
        <extracomment>A cycle in the printed chart&apos;s legend: %1 is its letter (P), %2 its name (Physical).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Date: %1</source>
        <extracomment>The first half of the printed chart&apos;s dates line: %1 is the birth date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date: %1</source>
        <extracomment>The second half of the printed chart&apos;s dates line: %1 is the chart&apos;s first day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The head of each printed page of the instructions: %1 is the page&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the printout as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not Vellanor&apos;s printing module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: it is shorter than it says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nor in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its module %1 is not in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printout could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>%1, %2.</source>
        <extracomment>The marked day as a screen reader says it: %1 is the weekday, %2 the date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A cycle&apos;s state as a screen reader says it after the day: %1 is the cycle (&quot;Physical Cycle&quot;), %2 its state (&quot;High&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The lock of the settings in %1 could not be taken over: the copy of Vellanor on the other machine still holds it.<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing anything.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To try again once it is put right (space freed on the disk, the folder mended), choose Retry; Cancel ends Vellanor without saving.</source>
        <extracomment>Follows what went wrong with the save, on a box with Retry and Cancel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A last try as Vellanor ended failed too. %1</source>
        <extracomment>%1 says what went wrong with the save.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Change Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Bio-Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio-Rhythm Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Vellanor, Dates:  %1 (Birth), %2 (Start)</source>
        <extracomment>The window&apos;s title: %1 is the birth date, %2 the start date of the chart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
