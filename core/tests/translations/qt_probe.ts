<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RVTranslationProbe</name>
    <message>
        <source>Hallo</source>
        <translation>Qt</translation>
    </message>
</context>
</TS>
