<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About Vellanor</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>À propos de Vellanor</translation>
    </message>
    <message>
        <source>Quintaro logo</source>
        <extracomment>What a screen reader calls the maker&apos;s logo in the About window.</extracomment>
        <translation>Logo de Quintaro</translation>
    </message>
    <message>
        <source>Vellanor charts your physical, emotional and intellectual biorhythms, reads out any day in plain words and finds the days on which all three cycles meet.

Made by Quintaro, makers of small, friendly desktop programs. Visit our web site!</source>
        <extracomment>The About window&apos;s text, in a small panel: keep it about as long.</extracomment>
        <translation>Vellanor trace vos biorythmes physique, émotionnel et intellectuel, décrit n’importe quel jour en toutes lettres et trouve les jours où les trois cycles se rejoignent.

Réalisé par Quintaro, éditeur de petits logiciels de bureau conviviaux. Visitez notre site web&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Visit Quintaro&apos;s Web Site</source>
        <translation>&amp;Visiter le site web de Quintaro</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Une erreur s’est produite lors de la connexion. Connectez-vous à Internet comme vous le faites d’habitude et rendez-vous à l’adresse&#xa0;:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>On-Line Access Error</source>
        <translation>Erreur d’accès en ligne</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <extracomment>Why a date is no date; %1 is the month&apos;s number as given.</extracomment>
        <translation>il n’y a pas de mois %1</translation>
    </message>
    <message>
        <source>there is no day %1</source>
        <extracomment>Why a date is no date; %1 is the day&apos;s number as given.</extracomment>
        <translation>il n’y a pas de jour %1</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <extracomment>Why a date is no date: %1 is the month&apos;s name (February), %2 the year, %3 how many days that February has (28 or 29).</extracomment>
        <translation>%1 %2 compte %3 jours</translation>
    </message>
    <message>
        <source>%1 has %2 days</source>
        <extracomment>Why a date is no date: %1 is the month&apos;s name, %2 how many days it has (30 or 31).</extracomment>
        <translation>%1 compte %2 jours</translation>
    </message>
</context>
<context>
    <name>CalendarShort</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fév</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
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
        <translation>aoû</translation>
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
        <translation>déc</translation>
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
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Mois de début</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Jour de début</translation>
    </message>
    <message>
        <source>Start year</source>
        <translation>Année de début</translation>
    </message>
    <message>
        <source>Start date is before birth date. Please adjust.</source>
        <extracomment>What a screen reader says of the warning on Change Dates.</extracomment>
        <translation>La date de début précède la date de naissance. Corrigez-la.</translation>
    </message>
    <message>
        <source>Start date is
before birth 
date.</source>
        <extracomment>The warning box on Change Dates, about 15 letters a line: each 
 starts a new line, of three at most. (The spaces at the lines&apos; ends may go.)</extracomment>
        <translation>La date de début
précède la date
de naissance.</translation>
    </message>
    <message>
        <source>Please adjust. </source>
        <extracomment>The last line of the warning box on Change Dates, below the others.</extracomment>
        <translation>Corrigez-la. </translation>
    </message>
    <message>
        <source>CHANGE DATES</source>
        <extracomment>The heading of the Change Dates box, in capitals.</extracomment>
        <translation>CHOIX DES DATES</translation>
    </message>
    <message>
        <source>Birth:</source>
        <extracomment>Over the birth date&apos;s fields.</extracomment>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <extracomment>Over the start date&apos;s fields: the first day of the chart.</extracomment>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Change:</source>
        <extracomment>Over the scroll bar that changes the selected field.</extracomment>
        <translation>Modifier&#xa0;:</translation>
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
        <translation>Le graphique n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>No critical day falls in the days left up to 31 December 2200: there is nothing to add to a calendar.</source>
        <translation>Aucun jour critique ne tombe dans les jours qui restent jusqu’au 31 décembre 2200&#xa0;: il n’y a rien à ajouter à un agenda.</translation>
    </message>
    <message>
        <source>Add Critical Days to Calendar</source>
        <translation>Ajouter les jours critiques à l’agenda</translation>
    </message>
    <message>
        <source>The calendar file could not be saved: %1</source>
        <extracomment>%1 says why, as the system gives it.</extracomment>
        <translation>Le fichier d’agenda n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Chart</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>&amp;Save Chart As…</source>
        <translation>&amp;Enregistrer le graphique sous…</translation>
    </message>
    <message>
        <source>&amp;Add Critical Days to Calendar…</source>
        <translation>&amp;Ajouter les jours critiques à l’agenda…</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>the file name must end in %1</source>
        <translation>le nom du fichier doit se terminer par %1</translation>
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
        <translation>Utilisation&#xa0;: vellanor [--chart | --calendar FICHIER | --image FICHIER] [OPTION...]

