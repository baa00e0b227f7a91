<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApplicationDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The application was saved to &quot;%1&quot;: %2</source>
        <translation>Die Anwendung wurde unter „%1“ gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>ApplicationFile</name>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>„%1“ fehlt oder ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>„%1“ fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>„%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a whole number</source>
        <translation>„%1“ fehlt oder ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, outside %3 to %4</source>
        <translation>„%1“ ist %2, außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number</source>
        <translation>„%1“ fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not true or false</source>
        <translation>„%1“ fehlt oder ist weder true noch false</translation>
    </message>
    <message>
        <source>the %1 code &quot;%2&quot; is unknown</source>
        <translation>der Code „%2“ für %1 ist unbekannt</translation>
    </message>
    <message>
        <source>connection</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>valve</source>
        <translation>Ventil</translation>
    </message>
    <message>
        <source>indicator</source>
        <translation>Verschmutzungsanzeige</translation>
    </message>
    <message>
        <source>the voltage code &quot;%1&quot; is unknown</source>
        <translation>der Spannungscode „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>connection size</source>
        <translation>Anschlussgröße</translation>
    </message>
    <message>
        <source>the indicator code &quot;%1&quot; is unknown</source>
        <translation>der Anzeigecode „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>indicator position</source>
        <translation>Anzeigeposition</translation>
    </message>
    <message>
        <source>leakage oil</source>
        <translation>Leckölanschluss</translation>
    </message>
    <message>
        <source>leakage oil position</source>
        <translation>Leckölposition</translation>
    </message>
    <message>
        <source>threaded outlet</source>
        <translation>Gewindeauslass</translation>
    </message>
    <message>
        <source>&quot;specify&quot; is &quot;%1&quot;, not &quot;oil&quot; or &quot;viscosity&quot;</source>
        <translation>„specify“ ist „%1“, nicht „oil“ oder „viscosity“</translation>
    </message>
    <message>
        <source>the media code &quot;%1&quot; is unknown</source>
        <translation>der Filtermaterialcode „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>%1 micron is not offered</source>
        <translation>%1 µm wird nicht angeboten</translation>
    </message>
    <message>
        <source>the media &quot;%1&quot; is not offered with %2 micron</source>
        <translation>das Filtermaterial „%1“ gibt es nicht mit %2 µm</translation>
    </message>
    <message>
        <source>seal</source>
        <translation>Dichtung</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it is no Brennmoor application</source>
        <translation>sie ist keine Brennmoor-Anwendung</translation>
    </message>
    <message>
        <source>its format version is not a whole number from 1</source>
        <translation>ihre Formatversion ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>&quot;units&quot; is not &quot;metric&quot; or &quot;us&quot;</source>
        <translation>„units“ ist nicht „metric“ oder „us“</translation>
    </message>
    <message>
        <source>&quot;series&quot; is not &quot;HK&quot; or &quot;LK&quot;</source>
        <translation>„series“ ist nicht „HK“ oder „LK“</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not valid UTF-8 text (byte %1)</source>
        <translation>sie ist kein gültiger UTF-8-Text (Byte %1)</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice in one object</source>
        <translation>der Schlüssel „%1“ steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it was saved in format version %1 by a newer Brennmoor; this one reads versions up to %2</source>
        <translation>sie wurde von einem neueren Brennmoor im Format Version %1 gespeichert; dieses liest Versionen bis %2</translation>
    </message>
    <message>
        <source>it is a project of several positions (format version %1); open it as a project</source>
        <translation>sie ist ein Projekt aus mehreren Positionen (Format Version %1); öffnen Sie sie als Projekt</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>position %1 (&quot;%2&quot;)</source>
        <translation>Position %1 („%2“)</translation>
    </message>
    <message>
        <source>&quot;positions&quot; is missing or not a list</source>
        <translation>„positions“ fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>position %1 is not an object</source>
        <translation>Position %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;name&quot; is empty</source>
        <translation>„name“ ist leer</translation>
    </message>
    <message>
        <source>its name is the name of an earlier position</source>
        <translation>ihr Name ist der einer früheren Position</translation>
    </message>
    <message>
        <source>&quot;revisions&quot; is missing or not a list</source>
        <translation>„revisions“ fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>revision %1 is not an object</source>
        <translation>Revision %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;changed&quot; is missing or not a list</source>
        <translation>„changed“ fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;changed&quot; holds something that is no position&apos;s name</source>
        <translation>„changed“ enthält etwas, das kein Name einer Position ist</translation>
    </message>
    <message>
        <source>&quot;date&quot; is &quot;%1&quot;, not a date and time in UTC (2027-01-31T12:00:00Z)</source>
        <translation>„date“ ist „%1“, kein Datum mit Uhrzeit in UTC (2027-01-31T12:00:00Z)</translation>
    </message>
    <message>
        <source>it is numbered %1 after revision %2</source>
        <translation>sie trägt die Nummer %1 nach Revision %2</translation>
    </message>
    <message>
        <source>revision %1: %2</source>
        <translation>Revision %1: %2</translation>
    </message>
    <message>
        <source>&quot;own&quot; is not a list</source>
        <translation>„own“ ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;own&quot; holds more than %1 columns</source>
        <translation>„own“ enthält mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>own column %1 is not an object</source>
        <translation>eigene Spalte %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;column&quot; is empty</source>
        <translation>„column“ ist leer</translation>
    </message>
    <message>
        <source>the column is named twice</source>
        <translation>die Spalte ist zweimal genannt</translation>
    </message>
    <message>
        <source>&quot;value&quot; is longer than %1 characters</source>
        <translation>„value“ ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;value&quot; is missing or neither a text nor a number</source>
        <translation>„value“ fehlt oder ist weder ein Text noch eine Zahl</translation>
    </message>
    <message>
        <source>own column %1: %2</source>
        <translation>eigene Spalte %1: %2</translation>
    </message>
</context>
<context>
    <name>ApplicationTexts</name>
    <message>
        <source>metric units</source>
        <translation>metrische Einheiten</translation>
    </message>
    <message>
        <source>US units</source>
        <translation>US-Einheiten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Brennmoor applications (*%1)</source>
        <translation>Brennmoor-Anwendungen (*%1)</translation>
    </message>
    <message>
        <source>The application &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>Die Anwendung „%1“ hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>The application could not be saved to &quot;%1&quot;: %2</source>
        <translation>Die Anwendung konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The part number has changed since the application was saved: it was %1, it is now %2.</source>
        <translation>Die Bestellnummer hat sich seit dem Speichern der Anwendung geändert: sie war %1, sie ist jetzt %2.</translation>
    </message>
    <message>
        <source>%1 operating, %2 at start-up</source>
        <translation>%1 im Betrieb, %2 beim Anfahren</translation>
    </message>
    <message>
        <source>The pressure drops have changed since the application was saved: they were %1, they are now %2.</source>
        <translation>Die Differenzdrücke haben sich seit dem Speichern der Anwendung geändert: sie waren %1, sie sind jetzt %2.</translation>
    </message>
    <message>
        <source>With the numbers converted to %1, the part number has changed: it was %2, it is now %3.</source>
        <translation>Mit den in %1 umgerechneten Zahlen hat sich die Bestellnummer geändert: sie war %2, sie ist jetzt %3.</translation>
    </message>
</context>
<context>
    <name>BatchHeader</name>
    <message>
        <source>more than %1 columns</source>
        <translation>mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>unterminated quoted column name</source>
        <translation>nicht abgeschlossener Spaltenname in Anführungszeichen</translation>
    </message>
    <message>
        <source>column %1: a quoted name has text after its closing quote</source>
        <translation>Spalte %1: ein Name in Anführungszeichen hat Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>column %1 appears twice</source>
        <translation>Spalte %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>no series column</source>
        <translation>keine Spalte series</translation>
    </message>
    <message>
        <source>longer than %1</source>
        <translation>länger als %1</translation>
    </message>
</context>
<context>
    <name>CalcView</name>
    <message>
        <source>Base-line</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Anfahren</translation>
    </message>
    <message>
        <source>Viscosity cSt</source>
        <translation>Viskosität cSt</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>   p(element)</source>
        <translation>   p(Element)</translation>
    </message>
    <message>
        <source>+ p(housing)</source>
        <translation>+ p(Gehäuse)</translation>
    </message>
    <message>
        <source>= p(assembly)</source>
        <translation>= p(gesamt)</translation>
    </message>
    <message>
        <source>Pressure shown in %1</source>
        <translation>Druck in %1</translation>
    </message>
    <message>
        <source>This Filter Size is UNSUITABLE</source>
        <translation>Diese Filtergröße ist UNGEEIGNET</translation>
    </message>
    <message>
        <source>Required flow exceeds nominal flow of filter</source>
        <translation>Der geforderte Durchfluss übersteigt den Nenndurchfluss des Filters</translation>
    </message>
    <message>
        <source>Operating Pressure Drop (%1) exceeds limit (%2)</source>
        <translation>Betriebs-Differenzdruck (%1) übersteigt die Grenze (%2)</translation>
    </message>
    <message>
        <source>Start-Up Pressure Drop (%1) exceeds limit (%2)</source>
        <translation>Anfahr-Differenzdruck (%1) übersteigt die Grenze (%2)</translation>
    </message>
    <message>
        <source>%1 is the recommended filter size for the specified conditions</source>
        <translation>%1 ist die empfohlene Filtergröße für die angegebenen Bedingungen</translation>
    </message>
    <message>
        <source>This filter size is suitable, however, %1 is the recommended filter size for the specified conditions</source>
        <translation>Diese Filtergröße ist geeignet, jedoch ist %1 die empfohlene Filtergröße für die angegebenen Bedingungen</translation>
    </message>
    <message>
        <source>unsuitable</source>
        <translation>ungeeignet</translation>
    </message>
    <message>
        <source>recommended</source>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>suitable</source>
        <translation>geeignet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: a whole number from 1 to %3 is expected</source>
        <translation>%1 &apos;%2&apos;: erwartet wird eine ganze Zahl von 1 bis %3</translation>
    </message>
</context>
<context>
    <name>CommandOutput</name>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DropChart</name>
    <message>
        <source>Hot limit %1</source>
        <translation>Grenze warm %1</translation>
    </message>
    <message>
        <source>Cold limit %1</source>
        <translation>Grenze kalt %1</translation>
    </message>
    <message>
        <source>Flow %1 %2</source>
        <translation>Durchfluss %1 %2</translation>
    </message>
    <message>
        <source>Operating viscosity %1 cSt</source>
        <translation>Betriebsviskosität %1 cSt</translation>
    </message>
    <message>
        <source>Start-up viscosity %1 cSt</source>
        <translation>Anfahrviskosität %1 cSt</translation>
    </message>
    <message>
        <source>Nominal flow</source>
        <translation>Nenndurchfluss</translation>
    </message>
    <message>
        <source>Assembly pressure drop</source>
        <translation>Differenzdruck gesamt</translation>
    </message>
    <message>
        <source>Operating drop %1</source>
        <translation>Differenzdruck Betrieb %1</translation>
    </message>
    <message>
        <source>Start-up drop %1</source>
        <translation>Differenzdruck Anfahren %1</translation>
    </message>
    <message>
        <source>Flow (%1)</source>
        <translation>Durchfluss (%1)</translation>
    </message>
    <message>
        <source>Pressure drop (%1)</source>
        <translation>Differenzdruck (%1)</translation>
    </message>
    <message>
        <source>No size is suitable</source>
        <translation>Keine Größe ist geeignet</translation>
    </message>
    <message>
        <source>Suitable: %1</source>
        <translation>Geeignet: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Shown: %1, %2, %3</source>
        <translation>Gezeigt: %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>. </source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>DropChartFile</name>
    <message>
        <source>%1: the name must end in .svg or .png</source>
        <translation>%1: der Name muss auf .svg oder .png enden</translation>
    </message>
    <message>
        <source>%1: the chart could not be drawn</source>
        <translation>%1: das Diagramm konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>EnquiryImport</name>
    <message>
        <source>The enquiry list &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Anfrageliste „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>its header: %1</source>
        <translation>ihre Kopfzeile: %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1: the cell holds more than %2 characters</source>
        <translation>%1: die Zelle enthält mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>sheet row %1 and after: a list is read up to %2 rows</source>
        <translation>Tabellenzeile %1 und folgende: eine Liste wird bis zu %2 Zeilen gelesen</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>it has no header line</source>
        <translation>sie hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>it is %1; save it as UTF-8</source>
        <translation>sie ist %1; speichern Sie sie als UTF-8</translation>
    </message>
    <message>
        <source>The enquiry list &quot;%1&quot; is read with its fields separated by semicolons and numbers with a decimal comma, as its header has them.</source>
        <translation>Die Anfrageliste „%1“ wird mit Semikolons zwischen den Feldern und Zahlen mit Dezimalkomma gelesen, wie ihre Kopfzeile sie hat.</translation>
    </message>
    <message>
        <source>The enquiry list &quot;%1&quot; is read with its fields separated by commas and numbers with a decimal point, as its header has them.</source>
        <translation>Die Anfrageliste „%1“ wird mit Kommas zwischen den Feldern und Zahlen mit Dezimalpunkt gelesen, wie ihre Kopfzeile sie hat.</translation>
    </message>
    <message>
        <source>the first row of the sheet &quot;%1&quot; holds no column names</source>
        <translation>die erste Zeile des Blatts „%1“ enthält keine Spaltennamen</translation>
    </message>
    <message>
        <source>cell %1%2 is right of the last column of the header (%3)</source>
        <translation>Zelle %1%2 steht rechts der letzten Spalte der Kopfzeile (%3)</translation>
    </message>
    <message>
        <source>The enquiry list &quot;%1&quot; is read from its first sheet, &quot;%2&quot;.</source>
        <translation>Die Anfrageliste „%1“ wird aus ihrem ersten Blatt „%2“ gelesen.</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is larger than 32 MiB</source>
        <translation>sie ist größer als 32 MiB</translation>
    </message>
