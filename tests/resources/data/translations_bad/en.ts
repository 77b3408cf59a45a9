<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Sample</name>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 Tasks</translation>
    </message>
    <message>
        <source>&lt;p&gt;Learn More &amp;gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Learn More &amp;gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Retry</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
</TS>