Sans option, ouvre la fenêtre de Vellanor.

  --chart               écrire le graphique des biorythmes de 50 jours en texte brut
                        sur la sortie standard, tel que l’imprime le bouton Imprimer
                        de l’écran du graphique
  --birth AAAA-MM-JJ    la date de naissance (par défaut&#xa0;: celle que retient Vellanor)
  --start AAAA-MM-JJ    le premier jour du graphique (par défaut&#xa0;: aujourd’hui, ou la
                        date de naissance si aujourd’hui la précède)&#xa0;; pas avant la
                        date de naissance
  --format FORMAT       text (par défaut, la page imprimée), csv ou json&#xa0;: un
                        enregistrement par jour avec, pour chaque cycle, la valeur, la
                        valeur arrondie, la tendance et l’état en toutes lettres, et
                        si le jour est un jour triple
  --days N              avec csv ou json&#xa0;: N jours à partir de la date de début,
                        jusqu’au 2200-12-31 (par défaut&#xa0;: les 51 jours de la période
                        du graphique)
  --calendar FICHIER    écrire les jours critiques dans un fichier iCalendar (.ics) à
                        importer dans un agenda&#xa0;; - pour la sortie standard
  --from AAAA-MM-JJ     avec --calendar&#xa0;: le premier jour (par défaut&#xa0;: aujourd’hui)
  --days N              avec --calendar&#xa0;: N jours à partir de --from (365 par défaut)
  --remind HH:MM        avec --calendar&#xa0;: une alarme à cette heure la veille du jour
  --image FICHIER       écrire l’écran du graphique sous forme d’image&#xa0;: FICHIER se
                        terminant par .png, .svg ou .pdf&#xa0;; aucun affichage n’est
                        nécessaire
  --size LARGEURxHAUTEUR avec --image&#xa0;: la taille de l’image en pixels (par défaut
                        1280x700)
  --marked AAAA-MM-JJ   avec --image&#xa0;: le jour marqué, dans la période et pas avant la
                        date de naissance (par défaut&#xa0;: le premier jour qui convient)
  --colours COULEURS    avec --image&#xa0;: les couleurs du graphique, standard (par
                        défaut), colour-blind (courbes distinctes pour les yeux
                        daltoniens, chacune avec son propre type de trait) ou dark
  --help                afficher cette aide et quitter
  --version             afficher la version et quitter

Chaque option est donnée une seule fois, sa valeur après elle ou après «&#xa0;=&#xa0;»
(--birth=1990-01-05)&#xa0;; une valeur qui commence comme une option (un fichier nommé
-x.png) est donnée après «&#xa0;=&#xa0;».
Les dates vont du 1600-01-01 au 2200-12-31.

Code de sortie&#xa0;:
  0  terminé&#xa0;; pour la fenêtre&#xa0;: les paramètres ont été enregistrés
  1  la sortie n’a pas pu être écrite&#xa0;; pour la fenêtre&#xa0;: les paramètres n’ont pas été
     enregistrés (échec de l’enregistrement, autre copie en cours qui les utilise,
     leur verrou qui gêne, pas d’affichage)
  2  arguments incorrects
