<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>LanguageFileCheck</name>
    <message>
        <source>The language file %1 does not exist.</source>
        <translation>A(z) %1 nyelvfájl nem létezik.</translation>
    </message>
    <message>
        <source>The language file %1 is empty.</source>
        <translation>A(z) %1 nyelvfájl üres.</translation>
    </message>
    <message>
        <source>The language file %1 is damaged or is not a language file.</source>
        <translation>A(z) %1 nyelvfájl sérült, vagy nem nyelvfájl.</translation>
    </message>
    <message>
        <source>Copy a language file of this program (languages/&lt;code&gt;/KVINDO3.LNG of the data folder) to %1, or compile one from its source with: rindo-cli lng compile &lt;source&gt; %1</source>
        <translation>Másolja a program egyik nyelvfájlját (az adatmappa languages/&lt;kód&gt;/KVINDO3.LNG fájlját) ide: %1, vagy fordítson egyet a forrásából ezzel: rindo-cli lng compile &lt;forrás&gt; %1</translation>
    </message>
</context>
</TS>
