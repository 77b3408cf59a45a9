<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Sample</name>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tâches</translation>
    </message>
    <message>
        <source>&lt;p&gt;Learn More &amp;gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;En savoir plus &amp;gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Réessayer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