</translation>
    </message>
    <message>
        <source>Try &apos;vellanor --help&apos; for more.</source>
        <translation>Essayez «&#xa0;vellanor --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>--chart, --image and --calendar are separate runs: give one of them</source>
        <translation>--chart, --image et --calendar sont des exécutions distinctes&#xa0;: n’en donnez qu’une</translation>
    </message>
    <message>
        <source>--birth and --start go with --chart, --image or --calendar</source>
        <translation>--birth et --start s’emploient avec --chart, --image ou --calendar</translation>
    </message>
    <message>
        <source>--calendar takes --from, not --start</source>
        <translation>--calendar prend --from, pas --start</translation>
    </message>
    <message>
        <source>--format goes with --chart</source>
        <translation>--format s’emploie avec --chart</translation>
    </message>
    <message>
        <source>--days goes with --chart or --calendar</source>
        <translation>--days s’emploie avec --chart ou --calendar</translation>
    </message>
    <message>
        <source>--from and --remind go with --calendar</source>
        <translation>--from et --remind s’emploient avec --calendar</translation>
    </message>
    <message>
        <source>--size, --marked and --colours go with --image</source>
        <translation>--size, --marked et --colours s’emploient avec --image</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a date of the form YYYY-MM-DD (such as 1990-01-05)</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une date de la forme AAAA-MM-JJ (par exemple 1990-01-05)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a real date: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une date réelle&#xa0;: %3</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); its birth date is used.</source>
        <translation>le fichier de paramètres %1 n’a pas pu être utilisé (%2)&#xa0;; sa date de naissance est utilisée.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be used (%2); the default birth date is used.</source>
        <translation>le fichier de paramètres %1 n’a pas pu être utilisé (%2)&#xa0;; la date de naissance par défaut est utilisée.</translation>
    </message>
    <message>
        <source>the start date %1 lies before the birth date %2</source>
        <translation>la date de début %1 précède la date de naissance %2</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; must be text, csv or json</source>
        <translation>--format «&#xa0;%1&#xa0;» doit être text, csv ou json</translation>
    </message>
    <message>
        <source>--days goes with --format csv or json</source>
        <translation>--days s’emploie avec --format csv ou json</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’a pas pu être écrit&#xa0;: %3</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; could not be written: the name is not valid UTF-8 text, and Vellanor writes files only under the name given</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’a pas pu être écrit&#xa0;: le nom n’est pas un texte UTF-8 valide, et Vellanor n’écrit de fichiers que sous le nom donné</translation>
    </message>
    <message>
        <source>calendar files cannot be written by this program</source>
        <translation>ce programme ne peut pas écrire de fichiers d’agenda</translation>
    </message>
    <message>
        <source>--calendar needs a file name, or - for standard output</source>
        <translation>--calendar demande un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation>aucun jour critique ne tombe du %1 au %2&#xa0;: aucun agenda n’a été écrit</translation>
    </message>
    <message>
        <source>--image &apos;%1&apos;: the file name must end in %2</source>
        <translation>--image «&#xa0;%1&#xa0;»&#xa0;: le nom du fichier doit se terminer par %2</translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window from the birth date on, %2 to %3</source>
        <translation>--marked %1 est en dehors de la période du graphique à partir de la date de naissance, du %2 au %3</translation>
    </message>
    <message>
        <source>--marked %1 lies outside the chart&apos;s window, %2 to %3</source>
        <translation>--marked %1 est en dehors de la période du graphique, du %2 au %3</translation>
    </message>
    <message>
        <source>pictures cannot be written by this program</source>
        <translation>ce programme ne peut pas écrire d’images</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>la sortie n’a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>l’option %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>--days &apos;%1&apos; must be a whole number from 1 to %2 (the days up to 2200-12-31)</source>
        <translation>--days «&#xa0;%1&#xa0;» doit être un nombre entier de 1 à %2 (les jours jusqu’au 2200-12-31)</translation>
    </message>
    <message>
        <source>--remind &apos;%1&apos; is not a time of the form HH:MM</source>
        <translation>--remind «&#xa0;%1&#xa0;» n’est pas une heure de la forme HH:MM</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; must be WIDTHxHEIGHT in pixels, each from %2 to %3</source>
        <translation>--size «&#xa0;%1&#xa0;» doit être LARGEURxHAUTEUR en pixels, chacune de %2 à %3</translation>
    </message>
    <message>
        <source>--colours &apos;%1&apos; must be standard, colour-blind or dark</source>
        <translation>--colours «&#xa0;%1&#xa0;» doit être standard, colour-blind ou dark</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; lies outside the years %3 to %4</source>
        <extracomment>%1 is the option (--birth), %2 the date given, %3 and %4 the first and last year.</extracomment>
        <translation>%1 « %2 » est en dehors des années %3 à %4</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Positive-Rising</source>
        <translation>Positif en hausse</translation>
    </message>
    <message>
        <source>Positive-Dropping</source>
        <translation>Positif en baisse</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Negative-Rising</source>
        <translation>Négatif en hausse</translation>
    </message>
    <message>
        <source>Negative-Dropping</source>
        <translation>Négatif en baisse</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A date written out: %1 is the month&apos;s name (January), %2 the day (18), %3 the year (2026). Reorder them and add the words your language writes a date with, e.g. &quot;%2. %1 %3&quot;.</extracomment>
        <translation>%2 %1 %3</translation>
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
        <translation>%2er %1 %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>.png, .svg or .pdf</source>
        <translation>.png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>the SVG could not be started</source>
        <translation>l’écriture du SVG n’a pas pu commencer</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>l’écriture du PDF n’a pas pu commencer</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>utilisateur %1</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text</source>
        <translation>son nom n’est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>its folder %1 could not be made</source>
        <translation>son dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the name %1 is not valid UTF-8 text</source>
        <translation>le nom %1 n’est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the file&apos;s text could not be made</source>
        <translation>le texte du fichier n’a pas pu être produit</translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation>le fichier %1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>%1 est inaccessible (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>le dossier %1 n’est pas accessible en écriture (%2)</translation>
    </message>
    <message>
        <source>the disk holding %1 is full</source>
        <translation>le disque contenant %1 est plein</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>it is not a preferences file</source>
        <translation>ce n’est pas un fichier de préférences</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than the file size limit allows (ulimit -f)</source>
        <translation>le fichier dépasserait la taille maximale autorisée (ulimit -f)</translation>
    </message>
    <message>
        <source>there is no permission to write there</source>
        <translation>vous n’avez pas le droit d’écrire à cet endroit</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>le disque a signalé une erreur pendant l’écriture</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier&#xa0;: Vellanor n’écrit que dans des fichiers ordinaires et l’a laissé tel quel</translation>
    </message>
    <message>
        <source>it is a device, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>c’est un périphérique, pas un fichier&#xa0;: Vellanor n’écrit que dans des fichiers ordinaires et l’a laissé tel quel</translation>
    </message>
    <message>
        <source>it is a socket, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>c’est une socket, pas un fichier&#xa0;: Vellanor n’écrit que dans des fichiers ordinaires et l’a laissé tel quel</translation>
    </message>
    <message>
        <source>it is no regular file, not a file: Vellanor writes only into regular files, and left it as it is</source>
        <translation>ce n’est pas un fichier ordinaire&#xa0;: Vellanor n’écrit que dans des fichiers ordinaires et l’a laissé tel quel</translation>
    </message>
    <message>
        <source>a part of the path %1 is not a folder</source>
        <translation>une partie du chemin %1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>the folder %1 cannot be reached (%2)</source>
        <translation>le dossier %1 est inaccessible (%2)</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation>le dossier %1 se trouve sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>there is no permission to make files in the folder %1</source>
        <translation>vous n’avez pas le droit de créer des fichiers dans le dossier %1</translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (%2)</source>
        <translation>aucun fichier ne peut être créé dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>the file has %1 names (hard links), and written anew under this one it would part from the others: Vellanor left it as it is (choose another name, or remove the other names first)</source>
        <translation>le fichier a %1 noms (liens physiques) et, réécrit sous celui-ci, il serait séparé des autres&#xa0;: Vellanor l’a laissé tel quel (choisissez un autre nom, ou supprimez d’abord les autres noms)</translation>
    </message>
    <message>
        <source>there is no permission to change the file</source>
        <translation>vous n’avez pas le droit de modifier le fichier</translation>
    </message>
    <message>
        <source>the folder %1 does not allow new files</source>
        <translation>le dossier %1 n’accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a shared folder</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 est un lien créé par un autre utilisateur dans un dossier partagé</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe, a socket or a link that leads nowhere)</source>
        <extracomment>Why a file could not be saved; %1 is its path.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire (un périphérique, un tube, un socket ou un lien qui ne mène nulle part)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page %1 could not be opened: there is no such file.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a folder.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: c’est un dossier.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not a regular file (a pipe, a device, a socket or a broken link), so it is not read.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: ce n’est pas un fichier ordinaire (un tube, un périphérique, une socket ou un lien cassé), elle n’est donc pas lue.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is a link that someone else made in a shared folder, which is not followed.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: c’est un lien créé par quelqu’un d’autre dans un dossier partagé, et il n’est pas suivi.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it could not be read.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte&#xa0;: elle n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The title of the message that says why the help page was not shown.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, lien</translation>
    </message>
    <message>
        <source>Vellanor Help</source>
        <translation>Aide de Vellanor</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
