#include "regression/TRegression.h"

#include "base/Gleitkomma.h"

#include <cmath>
#include <cstddef>

namespace fitwerk {

namespace {

// What the knot models need to know of the included points before they touch the
// module tables: a refused model leaves them as they are.
struct Knotenbefund {
    std::size_t anzahl = 0;
    bool steigend = true; // X strictly increasing from one included point to the next
};

Knotenbefund Knoten_Pruefen(const Wertefeld& feld)
{
    Knotenbefund befund;
    const Werttyp* vorher = nullptr;
    for (const Werttyp& punkt : feld) {
        if (punkt.Ausschluss)
            continue;
        // Quiet comparison: a NaN X counts as "not increasing" and raises no fault.
        if (vorher != nullptr && !std::isgreater(punkt.X, vorher->X))
            befund.steigend = false;
        vorher = &punkt;
        ++befund.anzahl;
    }
    return befund;
}

constexpr const char* Meldung_Spline_Zuwenig =
    "Spline Regression\r\nFehler : Mindestens 3 Meßwerte mit verschiedenen X Werten sind nötig !";
constexpr const char* Meldung_Spline_Gleich = "Spline Regression\r\nFehler : Die X Werte müssen verschieden sein !";
constexpr const char* Meldung_Newton_Leer = "Newton Interpolation\r\nFehler : Es ist kein Meßwert eingeschlossen !";
constexpr const char* Meldung_Newton_Gleich =
    "Newton Interpolation\r\nFehler : Die X Werte müssen verschieden sein !";
constexpr const char* Meldung_Newton_Zahlenbereich =
    "Newton Interpolation\r\nFehler : Die Koeffizienten des Polynoms übersteigen den Zahlenbereich !";
constexpr const char* Meldung_Polynom_Leer = "Polynomregression\r\nFehler : Es ist kein Meßwert eingeschlossen !";
constexpr const char* Meldung_Polynom_Grad = "Polynomregression\r\nFehler : Der Grad darf höchstens 100 sein !";

} // namespace

void TRegression::Stuetzstellen_Setzen()
{
    TDynDoubleArray x;
    TDynDoubleArray y;
    for (const Werttyp& punkt : Feld) {
        if (punkt.Ausschluss)
            continue;
        x.push_back(punkt.X);
        y.push_back(punkt.Y);
    }
    Splinemodul.Spline_Daten_Setzen(x, y);
}

void TRegression::Berechne_Spline(std::string& meldung)
{
    Summen_Bilden();
    const Knotenbefund befund = Knoten_Pruefen(Feld);
    meldung = befund.anzahl < 3 ? Meldung_Spline_Zuwenig : befund.steigend ? "" : Meldung_Spline_Gleich;
    if (!meldung.empty())
        return;
    Stuetzstellen_Setzen();
    Gleitkomma_Loeschen();
    Splinemodul.Spline_Berechnen();
    Gleitkomma_Pruefen();
    Modell_Setzen(Funktionsart::Spline, "Splines", "Y = dynamisch", "Splines ");
    FUmkehrfunktion = Funktionsart::Null; // the interpolating models have no inverse
}

void TRegression::Berechne_Polynom(std::string& meldung)
{
    Summen_Bilden();
    const Knotenbefund befund = Knoten_Pruefen(Feld);
    // The automatic degree 0 stands for one less than the number of points, in the
    // 8-bit range of the degree; a refused fit leaves the stored degree alone.
    const int grad = Polynommodul.Polynomgrad == 0 ? static_cast<std::uint8_t>(befund.anzahl - 1)
                                                   : Polynommodul.Polynomgrad;
    meldung = befund.anzahl == 0                ? Meldung_Polynom_Leer
              : grad > TPolynom::Maximalgrad ? Meldung_Polynom_Grad
                                             : "";
    if (!meldung.empty())
        return;
    Stuetzstellen_Setzen();
    const TDynDoubleArray& x = Splinemodul.Spline_X;
    const TDynDoubleArray& y = Splinemodul.Spline_Y;
    Gleitkomma_Loeschen();
    Polynommodul.Polynom_Anpassen(x, y);
    const TPolynom::Statistik statistik = Polynommodul.Polynom_Statistik(x, y);
    Gleitkomma_Pruefen();
    FVarianz = statistik.v;
    FStandard_X = statistik.v;
    FStandard_Y = statistik.s;
    Modell_Setzen(Funktionsart::Polynom, "Polynomregression", Polynommodul.Polynom_Gleichung(), "Polynomregression ");
    FUmkehrfunktion = Funktionsart::Null;
}

void TRegression::Berechne_Newton(std::string& meldung)
{
    Summen_Bilden();
    const Knotenbefund befund = Knoten_Pruefen(Feld);
    meldung = befund.anzahl == 0 ? Meldung_Newton_Leer : befund.steigend ? "" : Meldung_Newton_Gleich;
    if (!meldung.empty())
        return;
    Stuetzstellen_Setzen();
    if (!Newtonmodul.Newton_Koeffizienten(Splinemodul.Spline_X, Splinemodul.Spline_Y)) {
        meldung = Meldung_Newton_Zahlenbereich;
        return;
    }
    Modell_Setzen(Funktionsart::Newton, "Interpolynome", Newtonmodul.Newton_Gleichung(), "Polynomregression ");
    FUmkehrfunktion = Funktionsart::Null;
}

} // namespace fitwerk
