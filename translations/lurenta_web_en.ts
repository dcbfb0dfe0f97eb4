<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
  <!-- The few texts the browser page has beside the program's own
       (lurenta_en.ts): its page is made of HTML, not of Qt's widgets, so
       lupdate does not find them. -->
<context>
    <name>WebPage</name>
    <message>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht in die Zwischenablage kopieren.</source>
        <translation>The picture could not be copied to the clipboard.</translation>
    </message>
    <message>
        <source>Der Link ließ sich nicht kopieren: %1</source>
        <translation>The link could not be copied: %1</translation>
    </message>
    <message>
        <source>Vollbild ist hier nicht möglich.</source>
        <translation>Full screen is not possible here.</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>Vollbild beenden</source>
        <translation>Leave full screen</translation>
    </message>
</context>
</TS>
