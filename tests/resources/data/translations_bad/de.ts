<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sample</name>
    <message>
        <source>%1 Tasks</source>
        <translation>%2 Aufgaben</translation>
    </message>
    <message>
        <source>&lt;p&gt;Learn More &amp;gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mehr erfahren &gt;</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation></translation>
    </message>
</context>
</TS>
