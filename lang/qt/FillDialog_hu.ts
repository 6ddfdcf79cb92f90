<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>rindo::FillDialog</name>
    <message>
        <source>Words of the current slot examined</source>
        <translation>A mostani szóhely szavaiból átnézve</translation>
    </message>
    <message>
        <source>Deepest fill reached</source>
        <translation>A legmélyebb elért kitöltés</translation>
    </message>
    <message>
        <source>Current depth</source>
        <translation>A mostani mélység</translation>
    </message>
    <message>
        <source>Latest check of the crossing words</source>
        <translation>A keresztező szavak legutóbbi vizsgálata</translation>
    </message>
</context>
</TS>
