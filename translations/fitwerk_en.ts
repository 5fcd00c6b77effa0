<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <translation>The file has no section [Formel]: the model's formula is missing.</translation>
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
    <name>Textkodierung</name>
    <message>
        <source>Zeichensatz nicht verfügbar: %1 -&gt; %2</source>
        <translation>Character set not available: %1 -&gt; %2</translation>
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
</TS>
