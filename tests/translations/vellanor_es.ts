<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the tests: a few of the program's texts, translated. -->
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option '%1'</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>Try 'vellanor --help' for more.</source>
        <translation>Para saber más: vellanor --help</translation>
    </message>
    <message>
        <source>no critical day falls in %1 to %2: no calendar was written</source>
        <translation>ningún día crítico entre %1 y %2: no se escribió ningún calendario</translation>
    </message>
</context>
</TS>
