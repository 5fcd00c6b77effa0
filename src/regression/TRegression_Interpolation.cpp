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
constexpr const char* Meldung_Polynom_Verschiedene =
    "Polynomregression\r\nFehler : Der Grad muss kleiner sein als die Zahl der verschiedenen X Werte !";
constexpr const char* Meldung_Polynom_Singulaer =
    "Polynomregression\r\nFehler : Das Gleichungssystem ist numerisch singulär !";

} // namespace

void TRegression::Eingeschlossene(const Wertefeld& punkte, TDynDoubleArray& x, TDynDoubleArray& y)
{
    x.clear();
    y.clear();
    for (const Werttyp& punkt : punkte) {
        if (punkt.Ausschluss)
            continue;
        x.push_back(punkt.X);
        y.push_back(punkt.Y);
    }
}

void TRegression::Stuetzstellen_Setzen()
{
    Splinemodul.Spline_Daten_Setzen(Spalten().x, Spalten().y);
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
    Modell_Setzen(Funktionsart::Spline, "Y = dynamisch");
    FUmkehrfunktion = Funktionsart::Null; // the interpolating models have no inverse
}

void TRegression::Berechne_Polynom(std::string& meldung)
{
    Summen_Bilden();
    const Knotenbefund befund = Knoten_Pruefen(Feld);
    // The automatic degree 0 stands for one less than the number of points; a refused
    // fit leaves the stored degree alone.
    const std::size_t grad =
        Polynommodul.Polynomgrad == 0 ? (befund.anzahl == 0 ? 0 : befund.anzahl - 1) : Polynommodul.Polynomgrad;
    meldung = befund.anzahl == 0                ? Meldung_Polynom_Leer
              : grad > TPolynom::Maximalgrad ? Meldung_Polynom_Grad
                                             : "";
    if (!meldung.empty())
        return;
    const TDynDoubleArray& x = Spalten().x;
    const TDynDoubleArray& y = Spalten().y;
    if (!Mehr_Verschiedene_Als(x.data(), x.size(), grad)) {
        meldung = Meldung_Polynom_Verschiedene;
        FOk = false;
        return;
    }
    Gleitkomma_Loeschen();
    const std::uint8_t grad_vorher = Polynommodul.Polynomgrad;
    Polynomausgleich ausgleich = Polynommodul.Polynom_Anpassen(x, y);
    if (ausgleich.Singulaer()) {
        Gleitkomma_Pruefen();
        meldung = Meldung_Polynom_Singulaer;
        FOk = false;
        return;
    }
    try {
        Gleitkomma_Pruefen();
    } catch (const EGleitkomma&) {
        Polynommodul.Polynomgrad = grad_vorher;
        throw;
    }
    // The scatter about the curve in the centred powers it was fitted in; the plain
    // coefficients would cancel every digit far from zero. An interpolating polynomial
    // shows 0.
    const long long freiheitsgrade = ausgleich.Freiheitsgrade();
    const long double varianz = freiheitsgrade == 0 ? 0.0L : ausgleich.Restquadratsumme() / freiheitsgrade;
    Splinemodul.Spline_Daten_Setzen(x, y);
    FVarianz = Gerundet(varianz);
    FStandard_X = FVarianz;
    FStandard_Y = Gerundet(std::sqrt(std::fabs(varianz)));
    FAusgleich = std::move(ausgleich);
    Modell_Setzen(Funktionsart::Polynom, Polynommodul.Polynom_Gleichung());
    FUmkehrfunktion = Funktionsart::Null;
    Gleitkomma_Geprueft([&] {
        Bestimmtheit_Setzen(true);
        return 0;
    });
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
    Modell_Setzen(Funktionsart::Newton, Newtonmodul.Newton_Gleichung());
    FUmkehrfunktion = Funktionsart::Null;
}

} // namespace fitwerk
