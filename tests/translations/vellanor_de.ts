<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the tests: a few of the program's texts, translated. -->
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option '%1'</source>
        <translation>unbekannte Option '%1'</translation>
    </message>
    <message>
        <source>Try 'vellanor --help' for more.</source>
        <translation>Mehr dazu: vellanor --help</translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation>von %1 bis %2 liegt kein kritischer Tag: kein Kalender geschrieben</translation>
    </message>
</context>
<context>
    <name>Messages</name>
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
</context>
</TS>
