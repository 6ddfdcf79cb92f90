<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>rindo::WordSearchResults</name>
    <message>
        <source>With this word some word of the grid can no longer be filled</source>
        <translation>Ezzel a szóval a rács valamelyik szava már nem tölthető ki</translation>
    </message>
    <message>
        <source>The whole grid can be filled with this word</source>
        <translation>Ezzel a szóval az egész rács kitölthető</translation>
    </message>
</context>
</TS>
