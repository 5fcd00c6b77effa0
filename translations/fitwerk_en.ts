<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Ausschluss</name>
    <message>
        <source>Fehler : Das gewählte Regressionsmodell hat kein Vertrauensband, nach dem Werte ausgeschlossen werden könnten !</source>
        <translation>Error: the chosen regression model has no confidence band by which values could be excluded!</translation>
    </message>
</context>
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
    <name>Datei</name>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
</context>
<context>
    <name>Datenabschnitt</name>
    <message>
        <source>Die Datei „%1“ ist keine gültige Messdatei: die Anzahl der Meßwerte (%2) muss zwischen 0 und %3 liegen.</source>
        <translation>The file “%1” is not a valid data file: the number of data points (%2) must lie between 0 and %3.</translation>
    </message>
</context>
<context>
    <name>Formel</name>
    <message>
        <source>Fehler in der Formel an Stelle %1: %2.</source>
        <translation>Error in the formula at position %1: %2.</translation>
    </message>
    <message>
        <source>Dezimalzahlen werden mit Punkt geschrieben, nicht mit Komma</source>
        <translation>decimal numbers are written with a point, not with a comma</translation>
    </message>
    <message>
        <source>das Zeichen „%1“ ist in einer Formel nicht erlaubt</source>
        <translation>the character “%1” is not allowed in a formula</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> “%1”</translation>
    </message>
    <message>
        <source>unerwarteter Operator</source>
        <translation>unexpected operator</translation>
    </message>
    <message>
        <source>unbekannter Ausdruck</source>
        <translation>unknown expression</translation>
    </message>
    <message>
        <source>die Formel endet unerwartet</source>
        <translation>the formula ends unexpectedly</translation>
    </message>
    <message>
        <source>unerwartete Zahl%1 (fehlt ein Operator?)</source>
        <translation>unexpected number%1 (is an operator missing?)</translation>
    </message>
    <message>
        <source>unerwarteter Name%1 (fehlt ein Operator?)</source>
        <translation>unexpected name%1 (is an operator missing?)</translation>
    </message>
    <message>
        <source>unerwartete Klammer</source>
        <translation>unexpected parenthesis</translation>
    </message>
    <message>
        <source>eine Klammer ist nicht geschlossen</source>
        <translation>a parenthesis is not closed</translation>
    </message>
    <message>
        <source>unerwartete Funktion</source>
        <translation>unexpected function</translation>
    </message>
    <message>
        <source>falsche Zahl von Argumenten für</source>
        <translation>wrong number of arguments for</translation>
    </message>
    <message>
        <source>die Formel ist leer</source>
        <translation>the formula is empty</translation>
    </message>
    <message>
        <source>ein Name ist zu lang</source>
        <translation>a name is too long</translation>
    </message>
    <message>
        <source>die Formel ist zu lang</source>
        <translation>the formula is too long</translation>
    </message>
    <message>
        <source>die Formel ist nicht lesbar</source>
        <translation>the formula cannot be read</translation>
    </message>
    <message>
        <source>unbekannte Funktion „%1“</source>
        <translation>unknown function “%1”</translation>
    </message>
    <message>
        <source>Die Formel ist leer.</source>
        <translation>The formula is empty.</translation>
    </message>
</context>
<context>
    <name>Formelabschnitt</name>
    <message>
        <source>Der Abschnitt [Formel] der Datei ist beschädigt: %1</source>
        <translation>The section [Formel] of the file is damaged: %1</translation>
    </message>
    <message>
        <source>Die Datei enthält keinen Abschnitt [Formel]: die Formel des Modells fehlt.</source>
        <translation>The file has no section [Formel]: the model&apos;s formula is missing.</translation>
    </message>
    <message>
        <source>die Parameterzahl fehlt oder ist keine Zahl.</source>
        <translation>the number of parameters is missing or not a number.</translation>
    </message>
    <message>
        <source>angegeben sind %1 Parameter, die Formel hat %2.</source>
        <translation>it gives %1 parameters, the formula has %2.</translation>
    </message>
    <message>
        <source>„%1“ (Parameter %2) ist kein Parameter der Formel.</source>
        <translation>“%1” (parameter %2) is not a parameter of the formula.</translation>
    </message>
    <message>
        <source>der Parameter %1 steht zweimal darin.</source>
        <translation>the parameter %1 is listed twice.</translation>
    </message>
    <message>
        <source>der Startwert von %1 fehlt oder ist keine Zahl.</source>
        <translation>the start value of %1 is missing or not a number.</translation>
    </message>
    <message>
        <source>eine Grenze von %1 ist keine Zahl.</source>
        <translation>a bound of %1 is not a number.</translation>
    </message>
    <message>
        <source>„%1“ bei %2 ist weder 0 noch 1.</source>
        <translation>“%1” at %2 is neither 0 nor 1.</translation>
    </message>