</context>
<context>
    <name>Information</name>
    <message>
        <source>The instruction file %1 is missing or unreadable.</source>
        <extracomment>Shown in place of the instructions: %1 is the file&apos;s path.</extracomment>
        <translation>Le fichier d’instructions %1 est absent ou illisible.</translation>
    </message>
    <message>
        <source>Bio-Rhythms Information</source>
        <extracomment>What a screen reader calls the text of the Information screen.</extracomment>
        <translation>Informations sur les biorythmes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>The printable instructions %1 are missing or cannot be read; nothing was printed.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Les instructions imprimables %1 sont absentes ou illisibles&#xa0;; rien n’a été imprimé.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Change Dates</source>
        <translation>&amp;Modifier les dates</translation>
    </message>
    <message>
        <source>&amp;Plot Bio-Rhythms</source>
        <translation>&amp;Tracer les biorythmes</translation>
    </message>
    <message>
        <source>&amp;Bio-Rhythms Information</source>
        <translation>&amp;Informations sur les biorythmes</translation>
    </message>
    <message>
        <source>Chart C&amp;olours</source>
        <translation>&amp;Couleurs du graphique</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Colour-&amp;blind Safe</source>
        <translation>Adapté aux &amp;daltoniens</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>S&amp;ombre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Vellanor</source>
        <translation>À &amp;propos de Vellanor</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings were saved</source>
        <translation>la connexion à l’affichage a été perdue (%1)&#xa0;; Vellanor s’est arrêté, et les paramètres ont été enregistrés</translation>
    </message>
    <message>
        <source>the connection to the display was lost (%1); Vellanor ended, and the settings of this run were not saved</source>
        <translation>la connexion à l’affichage a été perdue (%1)&#xa0;; Vellanor s’est arrêté, et les paramètres de cette session n’ont pas été enregistrés</translation>
    </message>
    <message>
        <source>%1 Vellanor is ending, so no box asks whether to try again.</source>
        <translation>%1 Vellanor se termine&#xa0;: aucune boîte de dialogue ne demande donc s’il faut réessayer.</translation>
    </message>
    <message>
        <source>%1 A box asks what to do: %2</source>
        <translation>%1 Une boîte de dialogue demande quoi faire&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Take Over</source>
        <translation>&amp;Prendre la main</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The box that asked whether to try again was closed: Vellanor is ending.</source>
        <translation>La boîte de dialogue qui demandait s’il fallait réessayer a été fermée&#xa0;: Vellanor se termine.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Triple &amp;Search</source>
        <translation>&amp;Recherche triple</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>Arrêter la &amp;recherche</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>Window from %1 to %2.</source>
        <extracomment>Said to a screen reader when the plot shows another window: %1 is its first day, %2 its last.</extracomment>
        <translation>Période du %1 au %2.</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Current Date:</source>
        <extracomment>Over the readout of the marked day.</extracomment>
        <translation>Jour marqué&#xa0;:</translation>
    </message>
    <message>
        <source>Change Date</source>
        <extracomment>Over the two scroll bars that move the marked day and the window.</extracomment>
        <translation>Changer de date</translation>
    </message>
    <message>
        <source>Small
Change</source>
        <extracomment>Beside the upper scroll bar, which moves the marked day: two short lines.</extracomment>
        <translation>Petit
pas</translation>
    </message>
    <message>
        <source>Large
Change</source>
        <extracomment>Beside the lower scroll bar, which turns the window by 50 days: two short lines.</extracomment>
        <translation>Grand
