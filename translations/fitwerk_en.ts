<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Berichtsdatei</name>
    <message>
        <source>Der Ordner „%1“ für temporäre Dateien ist nicht sicher: er gehört einem anderen Benutzer oder ist ein Verweis.</source>
        <translation>The folder “%1” for temporary files is not safe: it belongs to another user or is a link.</translation>
    </message>
</context>
<context>
    <name>Berichtsexport</name>
    <message>
        <source>Texte (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>Genauigkeitsbericht</name>
    <message>
        <source>Genauigkeitsprüfung</source>
        <translation>Accuracy check</translation>
    </message>
    <message>
        <source>Die linearen Referenzdatensätze des NIST (Statistical Reference Datasets), angepasst mit den Modellen dieses Programms und verglichen mit den zertifizierten Koeffizienten. Stellen: übereinstimmende signifikante Stellen des ungenauesten Koeffizienten.</source>
        <translation>The linear reference datasets of NIST (Statistical Reference Datasets), fitted with the models of this program and compared with the certified coefficients. Digits: matching significant digits of the least accurate coefficient.</translation>
    </message>
    <message>
        <source>%1Grad %2</source>
        <translation>%1degree %2</translation>
    </message>
    <message>
        <source>%1Regression</source>
        <translation>%1regression</translation>
    </message>
    <message>
        <source>abgelehnt: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>bestanden</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>nicht bestanden</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Dataset</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Stellen</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>verlangt</source>
        <translation>required</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>zertifiziert</source>
        <translation>certified</translation>
    </message>
    <message>
        <source>berechnet</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>Koeffizient</source>
        <translation>Coefficient</translation>
    </message>
</context>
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
    <name>Kalibrierabschnitt</name>
    <message>
        <source>Kalibrierung nach DIN 32645</source>
        <translation>Calibration (DIN 32645)</translation>
    </message>
    <message>
        <source>Kenngr&amp;ouml;&amp;szlig;e</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Signifikanzniveau</source>
        <translation>Significance level</translation>
    </message>
    <message>
        <source>Kehrwert der relativen Ergebnisunsicherheit</source>
        <translation>Reciprocal of the relative result uncertainty</translation>
    </message>
    <message>
        <source>Messungen der Analysenprobe</source>
        <translation>Measurements of the analysis sample</translation>
    </message>
    <message>
        <source>Anzahl der Kalibrierpunkte</source>
        <translation>Number of calibration points</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>Reststandardabweichung der Gewichtseinheit</source>
        <translation>Residual standard deviation of unit weight</translation>
    </message>
    <message>
        <source>Arbeitsbereich</source>
        <translation>Working range</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Pr&amp;uuml;fung</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Pr&amp;uuml;fwert PW</source>
        <translation>Test value PW</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>Schaetzwerte</name>
    <message>
        <source>X-Werte</source>
        <translation>X values</translation>
    </message>
    <message>
        <source>Y-Werte</source>
        <translation>Y values</translation>
    </message>
    <message>
        <source>%1Schätzwerte von %2</source>
        <translation>%1estimates of %2</translation>
    </message>
    <message>
        <source>Schätzwerte X</source>
        <translation>Estimates from X</translation>
    </message>
    <message>
        <source>Schätzwerte Y</source>
        <translation>Estimates from Y</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Nr:</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>Statustext</name>
    <message>
        <source>undefiniert</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>%1 (nicht angewandt)</source>
        <translation>%1 (not applied)</translation>
    </message>
    <message>
        <source>%1 (nicht angewandt: dieses Modell wird ungewichtet angepasst)</source>
        <translation>%1 (not applied: this model is fitted unweighted)</translation>
    </message>
    <message>
        <source>%1, Unsicherheiten absolut</source>
        <translation>%1, uncertainties absolute</translation>
    </message>
    <message>
        <source> – kein Vertrauensband: kein Freiheitsgrad</source>
        <translation> – no confidence band: no degree of freedom</translation>
    </message>
    <message>
        <source> – Gewichtung %1</source>
        <translation> – weighting %1</translation>
    </message>
    <message>
        <source>Kein Vertrauensband: Die Anpassung hat so viele Koeffizienten wie Meßwerte, ihre Streuung ist unbestimmt.</source>
        <translation>No confidence band: the fit has as many coefficients as data points, its scatter is undetermined.</translation>
    </message>
    <message>
        <source>Vorhersageband bei Gewichtung 1/u²: die Unsicherheit u an einem neuen X ist linear zwischen den benachbarten Meßwerten interpoliert, außerhalb der Meßwerte die des nächsten.</source>
        <translation>Prediction band with weighting 1/u²: the uncertainty u at a new X is interpolated linearly between the neighboring data points; outside the data points it is that of the nearest one.</translation>
    </message>
</context>
<context>
    <name>TDatenAusgabe</name>
    <message>
        <source>%1, Auswertung vom %2</source>
        <translation>%1, analyzed on %2</translation>
    </message>
    <message>
        <source>Wertetabelle</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Ausschluss</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Angezeigt sind die ersten %1 von %2 Zeilen der Wertetabelle. Die vollständige Auswertung schreibt „Datei › Speichern unter…“.</source>
        <translation>Shown are the first %1 of %2 rows of the table of values. “File › Save As…” writes the complete report.</translation>
    </message>
    <message>
        <source>Statistische Werte</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Regressionsart</source>
        <translation>Regression type</translation>
    </message>
    <message>
        <source>Gleichungstyp:</source>
        <translation>Equation type:</translation>
    </message>
    <message>
        <source>Gleichung:</source>
        <translation>Equation:</translation>
    </message>
    <message>
        <source>Anzahl der Meßwerte:</source>
        <translation>Number of data points:</translation>
    </message>
    <message>
        <source>davon ausgeschlossen:</source>
        <translation>of which excluded:</translation>
    </message>
    <message>
        <source>Paralellbestimmungen:</source>
        <translation>Replicate measurements:</translation>
    </message>
    <message>
        <source>Korrelationsoeffizient R:</source>
        <translation>Correlation coefficient R:</translation>
    </message>
    <message>
        <source>Bestimmtheitmaß R²:</source>
        <translation>Coefficient of determination R²:</translation>
    </message>
    <message>
        <source>Gewichtung:</source>
        <translation>Weighting:</translation>
    </message>
    <message>
        <source>χ²:</source>
        <translation>χ²:</translation>
    </message>
    <message>
        <source>reduziertes χ²:</source>
        <translation>Reduced χ²:</translation>
    </message>
    <message>
        <source>Koeffizienten</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Koeffizienten der angepassten Geraden %1</source>
        <translation>Coefficients of the fitted line %1</translation>
    </message>
    <message>
        <source>Koeffizient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Standardfehler</source>
        <translation>Standard error</translation>
    </message>
    <message>
        <source>95 % Vertrauensbereich von</source>
        <translation>95 % confidence interval from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Modellvergleich</source>
        <translation>Model comparison</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Gleichungstyp</source>
        <translation>Equation type</translation>
    </message>
    <message>
        <source>korrigiertes Bestimmtheitsmaß R²</source>
        <translation>Adjusted coefficient of determination R²</translation>
    </message>
    <message>
        <source>nicht anwendbar</source>
        <translation>not applicable</translation>
    </message>
    <message>
        <source>nicht bestimmbar</source>
        <translation>not determinable</translation>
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
    <name>fitwerk::TAusgabeFormular</name>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Speichern unter…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Print…</translation>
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
        <source>Das Fenster zeigt keine Auswertung.</source>
        <translation>The window shows no report.</translation>
    </message>
    <message>
        <source>Auswertung speichern</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Die Auswertung konnte nicht gedruckt werden.</source>
        <translation>The report could not be printed.</translation>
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
    <name>fitwerk::Teinstellungsdialog_Ausgabe</name>
    <message>
        <source>Allgmein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Scientific</translation>
    </message>
    <message>
        <source>Festkomma</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Einstellungen Ausgabe</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>Formatierung der Ausgabewerte</source>
        <translation>Format of the output values</translation>
    </message>
    <message>
        <source>Nachkommastellen stat</source>
        <translation>Decimals stat</translation>
    </message>
    <message>
        <source>Nachkommastellen X</source>
        <translation>Decimals X</translation>
    </message>
    <message>
        <source>Nachkommastellen Y</source>
        <translation>Decimals Y</translation>
    </message>
    <message>
        <source>Wichtige Einstellungen</source>
        <translation>Important settings</translation>
    </message>
    <message>
        <source>Gitternetz einzeichnen</source>
        <translation>Draw grid</translation>
    </message>
    <message>
        <source>Vertrauensband einzeichnen</source>
        <translation>Draw confidence band</translation>
    </message>
    <message>
        <source>Sigma für Vertrauensband</source>
        <translation>Sigma for confidence band</translation>
    </message>
    <message>
        <source>Kalibrierung nach DIN 32645 im Bericht</source>
        <translation>Calibration (DIN 32645) in the report</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Nachkommastellen
Statistische Werte:</source>
        <translation>Decimals
statistics:</translation>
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
<context>
    <name>fitwerk::Tschaetzwerteingabe</name>
    <message>
        <source>Eingabe Schätzwerte</source>
        <translation>Estimate Entry</translation>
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
        <source>&amp;Als HTML Speichern</source>
        <translation>Save as &amp;HTML</translation>
    </message>
    <message>
        <source>Zur &amp;Ausgabe anfügen</source>
        <translation>&amp;Append to Output</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Zeile löschen</source>
        <translation>Delete &amp;Row</translation>
    </message>
    <message>
        <source>&amp;Alles löschen</source>
        <translation>Delete &amp;All</translation>
    </message>
    <message>
        <source>Zeile &amp;löschen</source>
        <translation>&amp;Delete Row</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Schätzwerte bei bekanntem X</source>
        <translation>Estimates for Known X</translation>
    </message>
    <message>
        <source>Schätzwerte bei bekanntem Y</source>
        <translation>Estimates for Known Y</translation>
    </message>
    <message>
        <source>Schätzwerte speichern</source>
        <translation>Save Estimates</translation>
    </message>
    <message>
        <source>Kommaseparierte Daten (*.csv);;Alles (*)</source>
        <translation>Comma-separated values (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Schätzwerte als HTML speichern</source>
        <translation>Save Estimates as HTML</translation>
    </message>
</context>
</TS>
