<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>PrintWindow</name>
    <message>
        <source>This file is not a printer style. The page layout was left as it was.</source>
        <translation>Ez a fájl nem nyomtatási stílus. Az oldalelrendezés változatlan maradt.</translation>
    </message>
</context>
</TS>
