<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Befehle</name>
    <message>
        <source>Aufruf:
  fitwerk-cli fit DATEI [--mode M] [--degree D]
  fitwerk-cli eval DATEI [--mode M] [--degree D] [--inverse | --band ENGE | --xpm SIGMA] WERT...
  fitwerk-cli report DATEI [--mode M] [--degree D] [--kalibrierung [--alpha A] [--k K] [--m M]] [-o AUSGABE]
  fitwerk-cli kalibrierung DATEI [--alpha A] [--k K] [--m M] [Y...]
  fit|eval|report|kalibrierung DATEI ... [--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]
  fitwerk-cli fit|eval DATEI (--formel FORMEL | --modell NAME) [--start a=1,b=2] [--grenzen a=0:1,b=:5]
                 [--fest a,b] [--inverse] [WERT...]
  fitwerk-cli selbsttest
M ist eine Zahl von 0 bis 12 oder ein Modusname (L_Regression, Poly_Regress, Formel_Regression, ...).
NAME ist ein Modell des Katalogs: exp_abfall, exp2_abfall, michaelis_menten, hill, logistisch4,
  logistisch5, gauss, lorentz, boltzmann, gompertz, potenz_offset.
Eine DATEI auf .csv (oder eine der Optionen --csv-...) wird als CSV gelesen, ohne --mode linear:
  --csv-x N (2)  --csv-y N (3)  --csv-start ZEILE (1)  --csv-sep tab|,|;|leer (;)
  --csv-decimal point|comma|auto (auto)  --csv-ausschluss N (keine)  --csv-u N (keine)
Zeilen ohne Zahl in den Spalten X und Y werden übersprungen (Hinweis auf stderr), leere Zeilen ohne Hinweis.
</source>
        <translation>Usage:
  fitwerk-cli fit FILE [--mode M] [--degree D]
  fitwerk-cli eval FILE [--mode M] [--degree D] [--inverse | --band LEVEL | --xpm SIGMA] VALUE...
  fitwerk-cli report FILE [--mode M] [--degree D] [--kalibrierung [--alpha A] [--k K] [--m M]] [-o OUTPUT]
  fitwerk-cli kalibrierung FILE [--alpha A] [--k K] [--m M] [Y...]
  fit|eval|report|kalibrierung FILE ... [--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]
  fitwerk-cli fit|eval FILE (--formel FORMULA | --modell NAME) [--start a=1,b=2] [--grenzen a=0:1,b=:5]
                 [--fest a,b] [--inverse] [VALUE...]
  fitwerk-cli selbsttest
M is a number from 0 to 12 or a mode name (L_Regression, Poly_Regress, Formel_Regression, ...).
NAME is a model of the catalogue: exp_abfall, exp2_abfall, michaelis_menten, hill, logistisch4,
  logistisch5, gauss, lorentz, boltzmann, gompertz, potenz_offset.
A FILE ending in .csv (or any of the options --csv-...) is read as CSV, fitted linear without --mode:
  --csv-x N (2)  --csv-y N (3)  --csv-start LINE (1)  --csv-sep tab|,|;|leer (;)
  --csv-decimal point|comma|auto (auto)  --csv-ausschluss N (none)  --csv-u N (none)