</context>
<context>
    <name>Formelanpassung</name>
    <message>
        <source>Die Restquadratsumme ändert sich nicht mehr (Funktionstoleranz erreicht).</source>
        <translation>The residual sum of squares no longer changes (function tolerance reached).</translation>
    </message>
    <message>
        <source>Die Parameter ändern sich nicht mehr (Schrittweitentoleranz erreicht).</source>
        <translation>The parameters no longer change (parameter tolerance reached).</translation>
    </message>
    <message>
        <source>Der Gradient verschwindet (Gradiententoleranz erreicht).</source>
        <translation>The gradient vanishes (gradient tolerance reached).</translation>
    </message>
    <message>
        <source>Der Suchbereich ist auf sein Minimum geschrumpft.</source>
        <translation>The trust region has shrunk to its minimum.</translation>
    </message>
    <message>
        <source>Die Höchstzahl der Iterationen ist erreicht.</source>
        <translation>The maximum number of iterations has been reached.</translation>
    </message>
    <message>
        <source>Der Startwert von %1 ist keine Zahl.</source>
        <translation>The start value of %1 is not a number.</translation>
    </message>
    <message>
        <source>Die Untergrenze von %1 muss kleiner als die Obergrenze sein.</source>
        <translation>The lower bound of %1 must be less than the upper bound.</translation>
    </message>
    <message>
        <source>Der Startwert von %1 liegt außerhalb seiner Grenzen.</source>
        <translation>The start value of %1 lies outside its bounds.</translation>
    </message>
    <message>
        <source>Für jeden Parameter der Formel ist ein Startwert nötig.</source>
        <translation>Every parameter of the formula needs a start value.</translation>
    </message>
    <message>
        <source>Alle Parameter sind fest: es gibt nichts anzupassen.</source>
        <translation>All parameters are fixed: there is nothing to fit.</translation>
    </message>
    <message>
        <source>Für %1 freie Parameter sind mindestens %2 Meßwerte nötig.</source>
        <translation>%1 free parameters need at least %2 data points.</translation>
    </message>
    <message>
        <source>Die Formel ist mit den Startwerten bei X = %1 nicht definiert.</source>
        <translation>With the start values the formula is not defined at X = %1.</translation>
    </message>
    <message>
        <source>Die Anpassung konvergiert nicht innerhalb von %1 Iterationen. Andere Startwerte können helfen.</source>
        <translation>The fit does not converge within %1 iterations. Other start values may help.</translation>
    </message>
    <message>
        <source>Die Anpassung ist gescheitert: %1</source>
        <translation>The fit failed: %1</translation>
    </message>
    <message>
        <source>Der Parameter %1 läuft gegen unendlich: die Formel hat hier kein Minimum.</source>
        <translation>The parameter %1 runs off to infinity: the formula has no minimum here.</translation>
    </message>
    <message>
        <source>Die Formel ist an der Lösung nicht überall definiert.</source>
        <translation>The formula is not defined everywhere at the solution.</translation>
    </message>
    <message>
        <source>Die Parameter sind aus den Daten nicht bestimmbar: die Jacobi-Matrix ist singulär (zu viele Parameter oder ein Parameter ohne Einfluss).</source>
        <translation>The parameters cannot be determined from the data: the Jacobian matrix is singular (too many parameters or a parameter without influence).</translation>
    </message>
    <message>
        <source>Hinweis: die Abweichungen von der Kurve liegen nahe an der Rechengenauigkeit; Restquadratsumme und Standardfehler sind nur auf wenige Stellen genau.</source>
        <translation>Note: the deviations from the curve are close to the numerical precision; the residual sum of squares and the standard errors are accurate to only a few digits.</translation>
    </message>
    <message>
        <source>Warnung: die Parameter %1 und %2 korrelieren stark (|r| &gt; 0,99); das Modell hat womöglich zu viele Parameter.</source>
        <translation>Warning: the parameters %1 and %2 are strongly correlated (|r| &gt; 0.99); the model may have too many parameters.</translation>
    </message>
</context>
<context>
    <name>Formelbefehl</name>
    <message>
        <source>Aufruf:
  fitwerk-cli fit DATEI --formel FORMEL [--start a=1,b=2] [--grenzen a=0:1,b=:5] [--fest a,b]
  fitwerk-cli fit DATEI --modell NAME [--start ...] [--grenzen ...] [--fest ...]
  fitwerk-cli eval DATEI (--formel FORMEL | --modell NAME) [...] [--inverse] WERT...
  [--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]
Modelle: exp_abfall exp2_abfall michaelis_menten hill logistisch4 logistisch5 gauss lorentz
         boltzmann gompertz potenz_offset
</source>
        <translation>Usage:
  fitwerk-cli fit FILE --formel FORMULA [--start a=1,b=2] [--grenzen a=0:1,b=:5] [--fest a,b]
  fitwerk-cli fit FILE --modell NAME [--start ...] [--grenzen ...] [--fest ...]
  fitwerk-cli eval FILE (--formel FORMULA | --modell NAME) [...] [--inverse] VALUE...
  [--gewichtung keine|1/u2|1/x|1/x2|1/y|1/y2] [--absolut]
Models: exp_abfall exp2_abfall michaelis_menten hill logistisch4 logistisch5 gauss lorentz
        boltzmann gompertz potenz_offset
</translation>
    </message>
    <message>
        <source>Kein Zahlenwert für %1: %2</source>
        <translation>Not a number for %1: %2</translation>
    </message>
    <message>
        <source>Erwartet NAME=WERT bei %1: %2</source>
        <translation>Expected NAME=VALUE with %1: %2</translation>
    </message>
    <message>
        <source>Formeln und Modelle gibt es für fit und eval.</source>
        <translation>Formulas and models are available for fit and eval.</translation>
    </message>
    <message>
        <source>Zur Option %1 fehlt der Wert.</source>
        <translation>The option %1 is missing its value.</translation>
    </message>
    <message>
        <source>Erwartet NAME=UNTEN:OBEN bei --grenzen: %1</source>
        <translation>Expected NAME=LOWER:UPPER with --grenzen: %1</translation>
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
        <source>Genau eine von --formel und --modell ist nötig.</source>
        <translation>Exactly one of --formel and --modell is needed.</translation>
    </message>
    <message>
        <source>Es fehlen die Werte.</source>
        <translation>The values are missing.</translation>
    </message>
    <message>
        <source>Unbekanntes Modell: %1</source>
        <translation>Unknown model: %1</translation>
    </message>
    <message>
        <source>Die Formel hat keinen Parameter %1.</source>
        <translation>The formula has no parameter %1.</translation>
    </message>
    <message>
        <source>Zu Y = %1 gibt es %2 Lösungen im Bereich der Meßwerte; genannt ist die kleinste.</source>
        <translation>For Y = %1 there are %2 solutions within the range of the data; the smallest is given.</translation>
    </message>
    <message>
        <source>Die Kurve erreicht Y = %1 im Bereich der Meßwerte nicht.</source>
        <translation>The curve does not reach Y = %1 within the range of the data.</translation>
    </message>
</context>
<context>
    <name>Formeleinstellung</name>
    <message>
        <source>Die Formel hat keinen Parameter: es gibt nichts anzupassen.</source>
        <translation>The formula has no parameter: there is nothing to fit.</translation>
    </message>
    <message>
        <source>Für den Parameter %1 fehlt der Startwert.</source>
        <translation>The parameter %1 has no start value.</translation>
    </message>
    <message>
        <source>Alle Parameter sind fest: es gibt nichts anzupassen.</source>
        <translation>All parameters are fixed: there is nothing to fit.</translation>
    </message>
