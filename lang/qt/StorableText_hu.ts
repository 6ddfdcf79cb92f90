<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>StorableText</name>
    <message>
        <source>The character “%1” (%2) cannot be stored in a puzzle, whose texts use the Central European code page 1250. The text stays as it was.</source>
        <translation>A(z) „%1” karakter (%2) nem tárolható a rejtvényben, mert a rejtvény szövegei a közép-európai 1250-es kódlapot használják. A szöveg változatlan marad.</translation>
    </message>
</context>
</TS>
