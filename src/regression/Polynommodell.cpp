#include "regression/Polynommodell.h"

#include "base/Gleitkomma.h"
#include "base/Uebersetzung.h"
#include "base/Zahlformat.h"
#include "data/IniBild.h"
#include "regression/Modustyp.h"
#include "regression/T_Faktor.h"

#include <cmath>

namespace fitwerk {

namespace {

constexpr std::string_view Abschnitt = "Regression";
constexpr std::string_view Schluessel_Grad = "Grad";

constexpr const char* Meldung_Auswertungsfehler =
    Markiert("Polynommodell", "Auswertungsfehler : Alle Meßwerte liegen in einem Punkt !");
constexpr const char* Meldung_Quadratisch_Verschiedene =
    Markiert("Polynommodell", "Quadratische Regression\r\nFehler : Mindestens 3 verschiedene X Werte sind nötig !");
constexpr const char* Meldung_Quadratisch_Singulaer =
    Markiert("Polynommodell", "Quadratische Regression\r\nFehler : Das Gleichungssystem ist numerisch singulär !");
constexpr const char* Meldung_Polynom_Leer =
    Markiert("Polynommodell", "Polynomregression\r\nFehler : Es ist kein Meßwert eingeschlossen !");
constexpr const char* Meldung_Polynom_Grad =
    Markiert("Polynommodell", "Polynomregression\r\nFehler : Der Grad darf höchstens 100 sein !");
constexpr const char* Meldung_Polynom_Verschiedene =
    Markiert("Polynommodell",
             "Polynomregression\r\nFehler : Der Grad muss kleiner sein als die Zahl der verschiedenen X Werte !");
constexpr const char* Meldung_Polynom_Singulaer =
    Markiert("Polynommodell", "Polynomregression\r\nFehler : Das Gleichungssystem ist numerisch singulär !");

} // namespace

Polynommodell::Polynommodell(int modus, std::uint8_t grad) : Modell(modus), FQuadratisch(modus == Q_Regression)
{
    FPolynom.Polynomgrad = grad;
}

bool Polynommodell::Anpassen(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung)
{
    meldung.clear();
    return FQuadratisch ? Parabel(daten, meldung) : Freier_Grad(daten, vorgaben, meldung);
}

// The parabola is the least-squares polynomial of degree 2, fitted like the polynomial
// model, so that both give the same A, B, C.
bool Polynommodell::Parabel(Anpassungsdaten& daten, std::string& meldung)
{
    daten.Summen_Bilden();
    if (!daten.Ok) {
        meldung = Uebersetzt("Polynommodell", Meldung_Auswertungsfehler);
        return false;
    }
    const TDynDoubleArray& x = daten.Spalten().x;
    const TDynDoubleArray& y = daten.Spalten().y;
    // An empty copy keeps the sums of the points before, and so the fit made from them.
    if (daten.Feld().empty())
        return false;
    if (!Mehr_Verschiedene_Als(x.data(), x.size(), 2)) {
        meldung = Uebersetzt("Polynommodell", Meldung_Quadratisch_Verschiedene);
        daten.Ok = false;
        return false;
    }
    const double* w = Gewichte_Der_Punkte(daten);
    Polynomausgleich ausgleich =
        Gleitkomma_Geprueft([&] { return Polynomausgleich(x.data(), y.data(), x.size(), 2, w); });
    if (ausgleich.Singulaer()) {
        meldung = Uebersetzt("Polynommodell", Meldung_Quadratisch_Singulaer);
        daten.Ok = false;
        return false;
    }
    const std::vector<double> c = Gleitkomma_Geprueft([&] { return ausgleich.Koeffizienten(); });
    K.A = c[0];
    K.B = c[1];
    K.C = c[2];
    FAusgleich = std::move(ausgleich);
    if (Gewichtet())
        Chi2_Setzen(FAusgleich.Restquadratsumme(), FAusgleich.Freiheitsgrade());
    FGleichung = "Y = " + Format_F(K.A, 3) + " + " + Format_F(K.B, 3) + "*x + " + Format_F(K.C, 3) + "*x²";
    Gleitkomma_Geprueft([&] {
        Bestimmtheit_Setzen(daten, true);
        return 0;
    });
    return true;
}

bool Polynommodell::Freier_Grad(Anpassungsdaten& daten, Modellvorgaben& vorgaben, std::string& meldung)
{
    daten.Summen_Bilden();
    const std::size_t anzahl = daten.Knoten_Pruefen().anzahl;
    // The automatic degree 0 stands for one less than the number of points; a refused
    // fit leaves the stored degree alone.
    const std::size_t grad =
        FPolynom.Polynomgrad == 0 ? (anzahl == 0 ? 0 : anzahl - 1) : FPolynom.Polynomgrad;
    meldung = anzahl == 0                    ? Uebersetzt("Polynommodell", Meldung_Polynom_Leer)
              : grad > TPolynom::Maximalgrad ? Uebersetzt("Polynommodell", Meldung_Polynom_Grad)
                                             : "";
    if (!meldung.empty())
        return false;
    const TDynDoubleArray& x = daten.Spalten().x;
    const TDynDoubleArray& y = daten.Spalten().y;
    if (!Mehr_Verschiedene_Als(x.data(), x.size(), grad)) {
        meldung = Uebersetzt("Polynommodell", Meldung_Polynom_Verschiedene);
        daten.Ok = false;
        return false;
    }
    Gleitkomma_Loeschen();
    Polynomausgleich ausgleich = FPolynom.Polynom_Anpassen(x, y, Gewichte_Der_Punkte(daten));
    if (ausgleich.Singulaer()) {
        Gleitkomma_Pruefen();
        meldung = Uebersetzt("Polynommodell", Meldung_Polynom_Singulaer);
        daten.Ok = false;
        return false;
    }
    Gleitkomma_Pruefen();
    // The scatter about the curve in the centred powers it was fitted in; the plain
    // coefficients would cancel every digit far from zero. An interpolating polynomial
    // shows 0.
    const long long freiheitsgrade = ausgleich.Freiheitsgrade();
    const long double varianz = freiheitsgrade == 0 ? 0.0L : ausgleich.Restquadratsumme() / freiheitsgrade;
    K.Varianz = Gerundet(varianz);
    K.Standard_X = K.Varianz;
    K.Standard_Y = Gerundet(std::sqrt(std::fabs(varianz)));
    FAusgleich = std::move(ausgleich);
    if (Gewichtet())
        Chi2_Setzen(FAusgleich.Restquadratsumme(), FAusgleich.Freiheitsgrade());
    FGleichung = FPolynom.Polynom_Gleichung();
    Gleitkomma_Geprueft([&] {
        Bestimmtheit_Setzen(daten, true);
        return 0;
    });
    // The automatic degree becomes the degree this fit resolved.
    vorgaben.Polynomgrad = FPolynom.Polynomgrad;
    return true;
}

const double* Polynommodell::Gewichte_Der_Punkte(Anpassungsdaten& daten) const
{
    return Gewichtet() ? daten.Gewichtsspalte(Gewichte()).data() : nullptr;
}

long double Polynommodell::Streuungsquadrat() const
{
    return Absolut() ? 1.0L : FAusgleich.Restvarianz();
}

std::vector<double> Polynommodell::Umkehrwerte(double y) const
{
    // The root with the positive square root; none where the parabola misses y.
    const double x = FAusgleich.Parabel_Umkehrwert(y);
    if (std::isnan(x))
        return {};
    return {x};
}

// P(x) ± t·s·√(1 + ‖R⁻ᵀφ(x)‖²) with n − d − 1 degrees of freedom; weighted, 1 is 1/w0 with
// the weight of a new point at x.
std::optional<Bandgrenzen> Polynommodell::Modellband(double x, int stufe) const
{
    const long double w0 = Gewicht_Bei(x);
    if (!std::isfinite(w0) || !(w0 > 0))
        return std::nullopt;
    const long double t = T_Faktor(stufe, static_cast<double>(FAusgleich.Freiheitsgrade()));
    const long double halb = t * std::sqrt(Streuungsquadrat() * (1 / w0 + FAusgleich.Varianzfaktor(x)));
    const long double mitte = Wert(x);
    return Bandgrenzen{static_cast<double>(mitte - halb), static_cast<double>(mitte + halb)};
}

std::vector<Koeffizient> Polynommodell::Koeffizienten() const
{
    std::vector<Koeffizient> zeilen;
    const double t = T_95(static_cast<double>(FAusgleich.Freiheitsgrade()));
    const long double s = std::sqrt(Streuungsquadrat());
    const std::vector<double> c = FAusgleich.Koeffizienten();
    const std::vector<long double> faktoren = FAusgleich.Standardfehlerfaktoren();
    for (std::size_t k = 0; k < c.size(); ++k) {
        std::string name =
            FQuadratisch ? std::string(1, static_cast<char>('A' + k)) : "c[" + std::to_string(k) + "]";
        zeilen.push_back(Zeile(std::move(name), c[k], s * faktoren[k], t));
    }
    return zeilen;
}

std::vector<double> Polynommodell::Parameterwerte() const
{
    if (FQuadratisch)
        return {K.A, K.B, K.C};
    const auto& c = FPolynom.Polynom_C;
    return {c.begin(), c.begin() + FPolynom.Polynomgrad + 1};
}

std::vector<Berichtszeile> Polynommodell::Koeffizientenzeilen() const
{
    std::vector<Berichtszeile> zeilen = Modell::Koeffizientenzeilen();
    if (FQuadratisch)
        zeilen.push_back({Uebersetzt("Modell", "mit C:"), K.C});
    return zeilen;
}

void Polynommodell::Vorgaben_Schreiben(IniBild& bild, const Modellvorgaben& vorgaben)
{
    bild.Schreiben_Ganzzahl(Abschnitt, Schluessel_Grad, vorgaben.Polynomgrad);
}

void Polynommodell::Vorgaben_Lesen(const IniBild& bild, Modellvorgaben& vorgaben)
{
    // A file without the key (written before the degree was kept) fits the current degree;
    // a value no degree can be is passed over alike.
    if (!bild.Wert_Vorhanden(Abschnitt, Schluessel_Grad))
        return;
    const int grad = bild.Lesen_Ganzzahl(Abschnitt, Schluessel_Grad, -1);
    if (grad >= 0 && grad <= TPolynom::Maximalgrad)
        vorgaben.Polynomgrad = static_cast<std::uint8_t>(grad);
}

} // namespace fitwerk