</context>
<context>
    <name>Formelmodell</name>
    <message>
        <source>Ein Meßwert ist keine Zahl: die Formel lässt sich nur an Zahlen anpassen.</source>
        <translation>A data point is not a number: the formula can only be fitted to numbers.</translation>
    </message>
</context>
<context>
    <name>Formelregression</name>
    <message>
        <source>Eigene Formel<byte value="xd"/>
Fehler : Es ist kein Meßwert eingeschlossen !</source>
        <translation>Custom formula<byte value="xd"/>
Error: no data point is included!</translation>
    </message>
    <message>
        <source>Eigene Formel<byte value="xd"/>
Fehler : Es ist keine Formel angegeben.</source>
        <translation>Custom formula<byte value="xd"/>
Error: no formula is given.</translation>
    </message>
    <message>
        <source>Eigene Formel<byte value="xd"/>
Fehler : %1</source>
        <translation>Custom formula<byte value="xd"/>
Error: %1</translation>
    </message>
    <message>
        <source>keine Lösung im Datenbereich</source>
        <translation>no solution within the data range</translation>
    </message>
    <message>
        <source>%1 (fest)</source>
        <translation>%1 (fixed)</translation>
    </message>
    <message>
        <source>Formel:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <source>Freiheitsgrade:</source>
        <translation>Degrees of freedom:</translation>
    </message>
    <message>
        <source>Restquadratsumme:</source>
        <translation>Residual sum of squares:</translation>
    </message>
    <message>
        <source>Reststandardabweichung:</source>
        <translation>Residual standard deviation:</translation>
    </message>
    <message>
        <source>korrigiertes Bestimmtheitsmaß R²:</source>
        <translation>Adjusted coefficient of determination R²:</translation>
    </message>
    <message>
        <source>Akaike-Informationskriterium AIC:</source>
        <translation>Akaike information criterion AIC:</translation>
    </message>
    <message>
        <source>Iterationen:</source>
        <translation>Iterations:</translation>
    </message>
    <message>
        <source>Abbruch der Suche:</source>
        <translation>Search stopped because:</translation>
    </message>
    <message>
        <source>Korrelationen der Parameter</source>
        <translation>Correlations of the parameters</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Fortschritt</name>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
</context>
<context>
    <name>Fortschrittsfenster</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
    <name>Geradenfamilie</name>
    <message>
        <source>Auswertungsfehler : Alle Meßwerte liegen in einem Punkt !</source>
        <translation>Evaluation error: all data points lie at one point!</translation>
    </message>
    <message>
        <source>Fehler : Alle Meßwerte liegen in einem Punkt !</source>
        <translation>Error: all data points lie at one point!</translation>
    </message>
    <message>
        <source>Fehler : Es ist kein Meßwert eingeschlossen !</source>
        <translation>Error: no data point is included!</translation>
    </message>
    <message>
        <source>Logarithmische Regression<byte value="xd"/>
Fehler : Alle X Werte müssen größer 0 sein !</source>
        <translation>Logarithmic regression<byte value="xd"/>
Error: all X values must be greater than 0!</translation>
    </message>
    <message>
        <source>Exponentielle Regression<byte value="xd"/>
Fehler : Alle Y Werte müssen größer 0 sein !</source>
        <translation>Exponential regression<byte value="xd"/>
Error: all Y values must be greater than 0!</translation>
    </message>
    <message>
        <source>Potentielle Regression<byte value="xd"/>
Fehler : Alle X und Y Werte müssen größer 0 sein !</source>
        <translation>Power regression<byte value="xd"/>
Error: all X and Y values must be greater than 0!</translation>
    </message>
    <message>
        <source>Inverse Regression<byte value="xd"/>
Fehler : x=0 ist nicht erlaubt!</source>
        <translation>Inverse regression<byte value="xd"/>
Error: x=0 is not allowed!</translation>
    </message>
    <message>
        <source>Bestimmtheitsmaß R² in Y:</source>
        <translation>Coefficient of determination R² in Y:</translation>
    </message>
    <message>
        <source>mit Y=0:</source>
        <translation>at Y=0:</translation>
    </message>
    <message>
        <source>Standardabweichung A:</source>
        <translation>Standard deviation A:</translation>
    </message>
    <message>
        <source>Reststandardabweichung:</source>
        <translation>Residual standard deviation:</translation>
    </message>
    <message>
        <source>Standardabweichung B:</source>
        <translation>Standard deviation B:</translation>
    </message>
    <message>
        <source>Kovarianz:</source>
        <translation>Covariance:</translation>
    </message>
    <message>
        <source>Varianz:</source>
        <translation>Variance:</translation>
    </message>
</context>
<context>
    <name>Gewichtung</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>eine Messunsicherheit u(Y)</source>
        <translation>a measurement uncertainty u(Y)</translation>
    </message>
    <message>
        <source>ein positives X</source>
        <translation>a positive X</translation>
    </message>
    <message>
        <source>ein X ungleich 0</source>
        <translation>an X other than 0</translation>
    </message>
    <message>
        <source>ein positives Y</source>
        <translation>a positive Y</translation>
    </message>
    <message>
        <source>ein Y ungleich 0</source>
        <translation>a Y other than 0</translation>
    </message>
    <message>
        <source>Die Gewichtung %1 braucht für jeden einbezogenen Punkt %2 (und ein endliches Gewicht).</source>
        <translation>The weighting %1 needs %2 for every included point (and a finite weight).</translation>
    </message>
</context>
<context>
    <name>Gleitkomma</name>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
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
    <name>Lesebericht</name>
    <message>
        <source> und %1 weitere</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>In der Datei „%1“ sind Werte keine endlichen Zahlen; statt ihrer gilt der Vorgabewert (0, nicht ausgeschlossen): %2.</source>
        <translation>In the file “%1” some values are no finite numbers; the default (0, not excluded) takes their place: %2.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ sind Messunsicherheiten keine positiven endlichen Zahlen; diese Punkte bleiben ohne Messunsicherheit: %2.</source>
        <translation>In the file “%1” some measurement uncertainties are no positive finite numbers; these points stay without a measurement uncertainty: %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt %2 Meßwerte an, enthält aber nur %3 mit x- und y-Eintrag; die fehlenden Werte sind 0.</source>
        <translation>The file “%1” declares %2 data points but holds only %3 with an x and a y entry; the missing values are 0.</translation>
    </message>
