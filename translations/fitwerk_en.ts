<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Grafikaufbau</name>
    <message>
        <source>Meßwerte</source>
        <translation>Data points</translation>
    </message>
    <message>
        <source>Ausgeschlossene Meßwerte</source>
        <translation>Excluded data points</translation>
    </message>
    <message>
        <source>Meßkurve</source>
        <translation>Fitted curve</translation>
    </message>
    <message>
        <source>Vertrauensband</source>
        <translation>Confidence band</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Fitwerk – Hilfe</source>
        <translation>Fitwerk – Help</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Overview</translation>
    </message>
</context>
<context>
    <name>fitwerk::Restgrafik</name>
    <message>
        <source>Residuen</source>
        <translation>Residuals</translation>
    </message>
    <message>
        <source>Ausgeschlossene Residuen</source>
        <translation>Excluded residuals</translation>
    </message>
</context>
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
<context>
    <name>fitwerk::Tchartform</name>
    <message>
        <source>Punkt %1%2: X = %3, Y = %4</source>
        <translation>Point %1%2: X = %3, Y = %4</translation>
    </message>
    <message>
        <source>(ausgeschlossen)</source>
        <translation>(excluded)</translation>
    </message>
    <message>
        <source>Das Bild für &quot;%1&quot; konnte nicht erzeugt werden.</source>
        <translation>The image for “%1” could not be created.</translation>
    </message>
    <message>
        <source>Save Chart as an PNG Image</source>
        <translation>Save Chart as Image</translation>
    </message>
    <message>
        <source>Die Grafik konnte nicht gedruckt werden.</source>
        <translation>The chart could not be printed.</translation>
    </message>
    <message>
        <source>Labelgröße</source>
        <translation>Label Size</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Linke Achse</source>
        <translation>Left axis</translation>
    </message>
    <message>
        <source>untere Achse</source>
        <translation>Bottom axis</translation>
    </message>
    <message>
        <source>Legendengröße</source>
        <translation>Legend Size</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Titelgröße</source>
        <translation>Title Size</translation>
    </message>
    <message>
        <source>Breite verändern</source>
        <translation>Change Width</translation>
    </message>
    <message>
        <source>Neue Breite:</source>
        <translation>New width:</translation>
    </message>
    <message>
        <source>Höhe verändern</source>
        <translation>Change Height</translation>
    </message>
    <message>
        <source>Neue Höhe:</source>
        <translation>New height:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Color &amp;1</source>
        <translation>Color &amp;1</translation>
    </message>
    <message>
        <source>Color &amp;2</source>
        <translation>Color &amp;2</translation>
    </message>
    <message>
        <source>Color &amp;3</source>
        <translation>Color &amp;3</translation>
    </message>
    <message>
        <source>Color &amp;4</source>
        <translation>Color &amp;4</translation>
    </message>
    <message>
        <source>&amp;Background color</source>
        <translation>&amp;Background Color</translation>
    </message>
    <message>
        <source>&amp;3D Look</source>
        <translation>&amp;3D Look</translation>
    </message>
    <message>
        <source>Show Series &amp;1 Labels</source>
        <translation>Show Series &amp;1 Labels</translation>
    </message>
    <message>
        <source>Show Series &amp;2 Labels</source>
        <translation>Show Series &amp;2 Labels</translation>
    </message>
    <message>
        <source>Show Series 3 Labels</source>
        <translation>Show Series 3 Labels</translation>
    </message>
    <message>
        <source>Show Series 4 Labels</source>
        <translation>Show Series 4 Labels</translation>
    </message>
    <message>
        <source>Common Font Size</source>
        <translation>Common Font Size</translation>
    </message>
    <message>
        <source>Labelsize</source>
        <translation>Label Size</translation>
    </message>
    <message>
        <source>Left Axis Size</source>
        <translation>Left Axis Size</translation>
    </message>
    <message>
        <source>Bottom Axis Size</source>
        <translation>Bottom Axis Size</translation>
    </message>
    <message>
        <source>Legend size</source>
        <translation>Legend Size</translation>
    </message>
    <message>
        <source>Title size</source>
        <translation>Title Size</translation>
    </message>
    <message>
        <source>Show Legend</source>
        <translation>Show Legend</translation>
    </message>
    <message>
        <source>Legend position</source>
        <translation>Legend Position</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Error bars</source>
        <translation>&amp;Error Bars</translation>
    </message>
    <message>
        <source>&amp;Reset View</source>
        <translation>&amp;Reset View</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Sch&amp;ließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Gemeinsamer &amp;Font</source>
        <translation>Common &amp;Font</translation>
    </message>
    <message>
        <source>&amp;Höhe setzen</source>
        <translation>Set &amp;Height</translation>
    </message>
    <message>
        <source>&amp;Breite setzen</source>
        <translation>Set &amp;Width</translation>
    </message>
    <message>
        <source>&amp;Ansicht zurücksetzen</source>
        <translation>&amp;Reset View</translation>
    </message>
    <message>
        <source>&amp;Residuen zeigen</source>
        <translation>Show Resi&amp;duals</translation>
    </message>
    <message>
        <source>&amp;Gewichtete Residuen</source>
        <translation>Wei&amp;ghted Residuals</translation>
    </message>
    <message>
        <source>&amp;Farben</source>
        <translation>&amp;Colors</translation>
    </message>
    <message>
        <source>Datenreihe &amp;1</source>
        <translation>Series &amp;1</translation>
    </message>
    <message>
        <source>Datenreihe &amp;2</source>
        <translation>Series &amp;2</translation>
    </message>
    <message>
        <source>Datenreihe &amp;3</source>
        <translation>Series &amp;3</translation>
    </message>
    <message>
        <source>Datenreihe &amp;4</source>
        <translation>Series &amp;4</translation>
    </message>
    <message>
        <source>&amp;Hintergrundfarbe</source>
        <translation>&amp;Background Color</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Labels</translation>
    </message>
    <message>
        <source>&amp;Labelfontgröße</source>
        <translation>&amp;Label Font Size</translation>
    </message>
    <message>
        <source>Zeige Labels &amp;1</source>
        <translation>Show Labels &amp;1</translation>
    </message>
    <message>
        <source>Zeige Labels &amp;2</source>
        <translation>Show Labels &amp;2</translation>
    </message>
    <message>
        <source>Zeige Labels &amp;3</source>
        <translation>Show Labels &amp;3</translation>
    </message>
    <message>
        <source>Zeige Labels &amp;4</source>
        <translation>Show Labels &amp;4</translation>
    </message>
    <message>
        <source>&amp;Beschriftung</source>
        <translation>&amp;Annotations</translation>
    </message>
    <message>
        <source>&amp;Legende zeigen</source>
        <translation>Show &amp;Legend</translation>
    </message>
    <message>
        <source>Legenden&amp;größe</source>
        <translation>Legend &amp;Size</translation>
    </message>
    <message>
        <source>&amp;Titelgröße</source>
        <translation>&amp;Title Size</translation>
    </message>
    <message>
        <source>&amp;Gitter</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Kalibriergrenzen (DIN 32645)</source>
        <translation>&amp;Calibration Limits (DIN 32645)</translation>
    </message>
    <message>
        <source>&amp;Fehlerbalken</source>
        <translation>&amp;Error Bars</translation>
    </message>
    <message>
        <source>Legenden&amp;position</source>
        <translation>Legend &amp;Position</translation>
    </message>
    <message>
        <source>&amp;Oben</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>&amp;Unten</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Rechts</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>Linke &amp;Achse</source>
        <translation>Left &amp;Axis Size</translation>
    </message>
    <message>
        <source>&amp;Untere Achse</source>
        <translation>&amp;Bottom Axis Size</translation>
    </message>
