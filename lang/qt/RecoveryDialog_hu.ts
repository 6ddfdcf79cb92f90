<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>rindo::RecoveryDialog</name>
    <message>
        <source>Unsaved work found</source>
        <translation>Mentetlen munka</translation>
    </message>
    <message>
        <source>The program did not end cleanly, and these puzzles had unsaved changes:</source>
        <translation>A program nem rendben állt le, és ezekben a rejtvényekben mentetlen változások voltak:</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>A másolat ideje</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rejtvény</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Teendő</translation>
    </message>
    <message>
        <source>These copies are damaged; they were left where they are and not offered:
%1</source>
        <translation>Ezek a másolatok sérültek; a helyükön maradtak, és nem kínáljuk fel őket:
%1</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(névtelen)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Megőrzés későbbre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
</TS>
