<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>rindo::WordSearchWindow</name>
    <message>
        <source>Headword</source>
        <translation>Címszó</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Meghatározás</translation>
    </message>
    <message>
        <source>Lexicon</source>
        <translation>Lexikon</translation>
    </message>
    <message>
        <source>only words that keep the grid fillable</source>
        <translation>csak a rácsot kitölthetőnek hagyó szavak</translation>
    </message>
</context>
</TS>