</context>
<context>
    <name>fitwerk::Tgrafik_Einstellungen</name>
    <message>
        <source>Grafik Einstellungen</source>
        <translation>Chart Settings</translation>
    </message>
    <message>
        <source>Stellen Sie den Wertebereich der Grafikausgabe ein !</source>
        <translation>Set the range of values for the chart.</translation>
    </message>
    <message>
        <source>kleinster &amp;X Wert</source>
        <translation>Smallest &amp;X value</translation>
    </message>
    <message>
        <source>größter X Wert</source>
        <translation>Largest X value</translation>
    </message>
    <message>
        <source>kleinster &amp;Y Wert</source>
        <translation>Smallest &amp;Y value</translation>
    </message>
    <message>
        <source>größter Y Wert</source>
        <translation>Largest Y value</translation>
    </message>
    <message>
        <source>&amp;Grafik anzeigen</source>
        <translation>Show &amp;Chart</translation>
    </message>
    <message>
        <source>Mit diesen Grenzen Grafik erstellen</source>
        <translation>Draw the chart with these limits</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Grafikeinstellungen</source>
        <translation>Chart appearance</translation>
    </message>
    <message>
        <source>Für CSV Export</source>
        <translation>For CSV export</translation>
    </message>
    <message>
        <source>Breite Vertauensband:</source>
        <translation>Confidence band width:</translation>
    </message>
    <message>
        <source>Breite Kreuze:</source>
        <translation>Cross width:</translation>
    </message>
    <message>
        <source>Breite Messkurve</source>
        <translation>Curve width</translation>
    </message>
    <message>
        <source>Breite Achse</source>
        <translation>Axis width</translation>
    </message>
    <message>
        <source>Farbe Vertrauensband</source>
        <translation>Confidence band color</translation>
    </message>
    <message>
        <source>Farbe Kreuze</source>
        <translation>Cross color</translation>
    </message>
    <message>
        <source>Farbe Messkurve</source>
        <translation>Curve color</translation>
    </message>
    <message>
        <source>Farbe Achse</source>
        <translation>Axis color</translation>
    </message>
    <message>
        <source>Höhe Kreuze</source>
        <translation>Cross size</translation>
    </message>
    <message>
        <source>X logarithmisch</source>
        <translation>Logarithmic X</translation>
    </message>
    <message>
        <source>Y logarithmisch</source>
        <translation>Logarithmic Y</translation>
    </message>
    <message>
        <source>Die %1-Achse kann nicht logarithmisch geteilt werden: ihr Bereich enthält Werte kleiner oder gleich 0. Geben Sie einen kleinsten %1 Wert größer als 0 ein.</source>
        <translation>The %1 axis cannot be divided logarithmically: its range contains values less than or equal to 0. Enter a smallest %1 value greater than 0.</translation>
    </message>
</context>
</TS>
