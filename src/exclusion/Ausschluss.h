#pragma once

#include "base/Gebietsschema.h"
#include "base/Uebersetzung.h"
#include "report/Zahlenstil.h"

#include <string>
#include <vector>

namespace fitwerk {

class TDaten;
class TRegression;

// The rules of the exclusion window, numbered as its radio group lists them.
enum Ausschlussregel : int {
    Band_95 = 0,
    Band_975 = 1,
    Band_99 = 2,
    Groesster_Ausreisser = 3,
    Kein_Wert = 4,
};

inline constexpr const char* Meldung_Kein_Band = Markiert(
    "Ausschluss",
    "Fehler : Das gewählte Regressionsmodell hat kein Vertrauensband, nach dem Werte ausgeschlossen werden könnten !");

// Marks every included point outside the prediction band of level `enge` (0, 1, 2: 95 %,
// 97.5 %, 99 %) of the current model, between its lower and upper edge; a point exactly
// on a limit stays, marked points stay marked, a point where the band cannot be computed
// stays. All limits come from the fit before the pass. A model without a band (spline,
// Newton polynomial, none) is refused with Meldung_Kein_Band (std::runtime_error) and
// nothing is marked. Returns the number of points it marked.
int Ausschluss_Band(TDaten& daten, const TRegression& regression, int enge);

// Marks the included point with the largest deviation |(F(X) - Y) / Y| from the curve;
// points with Y = 0 or without a curve value are passed over, the first of equal ones wins,
// and a curve through every point marks nothing. Returns the point's index or -1.
int Ausschluss_Groesster(TDaten& daten, const TRegression& regression);

// Clears every mark, those set by hand included.
void Ausschluss_Aufheben(TDaten& daten);

// Applies the rule of that index to the marks of the data set; any other index changes nothing.
void Ausschluss_Anwenden(TDaten& daten, const TRegression& regression, int regel);

// One line of the list of excluded points: position in the data set, X, Y and the curve.
struct Ausschlusszeile {
    int Nummer = 0;
    std::string X;
    std::string Y;
    std::string F;
};

// The excluded points in stored order, X and the curve in the X and Y number settings.
// A curve that faults at a point shows "NAN" there.
std::vector<Ausschlusszeile> Ausschluss_Liste(const TDaten& daten, const TRegression& regression,
                                              const Ausgabeformate& formate = Zahlformate(),
                                              const Gebietsschema& format = Systemformat());

} // namespace fitwerk
