<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The recovery copy %1 is gone, damaged, or open in another editor.</source>
        <translation>A(z) %1 helyreállítási másolat eltűnt, megsérült, vagy egy másik szerkesztőben van megnyitva.</translation>
    </message>
</context>
</TS>