</context>
<context>
    <name>Messdatei</name>
    <message>
        <source>sie enthält keinen Abschnitt [Daten].</source>
        <translation>it has no section [Daten].</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Messdatei: %2</source>
        <translation>The file “%1” is not a data file: %2</translation>
    </message>
    <message>
        <source>sie ist keine Textdatei.</source>
        <translation>it is not a text file.</translation>
    </message>
</context>
<context>
    <name>Modell</name>
    <message>
        <source>mit A:</source>
        <translation>with A:</translation>
    </message>
    <message>
        <source>mit B:</source>
        <translation>with B:</translation>
    </message>
    <message>
        <source>mit C:</source>
        <translation>with C:</translation>
    </message>
</context>
<context>
    <name>Modellarten</name>
    <message>
        <source>Keine Auswertung</source>
        <translation>None (no fit)</translation>
    </message>
    <message>
        <source>Keine </source>
        <translation>None </translation>
    </message>
    <message>
        <source>&amp;Keine</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Lineare </source>
        <translation>Linear </translation>
    </message>
    <message>
        <source>&amp;Lineare a+b*x</source>
        <translation>&amp;Linear a+b*x</translation>
    </message>
    <message>
        <source>Logarithmische </source>
        <translation>Logarithmic </translation>
    </message>
    <message>
        <source>L&amp;ogarithmische a+b*ln(x)</source>
        <translation>L&amp;ogarithmic a+b*ln(x)</translation>
    </message>
    <message>
        <source>Exponentielle </source>
        <translation>Exponential </translation>
    </message>
    <message>
        <source>&amp;Exponentielle a*e(bx)</source>
        <translation>&amp;Exponential a*e(bx)</translation>
    </message>
    <message>
        <source>&amp;Exponentielle (ab)^x</source>
        <translation>E&amp;xponential (ab)^x</translation>
    </message>
    <message>
        <source>Potentielle </source>
        <translation>Power </translation>
    </message>
    <message>
        <source>&amp;Potentielle a*(x^b)</source>
        <translation>&amp;Power a*(x^b)</translation>
    </message>
    <message>
        <source>Inverse </source>
        <translation>Inverse </translation>
    </message>
    <message>
        <source>Inverse a+(b/x)</source>
        <translation>&amp;Inverse a+(b/x)</translation>
    </message>
    <message>
        <source>Quadratische </source>
        <translation>Quadratic </translation>
    </message>
    <message>
        <source>Quadratische a+b*x+c*x^2</source>
        <translation>&amp;Quadratic a+b*x+c*x^2</translation>
    </message>
    <message>
        <source>Beste &amp;Regression suchen</source>
        <translation>Find Best &amp;Regression</translation>
    </message>
    <message>
        <source>Splines</source>
        <translation>Splines</translation>
    </message>
    <message>
        <source>Splines </source>
        <translation>Splines </translation>
    </message>
    <message>
        <source>Polynomregression</source>
        <translation>Polynomial regression</translation>
    </message>
    <message>
        <source>Polynomregression </source>
        <translation>Polynomial regression </translation>
    </message>
    <message>
        <source>Polynomregression freie Wahl</source>
        <translation>Pol&amp;ynomial Regression (Free Degree)</translation>
    </message>
    <message>
        <source>Interpolynome</source>
        <translation>Newton interpolation</translation>
    </message>
    <message>
        <source>Interpolynom</source>
        <translation>Newton In&amp;terpolation</translation>
    </message>
    <message>
        <source>Nichtlineare </source>
        <translation>Nonlinear </translation>
    </message>
    <message>
        <source>Eigene &amp;Formel …</source>
        <translation>Custom &amp;Formula…</translation>
    </message>
</context>
<context>
    <name>Modellkatalog</name>
    <message>
        <source>Exponentieller Abfall mit Offset</source>
        <translation>Exponential decay with offset</translation>
    </message>
    <message>
        <source>Zweiphasiger exponentieller Abfall</source>
        <translation>Two-phase exponential decay</translation>
    </message>
    <message>
        <source>Michaelis-Menten</source>
        <translation>Michaelis-Menten</translation>
    </message>
    <message>
        <source>Hill</source>
        <translation>Hill</translation>
    </message>
    <message>
        <source>Logistisch, 4 Parameter</source>
        <translation>Logistic, 4 parameters</translation>
    </message>
    <message>
        <source>Logistisch, 5 Parameter</source>
        <translation>Logistic, 5 parameters</translation>
    </message>
    <message>
        <source>Gauß-Peak</source>
        <translation>Gaussian peak</translation>
    </message>
    <message>
        <source>Lorentz-Peak</source>
        <translation>Lorentzian peak</translation>
    </message>
    <message>
        <source>Boltzmann-Sigmoide</source>
        <translation>Boltzmann sigmoid</translation>
    </message>
    <message>
        <source>Gompertz-Wachstum</source>
        <translation>Gompertz growth</translation>
    </message>
    <message>
        <source>Potenz mit Offset</source>
        <translation>Power with offset</translation>
    </message>
</context>
<context>
    <name>Modusaenderung</name>
    <message>
        <source>Gewichtung wählen</source>
        <translation>Choose weighting</translation>
    </message>
    <message>
        <source>Regression wählen</source>
        <translation>Choose regression</translation>
    </message>
</context>
<context>
    <name>Newtonmodell</name>
    <message>
        <source>Newton Interpolation<byte value="xd"/>
Fehler : Es ist kein Meßwert eingeschlossen !</source>
        <translation>Newton interpolation<byte value="xd"/>
Error: no data point is included!</translation>
    </message>
    <message>
        <source>Newton Interpolation<byte value="xd"/>
Fehler : Die X Werte müssen verschieden sein !</source>
        <translation>Newton interpolation<byte value="xd"/>
Error: the X values must be distinct!</translation>
    </message>
    <message>
        <source>Newton Interpolation<byte value="xd"/>
Fehler : Die Koeffizienten des Polynoms übersteigen den Zahlenbereich !</source>
        <translation>Newton interpolation<byte value="xd"/>
Error: the coefficients of the polynomial exceed the number range!</translation>
    </message>
</context>
<context>
    <name>Ohne_Modell</name>
    <message>
        <source>Y = undefiniert</source>
        <translation>Y = undefined</translation>
    </message>