</context>
<context>
    <name>EnquiryRows</name>
    <message>
        <source>column %1 (%2)</source>
        <translation>Spalte %1 (%2)</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the row is longer than %1</source>
        <translation>die Zeile ist länger als %1</translation>
    </message>
    <message>
        <source>the row has more than %1 fields</source>
        <translation>die Zeile hat mehr als %1 Felder</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end of the input</source>
        <translation>ein Feld in Anführungszeichen ist vor dem Ende der Eingabe nicht geschlossen</translation>
    </message>
    <message>
        <source>%1: a quoted field has text after its closing quote</source>
        <translation>%1: ein Feld in Anführungszeichen hat Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation>die Zeile hat %1 Felder, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>sheet row %1: </source>
        <translation>Tabellenzeile %1: </translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is a FIFO</source>
        <translation>es ist ein FIFO</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>nichts zu schreiben</translation>
    </message>
    <message>
        <source>the file exists</source>
        <translation>die Datei existiert</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>der Dateiname ist leer</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>es ist ein symbolischer Link ins Leere</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>es bezeichnet einen Ordner</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>in ihrem Ordner kann keine Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>the file is in place, but its folder could not be synced (%1): whether it survives a system crash is not known</source>
        <translation>die Datei ist an ihrem Platz, aber ihr Ordner konnte nicht synchronisiert werden (%1): ob sie einen Systemabsturz übersteht, ist nicht bekannt</translation>
    </message>
    <message>
        <source>the file name holds a NUL or a broken character</source>
        <translation>der Dateiname enthält ein NUL oder ein ungültiges Zeichen</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>OptionCatalog</name>
    <message>
        <source>BSP</source>
        <translation>BSP</translation>
    </message>
    <message>
        <source>NPT</source>
        <translation>NPT</translation>
    </message>
    <message>
        <source>SAE O-Ring thread</source>
        <translation>SAE-O-Ring-Gewinde</translation>
    </message>
    <message>
        <source>SAE flange (3000 psi)</source>
        <translation>SAE-Flansch (3000 psi)</translation>
    </message>
    <message>
        <source>SAE flange (6000 psi)</source>
        <translation>SAE-Flansch (6000 psi)</translation>
    </message>
    <message>
        <source>SAE flange</source>
        <translation>SAE-Flansch</translation>
    </message>
    <message>
        <source>Stainless fiber (&amp;A)</source>
        <translation>Edelstahlfaser (&amp;A)</translation>
    </message>
    <message>
        <source>Stainless mesh &amp;(B)</source>
        <translation>Edelstahlgewebe &amp;(B)</translation>
    </message>
    <message>
        <source>Poylester fiber (&amp;C)</source>
        <translation>Polyesterfaser (&amp;C)</translation>
    </message>
    <message>
        <source>Paper (&amp;D)</source>
        <translation>Papier (&amp;D)</translation>
    </message>
    <message>
        <source>Inorganic fiber (&amp;E)</source>
        <translation>Glasfaser (&amp;E)</translation>
    </message>
    <message>
        <source>Inorganic fiber (&amp;F)</source>
        <translation>Glasfaser (&amp;F)</translation>
    </message>
    <message>
        <source>Inorganic fiber (&amp;G)</source>
        <translation>Glasfaser (&amp;G)</translation>
    </message>
    <message>
        <source>Inorganic fiber (&amp;H)</source>
        <translation>Glasfaser (&amp;H)</translation>
    </message>
    <message>
        <source>Stainless mesh (&amp;B)</source>
        <translation>Edelstahlgewebe (&amp;B)</translation>
    </message>
    <message>
        <source>Paper (&amp;N)</source>
        <translation>Papier (&amp;N)</translation>
    </message>
    <message>
        <source>Stainless mesh (&amp;S) </source>
        <translation>Edelstahlgewebe (&amp;S) </translation>
    </message>
    <message>
        <source>&amp;3 micron</source>
        <translation>&amp;3 µm</translation>
    </message>
    <message>
        <source>&amp;5 micron</source>
        <translation>&amp;5 µm</translation>
    </message>
    <message>
        <source>&amp;10 micron</source>
        <translation>&amp;10 µm</translation>
    </message>
    <message>
        <source>&amp;20 micron</source>
        <translation>&amp;20 µm</translation>
    </message>
    <message>
        <source>&amp;25 micron</source>
        <translation>&amp;25 µm</translation>
    </message>
    <message>
        <source>&amp;40 micron</source>
        <translation>&amp;40 µm</translation>
    </message>
    <message>
        <source>&amp;60 micron</source>
        <translation>&amp;60 µm</translation>
    </message>
    <message>
        <source>&amp;100 micron</source>
        <translation>&amp;100 µm</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Nicht erforderlich</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Filter Cover</source>
        <translation>Filterdeckel</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Threaded Outlet</source>
        <translation>Gewindeauslass</translation>
    </message>
    <message>
        <source>Leakage Oil Connection (Position 1)</source>
        <translation>Leckölanschluss (Position 1)</translation>
    </message>
    <message>
        <source>Threaded &amp; Lkge Oil Connect (Pos 1)</source>
        <translation>Gewinde &amp; Leckölanschl. (Pos. 1)</translation>
    </message>
    <message>
        <source>Leakage Oil Connection (Filter Cover)</source>
        <translation>Leckölanschluss (Filterdeckel)</translation>
    </message>
    <message>
        <source>Threaded &amp; Lkge Oil Connect (Cover)</source>
        <translation>Gewinde &amp; Leckölanschl. (Deckel)</translation>
    </message>
    <message>
        <source>Leakage Oil Connection (Position 2)</source>
        <translation>Leckölanschluss (Position 2)</translation>
    </message>
    <message>
        <source>Threaded &amp; Lkge Oil Connect (Pos 2)</source>
        <translation>Gewinde &amp; Leckölanschl. (Pos. 2)</translation>
    </message>
    <message>
        <source>NBR</source>
        <translation>NBR</translation>
    </message>
    <message>
        <source>EPDM</source>
        <translation>EPDM</translation>
    </message>
    <message>
        <source>FPM</source>
        <translation>FPM</translation>
    </message>
    <message>
        <source>None (standard)</source>
        <translation>Keines (Standard)</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypassventil</translation>
    </message>
    <message>
        <source>Reverse Flow</source>
        <translation>Umkehrventil</translation>
    </message>
    <message>
        <source>Non Return</source>
        <translation>Rückschlagventil</translation>
    </message>
    <message>
        <source>Multi-Function</source>
        <translation>Multifunktionsventil</translation>
    </message>
    <message>
        <source>No Indicator</source>
        <translation>Keine Anzeige</translation>
    </message>
    <message>
        <source>Visual Indicator</source>
        <translation>Optische Anzeige</translation>
    </message>
    <message>
        <source>Visual/Automatic Reset</source>
        <translation>Optisch/autom. Rückstellung</translation>
    </message>
    <message>
        <source>Electrical Switch</source>
        <translation>Elektrischer Schalter</translation>
    </message>
    <message>
        <source>Electrical/Visual</source>
        <translation>Elektrisch/optisch</translation>
    </message>
    <message>
        <source>24 V DC</source>
        <translation>24 V DC</translation>
    </message>
    <message>
        <source>110 V AC</source>
        <translation>110 V AC</translation>
    </message>
    <message>
        <source>220/240 V AC</source>
        <translation>220/240 V AC</translation>
    </message>
    <message>
        <source>Pressure Gauge</source>
        <translation>Manometer</translation>
    </message>
    <message>
        <source>Limit Switch 42V</source>
        <translation>Endschalter 42V</translation>
    </message>
    <message>
        <source>Limit Switch 110V</source>
        <translation>Endschalter 110V</translation>
    </message>
    <message>
        <source>Limit Switch 220V</source>
        <translation>Endschalter 220V</translation>
    </message>
    <message>
        <source> - Position 1</source>
        <translation> - Position 1</translation>
    </message>
    <message>
        <source> - Filter Cover</source>
        <translation> - Filterdeckel</translation>
    </message>
    <message>
        <source> - Position 2</source>
        <translation> - Position 2</translation>
    </message>
    <message>
        <source>SAE O-ring thread</source>
        <translation>SAE-O-Ring-Gewinde</translation>
    </message>
    <message>
        <source>Stainless fiber (A)  3 micron</source>
        <translation>Edelstahlfaser (A)  3 µm</translation>
    </message>
    <message>
        <source>Stainless fiber (A)  5 micron</source>
        <translation>Edelstahlfaser (A)  5 µm</translation>
    </message>
    <message>
        <source>Stainless fiber (A)  10 micron</source>
        <translation>Edelstahlfaser (A)  10 µm</translation>
    </message>
    <message>
        <source>Stainless fiber (A)  20 micron</source>
        <translation>Edelstahlfaser (A)  20 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (B)  25 micron</source>
        <translation>Edelstahlgewebe (B)  25 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (B)  40 micron</source>
        <translation>Edelstahlgewebe (B)  40 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (B)  60 micron</source>
        <translation>Edelstahlgewebe (B)  60 µm</translation>
    </message>
    <message>
        <source>Poylester fiber (C)  3 micron</source>
        <translation>Polyesterfaser (C)  3 µm</translation>
    </message>
    <message>
        <source>Poylester fiber (C)  5 micron</source>
        <translation>Polyesterfaser (C)  5 µm</translation>
    </message>
    <message>
        <source>Poylester fiber (C)  10 micron</source>
        <translation>Polyesterfaser (C)  10 µm</translation>
    </message>
    <message>
        <source>Poylester fiber (C)  20 micron</source>
        <translation>Polyesterfaser (C)  20 µm</translation>
    </message>
    <message>
        <source>Paper (D)  10 micron</source>
        <translation>Papier (D)  10 µm</translation>
    </message>
    <message>
        <source>Paper (D)  20 micron</source>
        <translation>Papier (D)  20 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (E)  3 micron</source>
        <translation>Glasfaser (E)  3 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (E)  5 micron</source>
        <translation>Glasfaser (E)  5 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (E)  10 micron</source>
        <translation>Glasfaser (E)  10 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (E)  20 micron</source>
        <translation>Glasfaser (E)  20 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (F)  3 micron</source>
        <translation>Glasfaser (F)  3 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (F)  5 micron</source>
        <translation>Glasfaser (F)  5 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (F)  10 micron</source>
        <translation>Glasfaser (F)  10 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (F)  20 micron</source>
        <translation>Glasfaser (F)  20 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (G)  3 micron</source>
        <translation>Glasfaser (G)  3 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (G)  5 micron</source>
        <translation>Glasfaser (G)  5 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (G)  10 micron</source>
        <translation>Glasfaser (G)  10 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (G)  20 micron</source>
        <translation>Glasfaser (G)  20 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (H)  3 micron</source>
        <translation>Glasfaser (H)  3 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (H)  5 micron</source>
        <translation>Glasfaser (H)  5 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (H)  10 micron</source>
        <translation>Glasfaser (H)  10 µm</translation>
    </message>
    <message>
        <source>Inorganic fiber (H)  20 micron</source>
        <translation>Glasfaser (H)  20 µm</translation>
    </message>
    <message>
        <source>Visual Indicator with Thermostop</source>
        <translation>Optische Anzeige mit Thermostop</translation>
    </message>
    <message>
        <source>Visual/Automatic Reset with Thermostop</source>
        <translation>Optisch/autom. Rückstellung mit Thermostop</translation>
    </message>
    <message>
        <source>Electrical Switch with Thermostop</source>
        <translation>Elektrischer Schalter mit Thermostop</translation>
    </message>
    <message>
        <source>Electrical/Visual 24 V DC</source>
        <translation>Elektrisch/optisch 24 V DC</translation>
    </message>
    <message>
        <source>Electrical/Visual 24 V DC with Thermostop</source>
        <translation>Elektrisch/optisch 24 V DC mit Thermostop</translation>
    </message>
    <message>
        <source>Electrical/Visual 110 V AC</source>
        <translation>Elektrisch/optisch 110 V AC</translation>
    </message>
    <message>
        <source>Electrical/Visual 110 V AC with Thermostop</source>
        <translation>Elektrisch/optisch 110 V AC mit Thermostop</translation>
    </message>
    <message>
        <source>Electrical/Visual 220/240 V AC</source>
        <translation>Elektrisch/optisch 220/240 V AC</translation>
    </message>
    <message>
        <source>Electrical/Visual 220/240 V AC with Thermostop</source>
        <translation>Elektrisch/optisch 220/240 V AC mit Thermostop</translation>
    </message>
    <message>
        <source>Stainless mesh (B) 100 micron</source>
        <translation>Edelstahlgewebe (B) 100 µm</translation>
    </message>
    <message>
        <source>Paper (N)  10 micron</source>
        <translation>Papier (N)  10 µm</translation>
    </message>
    <message>
        <source>Paper (N)  20 micron</source>
        <translation>Papier (N)  20 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (S)   25 micron</source>
        <translation>Edelstahlgewebe (S)   25 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (S)   40 micron</source>
        <translation>Edelstahlgewebe (S)   40 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (S)   60 micron</source>
        <translation>Edelstahlgewebe (S)   60 µm</translation>
    </message>
    <message>
        <source>Stainless mesh (S)  100 micron</source>
        <translation>Edelstahlgewebe (S)  100 µm</translation>
    </message>
    <message>
        <source>Pressure Gauge - Position 1</source>
        <translation>Manometer - Position 1</translation>
    </message>
    <message>
        <source>Pressure Gauge - Filter Cover</source>
        <translation>Manometer - Filterdeckel</translation>
    </message>
    <message>
        <source>Pressure Gauge - Position 2</source>
        <translation>Manometer - Position 2</translation>
    </message>
    <message>
        <source>Limit Switch 42V - Position 1</source>
        <translation>Endschalter 42V - Position 1</translation>
    </message>
    <message>
        <source>Limit Switch 42V - Filter Cover</source>
        <translation>Endschalter 42V - Filterdeckel</translation>
    </message>
    <message>
        <source>Limit Switch 42V - Position 2</source>
        <translation>Endschalter 42V - Position 2</translation>
    </message>
    <message>
        <source>Limit Switch 110V - Position 1</source>
        <translation>Endschalter 110V - Position 1</translation>
    </message>
    <message>
        <source>Limit Switch 110V - Filter Cover</source>
        <translation>Endschalter 110V - Filterdeckel</translation>
    </message>
    <message>
        <source>Limit Switch 110V - Position 2</source>
        <translation>Endschalter 110V - Position 2</translation>
    </message>
    <message>
        <source>Limit Switch 220V - Position 1</source>
        <translation>Endschalter 220V - Position 1</translation>
    </message>
    <message>
        <source>Limit Switch 220V - Filter Cover</source>
        <translation>Endschalter 220V - Filterdeckel</translation>
    </message>
    <message>
        <source>Limit Switch 220V - Position 2</source>
        <translation>Endschalter 220V - Position 2</translation>
    </message>
