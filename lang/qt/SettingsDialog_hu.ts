<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>A style name cannot be empty or contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>A stílus neve nem lehet üres, és nem tartalmazhat „/”, „\” vagy „..” jelet.</translation>
    </message>
</context>
</TS>