</context>
<context>
    <name>Polynommodell</name>
    <message>
        <source>Auswertungsfehler : Alle Meßwerte liegen in einem Punkt !</source>
        <translation>Evaluation error: all data points lie at one point!</translation>
    </message>
    <message>
        <source>Quadratische Regression<byte value="xd"/>
Fehler : Mindestens 3 verschiedene X Werte sind nötig !</source>
        <translation>Quadratic regression<byte value="xd"/>
Error: at least 3 distinct X values are needed!</translation>
    </message>
    <message>
        <source>Quadratische Regression<byte value="xd"/>
Fehler : Das Gleichungssystem ist numerisch singulär !</source>
        <translation>Quadratic regression<byte value="xd"/>
Error: the system of equations is numerically singular!</translation>
    </message>
    <message>
        <source>Polynomregression<byte value="xd"/>
Fehler : Es ist kein Meßwert eingeschlossen !</source>
        <translation>Polynomial regression<byte value="xd"/>
Error: no data point is included!</translation>
    </message>
    <message>
        <source>Polynomregression<byte value="xd"/>
Fehler : Der Grad darf höchstens 100 sein !</source>
        <translation>Polynomial regression<byte value="xd"/>
Error: the degree may be at most 100!</translation>
    </message>
    <message>
        <source>Polynomregression<byte value="xd"/>
Fehler : Der Grad muss kleiner sein als die Zahl der verschiedenen X Werte !</source>
        <translation>Polynomial regression<byte value="xd"/>
Error: the degree must be less than the number of distinct X values!</translation>
    </message>
    <message>
        <source>Polynomregression<byte value="xd"/>
Fehler : Das Gleichungssystem ist numerisch singulär !</source>
        <translation>Polynomial regression<byte value="xd"/>
Error: the system of equations is numerically singular!</translation>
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
        <translation>No:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>Spaltentransformation</name>
    <message>
        <source>Logarithmierein</source>
        <translation>Taking the logarithm</translation>
    </message>
    <message>
        <source>Radizieren</source>
        <translation>Taking the square root</translation>
    </message>
    <message>
        <source>Mindestens ein %1 Wert ist kleiner oder gleich Null. %2 ist nicht möglich!</source>
        <translation>At least one %1 value is less than or equal to zero. %2 is not possible!</translation>
    </message>
</context>
<context>
    <name>Speicherpruefung</name>
    <message>
        <source>Dimension X</source>
        <translation>Unit of X</translation>
    </message>
    <message>
        <source>Dimension Y</source>
        <translation>Unit of Y</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Punkt %1: %2 ist keine endliche Zahl; die Datei wird nicht geschrieben.</source>
        <translation>Point %1: %2 is not a finite number; the file is not written.</translation>
    </message>
</context>
<context>
    <name>Speicherziel</name>
    <message>
        <source>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden ?</source>
        <translation>The file “%1” already exists. Should it be replaced?</translation>
    </message>
</context>
<context>
    <name>Splinemodell</name>
    <message>
        <source>Spline Regression<byte value="xd"/>
Fehler : Mindestens 3 Meßwerte mit verschiedenen X Werten sind nötig !</source>
        <translation>Spline regression<byte value="xd"/>
Error: at least 3 data points with distinct X values are needed!</translation>
    </message>
    <message>
        <source>Spline Regression<byte value="xd"/>
Fehler : Die X Werte müssen verschieden sein !</source>
        <translation>Spline regression<byte value="xd"/>
Error: the X values must be distinct!</translation>
    </message>
    <message>
        <source>Y = dynamisch</source>
        <translation>Y = dynamic</translation>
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
    <name>TDaten</name>
    <message>
        <source>Index %1 ist größer als die Obergrenze (%2)</source>
        <translation>Index %1 is greater than the upper bound (%2)</translation>
    </message>
    <message>
        <source>Index %1 ist kleiner als 0</source>
        <translation>Index %1 is less than 0</translation>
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
    <name>Textkodierung</name>
    <message>
        <source>Zeichensatz nicht verfügbar: %1 -&gt; %2</source>
        <translation>Character set not available: %1 -&gt; %2</translation>
    </message>
</context>
<context>
    <name>Verknuepfung</name>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>The folder “%1” cannot be created.</translation>
    </message>
</context>
<context>
    <name>Zellen</name>
    <message>
        <source>Zeile %1: „%2“ ist keine Zahl.</source>
        <translation>Row %1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>Zeile %1: Die Messunsicherheit „%2“ ist keine positive Zahl.</source>
        <translation>Row %1: the measurement uncertainty “%2” is not a positive number.</translation>
    </message>
</context>
<context>
    <name>fitwerk::Dateienliste</name>
    <message>
        <source>&amp;Löschen Dateienliste</source>
        <translation>&amp;Clear File List</translation>
    </message>
    <message>
        <source>&amp;Lösche obsolte</source>
        <translation>&amp;Remove Obsolete</translation>
    </message>
</context>
<context>
    <name>fitwerk::Dokument</name>
    <message>
        <source>CSV Import</source>
        <translation>CSV import</translation>
    </message>
