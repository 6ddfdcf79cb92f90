<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>StartupOptions</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Megjeleníti ezt a súgót, majd kilép.</translation>
    </message>
    <message>
        <source>Start without the splash screen.</source>
        <translation>Indítás a nyitókép nélkül.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Kiírja a verziószámot, majd kilép.</translation>
    </message>
    <message>
        <source>Crossword-puzzle editor.</source>
        <translation>Keresztrejtvény-szerkesztő program.</translation>
    </message>
    <message>
        <source>A puzzle (.kvw) or style (.kvs) file to open.</source>
        <translation>A megnyitandó rejtvény- (.kvw) vagy stílusfájl (.kvs).</translation>
    </message>
    <message>
        <source>Open the recovery copy ID that a run which did not end cleanly left.</source>
        <translation>Megnyitja az ID azonosítójú helyreállítási másolatot, amelyet egy nem rendben leállt futás hagyott hátra.</translation>
    </message>
</context>
</TS>
