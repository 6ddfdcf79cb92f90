<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>rindo::AboutBox</name>
    <message>
        <source>version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Összeállítás: %1</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>C++-ban, Qt-vel készült</translation>
    </message>
    <message>
        <source>Grids, words and numbering</source>
        <translation>Rácsok, szavak, számozás</translation>
    </message>
    <message>
        <source>undo, redo, symmetry</source>
        <translation>vissza, újra, szimmetria</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>arrow styles, pictures</source>
        <translation>nyílstílusok, képek</translation>
    </message>
    <message>
        <source>lexicons, word search</source>
        <translation>lexikonok, szókeresés</translation>
    </message>
    <message>
        <source>automatic fill, export, printing</source>
        <translation>kitöltés, export, nyomtatás</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Köszönet</translation>
    </message>
    <message>
        <source>to every puzzle maker</source>
        <translation>minden rejtvénykészítőnek,</translation>
    </message>
    <message>
        <source>who tried it, broke it</source>
        <translation>aki kipróbálta, elrontotta</translation>
    </message>
    <message>
        <source>and told us so</source>
        <translation>és szólt nekünk</translation>
    </message>
    <message>
        <source>Built with C++ and Qt</source>
        <translation>Készült C++-ban, Qt-vel</translation>
    </message>
    <message>
        <source>Have fun making puzzles!</source>
        <translation>Jó rejtvénykészítést!</translation>
    </message>
</context>
</TS>
