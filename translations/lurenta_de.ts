<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
  <!-- The program speaks German in its own code; only the texts of Qt's command
       line parser need German words of the program's own. -->
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Usage: %1</source>
      <translation>Aufruf: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>Optionen:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>Argumente:</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[Optionen]</translation>
    </message>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
      <source>Displays help including Qt specific options.</source>
      <translation>Zeigt diese Hilfe mit den Optionen von Qt.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>Zeigt die Version.</translation>
    </message>
    <message>
      <source>Unknown option '%1'.</source>
      <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
      <source>Missing value after '%1'.</source>
      <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
      <source>Unexpected value after '%1'.</source>
      <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
  </context>
</TS>