</context>
<context>
    <name>OrderForm</name>
    <message>
        <source>High Pressure Filters  HK-Series</source>
        <translation>Hochdruckfilter  Baureihe HK</translation>
    </message>
    <message>
        <source>Nominated   (calculated size HK %1)</source>
        <translation>Gewählt   (berechnete Größe HK %1)</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Dichtung</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Valve</source>
        <translation>Ventil</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Minimum clearance beneath bowl for servicing : </source>
        <translation>Mindestfreiraum unter Gehäuse für Wartung : </translation>
    </message>
    <message>
        <source>From %1 to %2 %3</source>
        <translation>Von %1 bis %2 %3</translation>
    </message>
    <message>
        <source>(recommended maximum)</source>
        <translation>(empfohlenes Maximum)</translation>
    </message>
    <message>
        <source>%1% over Travek recommendation</source>
        <translation>%1% über Travek-Empfehlung</translation>
    </message>
    <message>
        <source>%1% under Travek recommendation</source>
        <translation>%1% unter Travek-Empfehlung</translation>
    </message>
    <message>
        <source>%1% of Travek recommendation</source>
        <translation>%1% der Travek-Empfehlung</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source> inches</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Filter Application</source>
        <translation>Filteranwendung</translation>
    </message>
    <message>
        <source>Order Reference</source>
        <translation>Bestellreferenz</translation>
    </message>
    <message>
        <source>Travek Filter Part Number</source>
        <translation>Travek-Filter-Bestellnummer</translation>
    </message>
    <message>
        <source>Replacement Filter Element</source>
        <translation>Ersatzfilterelement</translation>
    </message>
    <message>
        <source>Selection made based on the following parameters</source>
        <translation>Auswahl auf Grundlage folgender Parameter</translation>
    </message>
    <message>
        <source>Oil Selected</source>
        <translation>Gewähltes Öl</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>cST</source>
        <translation>cSt</translation>
    </message>
    <message>
        <source> (calculated)</source>
        <translation> (berechnet)</translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation>Viskosität</translation>
    </message>
    <message>
        <source>Flow Rate</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source> litres per minute</source>
        <translation> Liter pro Minute</translation>
    </message>
    <message>
        <source> gallons per minute</source>
        <translation> Gallonen pro Minute</translation>
    </message>
    <message>
        <source>Filter Media</source>
        <translation>Filtermaterial</translation>
    </message>
    <message>
        <source>Maximum Pressure Drop Over Filter</source>
        <translation>Maximaler Differenzdruck am Filter</translation>
    </message>
    <message>
        <source>Start Up (cold)</source>
        <translation>Anfahren (kalt)</translation>
    </message>
    <message>
        <source>Operating (hot)</source>
        <translation>Betrieb (warm)</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Filtergröße</translation>
    </message>
    <message>
        <source>Filter Options</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <source>Expected Operational Pressure Drop</source>
        <translation>Erwarteter Differenzdruck</translation>
    </message>
    <message>
        <source>All dimensions are in millimetres (unless stated).</source>
        <translation>Alle Maße in Millimetern (sofern nicht anders angegeben).</translation>
    </message>
    <message>
        <source>All dimensions are in inches.</source>
        <translation>Alle Maße in Zoll.</translation>
    </message>
    <message>
        <source>Calculations are intended as a guide only. Diagrams are not to scale.</source>
        <translation>Die Berechnungen sind nur Richtwerte. Zeichnungen nicht maßstäblich.</translation>
    </message>
    <message>
        <source>Technical specifications are subject to change without notification.</source>
        <translation>Technische Änderungen ohne Ankündigung vorbehalten.</translation>
    </message>
    <message>
        <source>Tarnwick Version %1</source>
        <translation>Tarnwick Version %1</translation>
    </message>
    <message>
        <source>Return Line Filters  LK-Series</source>
        <translation>Rücklauffilter  Baureihe LK</translation>
    </message>
    <message>
        <source>Nominated   (calculated size LK %1)</source>
        <translation>Gewählt   (berechnete Größe LK %1)</translation>
    </message>
    <message>
        <source> (but not fitted)</source>
        <translation> (nicht montiert)</translation>
    </message>
    <message>
        <source>Add. Features</source>
        <translation>Zusatzoptionen</translation>
    </message>
    <message>
        <source>Removal clearance above cover : </source>
        <translation>Ausbauraum über dem Deckel : </translation>
    </message>
    <message>
        <source>3/4 inch</source>
        <translation>3/4 Zoll</translation>
    </message>
    <message>
        <source>1 1/4 inch</source>
        <translation>1 1/4 Zoll</translation>
    </message>
    <message>
        <source>1 1/2 inch</source>
        <translation>1 1/2 Zoll</translation>
    </message>
    <message>
        <source>3/8 UNC x 15</source>
        <translation>3/8 UNC x 15</translation>
    </message>
    <message>
        <source>1/2 UNC x 20</source>
        <translation>1/2 UNC x 20</translation>
    </message>
    <message>
        <source>5/8 UNC x 20</source>
        <translation>5/8 UNC x 20</translation>
    </message>
</context>
<context>
    <name>PageFonts</name>
    <message>
        <source>The order form is laid out for the fonts %1, which this system lacks (Debian package fonts-liberation2): the page is drawn in other fonts, and its labels may be cut off.</source>
        <translation>Das Bestellformular ist für die Schriften %1 gestaltet, die diesem System fehlen (Debian-Paket fonts-liberation2): die Seite wird in anderen Schriften gezeichnet, und ihre Beschriftungen können abgeschnitten sein.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>PressureLimits</name>
    <message>
        <source>&quot;HOT&quot; Pressure Drop has not been entered.</source>
        <translation>Der Differenzdruck „WARM“ wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>&quot;HOT&quot; Pressure Drop must be greater than zero.</source>
        <translation>Der Differenzdruck „WARM“ muss größer als null sein.</translation>
    </message>
    <message>
        <source>&quot;HOT&quot; Pressure Drop must not exceed %1.</source>
        <translation>Der Differenzdruck „WARM“ darf %1 nicht übersteigen.</translation>
    </message>
    <message>
        <source>&quot;HOT&quot; Pressure Drop exceeds TRAVEK recommendation of %1.</source>
        <translation>Der Differenzdruck „WARM“ übersteigt die TRAVEK-Empfehlung von %1.</translation>
    </message>
    <message>
        <source>&quot;COLD&quot; Pressure Drop has not been entered.</source>
        <translation>Der Differenzdruck „KALT“ wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>&quot;COLD&quot; Pressure Drop must be greater than zero.</source>
        <translation>Der Differenzdruck „KALT“ muss größer als null sein.</translation>
    </message>
    <message>
        <source>&quot;COLD&quot; Pressure Drop must not exceed %1.</source>
        <translation>Der Differenzdruck „KALT“ darf %1 nicht übersteigen.</translation>
    </message>
    <message>
        <source>&quot;COLD&quot; Pressure Drop exceeds TRAVEK recommendation of %1.</source>
        <translation>Der Differenzdruck „KALT“ übersteigt die TRAVEK-Empfehlung von %1.</translation>
    </message>
    <message>
        <source>&quot;HOT&quot; Pressure Drop must be less than &quot;COLD&quot;</source>
        <translation>Der Differenzdruck „WARM“ muss kleiner als „KALT“ sein</translation>
    </message>
    <message>
        <source>&quot;HOT&quot; Pressure Drop must be less than &quot;COLD&quot;.</source>
        <translation>Der Differenzdruck „WARM“ muss kleiner als „KALT“ sein.</translation>
    </message>
    <message>
        <source>Pressure limits reset to standard levels (as recommended by TRAVEK)</source>
        <translation>Druckgrenzen auf Standardwerte zurückgesetzt (wie von TRAVEK empfohlen)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>the printer does not exist (any more)</source>
        <translation>den Drucker gibt es nicht (mehr)</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>der Drucker ist angehalten</translation>
    </message>
    <message>
        <source>the printer is stopped: %1</source>
        <translation>der Drucker ist angehalten: %1</translation>
    </message>
    <message>
        <source>the printer does not accept jobs</source>
        <translation>der Drucker nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>the printer does not accept jobs: %1</source>
        <translation>der Drucker nimmt keine Aufträge an: %1</translation>
    </message>
    <message>
        <source>print job %1 was stopped</source>
        <translation>Druckauftrag %1 wurde angehalten</translation>
    </message>
    <message>
        <source>print job %1 was cancelled</source>
        <translation>Druckauftrag %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>print job %1 was aborted</source>
        <translation>Druckauftrag %1 wurde verworfen</translation>
    </message>
    <message>
        <source>the print system took no job</source>
        <translation>das Drucksystem hat keinen Auftrag angenommen</translation>
    </message>
    <message>
        <source>no print server can be reached (%1)</source>
        <translation>kein Druckserver erreichbar (%1)</translation>
    </message>
    <message>
        <source>the print system has no printer</source>
        <translation>das Drucksystem hat keinen Drucker</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>A position needs a name.</source>
        <translation>Eine Position braucht einen Namen.</translation>
    </message>
    <message>
        <source>A position&apos;s name has at most %1 characters.</source>
        <translation>Der Name einer Position hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The project has a position &quot;%1&quot; already.</source>
        <translation>Das Projekt hat bereits eine Position „%1“.</translation>
    </message>
</context>
<context>
    <name>ProjectSizing</name>
    <message>
        <source>The suggestion could not be settled.</source>
        <translation>Die Ermittlung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>as saved</source>
        <translation>wie gespeichert</translation>
    </message>
    <message>
        <source>not sized</source>
        <translation>nicht ausgelegt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>refused: </source>
        <translation>verweigert: </translation>
    </message>
    <message>
        <source>no filter</source>
        <translation>kein Filter</translation>
    </message>
    <message>
        <source>rejected: </source>
        <translation>abgelehnt: </translation>
    </message>
</context>
<context>
    <name>ProjectSummary</name>
    <message>
        <source>Project Summary</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Filter Application</source>
        <translation>Filteranwendung</translation>
    </message>
    <message>
        <source>Order Reference</source>
        <translation>Bestellreferenz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <source>Summary Page</source>
        <translation>Übersichtsseite</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Element Number</source>
        <translation>Elementnummer</translation>
    </message>
    <message>
        <source>Order Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The project has no positions.</source>
        <translation>Das Projekt hat keine Positionen.</translation>
    </message>
    <message>
        <source>no suitable size</source>
        <translation>keine Größe passt</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>SizeBatch</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: the header line does not end</source>
        <translation>%1: die Kopfzeile endet nicht</translation>
    </message>
    <message>
        <source>%1: no header line</source>
        <translation>%1: keine Kopfzeile</translation>
    </message>
    <message>
        <source>%1 is %2; save it as UTF-8</source>
        <translation>%1 ist %2; bitte als UTF-8 speichern</translation>
    </message>
    <message>
        <source>%1: header: %2</source>
        <translation>%1: Kopfzeile: %2</translation>
    </message>
    <message>
        <source>%1: read error after row %2</source>
        <translation>%1: Lesefehler nach Zeile %2</translation>
    </message>
    <message>
        <source>%1: row %2 does not end within %3 GiB; the batch stops there</source>
        <translation>%1: Zeile %2 endet nicht innerhalb von %3 GiB; der Stapel endet dort</translation>
    </message>
    <message>
        <source>--results &apos;%1&apos;: cannot write: %2</source>
        <translation>--results &apos;%1&apos;: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>--results &apos;%1&apos;: %2</source>
        <translation>--results &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: fields separated by semicolons, as the header has them: numbers are read and written with a decimal comma</source>
        <translation>%1: Felder durch Semikolons getrennt, wie die Kopfzeile sie hat: Zahlen werden mit einem Dezimalkomma gelesen und geschrieben</translation>
    </message>
    <message>
        <source>%1: column %2 is not an option of the sizing; it is passed through to the results</source>
        <translation>%1: Spalte %2 ist keine Option der Auslegung; sie wird in die Ergebnisse durchgereicht</translation>
    </message>
