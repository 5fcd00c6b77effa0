<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>fitwerk::Tanwendungsfenster</name>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>wie das System</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Fitwerk.</source>
        <translation>The new language applies after Fitwerk is restarted.</translation>
    </message>
</context>
</TS>
