<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the tests: a few of the program's texts, translated. -->
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option '%1'</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>Try 'vellanor --help' for more.</source>
        <translation>Pour en savoir plus : vellanor --help</translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation>aucun jour critique du %1 au %2 : aucun agenda écrit</translation>
    </message>
</context>
</TS>