Lines without a number in the columns X and Y are skipped (with a note on stderr), empty lines without a note.
</translation>
    </message>
    <message>
        <source>Kein Vertrauensband: Das gewählte Regressionsmodell hat keines.</source>
        <translation>No confidence band: the chosen regression model has none.</translation>
    </message>
    <message>
        <source>Ungültiger Feldtrenner: %1</source>
        <translation>Invalid field delimiter: %1</translation>
    </message>
    <message>
        <source>Ungültiges Dezimalzeichen: %1</source>
        <translation>Invalid decimal separator: %1</translation>
    </message>
    <message>
        <source>Ungültige Zahl für %1: %2</source>
        <translation>Invalid number for %1: %2</translation>
    </message>
    <message>
        <source>--m muss mindestens 1 sein.</source>
        <translation>--m must be at least 1.</translation>
    </message>
    <message>
        <source>--alpha muss zwischen 0 und 0,5 liegen.</source>
        <translation>--alpha must lie between 0 and 0.5.</translation>
    </message>
    <message>
        <source>--k muss positiv sein.</source>
        <translation>--k must be positive.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>The command is missing.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Zur Option %1 fehlt der Wert.</source>
        <translation>The value of the option %1 is missing.</translation>
    </message>
    <message>
        <source>Nur eine von --inverse, --band und --xpm ist erlaubt.</source>
        <translation>Only one of --inverse, --band and --xpm is allowed.</translation>
    </message>
    <message>
        <source>Die Option %1 gilt nur für eval.</source>
        <translation>The option %1 applies to eval only.</translation>
    </message>
    <message>
        <source>Unbekannter Modus: %1</source>
        <translation>Unknown mode: %1</translation>
    </message>
    <message>
        <source>Der Grad muss zwischen 0 und 100 liegen.</source>
        <translation>The degree must lie between 0 and 100.</translation>
    </message>
    <message>
        <source>Kein Zahlenwert: %1</source>
        <translation>Not a number: %1</translation>
    </message>
    <message>
        <source>Unbekanntes Argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>Es fehlt die Messdatei.</source>
        <translation>The data file is missing.</translation>
    </message>
    <message>
        <source>Die Optionen --alpha, --k und --m gelten für report nur mit --kalibrierung.</source>
        <translation>The options --alpha, --k and --m apply to report only with --kalibrierung.</translation>
    </message>
    <message>
        <source>Es fehlen die Werte.</source>
        <translation>The values are missing.</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>CsvLesen</name>
    <message>
        <source>%1 Zeile ohne Messunsicherheit übernommen (keine positive Zahl): %2</source>
        <translation>%1 line imported without measurement uncertainty (no positive number): %2</translation>
    </message>
    <message>
        <source>%1 Zeilen ohne Messunsicherheit übernommen (keine positive Zahl): %2</source>
        <translation>%1 lines imported without measurement uncertainty (no positive number): %2</translation>
    </message>
    <message>
        <source>%1 Zeile ohne Zahl übersprungen: %2</source>
        <translation>%1 line without a number skipped: %2</translation>
    </message>
    <message>
        <source>%1 Zeilen ohne Zahl übersprungen: %2</source>
        <translation>%1 lines without a number skipped: %2</translation>
    </message>
</context>
<context>
    <name>CsvSchreiben</name>
    <message>
        <source>Das Komma kann nicht zugleich Feldtrenner und Dezimalzeichen sein: die Werte wären in der Datei nicht mehr zu trennen. Bitte für eines von beiden etwas anderes wählen.</source>
        <translation>The comma cannot be both field delimiter and decimal separator: the values in the file could no longer be told apart. Please choose something else for one of them.</translation>
    </message>
</context>
<context>
    <name>Csvgruppen</name>
    <message>
        <source>Textmarker</source>
        <translation>Text qualifier</translation>
    </message>
    <message>
        <source>Keiner</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Einfaches Anführungszeichen</source>
        <translation>Single quote</translation>
    </message>
    <message>
        <source>Doppeltes Anführungszeichen</source>
        <translation>Double quote</translation>
    </message>
    <message>
        <source>Feldtrenner</source>
        <translation>Field delimiter</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Automatisch ermitteln</source>
        <translation>Detect automatically</translation>
    </message>
    <message>
        <source>Dezimalzeichen</source>
        <translation>Decimal separator</translation>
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
    <name>Json</name>
    <message>
        <source>Unbekannte Gewichtung: %1 (erlaubt: keine, 1/u2, 1/x, 1/x2, 1/y, 1/y2)</source>
        <translation>Unknown weighting: %1 (allowed: keine, 1/u2, 1/x, 1/x2, 1/y, 1/y2)</translation>
    </message>
</context>
<context>
    <name>Kalibrierlinien</name>
    <message>
        <source>Nachweisgrenze</source>
        <translation>Limit of detection</translation>
    </message>
    <message>
        <source>Bestimmungsgrenze</source>
        <translation>Limit of quantification</translation>
    </message>
</context>
<context>
    <name>Kalibriertabelle</name>
    <message>
        <source>Achsenabschnitt</source>
        <translation>Intercept</translation>
    </message>
    <message>
        <source>Steigung</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Reststandardabweichung</source>
        <translation>Residual standard deviation</translation>
    </message>
    <message>
        <source>Verfahrensstandardabweichung</source>
        <translation>Method standard deviation</translation>
    </message>
    <message>
        <source>Relative Verfahrensstandardabweichung (%)</source>
        <translation>Relative method standard deviation (%)</translation>
    </message>
    <message>
        <source>Kritischer Wert der Messgröße</source>
        <translation>Critical value of the measured quantity</translation>
    </message>
    <message>
        <source>Nachweisgrenze</source>
        <translation>Limit of detection</translation>
    </message>
    <message>
        <source>Erfassungsgrenze</source>
        <translation>Limit of identification</translation>
    </message>
    <message>
        <source>Bestimmungsgrenze</source>
        <translation>Limit of quantification</translation>
    </message>
    <message>
        <source>Linearitätstest nach Mandel</source>
        <translation>Mandel&apos;s linearity test</translation>
    </message>
    <message>
        <source>Varianzhomogenität</source>
        <translation>Homogeneity of variances</translation>
    </message>