pas</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The words of the plot&apos;s scale, left of its top, middle and foot: as short as you can.</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Crit</source>
        <extracomment>Short for Critical, on the plot&apos;s scale.</extracomment>
        <translation>Crit.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Small Change</source>
        <extracomment>What a screen reader calls the upper scroll bar of the plot (see &quot;Small
Change&quot;).</extracomment>
        <translation>Petit pas</translation>
    </message>
    <message>
        <source>Large Change</source>
        <extracomment>What a screen reader calls the lower scroll bar of the plot (see &quot;Large
Change&quot;).</extracomment>
        <translation>Grand pas</translation>
    </message>
    <message>
        <source>Start: </source>
        <extracomment>Under the plot, before the date of the window&apos;s first day.</extracomment>
        <translation>Début&#xa0;: </translation>
    </message>
    <message>
        <source>End: </source>
        <extracomment>Under the plot, before the date of the window&apos;s last day.</extracomment>
        <translation>Fin&#xa0;: </translation>
    </message>
    <message>
        <source>Searching for a triple day.</source>
        <translation>Recherche d’un jour triple.</translation>
    </message>
    <message>
        <source>Triple day found: %1</source>
        <extracomment>Said to a screen reader as a search ends: %1 is the readout of the day it found.</extracomment>
        <translation>Jour triple trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Search ended: %1</source>
        <extracomment>Said as a search ends at the birth day or the last day of the calendar: %1 is the readout of that day.</extracomment>
        <translation>Recherche terminée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Search stopped: %1</source>
        <extracomment>Said as the user stops a search: %1 is the readout of the day it stopped on.</extracomment>
        <translation>Recherche arrêtée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <extracomment>Asked before each printout, with OK and Cancel.</extracomment>
        <translation>Vérifiez que l’imprimante est en ligne et prête.</translation>
    </message>
    <message>
        <source>The printout could not be completed: %1</source>
        <extracomment>%1 says why, as the printing system gives it.</extracomment>
        <translation>L’impression n’a pas pu être menée à bien&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Vellanor Bio-Rhythm Chart</source>
        <translation>Graphique des biorythmes Vellanor</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Over the low end of the printed chart&apos;s bars.</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Over the high end of the printed chart&apos;s bars.</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <extracomment>A cycle in the printed chart&apos;s legend: %1 is its letter (P), %2 its name (Physical).</extracomment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>Birth Date: %1</source>
        <extracomment>The first half of the printed chart&apos;s dates line: %1 is the birth date.</extracomment>
        <translation>Naissance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start Date: %1</source>
        <extracomment>The second half of the printed chart&apos;s dates line: %1 is the chart&apos;s first day.</extracomment>
        <translation>Début&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The head of each printed page of the instructions: %1 is the page&apos;s number.</extracomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Save the printout as PDF</source>
        <translation>Enregistrer l’impression en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 is not a library.</source>
        <translation>%1 n’est pas une bibliothèque.</translation>
    </message>
    <message>
        <source>%1 is not Vellanor&apos;s printing module.</source>
        <translation>%1 n’est pas le module d’impression de Vellanor.</translation>
    </message>
    <message>
        <source>%1 is damaged: it is shorter than it says.</source>
        <translation>%1 est endommagé&#xa0;: il est plus court qu’il ne l’indique.</translation>
    </message>
    <message>
        <source>%1 nor in %2</source>
        <translation>%1 ni dans %2</translation>
    </message>
    <message>
        <source>its module %1 is not in %2.</source>
        <translation>son module %1 ne se trouve pas dans %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>L’impression n’est pas disponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Le fichier %1 n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L’imprimante n’a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printout could not be finished.</source>
        <translation>L’impression n’a pas pu être terminée.</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>%1, %2.</source>
        <extracomment>The marked day as a screen reader says it: %1 is the weekday, %2 the date.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A cycle&apos;s state as a screen reader says it after the day: %1 is the cycle (&quot;Physical Cycle&quot;), %2 its state (&quot;High&quot;).</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The lock of the settings in %1 could not be taken over: the copy of Vellanor on the other machine still holds it.<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing anything.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Le verrou des paramètres enregistrés dans %1 n’a pas pu être repris&#xa0;: la copie de Vellanor sur l’autre machine le détient toujours.<byte value="xd"/>
<byte value="xd"/>
Cette copie se termine sans rien modifier.</translation>
    </message>
    <message>
        <source>To try again once it is put right (space freed on the disk, the folder mended), choose Retry; Cancel ends Vellanor without saving.</source>
        <extracomment>Follows what went wrong with the save, on a box with Retry and Cancel.</extracomment>
        <translation>Pour réessayer une fois le problème réglé (de la place libérée sur le disque, le dossier réparé), choisissez Réessayer&#xa0;; Annuler termine Vellanor sans enregistrer.</translation>
    </message>
    <message>
        <source>A last try as Vellanor ended failed too. %1</source>
        <extracomment>%1 says what went wrong with the save.</extracomment>
        <translation>Une dernière tentative à la fermeture de Vellanor a échoué elle aussi. %1</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds something that is not a whole number, so the default one is used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>la date de naissance de la ligne %1 contient autre chose qu’un nombre entier ; la date par défaut est donc utilisée</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds something that is not a whole number and is left out</source>
        <translation>la date récente de la ligne %1 contient autre chose qu’un nombre entier et est ignorée</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds a number out of range, so the default one is used</source>
        <translation>la date de naissance de la ligne %1 contient un nombre hors limites ; la date par défaut est donc utilisée</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds a number out of range and is left out</source>
        <translation>la date récente de la ligne %1 contient un nombre hors limites et est ignorée</translation>
    </message>
    <message>
        <source>the birth date on line %1 holds fewer than three numbers, so the default one is used</source>
        <translation>la date de naissance de la ligne %1 contient moins de trois nombres ; la date par défaut est donc utilisée</translation>
    </message>
    <message>
        <source>the recent date on line %1 holds fewer than three numbers and is left out</source>
        <translation>la date récente de la ligne %1 contient moins de trois nombres et est ignorée</translation>
    </message>
    <message>
        <source>the birth date %1 is not a date (%2), so the default one is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year); %2 says why it is no date, such as &quot;there is no month 13&quot; or &quot;February 1985 has 28 days&quot;.</extracomment>
        <translation>la date de naissance %1 n’est pas une date (%2) ; la date par défaut est donc utilisée</translation>
    </message>
    <message>
        <source>the recent date %1 is not a date (%2) and is left out</source>
        <translation>la date récente %1 n’est pas une date (%2) et est ignorée</translation>
    </message>
    <message>
        <source>the birth date %1 is not a date from %2 to %3, so the default one is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year); %2 and %3 are the first and the last year Vellanor handles.</extracomment>
        <translation>la date de naissance %1 n’est pas une date comprise entre %2 et %3 ; la date par défaut est donc utilisée</translation>
    </message>
    <message>
        <source>the recent date %1 is not a date from %2 to %3 and is left out</source>
        <translation>la date récente %1 n’est pas une date comprise entre %2 et %3 et est ignorée</translation>
    </message>
    <message>
        <source>the day of %1 lies past the end of its month, so %2 is used</source>
        <extracomment>%1 is the date as the file holds it (month,day,year), %2 the date used instead.</extracomment>
        <translation>le jour de %1 dépasse la fin de son mois ; %2 est donc utilisé</translation>
    </message>
    <message>
        <source>it holds more than the fifteen numbers Vellanor uses; what follows them (from line %1 on) is not used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>il contient plus que les quinze nombres qu’utilise Vellanor ; ce qui les suit (à partir de la ligne %1) n’est pas utilisé</translation>
    </message>
    <message>
        <source>it starts with a byte order mark (as Notepad writes), which is left out</source>
        <translation>il commence par une marque d’ordre des octets (comme en écrit le Bloc-notes), qui est ignorée</translation>
    </message>
    <message>
        <source>line %1 is a comment or a section heading and is left out</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>la ligne %1 est un commentaire ou un titre de section et est ignorée</translation>
    </message>
    <message>
        <source>%1 lines are comments or section headings and are left out (the first is line %2)</source>
        <extracomment>%1 is how many lines (two or more), %2 the number of the first of them.</extracomment>
        <translation>%1 lignes sont des commentaires ou des titres de section et sont ignorées (la première est la ligne %2)</translation>
    </message>
    <message>
        <source>line %1 holds more than three numbers; what follows the third is not used</source>
        <extracomment>%1 is the number of the settings file&apos;s line.</extracomment>
        <translation>la ligne %1 contient plus de trois nombres ; ce qui suit le troisième n’est pas utilisé</translation>
    </message>
    <message>
        <source>it holds fewer than fifteen numbers (five lines of three); the dates missing are not set</source>
        <translation>il contient moins de quinze nombres (cinq lignes de trois) ; les dates manquantes ne sont pas définies</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1 is not a file that Vellanor may write (%2), so it was left as it is. The birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path; %2 says what it is, such as &quot;it is a folder&quot;.</extracomment>
        <translation>Les paramètres n’ont pas pu être enregistrés : %1 n’est pas un fichier que Vellanor peut écrire (%2), il a donc été laissé tel quel. La date de naissance et les dates de naissance récentes de cette session n’ont pas été conservées.</translation>
    </message>
    <message>
        <source>every name from %1 to %2 is taken</source>
        <extracomment>Why a copy of the settings file could not be kept: %1 and %2 are the first and the last name tried.</extracomment>
        <translation>tous les noms de %1 à %2 sont déjà pris</translation>
    </message>
    <message>
        <source>The settings were not saved: the settings file %1 could not be kept as it was (%2), and saving would have lost it.<byte value="xd"/>