</context>
<context>
    <name>fitwerk::Gittermodell</name>
    <message>
        <source>Zeile %1, Spalte %2: „%3“ ist keine Zahl.</source>
        <translation>Row %1, column %2: “%3” is not a number.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: der Wert fehlt.</source>
        <translation>Row %1, column %2: the value is missing.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte u(Y): „%2“ ist keine positive Zahl.</source>
        <translation>Row %1, column u(Y): “%2” is not a positive number.</translation>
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
    <name>fitwerk::Spaltenbefehle</name>
    <message>
        <source>&amp;Sortieren</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>X/Y Werte Tauschen</source>
        <translation>Swap X/Y Values</translation>
    </message>
    <message>
        <source>X-Werte</source>
        <translation>X Values</translation>
    </message>
    <message>
        <source>Expontieren</source>
        <translation>Exponentiate</translation>
    </message>
    <message>
        <source>Y-Werte</source>
        <translation>Y Values</translation>
    </message>
    <message>
        <source>Expoemntentieren</source>
        <translation>Exponentiate</translation>
    </message>
    <message>
        <source>Quadrieren</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Wurzel ziehen</source>
        <translation>Square Root</translation>
    </message>
    <message>
        <source>Logarithmieren</source>
        <translation>Logarithm</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Sortieren</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>X/Y Werte tauschen</source>
        <translation>Swap X/Y values</translation>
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
    <name>fitwerk::TFormeldialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eigene Formel</source>
        <translation>Custom Formula</translation>
    </message>
    <message>
        <source>Ein Modell des Katalogs setzt seine Formel und Startwerte aus den Meßwerten ein</source>
        <translation>A model of the catalogue fills in its formula and start values from the data points</translation>
    </message>
    <message>
        <source>Operatoren + - * / ^, Klammern, Funktionen exp ln log10 sqrt abs sin cos tan atan sinh cosh tanh, die Konstante pi</source>
        <translation>Operators + - * / ^, parentheses, functions exp ln log10 sqrt abs sin cos tan atan sinh cosh tanh, the constant pi</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>Untergrenze</source>
        <translation>Lower bound</translation>
    </message>
    <message>
        <source>Obergrenze</source>
        <translation>Upper bound</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>Leere Grenzen sind offen; ein fester Parameter behält seinen Startwert</source>
        <translation>Empty bounds are open; a fixed parameter keeps its start value</translation>
    </message>
    <message>
        <source>&amp;Modell:</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>x ist die Variable, jeder andere Name ein Parameter; Zahlen mit Punkt: 2.5</source>
        <translation>x is the variable, every other name a parameter; numbers with a point: 2.5</translation>
    </message>
    <message>
        <source>Der Startwert von %1 fehlt.</source>
        <translation>The start value of %1 is missing.</translation>
    </message>
    <message>
        <source>Der Startwert von %1 ist keine Zahl: „%2“.</source>
        <translation>The start value of %1 is not a number: “%2”.</translation>
    </message>
    <message>
        <source>Die Untergrenze von %1 fehlt.</source>
        <translation>The lower bound of %1 is missing.</translation>
    </message>
    <message>
        <source>Die Untergrenze von %1 ist keine Zahl: „%2“.</source>
        <translation>The lower bound of %1 is not a number: “%2”.</translation>
    </message>
    <message>
        <source>Die Obergrenze von %1 fehlt.</source>
        <translation>The upper bound of %1 is missing.</translation>
    </message>
    <message>
        <source>Die Obergrenze von %1 ist keine Zahl: „%2“.</source>
        <translation>The upper bound of %1 is not a number: “%2”.</translation>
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
    <message>
        <source>Das Hauptmenü</source>
        <translation>The main menu</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Ordnung des Polynoms festlegen</source>
        <translation>Set the Order of the Polynomial</translation>
    </message>
    <message>
        <source>Wie viele Koeffizienten hat das Polynom
Grad des Polynoms: 3 ergibt 4 Koeffizienten; 0 legt das Polynom durch alle Punkte.</source>
        <translation>How many coefficients does the polynomial have
Degree of the polynomial: 3 gives 4 coefficients; 0 lays the polynomial through all points.</translation>
    </message>
    <message>
        <source>Der Grad des Polynoms ist eine ganze Zahl zwischen 0 und 100.</source>
        <translation>The degree of the polynomial is a whole number between 0 and 100.</translation>
    </message>
    <message>
        <source>Es wurde kein Grad eingegeben. %1</source>
        <translation>No degree was entered. %1</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl. %2</source>
        <translation>“%1” is not a whole number. %2</translation>
    </message>
    <message>
        <source>Der Grad des Polynoms muss zwischen 0 und 100 liegen.</source>
        <translation>The degree of the polynomial must be between 0 and 100.</translation>
    </message>
    <message>
        <source>Ausgabe – %1</source>
        <translation>Output – %1</translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Zu den geänderten Daten gibt es keine Auswertung: %1</source>
        <translation>There are no results for the changed data: %1</translation>
    </message>
    <message>
        <source>Mindestens 2 nicht ausgeschlossene,<byte value="xd"/>
eindeutige Werte müssen vorliegen !</source>
        <translation>At least 2 distinct values that are not excluded<byte value="xd"/>