</context>
<context>
    <name>Kalibriertexte</name>
    <message>
        <source>Die Kalibrierung nach DIN 32645 setzt die lineare Regression voraus.</source>
        <translation>Calibration according to DIN 32645 requires the linear regression.</translation>
    </message>
    <message>
        <source>Ungültige Einstellungen: α muss zwischen 0 und 0,5 liegen, k muss positiv und m mindestens 1 sein.</source>
        <translation>Invalid settings: α must lie between 0 and 0.5, k must be positive and m at least 1.</translation>
    </message>
    <message>
        <source>Die Kalibrierpunkte enthalten Werte, die keine Zahlen sind.</source>
        <translation>The calibration points contain values that are not numbers.</translation>
    </message>
    <message>
        <source>Für eine Kalibrierung sind mindestens 3 nicht ausgeschlossene Messwerte nötig.</source>
        <translation>At least 3 included data points are needed for a calibration.</translation>
    </message>
    <message>
        <source>Alle Kalibrierpunkte haben denselben X-Wert.</source>
        <translation>All calibration points have the same X value.</translation>
    </message>
    <message>
        <source>Die Steigung der Kalibriergeraden ist null: aus einem Messwert lässt sich kein Gehalt bestimmen.</source>
        <translation>The slope of the calibration line is zero: no content can be determined from a measured value.</translation>
    </message>
    <message>
        <source>Alle Messwerte liegen genau auf der Geraden: ohne Reststreuung lassen sich keine Grenzen angeben.</source>
        <translation>All data points lie exactly on the line: without residual scatter no limits can be given.</translation>
    </message>
    <message>
        <source>Die Gleichung der Bestimmungsgrenze hat keine positive Lösung: die Kalibrierung ist für die geforderte Ergebnisunsicherheit zu ungenau.</source>
        <translation>The equation of the limit of quantification has no positive solution: the calibration is too imprecise for the required uncertainty of the result.</translation>
    </message>
    <message>
        <source>Die Gewichtung %1 gibt dem Leerwert (X = 0) kein endliches Gewicht: Nachweis-, Erfassungs- und Bestimmungsgrenze lassen sich damit nicht angeben.</source>
        <translation>The weighting %1 gives the blank (X = 0) no finite weight: the limits of detection, identification and quantification cannot be given with it.</translation>
    </message>
    <message>
        <source>Gewichtete Kalibrierung: s_y ist die Reststandardabweichung eines Messwerts am Leerwert (X = 0), aus ihr folgen die Grenzen; jeder Vertrauensbereich eines Gehalts nutzt das Gewicht an der Stelle der Probe.</source>
        <translation>Weighted calibration: s_y is the residual standard deviation of a measured value at the blank (X = 0), and the limits follow from it; each confidence interval of a content uses the weight at the sample&apos;s position.</translation>
    </message>
    <message>
        <source>Die Kalibrierwerte übersteigen den Zahlenbereich: die Ergebnisse wären keine endlichen Zahlen.</source>
        <translation>The calibration values exceed the range of numbers: the results would not be finite numbers.</translation>
    </message>
    <message>
        <source>Linearitätstest nach Mandel: mindestens 4 Messwerte nötig.</source>
        <translation>Mandel&apos;s linearity test: at least 4 data points needed.</translation>
    </message>
    <message>
        <source>Linearitätstest nach Mandel: mindestens 3 verschiedene X-Werte nötig.</source>
        <translation>Mandel&apos;s linearity test: at least 3 different X values needed.</translation>
    </message>
    <message>
        <source>Varianzhomogenität nicht prüfbar: am kleinsten und am größten X-Wert sind je mindestens 2 Wiederholmessungen nötig.</source>
        <translation>Homogeneity of variances cannot be tested: at least 2 repeat measurements are needed at both the smallest and the largest X value.</translation>
    </message>
    <message>
        <source>Die Kalibrierfunktion ist linear.</source>
        <translation>The calibration function is linear.</translation>
    </message>
    <message>
        <source>Eine quadratische Kalibrierfunktion passt signifikant besser.</source>
        <translation>A quadratic calibration function fits significantly better.</translation>
    </message>
    <message>
        <source>Die Varianzen sind homogen.</source>
        <translation>The variances are homogeneous.</translation>
    </message>
    <message>
        <source>Die Varianzen sind nicht homogen.</source>
        <translation>The variances are not homogeneous.</translation>
    </message>
    <message>
        <source>Die Bestimmungsgrenze liegt im Arbeitsbereich.</source>
        <translation>The limit of quantification lies within the working range.</translation>
    </message>
    <message>
        <source>Die Bestimmungsgrenze liegt außerhalb des Arbeitsbereichs.</source>
        <translation>The limit of quantification lies outside the working range.</translation>
    </message>