<byte value="xd"/>
The file was left as it is; the birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path; %2 says why it could not be kept.</extracomment>
        <translation>Les paramètres n’ont pas été enregistrés : le fichier de paramètres %1 n’a pas pu être conservé tel qu’il était (%2), et l’enregistrement l’aurait fait perdre.<byte value="xd"/>
<byte value="xd"/>
Le fichier a été laissé tel quel ; la date de naissance et les dates de naissance récentes de cette session n’ont pas été conservées.</translation>
    </message>
    <message>
        <source>Default settings are used.</source>
        <translation>Les paramètres par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>Everything else in the file is used.</source>
        <translation>Tout le reste du fichier est utilisé.</translation>
    </message>
    <message>
        <source>Default settings are used; the file as it was is kept as %1.</source>
        <extracomment>%1 is the path of the copy kept.</extracomment>
        <translation>Les paramètres par défaut sont utilisés ; le fichier tel qu’il était est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Everything else in the file is used; the file as it was is kept as %1.</source>
        <translation>Tout le reste du fichier est utilisé ; le fichier tel qu’il était est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Default settings are used; the file was not read or copied, only moved aside as it was: it is kept as %1.</source>
        <extracomment>%1 is the name the file was moved to.</extracomment>
        <translation>Les paramètres par défaut sont utilisés ; le fichier n’a été ni lu ni copié, seulement mis de côté tel quel : il est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Everything else in the file is used; the file was not read or copied, only moved aside as it was: it is kept as %1.</source>
        <translation>Tout le reste du fichier est utilisé ; le fichier n’a été ni lu ni copié, seulement mis de côté tel quel : il est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Default settings are used. The file as it was could not be kept (%1), so Vellanor will not save over it: move it away to keep the settings of this run.</source>
        <extracomment>%1 says why the file could not be kept.</extracomment>
        <translation>Les paramètres par défaut sont utilisés. Le fichier tel qu’il était n’a pas pu être conservé (%1) ; Vellanor n’enregistrera donc pas par-dessus : déplacez-le ailleurs pour garder les paramètres de cette session.</translation>
    </message>
    <message>
        <source>Everything else in the file is used. The file as it was could not be kept (%1), so Vellanor will not save over it: move it away to keep the settings of this run.</source>
        <translation>Tout le reste du fichier est utilisé. Le fichier tel qu’il était n’a pas pu être conservé (%1) ; Vellanor n’enregistrera donc pas par-dessus : déplacez-le ailleurs pour garder les paramètres de cette session.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <extracomment>How long ago a lock was written; placed in &quot;(written %4)&quot; and &quot;was written %4&quot;. %n is at least 2.</extracomment>
        <translation>
            <numerusform>il y a %n jours</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <extracomment>How long ago a lock was written; %n is from 2 to 47.</extracomment>
        <translation>
            <numerusform>il y a %n heures</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <extracomment>How long ago a lock was written; %n is from 2 to 119.</extracomment>
        <translation>
            <numerusform>il y a %n minutes</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <extracomment>How long ago a lock was written, exactly one second. English says &quot;1 second&quot; but &quot;0 seconds&quot;, and the English texts come without a catalogue: so the one second is a text of its own, and &quot;%n seconds ago&quot; (a counted text) is asked for every other count.</extracomment>
        <translation>il y a 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <extracomment>How long ago a lock was written: %n is 0 or from 2 to 119.</extracomment>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Vellanor is already running with the settings in %1.<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing them; please use the window that is open.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Vellanor est déjà en cours d’exécution avec les paramètres enregistrés dans %1.<byte value="xd"/>
