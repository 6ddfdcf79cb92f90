<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ExchangeFileCommands</name>
    <message>
        <source>ipuz crossword</source>
        <translation>ipuz keresztrejtvény</translation>
    </message>
    <message>
        <source>Across Lite puzzle</source>
        <translation>Across Lite rejtvény</translation>
    </message>
    <message>
        <source>Done, with these remarks:</source>
        <translation>Elkészült, ezekkel a megjegyzésekkel:</translation>
    </message>
    <message>
        <source>The file was not opened:</source>
        <translation>A fájl nem nyílt meg:</translation>
    </message>
    <message>
        <source>The file was not written:</source>
        <translation>A fájl nem íródott ki:</translation>
    </message>
</context>
</TS>
