<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>InstallSteps</name>
    <message>
        <source>Cannot locate source file %1.</source>
        <translation>Die Quelldatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error %1 when copying %2 to %3.</source>
        <translation>Fehler %1 beim Kopieren von %2 nach %3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name is not valid UTF-8, which the menu entry needs. Choose another folder.</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: sein Name ist kein gültiges UTF-8, das der Menüeintrag braucht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>TFolderPicker</name>
    <message>
        <source>Change Installation Path</source>
        <translation>Installationspfad ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Do you want to create it?</source>
        <translation>Der Ordner %1 existiert nicht.
Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name is not valid UTF-8. Choose another folder.</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: sein Name ist kein gültiges UTF-8. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>TSetupForm</name>
    <message>
        <source>Copying files...</source>
        <translation>Dateien werden kopiert...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copies the program and adds it to your menu</source>
        <translation>Kopiert das Programm und trägt es in Ihr Menü ein</translation>
    </message>
    <message>
        <source>Installation Path:</source>
        <translation>Installationspfad:</translation>
    </message>
    <message>
        <source>Change Installation Path...</source>
        <translation>Installationspfad ändern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Setup Complete!</source>
        <translation>Installation abgeschlossen!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fatal Error: Failed to copy file</source>
        <translation>Schwerer Fehler: Die Datei konnte nicht kopiert werden</translation>
    </message>
</context>
</TS>
