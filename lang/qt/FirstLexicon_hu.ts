<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>FirstLexicon</name>
    <message>
        <source>First start: the first lexicon</source>
        <translation>Első indítás: az első lexikon</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Building a lexicon from the thesaurus of the system for the word search and the automatic fill.</source>
        <translation>Lexikon készül a rendszer szinonimaszótárából a szókereséshez és az automatikus kitöltéshez.</translation>
    </message>
    <message>
        <source>Lexicon %1 (“%2”) was built from the thesaurus %3: %4 headwords. The word search and the automatic fill use it.</source>
        <translation>Elkészült a(z) %1 számú lexikon („%2”) a(z) %3 szinonimaszótárból: %4 címszó. A szókeresés és az automatikus kitöltés ezt használja.</translation>
    </message>
    <message>
        <source>No thesaurus was found at %1 (Debian package mythes-hu), so lexicon %2 starts empty. Words can be imported into it in the lexicon dialog (F7) from a text file of lines: headword TAB definition TAB difficulty.</source>
        <translation>Nem található szinonimaszótár itt: %1 (Debian-csomag: mythes-hu), ezért a(z) %2 számú lexikon üresen indul. Szavakat a lexikonablakban (F7) lehet bele importálni szövegfájlból, amelynek sorai: címszó TAB meghatározás TAB nehézség.</translation>
    </message>
    <message>
        <source>No lexicon was built from the thesaurus %1. Words can be imported in the lexicon dialog (F7).</source>
        <translation>A(z) %1 szinonimaszótárból nem készült lexikon. Szavakat a lexikonablakban (F7) lehet importálni.</translation>
    </message>
    <message>
        <source>The lexicon folder %1 cannot be created.</source>
        <translation>A lexikonmappa (%1) nem hozható létre.</translation>
    </message>
</context>
</TS>
