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
    <message>
        <source>Strategy:</source>
        <translation>Módszer:</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasszikus</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Erős</translation>
    </message>
    <message>
        <source>Classic: word by word through the word indexes. Strong: keeps the candidates of every word consistent with its crossings, starts over when stuck.</source>
        <translation>Klasszikus: szóról szóra végig a szójegyzékeken. Erős: minden szó jelöltjeit összhangban tartja a keresztező szavakkal, és elölről kezdi, ha elakad.</translation>
    </message>
    <message>
        <source>No word fits the %1 word at column %2, row %3, whatever the other words hold.</source>
        <translation>A(z) %2. oszlop %3. sorában kezdődő %1 szóba semmi sem illik, bármi álljon a többi szóban.</translation>
    </message>
    <message>
        <source>across</source>
        <translation>vízszintes</translation>
    </message>
    <message>
        <source>down</source>
        <translation>függőleges</translation>
    </message>
    <message>
        <source>The fill falls short of the minimum share of the lexicon %1.</source>
        <translation>A kitöltés nem éri el a(z) %1 lexikon legkisebb részesedését.</translation>
    </message>
</context>
</TS>
