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
    <message>
        <source>%1 entries and %2 words were added.</source>
        <translation>%1 szócikk és %2 szó került a lexikonokba.</translation>
    </message>
    <message>
        <source>The re-index was stopped. The previous index stays in use, complete.</source>
        <translation>Az újraindexelés leállt. A korábbi index maradt érvényben, hiánytalanul.</translation>
    </message>
    <message>
        <source>The new index was finished when the stop came; it is in use.</source>
        <translation>Az új index a leállításkor már elkészült; ez van érvényben.</translation>
    </message>
    <message>
        <source>The import was stopped while “%1” was being indexed. The lexicon was not imported; the index is as it was before.</source>
        <translation>Az importálás „%1” indexelése közben leállt. A lexikon nem került be; az index olyan, amilyen előtte volt.</translation>
    </message>
    <message>
        <source>“%1” was imported and indexed when the stop came; it is kept. No further file was imported.</source>
        <translation>„%1” a leállításkor már be volt importálva és indexelve; megmarad. További fájl nem került importálásra.</translation>
    </message>
</context>
</TS>