<byte value="xd"/>
Cette copie se termine sans les modifier ; veuillez utiliser la fenêtre déjà ouverte.</translation>
    </message>
    <message>
        <source>Vellanor is already running with the settings in %1, as user %2: its lock %3 is that user&apos;s (written %4).<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing them. If no copy of Vellanor runs as %2, that user or an administrator can remove %3.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the user&apos;s name, %3 the lock&apos;s path, %4 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Vellanor est déjà en cours d’exécution avec les paramètres enregistrés dans %1, sous l’utilisateur %2 : son verrou %3 appartient à cet utilisateur (écrit %4).<byte value="xd"/>
<byte value="xd"/>
Cette copie se termine sans les modifier. Si aucune copie de Vellanor ne s’exécute sous %2, cet utilisateur ou un administrateur peut supprimer %3.</translation>
    </message>
    <message>
        <source>The settings in %1 are locked by Vellanor on another machine, whose name the lock does not give: its lock %2 was written %3.<byte value="xd"/>
<byte value="xd"/>
If Vellanor no longer runs there (a home folder restored or copied from another machine, a shared one, a USB stick), Take Over uses the settings here. Quit leaves them as they are. Without a window, remove %2 to take them over.</source>
        <extracomment>Asked with the buttons Take Over and Quit. %1 is the settings file&apos;s path, %2 the lock&apos;s path, %3 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Les paramètres enregistrés dans %1 sont verrouillés par Vellanor sur une autre machine, dont le verrou ne donne pas le nom : son verrou %2 a été écrit %3.<byte value="xd"/>
<byte value="xd"/>
Si Vellanor ne s’y exécute plus (un dossier personnel restauré ou copié depuis une autre machine, un dossier partagé, une clé USB), « Prendre la main » utilise les paramètres ici. « Quitter » les laisse tels quels. Sans fenêtre, supprimez %2 pour les reprendre.</translation>
    </message>
    <message>
        <source>The settings in %1 are locked by Vellanor on another machine, %2: its lock %3 was written %4.<byte value="xd"/>
<byte value="xd"/>
If Vellanor no longer runs there (a home folder restored or copied from another machine, a shared one, a USB stick), Take Over uses the settings here. Quit leaves them as they are. Without a window, remove %3 to take them over.</source>
        <extracomment>Asked with the buttons Take Over and Quit. %1 is the settings file&apos;s path, %2 the other machine&apos;s name, %3 the lock&apos;s path, %4 how long ago it was written (&quot;3 days ago&quot;).</extracomment>
        <translation>Les paramètres enregistrés dans %1 sont verrouillés par Vellanor sur une autre machine, %2 : son verrou %3 a été écrit %4.<byte value="xd"/>
<byte value="xd"/>
Si Vellanor ne s’y exécute plus (un dossier personnel restauré ou copié depuis une autre machine, un dossier partagé, une clé USB), « Prendre la main » utilise les paramètres ici. « Quitter » les laisse tels quels. Sans fenêtre, supprimez %3 pour les reprendre.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 could not be used as it is: &quot;.</extracomment>
        <translation>il n’a pas pu être lu</translation>
    </message>
    <message>
        <source>it is larger than 64 KiB, far more than a settings file holds, so it was not read</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 could not be used as it is: &quot;.</extracomment>
        <translation>il dépasse 64 Kio, bien plus que ce que contient un fichier de paramètres ; il n’a donc pas été lu</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the list of a settings file&apos;s problems so far (%1) and the next one (%2).</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>The settings were not saved: there is no home folder to keep them in.</source>
        <translation>Les paramètres n’ont pas été enregistrés : il n’y a pas de dossier personnel où les conserver.</translation>
    </message>
    <message>
        <source>Vellanor found no home folder (HOME is not set and the user has none), so it can neither read nor save its settings.<byte value="xd"/>
<byte value="xd"/>
Default settings are used.</source>
        <translation>Vellanor n’a trouvé aucun dossier personnel (HOME n’est pas défini et l’utilisateur n’en a pas) : il ne peut donc ni lire ni enregistrer ses paramètres.<byte value="xd"/>
<byte value="xd"/>
Les paramètres par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The folder of Vellanor, %1, has a name that is not valid UTF-8 text, so the settings cannot be kept there. They are kept in %2 instead.</source>
        <extracomment>%1 is the program&apos;s folder, %2 the settings file&apos;s path.</extracomment>
        <translation>Le dossier de Vellanor, %1, porte un nom qui n’est pas un texte UTF-8 valide : les paramètres ne peuvent donc pas y être conservés. Ils sont conservés dans %2 à la place.</translation>
    </message>
    <message>
        <source>The settings are read from and saved to %1; %2, beside the program, is not used while that file exists.</source>
        <extracomment>A note on standard error. %1 is the settings file&apos;s path, %2 the one beside the program.</extracomment>
        <translation>Les paramètres sont lus depuis %1 et enregistrés dans ce fichier ; %2, à côté du programme, n’est pas utilisé tant que ce fichier existe.</translation>
    </message>
    <message>
        <source>Vellanor cannot lock its settings in %1: %2 could not be written (%3).<byte value="xd"/>