</context>
<context>
    <name>SizeCommand</name>
    <message>
        <source>Try &apos;tarnwick-size --help&apos; for more information.</source>
        <translation>Mehr Informationen mit &apos;tarnwick-size --help&apos;.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: cannot write: %3</source>
        <translation>%1 &apos;%2&apos;: kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>--chart: a batch writes no chart</source>
        <translation>--chart: ein Stapel schreibt kein Diagramm</translation>
    </message>
    <message>
        <source>--%1: with --batch the options are columns of the CSV file</source>
        <translation>--%1: mit --batch sind die Optionen Spalten der CSV-Datei</translation>
    </message>
    <message>
        <source>--%1: only for a batch&apos;s order-form column</source>
        <translation>--%1: nur für die Spalte order-form eines Stapels</translation>
    </message>
    <message>
        <source>--jobs: only a batch is sized by several threads</source>
        <translation>--jobs: nur ein Stapel wird in mehreren Threads ausgelegt</translation>
    </message>
    <message>
        <source>--chart &apos;%1&apos;: the file name must end in .svg or .png</source>
        <translation>--chart &apos;%1&apos;: der Dateiname muss auf .svg oder .png enden</translation>
    </message>
    <message>
        <source>--series is required (HK or LK)</source>
        <translation>--series ist erforderlich (HK oder LK)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <source>--%1: a batch writes CSV</source>
        <translation>--%1: ein Stapel schreibt CSV</translation>
    </message>
    <message>
        <source>--compare: the JSON report compares the sizes itself</source>
        <translation>--compare: der JSON-Bericht vergleicht die Größen selbst</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: %3</source>
        <translation>%1 &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>--save -: standard output holds the saved application, not the JSON report</source>
        <translation>--save -: die Standardausgabe enthält die gespeicherte Anwendung, nicht den JSON-Bericht</translation>
    </message>
    <message>
        <source>--results &apos;%1&apos;: the file name must end in .csv or .xlsx</source>
        <translation>--results &apos;%1&apos;: der Dateiname muss auf .csv oder .xlsx enden</translation>
    </message>
    <message>
        <source>--results: only a batch has a results table</source>
        <translation>--results: nur ein Stapel hat eine Ergebnistabelle</translation>
    </message>
    <message>
        <source>Usage: tarnwick-size --series HK|LK [options]
       tarnwick-size --batch FILE|- [--jobs N] [--order-form-dir DIR] [--overwrite] [--results FILE]
                     [--save PROJECT]
       tarnwick-size --open PROJECT [--save PROJECT] [--order-form FILE]

Sizes a filter of the high-pressure (HK) or return-line (LK) series without windows: the same
checks, messages, numbers and part numbers as &quot;Suggest Filter&quot; in Tarnwick.

Options:
  --series HK|LK          filter series (required)
  --units metric|us       unit system of every number in and out; default: from the regional
                          setting, as Tarnwick decides it (only &quot;United States&quot; gives us)
  --language en|de        language of the texts (report, messages, order form, this help);
                          default: the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English
                          for a language without a translation. Codes, part numbers, JSON keys
                          and the batch&apos;s CSV stay as they are in any language
  --oil TEXT              an entry of the oil lists, e.g. &quot;Shell Tellus T 46&quot; (case and runs of
                          blanks do not matter); its grade follows the oil-list rule. Oil mode
  --grade N               an ISO viscosity grade (1 to 1500). Oil mode
  --hot-temp N            hot temperature, whole number, deg C or deg F (oil mode; default 0)
  --cold-temp N           cold temperature (oil mode; default 0)
  --hot-viscosity N       hot viscosity in cSt (viscosity mode, that is without --oil and
                          --grade; default 30)
  --cold-viscosity N      cold viscosity in cSt (viscosity mode; default 30)
  --flow N                flow rate, whole number, l/min or US gal/min
  --media L               filter media letter: HK A B C D E F G H; LK A B D E G N S
  --micron N              micron rating 3 5 10 20 25 40 60 (LK also 100); media and micron
                          together, in a combination the media dialog offers
  --seal B|E|V            seal NBR, EPDM or FPM (default B)
  --connection L          HK: B N U F G; LK: B N U F (default B)
  --valve L               HK only: O B R N M (default O)
  --indicator CODE        HK: V A E P; LK: M, &quot;G 42&quot;, &quot;G 110&quot;, &quot;G 220&quot; (default none)
  --voltage 024|110|220   HK: required with indicator P, refused otherwise
  --thermostop            HK: indicator with thermostop (needs an indicator)
  --indicator-pos 1|cover|2
                          LK: indicator position, required with an indicator
  --leakage 1|cover|2     LK: leakage-oil connection at that position (default none)
  --threaded-outlet       LK: threaded outlet
  --connection-size 0|1|2 LK: the standard (0), second (1) or third (2) connection size of the
                          chosen filter size; not with the SAE flange (default 0)
  --hot-limit X           permitted operating pressure drop in bar or psi
  --cold-limit X          permitted start-up pressure drop in bar or psi; both are checked as
                          the pressure-limit dialog&apos;s OK checks them (default: the series&apos;
                          standard limits; a limit not given stands at its standard value)
  --size N                take size N (1 to 6) instead of the recommended one; accepted only for
                          a suitable size, as &quot;Override&quot; in the calculations dialog
  --order-form FILE       also write the order form of the application as a one-page PDF
                          (A4; Letter in US customary units), as Tarnwick prints it; only when
                          the exit status is 0. Its numbers and date follow the regional
                          settings, as in Tarnwick. Only a regular file (or a new name) is
                          replaced, through a symbolic link where FILE is one
  --company TEXT          customer name on the order form
  --application TEXT      filter application on the order form
  --order-ref TEXT        order reference on the order form (written in capitals)
  --open FILE|-           size a saved application (.brennmoor; - for standard input): its
                          values stand for the options not given, and an option given replaces
                          the file&apos;s value (with --oil or --grade the oil, with a viscosity the
                          oil and that viscosity, with --media the media and micron); its
                          numbers are converted when --units names the other unit system. Sized
                          as saved (no option but --units, --order-form and the order details),
                          it keeps the size saved as chosen while that is suitable, and the
                          report says when the part number or the drops differ from the saved
                          ones; a saved connection size holds for its filter size only. A
                          project (several positions) has each position sized again, with the
                          options given over its own: the batch&apos;s CSV with its units column,
                          one row for each position in the project&apos;s order; --save then saves
                          the project with a new revision, and --order-form writes one PDF of
                          the summary pages (customer, positions with part and element numbers,
                          date, revision) and the order form of each position that may be
                          ordered
  --save FILE|-           also save the sized application as FILE (.brennmoor), as Tarnwick
                          saves it; not when the input is rejected, nor over a write-protected
                          file; - writes it to standard output in place of the report. With
                          --batch: the rows not rejected as a project, each position named by
                          its application column (&quot;Row N&quot; without one), its revisions
                          continuing those of a project saved over
  --json                  one JSON object instead of the readable report
  --compare               after the readable report, all six sizes side by side (drops,
                          limits, margins in percent, nominal flow and the share of it used,
                          every failing reason, the numbers of each suitable size) and, when no
                          size is suitable, what would fit
  --chart FILE            also write the pressure-drop chart of the calculations dialog for this
                          application to FILE: SVG, or PNG for a name ending in .png; the chosen
                          size is emphasised (none when no size is suitable)
  --batch FILE|-          size one application per CSV row of FILE (- for standard input)
  --jobs N                with --batch: size the rows in N threads (1 to 64; default 1); the
                          output is the same, in the same order
  --order-form-dir DIR    with --batch: the folder the order-form column&apos;s names are in
                          (default: the current folder)
  --overwrite             with --batch: an order form replaces an existing file of its name
  --results FILE          with --batch: write the results table to FILE instead of standard
                          output: CSV, or an XLSX workbook for a name ending in .xlsx; written
                          whole at the end (the table is held in memory until then)
  --help                  this text
  --version               the version

Codes may also be given as the windows&apos; item texts (&quot;EPDM&quot;, &quot;Pressure Gauge&quot;). An empty --seal,
--connection or --valve leaves that choice unspecified, and an empty --oil leaves the oil
unspecified, as in the window; the checks then report it. Without --flow, or without --media and
--micron, the checks report the missing value as the window does. Numbers are read and written
with a full stop as the decimal separator.

Output:
  A readable report on standard output. With --json one object: series, units, pressure_unit,
  mode, oil, grade, hot_temp, cold_temp (null in viscosity mode), hot_viscosity, cold_viscosity,
  flow, hot_limit, cold_limit, sizes (six, each with size, code, the three verdicts, table:
  the base-line, operating and start-up rows of viscosity, multiplier, element, housing and
  assembly drop, operating_margin and start_up_margin: what is left of each limit as a fraction
  of it, below 0 above the limit, nominal_flow in l/min or gal/min, and reasons: every failing
  verdict, flow_too_high, operating_too_high, start_up_too_high), recommended_size, chosen_size
  (0 for none), part_number, element_number, operating_drop, start_up_drop (null for none),
  order_allowed, messages (advisories of the limits, then what the window shows after the
  search) and alternatives (empty unless no size is suitable: each a change that makes one
  suitable, smallest size first, then the lower flows; kind media with media and micron, limits
  with hot_limit, cold_limit, hot_above_recommendation and cold_above_recommendation, cold_temp
  with cold_temp, or flow with flow; change in words; and size, code, part_number,
  element_number, operating_drop and start_up_drop of the size it gives). Pressures are in bar
  or psi, as the unit system in force.

  Example, the sizes compared for an enquiry that no size suits:
    tarnwick-size --series LK --grade 46 --hot-temp 50 --cold-temp 5 --flow 180 \
                  --media G --micron 10 --indicator M --indicator-pos 1 --compare

  Rejected input gives the window&apos;s messages in its order: one a line on
  standard error, or {&quot;errors&quot;: [...]} on standard output with --json.

Exit status:
  0  a suitable size was found and may be ordered
  1  no size is suitable, or the SAE-flange rule refuses the order (LK sizes 1 to 4)
  2  the input was rejected (the window&apos;s messages), the command line is wrong, the tool ran
     out of memory, or the order form, the chart or the saved application cannot be written
     (no report then)
  3  the output could not be written (a full disk, a closed standard output, a reader gone
     away); standard error says why, and a batch stops at the first failed write

  The order form, the chart and the saved application are made and written aside first, and
  put in place (each replacing its file whole) only after the report has gone out: when any
  cannot be made or written, or the status is 3, no file is changed. A file --open cannot
  take gives status 2 with the reason. Should the last step, putting a file
  in place, fail after the report, standard error says so and the status is 2. When
  the file is in place but its folder cannot be synced (so whether it survives a system
  crash is not known), standard error says that and the status stays. An empty name
  (--order-form &apos;&apos;, --save &apos;&apos;) is refused with status 2.

Batch:
  The first CSV line names the columns after the long options without dashes (series, oil,
  hot-temp, flow, media, micron, ...); any subset in any order, series required. An empty cell
  means the option is not given; thermostop and threaded-outlet take 1, 0, true, false, yes or
  no. Quoting follows RFC 4180 in and out (&quot;Shell Tellus T  46&quot;, &quot;1&quot;&quot;&quot;); a row with text after a
  closing quote (&quot;12&quot;5) is rejected. A header with semicolons and no comma makes a semicolon
  CSV, as a spreadsheet with a decimal comma saves it: numbers are read and written with a
  decimal comma, and standard error says so. A column the sizing does not know is the user&apos;s
  own: it goes through to the results, after the row number, and standard error names it once.
  Each input row gives one output row, in order; the rows go out in blocks, and at once
  whenever no more input is at hand:
    row,[own columns,]status,part_number,element_number,recommended_size,chosen_size,
    hot_viscosity,cold_viscosity,operating_drop,start_up_drop,message,alternative[,units]
  status is ok, no-filter, refused, rejected or form-not-written; message holds the messages,
  joined by &quot;; &quot;, a rejected row&apos;s starting with its row in the sheet (the header is row 1)
  and naming the columns; drops are rounded as the calculations dialog shows them, part
  numbers as the order form prints them; units comes when the input has a units column;
  alternative, on a no-filter row, the first change --compare lists and the part number it
  gives (&quot;Filter media Paper (D)  10 micron: LK 070 D10 B/B  M1&quot;), empty when none fits.
  An order-form column names the PDF of each row&apos;s order form (empty: none), with the columns
  company, application and order-ref; only ok rows get one, and a file that cannot be written
  keeps its row&apos;s sizing, with the status form-not-written and the reason in the message; a
  batch with that column is sized by one thread, whatever --jobs
  says. The names are relative to --order-form-dir; an absolute name, &apos;.&apos; or &apos;..&apos;, a name
  through a symbolic link, a name with a control character or a bidirectional control, the
  input or output file, the program&apos;s own files and settings files (in the program&apos;s folder
  every name they have there, the file there or not), a name an earlier row used, and an
  existing file without --overwrite are refused for that row. A
  row longer than 1 MiB or with more than 256 fields is rejected, and reading goes on at its
  end (the first line end outside quotes: one record is one row, whatever it holds); a row
  that does not end within 1 GiB stops the batch with status 2. Input in
  UTF-16 or UTF-32 is refused with status 2: save it as UTF-8. A rejected row does not stop
  the batch. The exit status is 0 when every row is ok, otherwise the highest status of its
  rows (1 for no-filter or refused, 2 for rejected or form-not-written); 2 without any output
  row when the file or
  its header cannot be read; 3 when the output cannot be written.

File names are taken as the bytes given, UTF-8 or not. Messages show control characters from
the input escaped: \0 for NUL, \t, \n and \r, \x1b for the other control characters, \u009b for
those from U+0080 to U+009F, and \xe9 for a byte of a file name that is not UTF-8.
</source>
        <translation>Aufruf: tarnwick-size --series HK|LK [Optionen]
       tarnwick-size --batch FILE|- [--jobs N] [--order-form-dir DIR] [--overwrite] [--results FILE]
                     [--save PROJECT]
       tarnwick-size --open PROJECT [--save PROJECT] [--order-form FILE]

Legt einen Filter der Hochdruck- (HK) oder Rücklaufbaureihe (LK) ohne Fenster aus: dieselben
Prüfungen, Meldungen, Zahlen und Bestellnummern wie &quot;Filter ermitteln&quot; in Tarnwick.

