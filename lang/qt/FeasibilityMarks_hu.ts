<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>rindo::FeasibilityMarks</name>
    <message>
        <source>Mark the words that can no longer be filled</source>
        <translation>A már nem kitölthető szavak jelölése</translation>
    </message>
</context>
</TS>