</context>
<context>
    <name>fitwerk::Kalibrierintervalle</name>
    <message>
        <source>Unten</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Vertrauensbereiche nach DIN 32645 (α = %1, m = %2):</source>
        <translation>Confidence intervals according to DIN 32645 (α = %1, m = %2):</translation>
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
    <name>fitwerk::TCSVImport</name>
    <message>
        <source>CSV Import</source>
        <translation>CSV Import</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>CSV Datei wählen</source>
        <translation>Choose CSV File</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv] (*.csv);;Alle Dateien (*) (*)</source>
        <translation>CSV Files (*.csv);;All Files (*)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ab Zeile:</source>
        <translation>From line:</translation>
    </message>
    <message>
        <source>Spalte X-Werte:</source>
        <translation>Column of X values:</translation>
    </message>
    <message>
        <source>Spalte Y-Werte:</source>
        <translation>Column of Y values:</translation>
    </message>
    <message>
        <source>Spalte Ausschluss:</source>
        <translation>Column of exclusions:</translation>
    </message>
    <message>
        <source>Spalte u(Y):</source>
        <translation>Column of u(Y):</translation>
    </message>
    <message>
        <source>X-Werte:</source>
        <translation>X values:</translation>
    </message>
    <message>
        <source>Y-Werte:</source>
        <translation>Y values:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Die Datei wird gelesen …</source>
        <translation>Reading the file …</translation>
    </message>
    <message>
        <source>Das Lesen wurde abgebrochen: nur die ersten %1 Zeilen der Datei sind gelesen. Nur diese übernehmen?</source>
        <translation>Reading was cancelled: only the first %1 lines of the file have been read. Import only these?</translation>
    </message>
    <message>
        <source>Von %1 Zeilen haben %2 keine Zahl und werden übersprungen: %3. Trotzdem übernehmen?</source>
        <translation>Of %1 lines, %2 have no number and are skipped: %3. Import anyway?</translation>
    </message>
</context>
<context>
    <name>fitwerk::TKalibrierformular</name>
    <message>
        <source>Kalibrierung (DIN 32645)</source>
        <translation>Calibration (DIN 32645)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Signifikanzniveau α:</source>
        <translation>Significance level α:</translation>
    </message>
    <message>
        <source>Kehrwert der relativen Ergebnisunsicherheit k:</source>
        <translation>Reciprocal of the relative uncertainty of the result k:</translation>
    </message>
    <message>
        <source>Messungen der Analysenprobe m:</source>
        <translation>Measurements of the analysis sample m:</translation>
    </message>
    <message>
        <source>Gewichtung:</source>
        <translation>Weighting:</translation>
    </message>
    <message>
        <source>Kenngrößen</source>
        <translation>Characteristic values</translation>
    </message>
    <message>
        <source>Anzahl der Kalibrierpunkte</source>
        <translation>Number of calibration points</translation>
    </message>
    <message>
        <source>Arbeitsbereich</source>
        <translation>Working range</translation>
    </message>
    <message>
        <source>Prüfungen (F-Test, 99 %)</source>
        <translation>Tests (F-test, 99 %)</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
    <name>fitwerk::Teinstellungsdialog_Export</name>
    <message>
        <source>Einstellungen Export</source>
        <translation>Export Settings</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Werte speichern</source>
        <translation>Save Values</translation>
    </message>
    <message>
        <source>Wertetabellen (*.tab);;Texte (*.txt);;HTML (*.htm *.html);;Bilder (*.bmp *.gif);;Rich Text (*.rtf);;Kommaseperariert (*.csv);;Alle Dateien (*)</source>
        <translation>Value Tables (*.tab);;Texts (*.txt);;HTML (*.htm *.html);;Images (*.bmp *.gif);;Rich Text (*.rtf);;Comma-Separated (*.csv);;All Files (*)</translation>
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
    <name>fitwerk::Vorschaumodell</name>
    <message>
        <source> (Ausschluss)</source>
        <translation> (Exclusion)</translation>
    </message>
</context>
</TS>
