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
</context>
</TS>
