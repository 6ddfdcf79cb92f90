<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ExportDialog</name>
    <message>
        <source>The file could not be written.</source>
        <translation>A fájlt nem sikerült kiírni.</translation>
    </message>
</context>
</TS>