Optionen:
  --series HK|LK          Filterbaureihe (erforderlich)
  --units metric|us       Einheitensystem aller Zahlen der Ein- und Ausgabe; Vorgabe: aus der
                          Regionaleinstellung, wie Tarnwick sie auswertet (nur &quot;United States&quot;
                          ergibt us)
  --language en|de        Sprache der Texte (Bericht, Meldungen, Bestellformular, diese Hilfe);
                          Vorgabe: die des Locales (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
                          Englisch für eine Sprache ohne Übersetzung. Codes, Bestellnummern,
                          JSON-Schlüssel und die CSV des Stapels bleiben in jeder Sprache gleich
  --oil TEXT              ein Eintrag der Öllisten, z. B. &quot;Shell Tellus T 46&quot; (Groß- und
                          Kleinschreibung und mehrfache Leerzeichen zählen nicht); seine
                          Viskositätsklasse folgt der Regel der Öllisten. Ölmodus
  --grade N               eine ISO-Viskositätsklasse (1 bis 1500). Ölmodus
  --hot-temp N            warme Temperatur, ganze Zahl, deg C oder deg F (Ölmodus; Vorgabe 0)
  --cold-temp N           kalte Temperatur (Ölmodus; Vorgabe 0)
  --hot-viscosity N       Betriebsviskosität in cSt (Viskositätsmodus, also ohne --oil und
                          --grade; Vorgabe 30)
  --cold-viscosity N      Anfahrviskosität in cSt (Viskositätsmodus; Vorgabe 30)
  --flow N                Durchfluss, ganze Zahl, l/min oder US gal/min
  --media L               Buchstabe des Filtermaterials: HK A B C D E F G H; LK A B D E G N S
  --micron N              Filterfeinheit in µm 3 5 10 20 25 40 60 (LK auch 100); Filtermaterial
                          und Filterfeinheit zusammen, in einer Kombination, die der Dialog des
                          Filtermaterials anbietet
  --seal B|E|V            Dichtung NBR, EPDM oder FPM (Vorgabe B)
  --connection L          HK: B N U F G; LK: B N U F (Vorgabe B)
  --valve L               nur HK: O B R N M (Vorgabe O)
  --indicator CODE        HK: V A E P; LK: M, &quot;G 42&quot;, &quot;G 110&quot;, &quot;G 220&quot; (Vorgabe keine)
  --voltage 024|110|220   HK: erforderlich bei Anzeige P, sonst abgelehnt
  --thermostop            HK: Verschmutzungsanzeige mit Thermostop (braucht eine Anzeige)
  --indicator-pos 1|cover|2
                          LK: Position der Verschmutzungsanzeige, bei einer Anzeige erforderlich
  --leakage 1|cover|2     LK: Leckölanschluss an dieser Position (Vorgabe keiner)
  --threaded-outlet       LK: Gewindeauslass
  --connection-size 0|1|2 LK: die Standard- (0), zweite (1) oder dritte (2) Anschlussgröße der
                          gewählten Filtergröße; nicht beim SAE-Flansch (Vorgabe 0)
  --hot-limit X           zulässiger Betriebs-Differenzdruck in bar oder psi
  --cold-limit X          zulässiger Anfahr-Differenzdruck in bar oder psi; beide werden so
                          geprüft, wie OK im Dialog der Druckgrenzen sie prüft (Vorgabe: die
                          Standardgrenzen der Baureihe; eine nicht angegebene Grenze steht auf
                          ihrem Standardwert)
  --size N                Größe N (1 bis 6) statt der empfohlenen nehmen; nur für eine geeignete
                          Größe angenommen, wie &quot;Übernehmen&quot; im Dialog der Berechnungen
  --order-form FILE       zusätzlich das Bestellformular der Anwendung als einseitiges PDF
                          schreiben (A4; Letter in US-Einheiten), wie Tarnwick es druckt; nur
                          bei Exit-Status 0. Seine Zahlen und sein Datum folgen der
                          Regionaleinstellung, wie in Tarnwick. Ersetzt wird nur eine reguläre
                          Datei (oder ein neuer Name), über einen symbolischen Link, wo FILE einer ist
  --company TEXT          Kunde auf dem Bestellformular
  --application TEXT      Filteranwendung auf dem Bestellformular
  --order-ref TEXT        Bestellreferenz auf dem Bestellformular (in Großbuchstaben geschrieben)
  --open FILE|-           eine gespeicherte Anwendung auslegen (.brennmoor; - für die
                          Standardeingabe): ihre Werte gelten für die nicht angegebenen Optionen,
                          und eine angegebene Option ersetzt den Wert der Datei (mit --oil oder
                          --grade das Öl, mit einer Viskosität das Öl und diese Viskosität, mit
                          --media das Filtermaterial und die Filterfeinheit); ihre Zahlen werden
                          umgerechnet, wenn --units das andere Einheitensystem nennt. Wie
                          gespeichert ausgelegt (keine Option außer --units, --order-form und
                          den Bestellangaben), behält sie die gespeicherte Größe als gewählte,
                          solange diese geeignet ist, und der Bericht sagt, wenn die
                          Bestellnummer oder die Differenzdrücke von den gespeicherten abweichen;
                          eine gespeicherte Anschlussgröße gilt nur für ihre Filtergröße. Bei
                          einem Projekt (mehrere Positionen) wird jede Position neu ausgelegt,
                          mit den angegebenen Optionen über ihren eigenen: die CSV des Stapels
                          mit ihrer Spalte units, eine Zeile je Position in der Reihenfolge des
                          Projekts; --save speichert das Projekt dann mit einer neuen Revision,
                          und --order-form schreibt ein PDF aus den Übersichtsseiten (Kunde,
                          Positionen mit Bestell- und Elementnummern, Datum, Revision) und dem
                          Bestellformular jeder Position, die bestellt werden kann
  --save FILE|-           zusätzlich die ausgelegte Anwendung als FILE (.brennmoor) speichern,
                          wie Tarnwick sie speichert; nicht bei abgelehnter Eingabe und nicht
                          über eine schreibgeschützte Datei; - schreibt sie statt des Berichts
                          auf die Standardausgabe. Mit --batch: die nicht abgelehnten Zeilen
                          als Projekt, jede Position nach ihrer Spalte application benannt
                          (&quot;Row N&quot; ohne eine), ihre Revisionen setzen die eines
                          überschriebenen Projekts fort
  --json                  ein JSON-Objekt statt des lesbaren Berichts
  --compare               nach dem lesbaren Bericht alle sechs Größen nebeneinander
                          (Differenzdrücke, Grenzen, Reserven in Prozent, Nenndurchfluss und
                          sein genutzter Anteil, jeder Ablehnungsgrund, die Nummern jeder
                          geeigneten Größe) und, wenn keine Größe geeignet ist, was passen würde
  --chart FILE            zusätzlich das Differenzdruck-Diagramm des Dialogs der Berechnungen
                          für diese Anwendung in FILE schreiben: SVG, oder PNG für einen Namen
                          auf .png; die gewählte Größe ist hervorgehoben (keine, wenn keine Größe
                          geeignet ist)
  --batch FILE|-          eine Anwendung je CSV-Zeile von FILE auslegen (- für die Standardeingabe)
  --jobs N                mit --batch: die Zeilen in N Threads auslegen (1 bis 64; Vorgabe 1);
                          die Ausgabe ist dieselbe, in derselben Reihenfolge
  --order-form-dir DIR    mit --batch: der Ordner der Namen in der Spalte order-form
                          (Vorgabe: der aktuelle Ordner)
  --overwrite             mit --batch: ein Bestellformular ersetzt eine vorhandene Datei seines
                          Namens
  --results FILE          mit --batch: die Ergebnistabelle statt auf die Standardausgabe in FILE
                          schreiben: CSV, oder eine XLSX-Arbeitsmappe für einen Namen auf .xlsx;
                          am Ende als Ganzes geschrieben (bis dahin bleibt die Tabelle im Speicher)
  --help                  dieser Text
  --version               die Version

Codes können auch als die Eintragstexte der Fenster angegeben werden (&quot;EPDM&quot;, &quot;Pressure Gauge&quot;).
Ein leeres --seal, --connection oder --valve lässt diese Wahl offen, und ein leeres --oil lässt
das Öl offen, wie im Fenster; die Prüfungen melden es dann. Ohne --flow, oder ohne --media und
--micron, melden die Prüfungen den fehlenden Wert wie das Fenster. Zahlen werden mit einem Punkt
als Dezimaltrennzeichen gelesen und geschrieben.

Ausgabe:
  Ein lesbarer Bericht auf der Standardausgabe. Mit --json ein Objekt: series, units,
  pressure_unit, mode, oil, grade, hot_temp, cold_temp (null im Viskositätsmodus),
  hot_viscosity, cold_viscosity, flow, hot_limit, cold_limit, sizes (sechs, jede mit size, code,
  den drei Urteilen, table: die Zeilen Grundwert, Betrieb und Anfahren von Viskosität, Faktor,
  Element-, Gehäuse- und Gesamt-Differenzdruck, operating_margin und start_up_margin: was von
  jeder Grenze bleibt, als Anteil an ihr, unter 0 über der Grenze, nominal_flow in l/min oder
  gal/min, und reasons: jedes nicht erfüllte Urteil, flow_too_high, operating_too_high,
  start_up_too_high), recommended_size, chosen_size (0 für keine), part_number, element_number,
  operating_drop, start_up_drop (null für keine), order_allowed, messages (Hinweise zu den
  Grenzen, dann was das Fenster nach der Suche zeigt) und alternatives (leer, außer wenn keine
  Größe geeignet ist: jede eine Änderung, die eine geeignet macht, kleinste Größe zuerst, dann
  die kleineren Durchflüsse; kind media mit media und micron, limits mit hot_limit, cold_limit,
  hot_above_recommendation und cold_above_recommendation, cold_temp mit cold_temp, oder flow mit
  flow; change in Worten; und size, code, part_number, element_number, operating_drop und
  start_up_drop der Größe, die sie ergibt). Drücke sind in bar oder psi, je nach geltendem
  Einheitensystem.

  Beispiel, die Größen verglichen für eine Anfrage, zu der keine Größe passt:
    tarnwick-size --series LK --grade 46 --hot-temp 50 --cold-temp 5 --flow 180 \
                  --media G --micron 10 --indicator M --indicator-pos 1 --compare

  Abgelehnte Eingabe ergibt die Meldungen des Fensters in seiner Reihenfolge: eine je Zeile auf
  der Standardfehlerausgabe, oder {&quot;errors&quot;: [...]} auf der Standardausgabe mit --json.

Exit-Status:
  0  eine geeignete Größe wurde gefunden und darf bestellt werden
  1  keine Größe ist geeignet, oder die Regel des SAE-Flanschs lehnt die Bestellung ab
     (LK-Größen 1 bis 4)
  2  die Eingabe wurde abgelehnt (die Meldungen des Fensters), die Kommandozeile ist falsch,
     dem Werkzeug ging der Speicher aus, oder das Bestellformular, das Diagramm oder die
     gespeicherte Anwendung kann nicht geschrieben werden (dann kein Bericht)
  3  die Ausgabe konnte nicht geschrieben werden (eine volle Platte, eine geschlossene
     Standardausgabe, ein beendeter Leser); die Standardfehlerausgabe sagt warum, und ein Stapel
     endet beim ersten fehlgeschlagenen Schreiben

  Das Bestellformular, das Diagramm und die gespeicherte Anwendung werden zuerst beiseite
  erstellt und geschrieben und erst an ihren Platz gesetzt (jedes ersetzt seine Datei ganz),
  nachdem der Bericht hinaus ist: kann eines nicht erstellt oder geschrieben werden, oder ist der
  Status 3, wird keine Datei geändert. Eine Datei, die --open nicht nehmen kann, ergibt Status 2
  mit dem Grund. Schlägt der letzte Schritt, das Setzen einer Datei an ihren Platz, nach dem
  Bericht fehl, sagt die Standardfehlerausgabe es, und der Status ist 2. Ist die Datei an ihrem
  Platz, kann ihr Ordner aber nicht synchronisiert werden (ob sie einen Systemabsturz übersteht,
  ist dann nicht bekannt), sagt die Standardfehlerausgabe das, und der Status bleibt. Ein leerer
  Name (--order-form &apos;&apos;, --save &apos;&apos;) wird mit Status 2 abgelehnt.

Stapel:
  Die erste CSV-Zeile benennt die Spalten nach den langen Optionen ohne Striche (series, oil,
  hot-temp, flow, media, micron, ...); jede Auswahl in jeder Reihenfolge, series erforderlich.
  Eine leere Zelle heißt, die Option ist nicht angegeben; thermostop und threaded-outlet nehmen
  1, 0, true, false, yes oder no. Das Quoting folgt RFC 4180 in Ein- und Ausgabe (&quot;Shell Tellus
  T  46&quot;, &quot;1&quot;&quot;&quot;); eine Zeile mit Text nach einem schließenden Anführungszeichen (&quot;12&quot;5) wird
  abgelehnt. Eine Kopfzeile mit Semikolons und ohne Komma ergibt eine Semikolon-CSV, wie eine
  Tabellenkalkulation mit Dezimalkomma sie speichert: Zahlen werden mit einem Dezimalkomma gelesen
  und geschrieben, und die Standardfehlerausgabe sagt es. Eine Spalte, die die Auslegung nicht
  kennt, ist eine eigene des Benutzers: sie geht nach der Zeilennummer in die Ergebnisse, und die
  Standardfehlerausgabe nennt sie einmal. Jede Eingabezeile ergibt eine Ausgabezeile, in
  Reihenfolge; die Zeilen gehen in Blöcken hinaus, und sofort, wann immer keine weitere Eingabe
  bereitsteht:
    row,[eigene Spalten,]status,part_number,element_number,recommended_size,chosen_size,
    hot_viscosity,cold_viscosity,operating_drop,start_up_drop,message,alternative[,units]
  status ist ok, no-filter, refused, rejected oder form-not-written; message enthält die
  Meldungen, verbunden mit &quot;; &quot;, die einer abgelehnten Zeile beginnend mit ihrer Zeile in der
  Tabelle (die Kopfzeile ist Zeile 1) und mit den Namen der Spalten; Differenzdrücke sind gerundet,
  wie der Dialog der Berechnungen sie zeigt, Bestellnummern, wie das Bestellformular sie druckt;
  units kommt, wenn die Eingabe eine Spalte units hat; alternative, in einer Zeile no-filter, die erste Änderung, die --compare nennt, und die
  Bestellnummer, die sie ergibt (&quot;Filter media Paper (D)  10 micron: LK 070 D10 B/B  M1&quot;), leer,
  wenn keine passt. Eine Spalte order-form nennt das PDF des Bestellformulars jeder Zeile (leer: keines), mit
  den Spalten company, application und order-ref; nur ok-Zeilen bekommen eines, und eine Datei,
  die nicht geschrieben werden kann, lässt ihrer Zeile die Auslegung, mit dem Status
  form-not-written und dem Grund in der Meldung; ein Stapel mit dieser Spalte wird
  von einem Thread ausgelegt, was auch immer --jobs sagt. Die Namen sind relativ zu
  --order-form-dir; ein absoluter Name, &apos;.&apos; oder &apos;..&apos;, ein Name über einen symbolischen Link, ein
  Name mit einem Steuerzeichen oder einer bidirektionalen Steuerung, die Ein- oder Ausgabedatei,
  die eigenen Dateien und Einstellungsdateien des Programms (im Ordner des Programms jeder Name,
  den sie dort haben, ob die Datei dort ist oder nicht), ein Name, den eine frühere Zeile
  benutzte, und eine vorhandene Datei ohne --overwrite werden für diese Zeile abgelehnt. Eine
  Zeile länger als 1 MiB oder mit mehr als 256 Feldern wird abgelehnt, und das Lesen geht an
  ihrem Ende weiter (dem ersten Zeilenende außerhalb von Anführungszeichen: ein Datensatz ist
  eine Zeile, was er auch enthält); eine Zeile, die nicht innerhalb von 1 GiB endet, beendet den
  Stapel mit Status 2. Eingabe in UTF-16 oder UTF-32 wird mit Status 2 abgelehnt: bitte als UTF-8
  speichern. Eine abgelehnte Zeile beendet den Stapel nicht. Der Exit-Status ist 0, wenn jede
  Zeile ok ist, sonst der höchste Status seiner Zeilen (1 für no-filter oder refused, 2 für
  rejected oder form-not-written); 2 ohne jede Ausgabezeile, wenn die Datei oder ihre Kopfzeile nicht gelesen werden
  kann; 3, wenn die Ausgabe nicht geschrieben werden kann.

Dateinamen werden als die angegebenen Bytes genommen, UTF-8 oder nicht. Meldungen zeigen
Steuerzeichen aus der Eingabe maskiert: \0 für NUL, \t, \n und \r, \x1b für die anderen
Steuerzeichen, \u009b für die von U+0080 bis U+009F, und \xe9 für ein Byte eines Dateinamens,
das kein UTF-8 ist.
</translation>
    </message>
    <message>
        <source>--save -: standard output holds the CSV, not the saved project</source>
        <translation>--save -: die Standardausgabe enthält die CSV, nicht das gespeicherte Projekt</translation>
    </message>
    <message>
        <source>--%1: a project is sized as a batch, into CSV</source>
        <translation>--%1: ein Projekt wird wie ein Stapel ausgelegt, in CSV</translation>
    </message>
    <message>
        <source>--save: the position &quot;%1&quot; was rejected and is saved as it was</source>
        <translation>--save: die Position „%1“ wurde abgelehnt und wird gespeichert, wie sie war</translation>
    </message>
    <message>
        <source>--open: a batch reads CSV</source>
        <translation>--open: ein Stapel liest CSV</translation>
    </message>
    <message>
        <source>--save &apos;%1&apos;: no row was sized; nothing is saved</source>
        <translation>--save &apos;%1&apos;: keine Zeile wurde ausgelegt; nichts wird gespeichert</translation>
    </message>
</context>
<context>
    <name>SizeComparison</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>flow above nominal flow</source>
        <translation>Durchfluss über Nenndurchfluss</translation>
    </message>
    <message>
        <source>operating drop above limit</source>
        <translation>Betriebs-Differenzdruck über Grenze</translation>
    </message>
    <message>
        <source>start-up drop above limit</source>
        <translation>Anfahr-Differenzdruck über Grenze</translation>
    </message>
    <message>
        <source>Filter media %1</source>
        <translation>Filtermaterial %1</translation>
    </message>
    <message>
        <source>Pressure limits hot %1, cold %2</source>
        <translation>Druckgrenzen warm %1, kalt %2</translation>
    </message>
    <message>
        <source>Cold temperature %1 %2</source>
        <translation>Temperatur kalt %1 %2</translation>
    </message>
    <message>
        <source>Flow rate %1 %2</source>
        <translation>Durchfluss %1 %2</translation>
    </message>
    <message>
        <source>hot limit above the recommendation of %1</source>
        <translation>Grenze warm über der Empfehlung von %1</translation>
    </message>
    <message>
        <source>cold limit above the recommendation of %1</source>
        <translation>Grenze kalt über der Empfehlung von %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Operating drop</source>
        <translation>Differenzdruck Betrieb</translation>
    </message>
    <message>
        <source>Hot limit</source>
        <translation>Grenze warm</translation>
    </message>
    <message>
        <source>Operating margin</source>
        <translation>Reserve Betrieb</translation>
    </message>
    <message>
        <source>Start-up drop</source>
        <translation>Differenzdruck Anfahren</translation>
    </message>
    <message>
        <source>Cold limit</source>
        <translation>Grenze kalt</translation>
    </message>
    <message>
        <source>Start-up margin</source>
        <translation>Reserve Anfahren</translation>
    </message>
    <message>
        <source>Nominal flow</source>
        <translation>Nenndurchfluss</translation>
    </message>
    <message>
        <source>Flow share</source>
        <translation>Durchflussanteil</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Element number</source>
        <translation>Elementnummer</translation>
    </message>
    <message>
        <source>recommended</source>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>suitable</source>
        <translation>geeignet</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>SizeReport</name>
    <message>
        <source>suitable</source>
        <translation>geeignet</translation>
    </message>
    <message>
        <source>, recommended</source>
        <translation>, empfohlen</translation>
    </message>
    <message>
        <source>, chosen</source>
        <translation>, gewählt</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Baureihe</translation>
    </message>
    <message>
        <source>%1 %2, %3 units</source>
        <translation>%1 %2, Einheiten: %3</translation>
    </message>
    <message>
        <source>high pressure</source>
        <translation>Hochdruck</translation>
    </message>
    <message>
        <source>return line</source>
        <translation>Rücklauf</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>US customary</source>
        <translation>US</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>%1 (ISO grade %2), hot %3 %5, cold %4 %5</source>
        <translation>%1 (ISO-Klasse %2), warm %3 %5, kalt %4 %5</translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation>Viskosität</translation>
    </message>
    <message>
        <source>hot %1 cSt, cold %2 cSt</source>
        <translation>warm %1 cSt, kalt %2 cSt</translation>
    </message>
    <message>
        <source>Flow rate</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>hot %1, cold %2</source>
        <translation>warm %1, kalt %2</translation>
    </message>
    <message>
        <source>Filter media</source>
        <translation>Filtermedium</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Dichtung</translation>
    </message>
    <message>
        <source>O-Ring seal</source>
        <translation>O-Ring</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Valve</source>
        <translation>Ventil</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Add. features</source>
        <translation>Zusätze</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Anfahren</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>(pressure drops in %1)</source>
        <translation>(Differenzdrücke in %1)</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Conn. size</source>
        <translation>Anschlussgr.</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>Diff.-drücke</translation>
    </message>
    <message>
        <source>operating %1 %3, start-up %2 %3</source>
        <translation>Betrieb %1 %3, Anfahren %2 %3</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>erlaubt</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Sizes compared</source>
        <translation>Größen im Vergleich</translation>
    </message>
    <message>
        <source>No change of media, limits, cold temperature or flow makes a size suitable.</source>
        <translation>Keine Änderung von Filtermaterial, Grenzen, kalter Temperatur oder Durchfluss macht eine Größe geeignet.</translation>
    </message>
    <message>
        <source>What would fit</source>
        <translation>Was passen würde</translation>
    </message>
</context>
<context>
    <name>SizeRequest</name>
    <message>
        <source>%1 &apos;%2&apos;: use 1, 0, true, false, yes or no</source>
        <translation>%1 &apos;%2&apos;: 1, 0, true, false, yes oder no verwenden</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: a whole number from %3 to %4 is expected</source>
        <translation>%1 &apos;%2&apos;: erwartet wird eine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>--media &apos;%1&apos;: the %2 series offers the media %3</source>
        <translation>--media &apos;%1&apos;: die Baureihe %2 bietet die Filtermaterialien %3</translation>
    </message>
    <message>
        <source>--micron &apos;%1&apos;: the %2 series offers %3 micron</source>
        <translation>--micron &apos;%1&apos;: die Baureihe %2 bietet %3 µm</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: use %3</source>
        <translation>%1 &apos;%2&apos;: %3 verwenden</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: use 1, cover or 2</source>
        <translation>%1 &apos;%2&apos;: 1, cover oder 2 verwenden</translation>
    </message>
    <message>
        <source>--indicator &apos;%1&apos;: the HK series offers V, A, E or P</source>
        <translation>--indicator &apos;%1&apos;: die Baureihe HK bietet V, A, E oder P</translation>
    </message>
    <message>
        <source>--thermostop needs an indicator (--indicator V, A, E or P)</source>
        <translation>--thermostop braucht eine Anzeige (--indicator V, A, E oder P)</translation>
    </message>
    <message>
        <source>--voltage is required with --indicator P (024, 110 or 220)</source>
        <translation>--voltage ist bei --indicator P erforderlich (024, 110 oder 220)</translation>
    </message>
    <message>
        <source>--voltage &apos;%1&apos;: use 024, 110 or 220</source>
        <translation>--voltage &apos;%1&apos;: 024, 110 oder 220 verwenden</translation>
    </message>
    <message>
        <source>--voltage is only for --indicator P</source>
        <translation>--voltage gilt nur für --indicator P</translation>
    </message>
    <message>
        <source>--indicator &apos;%1&apos;: the LK series offers M, &quot;G 42&quot;, &quot;G 110&quot; or &quot;G 220&quot;</source>
        <translation>--indicator &apos;%1&apos;: die Baureihe LK bietet M, &quot;G 42&quot;, &quot;G 110&quot; oder &quot;G 220&quot;</translation>
    </message>
    <message>
        <source>--indicator-pos is required with an indicator (1, cover or 2)</source>
        <translation>--indicator-pos ist bei einer Anzeige erforderlich (1, cover oder 2)</translation>
    </message>
    <message>
        <source>--indicator-pos needs an indicator (--indicator M, &quot;G 42&quot;, &quot;G 110&quot; or &quot;G 220&quot;)</source>
        <translation>--indicator-pos braucht eine Anzeige (--indicator M, &quot;G 42&quot;, &quot;G 110&quot; oder &quot;G 220&quot;)</translation>
    </message>
    <message>
        <source>--connection-size: the SAE flange takes no connection size</source>
        <translation>--connection-size: der SAE-Flansch hat keine Anschlussgröße</translation>
    </message>
    <message>
        <source>--connection-size needs a connection (B, N or U)</source>
        <translation>--connection-size braucht einen Anschluss (B, N oder U)</translation>
    </message>
    <message>
        <source>--series is required (HK or LK)</source>
        <translation>--series ist erforderlich (HK oder LK)</translation>
    </message>
    <message>
        <source>--series &apos;%1&apos;: use HK or LK</source>
        <translation>--series &apos;%1&apos;: HK oder LK verwenden</translation>
    </message>
    <message>
        <source>--units &apos;%1&apos;: use metric or us</source>
        <translation>--units &apos;%1&apos;: metric oder us verwenden</translation>
    </message>
    <message>
        <source>%1 is for the %2 series only</source>
        <translation>%1 gilt nur für die Baureihe %2</translation>
    </message>
    <message>
        <source>--oil and --grade: give one of them, not both</source>
        <translation>--oil und --grade: nur eines von beiden angeben</translation>
    </message>
    <message>
        <source>--oil &apos;%1&apos; is no entry of the oil lists</source>
        <translation>--oil &apos;%1&apos; steht in keiner Ölliste</translation>
    </message>
    <message>
        <source>%1 is for viscosity mode only (without --oil and --grade)</source>
        <translation>%1 gilt nur im Viskositätsmodus (ohne --oil und --grade)</translation>
    </message>
    <message>
        <source>%1 needs an oil (--oil or --grade)</source>
        <translation>%1 braucht ein Öl (--oil oder --grade)</translation>
    </message>
    <message>
        <source>--micron needs --media</source>
        <translation>--micron braucht --media</translation>
    </message>
    <message>
        <source>--media needs --micron</source>
        <translation>--media braucht --micron</translation>
    </message>
    <message>
        <source>--micron %1: not offered with --media %2, which takes %3 micron</source>
        <translation>--micron %1: nicht mit --media %2 erhältlich, das %3 µm bietet</translation>
    </message>
</context>
<context>
    <name>SizingChart</name>
    <message>
        <source>--chart &apos;%1&apos;: the file name must end in .svg or .png</source>
        <translation>--chart &apos;%1&apos;: der Dateiname muss auf .svg oder .png enden</translation>
    </message>
    <message>
        <source>--chart: cannot load %1: %2</source>
        <translation>--chart: %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>--chart: cannot make the chart: %1</source>
        <translation>--chart: das Diagramm kann nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>SizingRun</name>
    <message>
        <source>--size %1: %2 %3 cannot be taken: %4</source>
        <translation>--size %1: %2 %3 kann nicht gewählt werden: %4</translation>
    </message>
    <message>
        <source>--connection-size %1: LK %2 with %3 offers %4</source>
        <translation>--connection-size %1: LK %2 mit %3 bietet %4</translation>
    </message>
    <message>
        <source>the application was not settled</source>
        <translation>die Anwendung wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>The connection size saved was chosen for LK %1; LK %2 takes its standard connection size %3.</source>
        <translation>Die gespeicherte Anschlussgröße wurde für LK %1 gewählt; LK %2 nimmt seine Standard-Anschlussgröße %3.</translation>
    </message>
</context>
<context>
    <name>SuggestChecks</name>
    <message>
        <source>Oil has not been specified</source>
        <translation>Das Öl wurde nicht angegeben</translation>
    </message>
    <message>
        <source>Cold Temperature must be less than Hot</source>
        <translation>Die kalte Temperatur muss niedriger als die warme sein</translation>
    </message>
    <message>
        <source>Hot Viscosity must be less than Cold</source>
        <translation>Die warme Viskosität muss kleiner als die kalte sein</translation>
    </message>
    <message>
        <source>Flow Rate has not been entered.</source>
        <translation>Der Durchfluss wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>Flow Rate must be greater than zero.</source>
        <translation>Der Durchfluss muss größer als null sein.</translation>
    </message>
    <message>
        <source>Flow Rate must not exceed 600 litres per minute.</source>
        <translation>Der Durchfluss darf 600 Liter pro Minute nicht übersteigen.</translation>
    </message>
    <message>
        <source>Flow Rate must not exceed 160 gallons per minute.</source>
        <translation>Der Durchfluss darf 160 Gallonen pro Minute nicht übersteigen.</translation>
    </message>
    <message>
        <source>Filter Media has not been specified</source>
        <translation>Das Filtermaterial wurde nicht angegeben</translation>
    </message>
    <message>
        <source>Temperature must not exceed 200 C</source>
        <translation>Die Temperatur darf 200 °C nicht übersteigen</translation>
    </message>
    <message>
        <source>Temperature must not exceed 400 F</source>
        <translation>Die Temperatur darf 400 °F nicht übersteigen</translation>
    </message>
    <message>
        <source>Temparature must be at least -50 C</source>
        <translation>Die Temperatur muss mindestens -50 °C betragen</translation>
    </message>
    <message>
        <source>Temparature must be at least -60 F</source>
        <translation>Die Temperatur muss mindestens -60 °F betragen</translation>
    </message>
    <message>
        <source>Viscosity must not exceed 3000 cSt</source>
        <translation>Die Viskosität darf 3000 cSt nicht übersteigen</translation>
    </message>
    <message>
        <source>Viscosity must be at least %1 cSt</source>
        <translation>Die Viskosität muss mindestens %1 cSt betragen</translation>
    </message>
    <message>
        <source>Seal has not been specified</source>
        <translation>Die Dichtung wurde nicht angegeben</translation>
    </message>
    <message>
        <source>Connection has not been specified</source>
        <translation>Der Anschluss wurde nicht angegeben</translation>
    </message>
    <message>
        <source>Valve has not been specified</source>
        <translation>Das Ventil wurde nicht angegeben</translation>
    </message>
    <message>
        <source>O-Ring Seal has not been specified</source>
        <translation>Die O-Ring-Dichtung wurde nicht angegeben</translation>
    </message>
    <message>
        <source>Indicator and Leakage Oil Connection cannot be installed in the same Position</source>
        <translation>Verschmutzungsanzeige und Leckölanschluss können nicht an derselben Position eingebaut werden</translation>
    </message>
    <message>
        <source>No filter is suitable to these conditions.</source>
        <translation>Für diese Bedingungen ist kein Filter geeignet.</translation>
    </message>
    <message>
        <source>SAE-Flange Connection is only available for LK 090 and LK 130 filters</source>
        <translation>Der SAE-Flanschanschluss ist nur für die Filter LK 090 und LK 130 erhältlich</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <source>Sizes compared</source>
        <translation>Größen im Vergleich</translation>
    </message>
    <message>
        <source>What would fit:</source>
        <translation>Was passen würde:</translation>
    </message>
    <message>
        <source>What would fit</source>
        <translation>Was passen würde</translation>
    </message>
    <message>
        <source>&amp;Take Alternative</source>
        <translation>&amp;Alternative übernehmen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Compare Sizes - %1 series</source>
        <translation>Größen vergleichen - Baureihe %1</translation>
    </message>
    <message>
        <source>&amp;Sizes:</source>
        <translation>&amp;Größen:</translation>
    </message>
    <message>
        <source>Make the selected change in the selection window and suggest again</source>
        <translation>Die gewählte Änderung im Auswahlfenster vornehmen und neu ermitteln</translation>
    </message>
    <message>
        <source>Copy the tables as tab-separated text</source>
        <translation>Die Tabellen als tabulatorgetrennten Text kopieren</translation>
    </message>
    <message>
        <source>%1 is the smallest suitable size: %2</source>
        <translation>%1 ist die kleinste geeignete Größe: %2</translation>
    </message>
    <message>
        <source>No change of media, limits, cold temperature or flow makes a size suitable.</source>
        <translation>Keine Änderung von Filtermaterial, Grenzen, kalter Temperatur oder Durchfluss macht eine Größe geeignet.</translation>
    </message>
    <message>
        <source>&amp;What would fit:</source>
        <translation>&amp;Was passen würde:</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Vergleich exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The comparison could not be written to &quot;%1&quot;: %2</source>
        <translation>Der Vergleich konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TDropChartView</name>
    <message>
        <source>Pressure-drop chart</source>
        <translation>Differenzdruck-Diagramm</translation>
    </message>
</context>
<context>
    <name>THPIndicator</name>
    <message>
        <source>Indicator Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Thermostop</source>
        <translation>Thermostop</translation>
    </message>
</context>
<context>
    <name>THighPressureForm</name>
    <message>
        <source>High Pressure Filters</source>
        <translation>Hochdruckfilter</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Dichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Valve</source>
        <translation>Ventil</translation>
    </message>
</context>
<context>
    <name>TIndicatorDialog</name>
    <message>
        <source>Indicator Type</source>
        <translation>Anzeigetyp</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Brennmoor</source>
        <translation>Brennmoor</translation>
    </message>
    <message>
        <source>© TRAVEK Filters</source>
        <translation>© TRAVEK Filters</translation>
    </message>
    <message>
        <source>Calculations are intended as a guide only. Critical systems should be checked thoroughly.</source>
        <translation>Die Berechnungen sind nur Richtwerte. Kritische Systeme sollten gründlich geprüft werden.</translation>
    </message>
    <message>
        <source>Technical specifications are subject to change without notification.</source>
        <translation>Technische Änderungen ohne Ankündigung vorbehalten.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>TRAVEK logo</source>
        <translation>TRAVEK-Logo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>High Pressure Filters - up to 420 bar</source>
        <translation>Hochdruckfilter - bis 420 bar</translation>
    </message>
    <message>
        <source>Return Line Filters - up to 16 bar</source>
        <translation>Rücklauffilter - bis 16 bar</translation>
    </message>
    <message>
        <source>High Pressure Filters - up to 6100 psi</source>
        <translation>Hochdruckfilter - bis 6100 psi</translation>
    </message>
    <message>
        <source>Return Line Filters - up to 235 psi</source>
        <translation>Rücklauffilter - bis 235 psi</translation>
    </message>
    <message>
        <source>Brennmoor was written by the Travek engineering team.</source>
        <translation>Brennmoor wurde vom Travek-Entwicklungsteam geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Brennmoor keeps this language.</source>
        <translation>Brennmoor behält diese Sprache bei.</translation>
    </message>
    <message>
        <source>The language changes to %1 when Brennmoor is started next.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Brennmoor zu %1.</translation>
    </message>
    <message>
        <source>&amp;Project...</source>
        <translation>&amp;Projekt...</translation>
    </message>
</context>
<context>
    <name>TMakerLogo</name>
    <message>
        <source>TRAVEK logo</source>
        <translation>TRAVEK-Logo</translation>
    </message>
</context>
<context>
    <name>TMediaDialog</name>
    <message>
        <source>Filter Options</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <source>Filter Material</source>
        <translation>Filtermaterial</translation>
    </message>
    <message>
        <source>Micron Rating</source>
        <translation>Filterfeinheit</translation>
    </message>
</context>
<context>
    <name>TOptionDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOrderEntryForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create Order Form</source>
        <translation>Bestellformular erstellen</translation>
    </message>
    <message>
        <source>Your Company Name</source>
        <translation>Ihr Firmenname</translation>
    </message>
    <message>
        <source>Filter Application</source>
        <translation>Filteranwendung</translation>
    </message>
    <message>
        <source>Your Order Number</source>
        <translation>Ihre Bestellnummer</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TOrderFormWindow</name>
    <message>
        <source>Order form page</source>
        <translation>Seite des Bestellformulars</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Order Form</source>
        <translation>Bestellformular</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Page position</source>
        <translation>Seitenposition</translation>
    </message>
    <message>
        <source>The order form could not be printed on &quot;%1&quot;.</source>
        <translation>Das Bestellformular konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>The order form could not be printed on &quot;%1&quot;: %2.</source>
        <translation>Das Bestellformular konnte nicht auf „%1“ gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>Save Order Form as PDF</source>
        <translation>Bestellformular als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The order form could not be saved as &quot;%1&quot;: %2</source>
        <translation>Das Bestellformular konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The order form cannot be printed: %1. &quot;Save as PDF...&quot; keeps it as a file.</source>
        <translation>Das Bestellformular kann nicht gedruckt werden: %1. „Als PDF speichern...“ bewahrt es als Datei.</translation>
    </message>
</context>
<context>
    <name>TPressureLimitsDialog</name>
    <message>
        <source>Pressure Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Pressure Limits</source>
        <translation>Druckgrenzen</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Raise the hot limit</source>
        <translation>Grenze warm erhöhen</translation>
    </message>
    <message>
        <source>Lower the hot limit</source>
        <translation>Grenze warm senken</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Raise the cold limit</source>
        <translation>Grenze kalt erhöhen</translation>
    </message>
    <message>
        <source>Lower the cold limit</source>
        <translation>Grenze kalt senken</translation>
    </message>
    <message>
        <source>Maximum Pressure Drop Across Filter - %1</source>
        <translation>Maximaler Differenzdruck am Filter - %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 limit, %2</source>
        <extracomment>The description of a pressure-limit field for a screen reader: its caption (&quot;Hot&quot; or &quot;Cold&quot;) and unit.</extracomment>
        <translation>Grenze %1, %2</translation>
    </message>
</context>
<context>
    <name>TProjectWindow</name>
    <message>
        <source>&amp;Customer Name</source>
        <translation>&amp;Kunde</translation>
    </message>
    <message>
        <source>Filter &amp;Application</source>
        <translation>&amp;Filteranwendung</translation>
    </message>
    <message>
        <source>Order &amp;Reference</source>
        <translation>&amp;Bestellreferenz</translation>
    </message>
    <message>
        <source>&amp;Positions</source>
        <translation>&amp;Positionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Baureihe</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Filtermaterial</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Element Number</source>
        <translation>Elementnummer</translation>
    </message>
    <message>
        <source>Drops (operating / start-up)</source>
        <translation>Differenzdrücke (Betrieb / Anfahren)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add from &amp;HK Window</source>
        <translation>Aus &amp;HK-Fenster hinzufügen</translation>
    </message>
    <message>
        <source>Add from &amp;LK Window</source>
        <translation>Aus &amp;LK-Fenster hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>Nach un&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Open in Series Window</source>
        <translation>Im Baureihenfenster &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Size All Again</source>
        <translation>&amp;Alle neu auslegen</translation>
    </message>
    <message>
        <source>&amp;Compare Sizes</source>
        <translation>&amp;Größen vergleichen</translation>
    </message>
    <message>
        <source>Re&amp;visions</source>
        <translation>Re&amp;visionen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Gespeichert von</translation>
    </message>
    <message>
        <source>Outcome changed</source>
        <translation>Ergebnis geändert</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Brennmoor files (*.brennmoor)</source>
        <translation>Brennmoor-Dateien (*.brennmoor)</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Projekt spe&amp;ichern</translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation>Projekt speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export Results as &amp;CSV...</source>
        <translation>Ergebnisse als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export Order Forms as &amp;PDF...</source>
        <translation>Bestellformulare als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Order Forms...</source>
        <translation>Bestellformulare &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Project</source>
        <translation>%1[*] - Projekt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Sizes Compared - %1</source>
        <translation>Größen im Vergleich - %1</translation>
    </message>
    <message>
        <source>What would fit</source>
        <translation>Was passen würde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>The project cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Das Projekt kann nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The results cannot be written to &quot;%1&quot;: %2</source>
        <translation>Die Ergebnisse können nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export Order Forms</source>
        <translation>Bestellformulare exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The order forms cannot be written to &quot;%1&quot;: %2</source>
        <translation>Die Bestellformulare können nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The project cannot be printed: %1. &quot;Export Order Forms as PDF...&quot; keeps it as a file.</source>
        <translation>Das Projekt kann nicht gedruckt werden: %1. „Bestellformulare als PDF exportieren...“ bewahrt es als Datei.</translation>
    </message>
    <message>
        <source>The project could not be printed on &quot;%1&quot;: %2.</source>
        <translation>Das Projekt konnte nicht auf „%1“ gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>&amp;Import Enquiry List...</source>
        <translation>Anfrageliste &amp;importieren...</translation>
    </message>
    <message>
        <source>Export Results as &amp;Workbook (XLSX)...</source>
        <translation>Ergebnisse als &amp;Arbeitsmappe (XLSX) exportieren...</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>Import Enquiry List</source>
        <translation>Anfrageliste importieren</translation>
    </message>
    <message>
        <source>Enquiry lists (*.csv *.xlsx);;CSV files (*.csv);;Excel workbooks (*.xlsx)</source>
        <translation>Anfragelisten (*.csv *.xlsx);;CSV-Dateien (*.csv);;Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>Positions imported: %1. Rows not imported: %2.</source>
        <translation>Importierte Positionen: %1. Nicht importierte Zeilen: %2.</translation>
    </message>
    <message>
        <source>Columns of your own, kept beside the results: %1.</source>
        <translation>Ihre eigenen Spalten, neben den Ergebnissen behalten: %1.</translation>
    </message>
    <message>
        <source>The project could not be printed on &quot;%1&quot;.</source>
        <translation>Das Projekt konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>TRLConsize</name>
    <message>
        <source>Choose Connection Size</source>
        <translation>Anschlussgröße wählen</translation>
    </message>
</context>
<context>
    <name>TRLFeature</name>
    <message>
        <source>Additional Features</source>
        <translation>Zusatzoptionen</translation>
    </message>
    <message>
        <source>Leakage Oil Connection</source>
        <translation>Leckölanschluss</translation>
    </message>
    <message>
        <source>Threaded Outlet</source>
        <translation>Gewindeauslass</translation>
    </message>
</context>
<context>
    <name>TRLIndicator</name>
    <message>
        <source>Contamination Indicator</source>
        <translation>Verschmutzungsanzeige</translation>
    </message>
    <message>
        <source>Positon</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>TReturnLineForm</name>
    <message>
        <source>Return Line Filters</source>
        <translation>Rücklauffilter</translation>
    </message>
    <message>
        <source>O-Ring Seal</source>
        <translation>O-Ring-Dichtung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Change additional features</source>
        <translation>Zusatzoptionen ändern</translation>
    </message>
    <message>
        <source>Add. Features</source>
        <translation>Zusatzoptionen</translation>
    </message>
</context>
<context>
    <name>TSelectOil</name>
    <message>
        <source>ISO Grades</source>
        <translation>ISO-Klassen</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Ampol</source>
        <translation>Ampol</translation>
    </message>
    <message>
        <source>British Pretorleum</source>
        <translation>British Petroleum</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>Castrol</source>
        <translation>Castrol</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Oil</source>
        <translation>Öl wählen</translation>
    </message>
    <message>
        <source>Oils</source>
        <translation>Öle</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>Viscosity</source>
        <translation>Viskosität</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Hot temperature</source>
        <translation>Temperatur warm</translation>
    </message>
    <message>
        <source>Cold temperature</source>
        <translation>Temperatur kalt</translation>
    </message>
    <message>
        <source>Hot viscosity</source>
        <translation>Viskosität warm</translation>
    </message>
    <message>
        <source>Cold viscosity</source>
        <translation>Viskosität kalt</translation>
    </message>
    <message>
        <source>Flow rate</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Suggest Filter</source>
        <translation>Filter ermitteln</translation>
    </message>
    <message>
        <source>Create Order Form ...</source>
        <translation>Bestellformular ...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Copy Part &amp;Number</source>
        <translation>&amp;Bestellnummer kopieren</translation>
    </message>
    <message>
        <source>Standard Pressure Limits</source>
        <translation>Standard-Druckgrenzen</translation>
    </message>
    <message>
        <source>Custom Pressure Limits</source>
        <translation>Eigene Druckgrenzen</translation>
    </message>
    <message>
        <source>View Calculations</source>
        <translation>Berechnungen anzeigen</translation>
    </message>
    <message>
        <source>Change oil type</source>
        <translation>Ölsorte ändern</translation>
    </message>
    <message>
        <source>Change filter media</source>
        <translation>Filtermaterial ändern</translation>
    </message>
    <message>
        <source>Change indicator</source>
        <translation>Anzeige ändern</translation>
    </message>
    <message>
        <source>TRAVEK logo</source>
        <translation>TRAVEK-Logo</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Oil Type</source>
        <translation>Ölsorte</translation>
    </message>
    <message>
        <source>Temperature </source>
        <translation>Temperatur </translation>
    </message>
    <message>
        <source>cSt</source>
        <translation>cSt</translation>
    </message>
    <message>
        <source>Specify</source>
        <translation>Angabe</translation>
    </message>
    <message>
        <source>Flow Rate</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Filter Media</source>
        <translation>Filtermaterial</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Limits in force: hot %1, cold %2</source>
        <translation>Geltende Grenzen: warm %1, kalt %2</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>gal/min</source>
        <translation>gal/min</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Save Application As</source>
        <translation>Anwendung speichern unter</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Anwendung öffnen</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Operating conditions</source>
        <translation>Betriebsbedingungen</translation>
    </message>
    <message>
        <source>Oil and temperatures</source>
        <translation>Öl und Temperaturen</translation>
    </message>
    <message>
        <source>Viscosities</source>
        <translation>Viskositäten</translation>
    </message>
    <message>
        <source>Compare Sizes...</source>
        <translation>Größen vergleichen...</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>&amp;Metric (l/min, °C, bar)</source>
        <translation>&amp;Metrisch (l/min, °C, bar)</translation>
    </message>
    <message>
        <source>US &amp;Customary (gal/min, °F, psi)</source>
        <translation>&amp;US-Einheiten (gal/min, °F, psi)</translation>
    </message>
</context>
<context>
    <name>TSpinField</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TViewCalcDialog</name>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Filter sizes</source>
        <translation>Filtergrößen</translation>
    </message>
    <message>
        <source>&amp;Override</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked (%2)</source>
        <translation>%1 kann nicht entpackt werden (%2)</translation>
    </message>
    <message>
        <source>%1 is larger than %2 once unpacked</source>
        <translation>%1 ist entpackt größer als %2</translation>
    </message>
    <message>
        <source>%1 holds a document type declaration</source>
        <translation>%1 enthält eine Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2: %3)</source>
        <translation>%1 ist kein wohlgeformtes XML (Zeile %2: %3)</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (it ends too soon)</source>
        <translation>%1 ist kein wohlgeformtes XML (es endet zu früh)</translation>
    </message>
    <message>
        <source>%1 holds too many relationships</source>
        <translation>%1 enthält zu viele Beziehungen</translation>
    </message>
    <message>
        <source>%1 holds more than %2 characters</source>
        <translation>%1 enthält mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds more than %2 shared strings</source>
        <translation>%1 enthält mehr als %2 gemeinsame Zeichenketten</translation>
    </message>
    <message>
        <source>shared string %1</source>
        <translation>gemeinsame Zeichenkette %1</translation>
    </message>
    <message>
        <source>%1: a row is numbered &quot;%2&quot;</source>
        <translation>%1: eine Zeile hat die Nummer „%2“</translation>
    </message>
    <message>
        <source>row %1 is beyond the %2 rows a sheet may have here</source>
        <translation>Zeile %1 liegt jenseits der %2 Zeilen, die ein Blatt hier haben darf</translation>
    </message>
    <message>
        <source>a cell&apos;s reference &quot;%1&quot; names no cell</source>
        <translation>der Zellbezug „%1“ nennt keine Zelle</translation>
    </message>
    <message>
        <source>cell %1 is beyond the %2 rows a sheet may have here</source>
        <translation>Zelle %1 liegt jenseits der %2 Zeilen, die ein Blatt hier haben darf</translation>
    </message>
    <message>
        <source>cell %1 is beyond column %2 (%3 columns)</source>
        <translation>Zelle %1 liegt jenseits der Spalte %2 (%3 Spalten)</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>cell %1 holds more than %2 characters</source>
        <translation>Zelle %1 enthält mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>cell %1 names shared string %2, but the file holds %3</source>
        <translation>Zelle %1 nennt die gemeinsame Zeichenkette %2, die Datei enthält aber %3</translation>
    </message>
    <message>
        <source>cell %1: &quot;%2&quot; is not a truth value (0 or 1)</source>
        <translation>Zelle %1: „%2“ ist kein Wahrheitswert (0 oder 1)</translation>
    </message>
    <message>
        <source>cell %1 is of a type &quot;%2&quot; this program does not read</source>
        <translation>Zelle %1 hat einen Typ „%2“, den dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>cell %1: &quot;%2&quot; is not a number</source>
        <translation>Zelle %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the sheet has more than %1 cells</source>
        <translation>das Blatt hat mehr als %1 Zellen</translation>
    </message>
    <message>
        <source>it holds no workbook (%1)</source>
        <translation>sie enthält keine Arbeitsmappe (%1)</translation>
    </message>
    <message>
        <source>its workbook has no sheet</source>
        <translation>ihre Arbeitsmappe hat kein Blatt</translation>
    </message>
    <message>
        <source>it holds no relationships of its workbook (%1)</source>
        <translation>sie enthält keine Beziehungen ihrer Arbeitsmappe (%1)</translation>
    </message>
    <message>
        <source>its workbook names no part for the sheet &quot;%1&quot;</source>
        <translation>ihre Arbeitsmappe nennt keinen Teil für das Blatt „%1“</translation>
    </message>
    <message>
        <source>it holds more than %1 files</source>
        <translation>sie enthält mehr als %1 Dateien</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; is missing from it (%2)</source>
        <translation>das Blatt „%1“ fehlt darin (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is not an XLSX workbook (%1)</source>
        <translation>sie ist keine XLSX-Arbeitsmappe (%1)</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>es ist nicht genug Speicher frei, um sie zu lesen</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>more rows than a worksheet holds (%1)</source>
        <translation>mehr Zeilen, als ein Arbeitsblatt fasst (%1)</translation>
    </message>
    <message>
        <source>more columns than a worksheet holds (%1)</source>
        <translation>mehr Spalten, als ein Arbeitsblatt fasst (%1)</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot; cannot be made</source>
        <translation>das Blatt „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a number that is not finite cannot be written</source>
        <translation>eine Zahl, die nicht endlich ist, kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the workbook was finished already</source>
        <translation>die Arbeitsmappe wurde schon abgeschlossen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: Tarnwick [FILE.brennmoor]

Sizes the high-pressure (HK) and return-line (LK) hydraulic filters of TRAVEK in a desktop
window: from the oil and its temperatures (or the viscosities), the flow and the chosen options
it computes the pressure drop of each filter size, suggests the smallest suitable size,
composes the part numbers of the filter and its element and prints the order form.

The unit system follows the regional setting (the locale, LANG): US customary
units (psi, gal/min, deg F) when its country is the United States, metric otherwise.
The texts are German when the locale&apos;s language is (LANGUAGE, LC_ALL, LC_MESSAGES,
LANG), English otherwise; the start window&apos;s Language menu overrides that from the
next start on.

With a FILE, the saved application opens in the window of its series.

Options:
  --help                  this text
  --version               the version
Qt&apos;s own options (-platform, -display, -style, ...) are accepted as well.

Files:
  *.brennmoor             saved applications: File &gt; Save in a selection window, or
                          tarnwick-size --save
  ~/.config/Travek/Brennmoor.ini
                          the recent files of the File menu and the language chosen
                          ($XDG_CONFIG_HOME/Travek)
  Tarnwick.INI            the last company name, application and order number, kept beside
                          the program when the user owns its folder (a build folder, a copy
                          made by setup); for a program in a folder of the system or of another
                          user (/usr/bin) in $XDG_CONFIG_HOME/Travek/Tarnwick.INI, by default
                          ~/.config/Travek/Tarnwick.INI

See also:
  tarnwick-size(1)        the same sizing from the command line, with the order form as a PDF
</source>
        <translation>Aufruf: Tarnwick [DATEI.brennmoor]

Legt die Hochdruckfilter (HK) und Rücklauffilter (LK) von TRAVEK in einem Fenster aus: aus dem
Öl und seinen Temperaturen (oder den Viskositäten), dem Durchfluss und den gewählten Optionen
berechnet es den Differenzdruck jeder Filtergröße, schlägt die kleinste geeignete Größe vor,
bildet die Bestellnummern des Filters und seines Elements und druckt das Bestellformular.

Das Einheitensystem folgt der Regionaleinstellung (dem Locale, LANG): US-Einheiten
(psi, gal/min, deg F), wenn ihr Land die Vereinigten Staaten sind, sonst metrisch.
Die Texte sind deutsch, wenn die Sprache des Locales deutsch ist (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG), sonst englisch; das Menü Sprache des Startfensters legt sie ab dem
nächsten Start fest.

Mit einer DATEI öffnet sich die gespeicherte Anwendung im Fenster ihrer Baureihe.

Optionen:
  --help                  dieser Text
  --version               die Version
Qts eigene Optionen (-platform, -display, -style, ...) werden ebenfalls angenommen.

Dateien:
  *.brennmoor             gespeicherte Anwendungen: Datei &gt; Speichern in einem Auswahlfenster,
                          oder tarnwick-size --save
  ~/.config/Travek/Brennmoor.ini
                          die zuletzt geöffneten Dateien des Menüs Datei und die gewählte
                          Sprache ($XDG_CONFIG_HOME/Travek)
  Tarnwick.INI            der letzte Firmenname, die Anwendung und die Bestellnummer, neben dem
                          Programm, wenn dessen Ordner dem Benutzer gehört (ein Build-Ordner,
                          eine Kopie von setup); für ein Programm in einem Ordner des Systems
                          oder eines anderen Benutzers (/usr/bin) in
                          $XDG_CONFIG_HOME/Travek/Tarnwick.INI, standardmäßig
                          ~/.config/Travek/Tarnwick.INI

Siehe auch:
  tarnwick-size(1)        dieselbe Auslegung auf der Kommandozeile, mit dem Bestellformular als PDF
</translation>
    </message>
</context>
</TS>
