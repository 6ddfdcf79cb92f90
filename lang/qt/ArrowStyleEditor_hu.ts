<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ArrowStyleEditor</name>
    <message>
        <source>Line %1: unknown command &quot;%2&quot;</source>
        <translation>%1. sor: ismeretlen parancs: „%2”</translation>
    </message>
    <message>
        <source>Line %1: bad value &quot;%2&quot;</source>
        <translation>%1. sor: hibás érték: „%2”</translation>
    </message>
    <message>
        <source>Line %1: too much work, stopped</source>
        <translation>%1. sor: túl sok munka, leállítva</translation>
    </message>
    <message>
        <source>No such section</source>
        <translation>Nincs ilyen szakasz</translation>
    </message>
    <message>
        <source>Draws nothing</source>
        <translation>Nem rajzol semmit</translation>
    </message>
    <message>
        <source>The arrow style of this puzzle (%1): Save changes this puzzle only; Save as keeps it as a style file.</source>
        <translation>A rejtvény saját nyílstílusa (%1): a Mentés csak ezt a rejtvényt változtatja meg; a Mentés másként stílusfájlként is megőrzi.</translation>
    </message>
    <message>
        <source>Style file: %1</source>
        <translation>Stílusfájl: %1</translation>
    </message>
</context>
</TS>