<byte value="xd"/>
So that two copies of Vellanor never both save them, this copy will not save the settings when it ends.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 its lock&apos;s path, %3 why it could not be written.</extracomment>
        <translation>Vellanor ne peut pas verrouiller ses paramètres enregistrés dans %1 : %2 n’a pas pu être écrit (%3).<byte value="xd"/>
<byte value="xd"/>
Afin que deux copies de Vellanor ne les enregistrent jamais toutes les deux, cette copie n’enregistrera pas les paramètres en se terminant.</translation>
    </message>
    <message>
        <source>Vellanor cannot lock its settings in %1: %2 is in the way (it is no regular file, or it cannot be removed).<byte value="xd"/>
<byte value="xd"/>
This copy ends without changing anything. If no other copy of Vellanor is running, remove %2 and start Vellanor again.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 its lock&apos;s path.</extracomment>
        <translation>Vellanor ne peut pas verrouiller ses paramètres enregistrés dans %1 : %2 gêne (ce n’est pas un fichier ordinaire, ou il ne peut pas être supprimé).<byte value="xd"/>
<byte value="xd"/>
Cette copie se termine sans rien modifier. Si aucune autre copie de Vellanor ne s’exécute, supprimez %2 et relancez Vellanor.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used: %2.<byte value="xd"/>
<byte value="xd"/>
Default settings are used. They will not be saved there when Vellanor ends: move %1 away to keep the settings of this run.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>Le fichier de paramètres %1 ne peut pas être utilisé : %2.<byte value="xd"/>
<byte value="xd"/>
Les paramètres par défaut sont utilisés. Ils n’y seront pas enregistrés à la fermeture de Vellanor : déplacez %1 ailleurs pour garder les paramètres de cette session.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used as it is: %2.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is wrong with it, %3 what is used instead and where the file as it was is kept.</extracomment>
        <translation>Le fichier de paramètres %1 n’a pas pu être utilisé tel quel : %2.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 as things stand: %2.<byte value="xd"/>
<byte value="xd"/>
Unless that is put right before Vellanor ends, the birth date and the recent birth dates of this run will not be kept.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 what is in the way.</extracomment>
        <translation>Dans l’état actuel, les paramètres ne peuvent pas être enregistrés dans %1 : %2.<byte value="xd"/>
<byte value="xd"/>
Si ce n’est pas réglé avant la fermeture de Vellanor, la date de naissance et les dates de naissance récentes de cette session ne seront pas conservées.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.<byte value="xd"/>
<byte value="xd"/>
The file there was left as it was; the birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1 : %2.<byte value="xd"/>
<byte value="xd"/>
Le fichier qui s’y trouve a été laissé tel quel ; la date de naissance et les dates de naissance récentes de cette session n’ont pas été conservées.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.<byte value="xd"/>
<byte value="xd"/>
The birth date and the recent birth dates of this run were not kept.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1 : %2.<byte value="xd"/>
<byte value="xd"/>
La date de naissance et les dates de naissance récentes de cette session n’ont pas été conservées.</translation>
    </message>
    <message>
        <source>The settings were saved to %1 on the next try.</source>
        <extracomment>A note on standard error after a failed save; %1 is the settings file&apos;s path.</extracomment>
        <translation>Les paramètres ont été enregistrés dans %1 à la tentative suivante.</translation>
    </message>
    <message>
        <source>The settings were saved to %1 after all, on a last try as Vellanor ended.</source>
        <extracomment>A note on standard error after a failed save; %1 is the settings file&apos;s path.</extracomment>
        <translation>Les paramètres ont finalement été enregistrés dans %1, lors d’une dernière tentative à la fermeture de Vellanor.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder that everyone may write to, and Vellanor does not follow such a link</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>c’est un lien créé par un autre utilisateur dans un dossier où tout le monde peut écrire, et Vellanor ne suit pas un tel lien</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe, a socket or a link that leads nowhere)</source>
        <extracomment>One of the problems listed after &quot;The settings file %1 cannot be used: &quot;.</extracomment>
        <translation>ce n’est pas un fichier ordinaire (un périphérique, un tube, un socket ou un lien qui ne mène nulle part)</translation>
    </message>
    <message>
        <source>The settings were not saved: their lock %1 could not be written when Vellanor started (%2), and Vellanor saves its settings only under their lock, so that two copies never both save them.<byte value="xd"/>
<byte value="xd"/>
The birth date and the recent birth dates of this run were not kept.</source>
        <extracomment>%1 is the lock&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Les paramètres n’ont pas été enregistrés : leur verrou %1 n’a pas pu être écrit au démarrage de Vellanor (%2), et Vellanor n’enregistre ses paramètres que sous leur verrou, afin que deux copies ne les enregistrent jamais toutes les deux.<byte value="xd"/>
<byte value="xd"/>
La date de naissance et les dates de naissance récentes de cette session n’ont pas été conservées.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Change Dates</source>
        <translation>Modifier les dates</translation>
    </message>
    <message>
        <source>Plot Bio-Rhythms</source>
        <translation>Tracer les biorythmes</translation>
    </message>
    <message>
        <source>Bio-Rhythm Information</source>
        <translation>Informations sur les biorythmes</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Vellanor, Dates:  %1 (Birth), %2 (Start)</source>
        <extracomment>The window&apos;s title: %1 is the birth date, %2 the start date of the chart.</extracomment>
        <translation>Vellanor, dates&#xa0;:  %1 (naissance), %2 (début)</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
</context>
</TS>