are needed!</translation>
    </message>
    <message>
        <source>Auswertung speichern</source>
        <translation>Save Results</translation>
    </message>
    <message>
        <source>Daten (%1) vorher sichern ?</source>
        <translation>Save the data (%1) first?</translation>
    </message>
    <message>
        <source>Wertetabellen einladen</source>
        <translation>Load Value Tables</translation>
    </message>
    <message>
        <source>Wertetabellen (*.tab);;Alles (*);;Texte, Kommaseparierte Daten (*.txt *.csv)</source>
        <translation>Value tables (*.tab);;All files (*);;Texts, comma-separated data (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wird gelesen …</source>
        <translation>Reading the file “%1” …</translation>
    </message>
    <message>
        <source>Werte speichern</source>
        <translation>Save Values</translation>
    </message>
    <message>
        <source>Wertetabellen (*.tab);;Texte (*.txt);;HTML (*.htm *.html);;Bilder (*.bmp *.gif);;Rich Text (*.rtf);;Kommaseperariert (*.csv)</source>
        <translation>Value tables (*.tab);;Texts (*.txt);;HTML (*.htm *.html);;Images (*.bmp *.gif);;Rich Text (*.rtf);;Comma-separated (*.csv)</translation>
    </message>
    <message>
        <source>Die Daten wurden nicht gespeichert.<byte value="xd"/>
%1<byte value="xd"/>
Bitte berichtigen Sie die Zelle oder löschen Sie die Zeile.</source>
        <translation>The data were not saved.<byte value="xd"/>
%1<byte value="xd"/>
Please correct the cell or delete the row.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde inzwischen von einem anderen Programm geändert. Wenn Sie jetzt speichern, gehen diese Änderungen verloren.<byte value="xd"/>
<byte value="xd"/>
Trotzdem speichern?</source>
        <translation>The file “%1” has meanwhile been changed by another program. If you save now, those changes are lost.<byte value="xd"/>
<byte value="xd"/>
Save anyway?</translation>
    </message>
    <message>
        <source>Die Messdatei „%1“ wird in Windows-1252 gespeichert. Diese Zeichen kann sie nicht aufnehmen; sie würden als „?“ gespeichert:</source>
        <translation>The data file “%1” is saved in Windows-1252. It cannot hold these characters; they would be saved as “?”:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
%1 „%2“: %3</source>
        <translation><byte value="xd"/>
%1 “%2”: %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Trotzdem speichern? Mit „Nein“ wird nicht gespeichert; die Texte ändern Sie unter Einstellungen › Messdaten.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Save anyway? “No” does not save; you change the texts under Settings › Data.</translation>
    </message>
    <message>
        <source>&amp;Gewichtung</source>
        <translation>&amp;Weighting</translation>
    </message>
    <message>
        <source>Gewichtung der Meßwerte in der Anpassung</source>
        <translation>Weighting of the data points in the fit</translation>
    </message>
    <message>
        <source>Unsicherheiten sind &amp;absolut</source>
        <translation>Uncertainties Are &amp;Absolute</translation>
    </message>
    <message>
        <source>Standardfehler aus der unskalierten Kovarianz (u sind bekannte Standardunsicherheiten)</source>
        <translation>Standard errors from the unscaled covariance (u are known standard uncertainties)</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Datei Menü</source>
        <translation>File menu</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neue Werte anlegen und alte aus dem Speicher löschen</source>
        <translation>Create new values and clear the old ones from memory</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Bestehende Daten von der Platte laden</source>
        <translation>Load existing data from disk</translation>
    </message>
    <message>
        <source>CSV Import</source>
        <translation>CSV &amp;Import</translation>
    </message>
    <message>
        <source>Importiert Daten</source>
        <translation>Imports data</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Daten auf Platte speichern</source>
        <translation>Save the data to disk</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>Daten unter anderem Namen speichern</source>
        <translation>Save the data under another name</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>CSV &amp;Export</translation>
    </message>
    <message>
        <source>Als CSV exportieren</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Letzte Änderung zurücknehmen</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Zurückgenommene Änderung wiederholen</source>
        <translation>Redo the undone change</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Werte eingeben</source>
        <translation>&amp;Enter Values</translation>
    </message>
    <message>
        <source>Meßwerte eingeben</source>
        <translation>Enter data points</translation>
    </message>
    <message>
        <source>Werte &amp;ausschließen</source>
        <translation>E&amp;xclude Values</translation>
    </message>
    <message>
        <source>Werte nach statitsischen Verfahren ausschließen</source>
        <translation>Exclude values by statistical methods</translation>
    </message>
    <message>
        <source>X/Y Werte tauschen</source>
        <translation>&amp;Swap X/Y Values</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Unsicherheiten</source>
        <translation>&amp;Uncertainties</translation>
    </message>
    <message>
        <source>Spalte der Messunsicherheiten u(Y) zeigen oder ausblenden</source>
        <translation>Show or hide the column of measurement uncertainties u(Y)</translation>
    </message>
    <message>
        <source>&amp;Regression</source>
        <translation>&amp;Regression</translation>
    </message>
    <message>
        <source>&amp;Ausgabe</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>Ausgabe der Werte</source>
        <translation>Output of the values</translation>
    </message>
    <message>
        <source>... auf den &amp;Bildschirm</source>
        <translation>... on &amp;Screen</translation>
    </message>
    <message>
        <source>Wertetabelle und statische Werte</source>
        <translation>Table of values and statistics</translation>
    </message>
    <message>
        <source>&amp;Grafik</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>Gerade als Grafik</source>
        <translation>Line as a chart</translation>
    </message>
    <message>
        <source>Schätzwerte bekanntes X</source>
        <translation>Estimates for Known X</translation>
    </message>
    <message>
        <source>Bei gegebenem X Y Werte schätzen</source>
        <translation>Estimate Y values for a given X</translation>
    </message>
    <message>
        <source>Schätzwerte bekanntes Y</source>
        <translation>Estimates for Known Y</translation>
    </message>
    <message>
        <source>&amp;Kalibrierung (DIN 32645)</source>
        <translation>Ca&amp;libration (DIN 32645)</translation>
    </message>
    <message>
        <source>Nachweis-, Erfassungs- und Bestimmungsgrenze der Kalibriergeraden</source>
        <translation>Limits of detection, identification and quantification of the calibration line</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Wahl der Formate und Dimensionen</source>
        <translation>Choice of formats and units</translation>
    </message>
    <message>
        <source>&amp;Messdaten</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;CSV Export</source>
        <translation>CSV &amp;Export</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Shor&amp;tcuts</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe und Information</source>
        <translation>Help and information</translation>
    </message>
    <message>
        <source>Hilfe aufrufen</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>&amp;Genauigkeit prüfen</source>
        <translation>&amp;Check Accuracy</translation>
    </message>
    <message>
        <source>Die Rechnung an den Referenzdaten des NIST prüfen</source>
        <translation>Check the computation against the reference data of NIST</translation>
    </message>
    <message>
        <source>Ausgabe – Genauigkeit</source>
        <translation>Output – Accuracy</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Über das Programm</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Regression mit höchster Korrelation suchen</source>
        <translation>Find the regression with the highest correlation</translation>
    </message>
    <message>
        <source>&amp;Ergebnis</source>
        <translation>&amp;Result</translation>
    </message>
    <message>
        <source>&amp;Schätzwerte</source>
        <translation>&amp;Estimates</translation>
    </message>
    <message>
        <source>&amp;Ausschluss</source>
        <translation>E&amp;xclusion</translation>
    </message>
    <message>
        <source>&amp;Grafikfenster</source>
        <translation>&amp;Chart Window</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>&amp;Drucker einrichten</source>
        <translation>&amp;Printer Setup</translation>
    </message>
    <message>
        <source>Drucker auswählen</source>
        <translation>Choose a printer</translation>
    </message>
    <message>
        <source>Sch&amp;liessen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Meßwertdatei schliessen</source>
        <translation>Close the data file</translation>
    </message>
    <message>
        <source>... in &amp;Text Datei</source>
        <translation>... to &amp;Text File</translation>
    </message>
    <message>
        <source>Auswertung direkt in eine Textdatei schreiben</source>
        <translation>Write the results directly to a text file</translation>
    </message>
    <message>
        <source>... in &amp;HTML Datei</source>
        <translation>... to &amp;HTML File</translation>
    </message>
    <message>
        <source>Auswertung direkt in eine HTML Seite  schreiben</source>
        <translation>Write the results directly to an HTML page</translation>
    </message>
</context>
<context>
    <name>fitwerk::Tausschlussformular</name>
    <message>
        <source>Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>95 %   Signifikanz</source>
        <translation>95 %   Significance</translation>
    </message>
    <message>
        <source>97.5 % Signifikanz</source>
        <translation>97.5 % Significance</translation>
    </message>
    <message>
        <source>99 %   Signifikanz</source>
        <translation>99 %   Significance</translation>
    </message>
    <message>
        <source>Größten Ausreisser</source>
        <translation>Largest Outlier</translation>
    </message>
    <message>
        <source>Kein Wert</source>
        <translation>No Value</translation>
    </message>
    <message>
        <source>R alt</source>
        <translation>R old</translation>
    </message>
    <message>
        <source>Korrelation vor Durchführung des Ausschlusses</source>
        <translation>Correlation before the exclusion</translation>
    </message>
    <message>
        <source>R neu</source>
        <translation>R new</translation>
    </message>
    <message>
        <source>Korrelation nach Durchführung des Ausschlusses</source>
        <translation>Correlation after the exclusion</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Werte ausschliessen</source>
        <translation>Exclude Values</translation>
    </message>
    <message>
        <source>ausgeschlossene Werte</source>
        <translation>excluded values</translation>
    </message>
    <message>
        <source>Welche Werte sollen ausgeschlossen werden ?</source>
        <translation>Which values are to be excluded?</translation>
    </message>
    <message>
        <source>Nicht genügend eindeutige Werte vorhanden !</source>
        <translation>Not enough distinct values!</translation>
    </message>
    <message>
        <source>R (alt) = </source>
        <translation>R (old) = </translation>
    </message>
    <message>
        <source>R (neu) = </source>
        <translation>R (new) = </translation>
    </message>
    <message>
        <source>Ausschluss von Werten von %1</source>
        <translation>Exclusion of Values of %1</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>X-Wert (%1)</source>
        <translation>X value (%1)</translation>
    </message>
    <message>
        <source>Y-Wert (%1)</source>
        <translation>Y value (%1)</translation>
    </message>
    <message>
        <source>Regressionskurve (%1)</source>
        <translation>Regression curve (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n Werte ausgeschlossen</source>
        <translation>
            <numerusform>%n value excluded</numerusform>
            <numerusform>%n values excluded</numerusform>
        </translation>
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
    <name>fitwerk::Teingabeformular</name>
    <message>
        <source>Eingabeformular</source>
        <translation>Data Entry</translation>
    </message>
    <message>
        <source>Ausgeschlossen</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Messunsicherheit u(Y)</source>
        <translation>Measurement uncertainty u(Y)</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Unsicherheit</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>Zeile &amp;Löschen</source>
        <translation>&amp;Delete Row</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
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
    <name>fitwerk::Teinstellungsdialog_Messdaten</name>
    <message>
        <source>physikalische Dimension des X-Bereiches</source>
        <translation>physical unit of the X range</translation>
    </message>
    <message>
        <source>physikalische Dimension des Y-Bereiches</source>
        <translation>physical unit of the Y range</translation>
    </message>
    <message>
        <source>Titel dieser Gerade</source>
        <translation>Title of this line</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Einstellungen Meßdaten</source>
        <translation>Data Settings</translation>
    </message>
    <message>
        <source>Einstellungen zum Programm</source>
        <translation>Settings of the program</translation>
    </message>
    <message>
        <source>Verlaufsfarbe 2</source>
        <translation>Gradient color 2</translation>
    </message>
    <message>
        <source>Größe X Werte</source>
        <translation>Unit of X values</translation>
    </message>
    <message>
        <source>Größe Y Werte</source>
        <translation>Unit of Y values</translation>
    </message>
    <message>
        <source>Überschrift / Titel:</source>
        <translation>Heading / title:</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Data settings</translation>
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
    <name>fitwerk::Tinfodialog</name>
    <message>
        <source>Version|Geben Sie diese Informationen bei Kontaktaufnahme an</source>
        <translation>Version|Give this information when you contact us</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Erstelldatum|Speicherdatum dieser Version</source>
        <translation>Build date|Date this version was saved</translation>
    </message>
    <message>
        <source>© Die Entwickler von Fitwerk</source>
        <translation>© The developers of Fitwerk</translation>
    </message>
    <message>
        <source>Urheber|Der Programmierer dieses Programmes</source>
        <translation>Author|The programmer of this program</translation>
    </message>
    <message>
        <source>Homepage|Die Homepage mit interessanten Themen</source>
        <translation>Homepage|The homepage with interesting topics</translation>
    </message>
    <message>
        <source>Ok|Schließt diesen Dialog</source>
        <translation>OK|Closes this dialog</translation>
    </message>
    <message>
        <source>Download|Holt eine neue Version dieses Programmes über das Internet</source>
        <translation>Download|Fetches a new version of this program from the Internet</translation>
    </message>
    <message>
        <source>Homepage|Ruft den Webbrowser mit der Homepage des Autors auf</source>
        <translation>Homepage|Opens the web browser with the author&apos;s homepage</translation>
    </message>
    <message>
        <source>E-Mail|Startet ihr Mailprogramm zum schreiben einer Mail an den Autor</source>
        <translation>Email|Starts your mail program to write to the author</translation>
    </message>
    <message>
        <source>Status|Fortschritt des Downloads</source>
        <translation>Status|Progress of the download</translation>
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
<context>
    <name>fitwerk::Tverknuepfungsform</name>
    <message>
        <source>Desktop Icon</source>
        <translation>Desktop Icon</translation>
    </message>
    <message>
        <source>Programm Menü</source>
        <translation>Program Menu</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Verknüpfungen anlegen</source>
        <translation>Create Shortcuts</translation>
    </message>
    <message>
        <source>Legt einen Starter für Fitwerk auf dem Schreibtisch ab</source>
        <translation>Puts a launcher for Fitwerk on the desktop</translation>
    </message>
    <message>
        <source>Trägt Fitwerk in das Anwendungsmenü ein</source>
        <translation>Adds Fitwerk to the applications menu</translation>
    </message>
    <message>
        <source>Sie haben keine Berechtigung Applikationen zu verknüpfen!</source>
        <translation>You have no permission to create application shortcuts!</translation>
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
