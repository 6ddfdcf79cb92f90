<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>LexiconDialog</name>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Stops the running operation (Esc)</source>
        <translation>Leállítja a futó műveletet (Esc)</translation>
    </message>
    <message>
        <source>%1, line %2: the character “%3” (U+%4) cannot be stored in a lexicon. Nothing of this file was imported.</source>
        <translation>%1, %2. sor: a(z) „%3” karakter (U+%4) nem tárolható lexikonban. A fájlból semmi sem került importálásra.</translation>
    </message>
</context>
</TS>
